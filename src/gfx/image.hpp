#pragma once
// A CPU image: width × height RGBA8 pixels, row by row from the top.
//   gfx::Image img(16, 16);                       // transparent black
//   img.set_pixel(3, 4, gfx::hex(0xe9b949));
//   auto loaded = gfx::Image::load_png("assets/ui/logo.png");   // std::nullopt when absent or broken
//   img.write_png("/tmp/out.png");
// Wrap it in a gfx::Texture to draw it; pixel writes made later are uploaded again.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gfx/color.hpp"

namespace gfx {

class Image {
  public:
    Image() = default;
    // Negative sizes count as zero.
    Image(int width, int height, Color fill = TRANSPARENT);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Writes outside the image are ignored; reads outside give transparent black.
    void set_pixel(int x, int y, Color c);
    void set_pixel_rgba8(int x, int y, std::uint32_t rgba);
    Color pixel(int x, int y) const;
    std::uint32_t pixel_rgba8(int x, int y) const;
    void fill(Color c);

    // 4 bytes a pixel (R, G, B, A), width × 4 bytes a row.
    const std::uint8_t* data() const { return pixels_.data(); }
    std::uint8_t* data() { return pixels_.data(); }
    std::size_t size_bytes() const { return pixels_.size(); }

    void flip_vertically();

    static std::optional<Image> load_png(const std::string& path);
    // Any format stb_image reads; nullopt for anything it does not.
    static std::optional<Image> decode(std::span<const std::uint8_t> bytes);
    // Writes atomically (temporary file, then rename); true on success.
    bool write_png(const std::string& path) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace gfx
