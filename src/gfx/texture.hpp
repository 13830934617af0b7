#pragma once
// A texture the renderer can draw: either a CPU image (uploaded, and uploaded again after
// pixel writes) or an off-screen render target (GPU only). Needs no GL context to create:
// each renderer makes its GL objects when it first meets the texture and frees them after the
// texture is gone, or when the renderer itself goes; a texture may outlive many renderers.
//   auto tex = gfx::Texture::from_image(std::move(img), gfx::Filter::Nearest);
//   tex->image().set_pixel(0, 0, gfx::WHITE); tex->mark_dirty();   // re-uploaded next frame
//   auto target = gfx::Texture::render_target(256, 256);            // draw into it with begin_target
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/image.hpp"

namespace gfx {

enum class Filter : std::uint8_t { Linear, Nearest };

// The GL names behind a texture, owned by the renderer that made them: another renderer (a new
// window, a context lost and restored) makes its own and never touches these.
struct GpuTexture {
    std::uint32_t renderer = 0;  // the serial number of that renderer; 0: none yet
    std::uint32_t texture = 0;
    std::uint32_t framebuffer = 0;
    std::uint32_t depth = 0;
    std::uint64_t uploaded_version = 0;
};

class Texture {
  public:
    static std::shared_ptr<Texture> from_image(Image image, Filter filter = Filter::Linear);
    // A render target of the given size in pixels; with_depth adds a depth buffer for 3D drawing.
    static std::shared_ptr<Texture> render_target(int width, int height, bool with_depth = false);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool is_render_target() const { return target_; }
    bool has_depth() const { return depth_; }
    Filter filter() const { return filter_; }
    void set_filter(Filter f) { filter_ = f; }

    // The CPU pixels (empty for a render target). Call mark_dirty after writing them.
    Image& image() { return image_; }
    const Image& image() const { return image_; }
    void mark_dirty() { ++version_; }
    std::uint64_t version() const { return version_; }

    // For the renderer only.
    GpuTexture& gpu() const { return gpu_; }

  private:
    Texture() = default;
    Image image_;
    int width_ = 0, height_ = 0;
    bool target_ = false, depth_ = false;
    Filter filter_ = Filter::Linear;
    std::uint64_t version_ = 1;
    mutable GpuTexture gpu_;
};

// GL names of textures that were destroyed; the renderer deletes them at its next frame.
std::vector<GpuTexture>& released_gpu_textures();

}  // namespace gfx
