/*
 * Draws a frame's draw list with GL and reads finished pixels back. A call to draw frees the names
 * of dead textures, has the tessellator turn the list into geometry, uploads changed atlas rows
 * and the buffers, then goes through the passes batch by batch. Textures get their GL objects on
 * first use in prepare and carry a record of them marked with the renderer's serial, so a texture
 * can outlive the renderer that served it. Construction, drawing and destruction need the GL
 * context to be current.
 */
#include "gfx/gl/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <iterator>

#include "gfx/gl/gl.hpp"

namespace gfx::gl {

namespace {

// Positions arrive in pixels with y down. In a 100 px high pass, y 0 becomes ndc.y -1, which ends
// up at GL's +1 on the screen, the top, and at -1 in a render target, its first row. The version
// line must open the source, so it follows the bracket directly.
const char* const VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_local;
uniform vec2 u_resolution;
uniform float u_flip;  // 1 for the screen, -1 for render targets (their first row is the image's top)
out vec2 v_uv;
out vec4 v_color;
out vec2 v_pos;
out vec2 v_local;
void main() {
    v_uv = a_uv;
    v_local = a_local;
    v_color = a_color;
    v_pos = a_pos;
    vec2 ndc = a_pos / u_resolution * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y * u_flip, 0.0, 1.0);
}
)";

// One texture per draw call: a batch's stretches of vertices sampling the same texture are
// drawn in turn, so no fragment chooses among textures (a software rasteriser pays dearly for that).
const char* const PLAIN_FRAGMENT = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_tex;
uniform int u_premultiplied;  // 1 for a render target: it holds colour already times alpha
out vec4 frag;
void main() {
    vec4 t = texture(u_tex, v_uv);
    if (u_premultiplied != 0 && t.a > 0.0) t.rgb /= t.a;
    frag = t * v_color;
}
)";

// These units lie above the batch's slots, so a material's own textures do not displace u_tex on
// unit 0. The screen copy takes unit 8 and parameters count up from 9.
constexpr int SCREEN_UNIT = MAX_TEXTURE_SLOTS;
constexpr int FIRST_PARAM_UNIT = MAX_TEXTURE_SLOTS + 1;
// The serial numbers of the renderers alive now; a serial is never given twice.
std::vector<std::uint32_t>& living_renderers() {
    static std::vector<std::uint32_t> living;
    return living;
}

std::uint32_t next_serial() {
    static std::uint32_t last = 0;
    living_renderers().push_back(++last);
    return last;
}

bool is_living(std::uint32_t serial) {
    const auto& living = living_renderers();
    return std::find(living.begin(), living.end(), serial) != living.end();
}

}  // namespace

