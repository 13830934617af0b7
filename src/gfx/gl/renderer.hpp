#pragma once
// The GL ES 3.0 renderer: executes a draw list (see gfx/draw_list.hpp) in batches, into the
// screen's back buffer and into render targets, with shader materials, and reads pixels back.
// Needs a current GL ES 3.0 context (platform::Platform::has_gl()).
//   gfx::gl::Renderer renderer(gfx::gl::shader_files(shader_dir));
//   renderer.draw(list, {.screen_pixels = p->drawable_size(), .pixel_scale = p->pixel_scale(), .time = t});
//   p->swap_buffers();
//   renderer.screenshot("shot.png", nullptr, p->drawable_size());  // before the swap: the back buffer
//
// Material shaders are GLSL ES 3.00 fragment shaders (shaders/<name>.frag) that receive:
//   in vec2 v_uv;     // texture coordinates in u_tex
//   in vec2 v_local;  // 0..1 across the shape drawn (the rectangle, image, nine-slice box, glyph)
//   in vec4 v_color;  // colour with tint and opacity
//   in vec2 v_pos;    // position in the target's pixels
//   uniform sampler2D u_tex;      // the quad's texture (unit 0)
//   uniform sampler2D u_screen;   // when declared: a copy of what was drawn beneath, opaque
//                                 // (sample at gl_FragCoord.xy / u_resolution)
//   uniform vec2 u_resolution;    // the target's size in pixels
//   uniform float u_time;         // seconds
// and every parameter of the material as a uniform of its name (texture parameters as samplers).
// A render target holds its colour multiplied by its alpha; the plain shader undoes that when it
// draws one, a material shader sampling a target must do the same.
// Fragment shaders use `precision highp float`. A shader that is missing or does not compile
// draws as the plain one; last_error() says why. 3D scenes (gfx/scene3d.hpp) take the same
// material shaders (all but u_screen), compiled against a 3D vertex stage.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "gfx/draw_list.hpp"
#include "gfx/frame_geometry.hpp"
#include "gfx/gl/shader_program.hpp"
#include "gfx/glyph_atlas.hpp"
#include "gfx/tessellator.hpp"

namespace gfx::gl {

// Gives the fragment shader source for a material name, or nullopt.
using ShaderSource = std::function<std::optional<std::string>(const std::string& name)>;
// Reads <dir>/<name>.frag.
ShaderSource shader_files(const std::string& dir);
// The material names of the shaders in a folder (its .frag files).
std::vector<std::string> shader_names(const std::string& dir);

struct FrameStats {
    std::size_t passes = 0, batches = 0, vertices = 0, indices = 0;
    std::size_t draw_calls = 0;  // one per stretch of a batch that samples one texture
    // The area of everything drawn on the screen, in screens: 1 is the window covered once.
    double screen_overdraw = 0;
};

class Renderer {
  public:
    explicit Renderer(ShaderSource shaders);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void draw(const DrawList& list, const FrameParams& params);
    // Compiles the plain shaders and these materials, `flat` ones for 2D drawing and `solid`
    // ones for 3D scenes, by drawing with each where nothing shows, so that no screen waits for
    // a compile later.
    void warm_up(const std::vector<std::string>& flat, const std::vector<std::string>& solid);
    // The pixels of a render target, or of the screen's back buffer (nullptr), top row first.
    Image read_pixels(const Texture* target, glm::ivec2 screen_pixels = {0, 0});
    // Writes those pixels to a PNG file (atomically); true on success.
    bool screenshot(const std::string& png_path, const Texture* target, glm::ivec2 screen_pixels = {0, 0}) {
        return read_pixels(target, screen_pixels).write_png(png_path);
    }

    GlyphAtlas& atlas() { return atlas_; }
    const FrameStats& last_frame() const { return stats_; }
    const std::string& last_error() const { return error_; }
    // True when the named material shader compiled (loading it if needed).
    bool has_shader(const std::string& name);

  private:
    using Programs = std::unordered_map<std::string, std::unique_ptr<ShaderProgram>>;  // nullptr: failed
    const ShaderProgram& program_for(const Material* m);
    // The material's shader compiled against the vertex stage, through the cache; `plain` when it
    // is missing or does not compile.
    const ShaderProgram& material_program(const Material* m, const char* vertex, Programs& cache,
                                          const ShaderProgram& plain);
    void prepare(const Texture& t);
    void bind_texture(int unit, const Texture* t, int atlas_page, Filter filter);
    void begin_pass(const Pass& pass);
    void draw_batch(const Batch& b, const Pass& pass, float time);
    void release_dead_textures();
    void delete_names(const GpuTexture& g);
    // The 3D pass (renderer_scene.cpp).
    void draw_scene(const Scene3D& scene, float time);
    const ShaderProgram& scene_program_for(const Material* m);
    void make_scene_meshes();

    const std::uint32_t serial_;                          // stamped on every GL name it makes
    std::unordered_map<std::uint32_t, GpuTexture> made_;  // the living textures' names, by texture name
    ShaderSource shaders_;
    GlyphAtlas atlas_;
    Tessellator tessellator_{atlas_};
    FrameGeometry geometry_;
    FrameStats stats_;
    std::string error_;
    std::unique_ptr<ShaderProgram> plain_;
    Programs materials_;
    std::vector<std::uint32_t> atlas_textures_;
    std::vector<std::uint64_t> atlas_versions_;
    std::uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::uint32_t sampler_linear_ = 0, sampler_nearest_ = 0;
    std::uint32_t screen_copy_ = 0;
    std::unique_ptr<ShaderProgram> scene_plain_;
    Programs scene_materials_;
    std::uint32_t scene_vao_ = 0, scene_vbo_ = 0, scene_ibo_ = 0;
    std::shared_ptr<Texture> scene_white_;  // for untextured 3D draws
    glm::ivec2 screen_copy_size_{0};
};

}  // namespace gfx::gl