ShaderSource shader_files(const std::string& dir) {
    return [dir](const std::string& name) -> std::optional<std::string> {
        std::ifstream in(dir + "/" + name + ".frag", std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
}

Renderer::Renderer(ShaderSource shaders) : serial_(next_serial()), shaders_(std::move(shaders)) {
    plain_ = ShaderProgram::build(VERTEX_SHADER, PLAIN_FRAGMENT, error_);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers the index buffer binding and, through the pointer calls below,
    // the vertex buffer of each attribute, so both buffers must be bound now.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glEnableVertexAttribArray(3);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    // Normalised, so a byte of 255 reaches the shader as 1.0. The slot byte gets no attribute:
    // draw_batch reads it on the CPU.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, local)));
    glBindVertexArray(0);
    // Sampler objects override a texture's own parameters, so one image can be drawn with either
    // filter. They are also needed because GL's default minifying filter expects mipmaps, which
    // prepare does not make.
    for (auto [sampler, filter] :
         {std::pair{&sampler_linear_, GL_LINEAR}, std::pair{&sampler_nearest_, GL_NEAREST}}) {
        glGenSamplers(1, sampler);
        glSamplerParameteri(*sampler, GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(*sampler, GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(*sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
}

Renderer::~Renderer() {
    // Done first because it takes the dead textures out of made_, whose names would otherwise be
    // deleted twice.
    release_dead_textures();
    // Textures that live on (cached face images) get new names from the next renderer.
    for (const auto& [name, g] : made_) delete_names(g);
    // From here on, records of this renderer's textures that are released later are dropped by
    // other renderers without a GL call.
    std::erase(living_renderers(), serial_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteSamplers(1, &sampler_linear_);
    glDeleteSamplers(1, &sampler_nearest_);
    if (!atlas_textures_.empty())
        glDeleteTextures(static_cast<GLsizei>(atlas_textures_.size()), atlas_textures_.data());
    if (screen_copy_) glDeleteTextures(1, &screen_copy_);
    if (scene_vao_) {
        glDeleteBuffers(1, &scene_vbo_);
        glDeleteBuffers(1, &scene_ibo_);
        glDeleteVertexArrays(1, &scene_vao_);
    }
}

// Frees the names of textures gone since the last frame. Names another renderer made are not
// ours to free, even where the numbers match: that renderer frees them, or already did when it went.
void Renderer::release_dead_textures() {
    std::erase_if(released_gpu_textures(), [this](const GpuTexture& g) {
        if (g.renderer != serial_) return !is_living(g.renderer);
        delete_names(g);
        // GL may hand the number out again, so the destructor must not find it here.
        made_.erase(g.texture);
        return true;
    });
}

void Renderer::delete_names(const GpuTexture& g) {
    if (g.framebuffer) glDeleteFramebuffers(1, &g.framebuffer);
    if (g.depth) glDeleteRenderbuffers(1, &g.depth);
    if (g.texture) glDeleteTextures(1, &g.texture);
}

bool Renderer::has_shader(const std::string& name) {
    Material m(name);
    // Asking builds the program and caches it, so the first call bears the cost of compiling. A
    // missing or broken shader falls back to plain_, which the address comparison detects; the
    // reason goes to error_ at the first try.
    return &program_for(&m) != plain_.get();
}

const ShaderProgram& Renderer::program_for(const Material* m) {
    return material_program(m, VERTEX_SHADER, materials_, *plain_);
}

// The vertex shader and the cache belong together: programs are stored by fragment shader name
// alone, so a cache must be used with a single vertex shader.
const ShaderProgram& Renderer::material_program(const Material* m, const char* vertex, Programs& cache,
                                                const ShaderProgram& plain) {
    if (!m) return plain;
    auto it = cache.find(m->shader());
    if (it == cache.end()) {
        std::unique_ptr<ShaderProgram> program;
        if (auto source = shaders_ ? shaders_(m->shader()) : std::nullopt) {
            std::string err;
            program = ShaderProgram::build(vertex, *source, err);
            if (!program) error_ = "shader " + m->shader() + ": " + err;
        } else {
            error_ = "shader " + m->shader() + ": not found";
        }
        // A failure is stored too, as a null pointer, so that a bad shader is not read and
        // compiled again for each batch.
        it = cache.emplace(m->shader(), std::move(program)).first;
    }
    return it->second ? *it->second : plain;
}

// Makes the GL objects of a texture (again, when another renderer made the ones it has), and
// uploads its pixels when they changed.
void Renderer::prepare(const Texture& t) {
    GpuTexture& g = t.gpu();
    // The record belongs to the texture, and its names mean nothing to a renderer with another
    // serial. Replacing it whole also forgets the uploaded version that went with the old names.
    if (g.renderer != serial_) {
        g = GpuTexture{.renderer = serial_};
        glGenTextures(1, &g.texture);
        glBindTexture(GL_TEXTURE_2D, g.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        if (t.is_render_target()) {
            glGenFramebuffers(1, &g.framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, g.framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.texture, 0);
            if (t.has_depth()) {
                glGenRenderbuffers(1, &g.depth);
                glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
                glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t.width(), t.height());
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                          g.depth);
            }
            // Leaves the default framebuffer bound, so callers that draw into or read from the
            // target bind it after prepare, as begin_pass and read_pixels do.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        made_[g.texture] = g;
    }
    // A target's pixels come from drawing, so they are not uploaded. An empty image leaves the
    // version unrecorded and is tried again next time.
    if (!t.is_render_target() && g.uploaded_version != t.version() && !t.image().empty()) {
        glBindTexture(GL_TEXTURE_2D, g.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, std::min(t.width(), t.image().width()),
                        std::min(t.height(), t.image().height()), GL_RGBA, GL_UNSIGNED_BYTE,
                        t.image().data());
        g.uploaded_version = t.version();
    }
}

void Renderer::bind_texture(int unit, const Texture* t, int atlas_page, Filter filter) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    if (t) {
        prepare(*t);
        glBindTexture(GL_TEXTURE_2D, t->gpu().texture);
    } else {
        glBindTexture(GL_TEXTURE_2D, atlas_textures_[static_cast<std::size_t>(atlas_page)]);
    }
    glBindSampler(static_cast<GLuint>(unit), filter == Filter::Nearest ? sampler_nearest_ : sampler_linear_);
}

void Renderer::begin_pass(const Pass& pass) {
    if (pass.target) {
        prepare(*pass.target);
        glBindFramebuffer(GL_FRAMEBUFFER, pass.target->gpu().framebuffer);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, pass.size.x, pass.size.y);
    if (pass.clear) {
        // glClear obeys the scissor, and the last batch may have left one set that would limit the
        // clear to its rectangle.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(pass.clear->r, pass.clear->g, pass.clear->b, pass.clear->a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
}

void Renderer::draw_batch(const Batch& b, const Pass& pass, float time) {
    const ShaderProgram& program = program_for(b.material);
    glUseProgram(program.id());
    program.set("u_resolution", glm::vec2(pass.size));
    program.set("u_flip", pass.target ? -1.0f : 1.0f);
    program.set("u_time", time);
    program.set_int("u_tex", 0);
    if (b.scissor) {
        glEnable(GL_SCISSOR_TEST);
        // GL counts scissor rows from the bottom. On a 600 px high screen, a clip at y 10 with
        // height 50 starts at row 540; a target's rows are stored from the top, so there y stays
        // as it is.
        const int y = pass.target ? b.scissor->y : pass.size.y - b.scissor->y - b.scissor->h;
        glScissor(b.scissor->x, y, b.scissor->w, b.scissor->h);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // A material whose program failed is drawn by the plain one, and its parameters are skipped.
    if (b.material && &program != plain_.get()) {
        if (program.is_sampler("u_screen")) {
            // A copy of what is beneath, taken now, for finishing shaders.
            glActiveTexture(GL_TEXTURE0 + SCREEN_UNIT);
            if (!screen_copy_) glGenTextures(1, &screen_copy_);
            glBindTexture(GL_TEXTURE_2D, screen_copy_);
            if (screen_copy_size_ != pass.size) {
                // RGB only: a window's back buffer may have no alpha, and a copy may not add one.
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, pass.size.x, pass.size.y, 0, GL_RGB, GL_UNSIGNED_BYTE,
                             nullptr);
                screen_copy_size_ = pass.size;
            }
            // Copies from the framebuffer now bound, so earlier batches of this pass are in it and
            // this one is not. The storage above is remade only when the pass size changes.
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, pass.size.x, pass.size.y);
            glBindSampler(SCREEN_UNIT, sampler_linear_);
            program.set_int("u_screen", SCREEN_UNIT);
        }
        int unit = FIRST_PARAM_UNIT;
        for (const auto& [name, value] : b.material->params()) {
            if (const auto* tex = std::get_if<std::shared_ptr<Texture>>(&value)) {
                if (!*tex || !program.is_sampler(name)) continue;
                bind_texture(unit, tex->get(), 0, (*tex)->filter());
                program.set_int(name, unit++);
            } else {
                program.set(name, value);
            }
        }
    }
    // Each stretch of triangles sampling one of the batch's textures is a draw call of its own.
    const std::uint32_t end = b.first_index + b.index_count;
    // Walks the indices by threes, judging a triangle by its first vertex, so its three corners
    // must share a slot. Triangles with slots 0 0 1 0 make three draw calls; their order is kept
    // because later ones blend over earlier ones.
    for (std::uint32_t from = b.first_index; from < end;) {
        const std::uint8_t slot = geometry_.vertices[geometry_.indices[from]].slot;
        std::uint32_t to = from + 3;
        while (to < end && geometry_.vertices[geometry_.indices[to]].slot == slot) to += 3;
        const TextureSlot& t =
            b.slots[std::min<std::size_t>(slot, static_cast<std::size_t>(b.slot_count - 1))];
        bind_texture(0, t.texture, t.atlas_page, t.filter);
        program.set_int("u_premultiplied", t.texture && t.texture->is_render_target() ? 1 : 0);
        // With an index buffer bound, the pointer is a byte offset into it: index 6 starts at byte
        // 24.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(to - from), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(from) * sizeof(std::uint32_t)));
        ++stats_.draw_calls;
        from = to;
    }
}

namespace {

// The pixels a batch covers: its triangles' areas, no more than its clip's.
double covered_pixels(const FrameGeometry& g, const Batch& b) {
    double area = 0;
    for (std::uint32_t i = b.first_index; i + 2 < b.first_index + b.index_count; i += 3) {
        const glm::vec2 p = g.vertices[g.indices[i]].pos, q = g.vertices[g.indices[i + 1]].pos,
                        r = g.vertices[g.indices[i + 2]].pos;
        // Half the cross product of two edges is the triangle's area, so a 10 by 10 quad gives 50
        // + 50. Overlapping triangles count again, as overdraw should.
        area += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2.0;
    }
    if (b.scissor) area = std::min(area, static_cast<double>(b.scissor->w) * b.scissor->h);
    return area;
}

double screen_overdraw(const FrameGeometry& g) {
    double area = 0, screen = 0;
    for (const Pass& pass : g.passes) {
        if (pass.target || pass.scene) continue;
        // Several screen passes add up against a single screen: 960000 covered pixels on 800 by
        // 600 give 2.
        screen = static_cast<double>(pass.size.x) * pass.size.y;
        for (std::size_t i = 0; i < pass.batch_count; ++i)
            area += covered_pixels(g, g.batches[pass.first_batch + i]);
    }
    return screen > 0 ? area / screen : 0;
}

}  // namespace

void Renderer::draw(const DrawList& list, const FrameParams& params) {
    release_dead_textures();
    tessellator_.build(list, params, geometry_);
    // Assigning the whole struct also starts draw_calls over; draw_batch counts it up.
    stats_ = {geometry_.passes.size(), geometry_.batches.size(), geometry_.vertices.size(),
              geometry_.indices.size()};
    stats_.screen_overdraw = screen_overdraw(geometry_);

    // Atlas pages that changed since the last frame go up again.
    for (int i = 0; i < atlas_.page_count(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (k >= atlas_textures_.size()) {
            GLuint t = 0;
            glGenTextures(1, &t);
            glBindTexture(GL_TEXTURE_2D, t);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas_.page(i).width(), atlas_.page(i).height(), 0,
                         GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            atlas_textures_.push_back(t);
            atlas_versions_.push_back(0);
        }
        const auto [top, bottom] = atlas_.take_dirty_rows(i);
        // Just the rows from top up to bottom are sent. For a page 512 pixels wide with top 10,
        // the data starts 10 * 512 * 4 = 20480 bytes in.
        if (atlas_versions_[k] != atlas_.page_version(i) && bottom > top) {
            const Image& page = atlas_.page(i);
            glBindTexture(GL_TEXTURE_2D, atlas_textures_[k]);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(
                GL_TEXTURE_2D, 0, 0, top, page.width(), bottom - top, GL_RGBA, GL_UNSIGNED_BYTE,
                page.data() + static_cast<std::size_t>(top) * static_cast<std::size_t>(page.width()) * 4);
        }
        atlas_versions_[k] = atlas_.page_version(i);
    }

    // The vertex array goes first because binding the index buffer below changes whichever array
    // is bound.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Fresh storage each frame lets the driver leave the old contents to draws still in flight
    // instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry_.vertices.size() * sizeof(Vertex)),
                 geometry_.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry_.indices.size() * sizeof(std::uint32_t)),
                 geometry_.indices.data(), GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha is added with factor one, not times itself: 0.5 over an empty target must leave 0.5,
    // where GL_SRC_ALPHA would leave 0.25. Colour is stored times alpha, which PLAIN_FRAGMENT
    // divides out when the target is sampled.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (const Pass& pass : geometry_.passes) {
        if (pass.scene) {
            draw_scene(*pass.scene, params.time);
            // Scenes have a vertex array of their own, so the 2D one is bound again for the passes
            // that follow.
            glBindVertexArray(vao_);
            continue;
        }
        begin_pass(pass);
        for (std::size_t i = 0; i < pass.batch_count; ++i) {
            const Batch& b = geometry_.batches[pass.first_batch + i];
            // An empty clip shows nothing, and glScissor rejects negative sizes.
            if (b.index_count > 0 && !(b.scissor && (b.scissor->w <= 0 || b.scissor->h <= 0)))
                draw_batch(b, pass, params.time);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    glUseProgram(0);
}

Image Renderer::read_pixels(const Texture* target, glm::ivec2 screen_pixels) {
    glm::ivec2 size = screen_pixels;
    if (target) {
        // An ordinary texture returns the image it was uploaded from, so no GL read is needed.
        if (!target->is_render_target()) return target->image();
        prepare(*target);
        glBindFramebuffer(GL_FRAMEBUFFER, target->gpu().framebuffer);
        size = {target->width(), target->height()};
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    Image img(size.x, size.y);
    if (img.empty()) return img;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, img.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The screen's rows come bottom first; a target's first row is already the image's top.
    if (!target) img.flip_vertically();
    return img;
}

}  // namespace gfx::gl
