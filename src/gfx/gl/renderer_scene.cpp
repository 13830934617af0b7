// The renderer's 3D pass: a Scene3D drawn into its colour + depth target.
#include <array>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "gfx/gl/gl.hpp"
#include "gfx/gl/renderer.hpp"

namespace gfx::gl {

namespace {

// Lighting is worked out in linear light and brought back to the pictures' own space, so a face
// in full light shows its texture's colours. Render targets keep the image's top row first,
// hence the flip of y.
const char* const SCENE_VERTEX = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat4 u_view_proj;
uniform vec2 u_resolution;
uniform vec4 u_color;
uniform int u_lit;
uniform vec3 u_light_dir;
uniform vec3 u_light;
uniform vec3 u_ambient;
uniform vec3 u_eye;
uniform float u_specular;
out vec2 v_uv;
out vec2 v_local;
out vec4 v_color;
out vec2 v_pos;
void main() {
    gl_Position = u_view_proj * u_model * vec4(a_pos, 1.0);
    gl_Position.y = -gl_Position.y;
    v_uv = a_uv;
    v_local = a_uv;
    v_pos = (gl_Position.xy / gl_Position.w * 0.5 + 0.5) * u_resolution;
    vec4 c = u_color;
    if (u_lit != 0) {
        vec3 n = normalize(transpose(inverse(mat3(u_model))) * a_normal);
        vec3 l = -u_light_dir;
        float diffuse = max(dot(n, l), 0.0);
        vec3 linear_light = u_ambient + u_light * diffuse;
        vec3 h = normalize(l + u_eye);
        float shine = diffuse > 0.0 ? u_specular * pow(max(dot(n, h), 0.0), 24.0) : 0.0;
        c.rgb = c.rgb * pow(linear_light, vec3(1.0 / 2.2)) + vec3(shine);
    }
    v_color = c;
}
)";

// Light arrives already worked into v_color at the vertices. That loses nothing here: a square has
// one normal, and u_light_dir and u_eye are directions rather than points, so its four corners get
// the same colour.
const char* const SCENE_FRAGMENT = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_tex;
out vec4 frag;
void main() {
    frag = texture(u_tex, v_uv) * v_color;
}
)";

// Uploaded to the vertex buffer as raw bytes, eight floats to a vertex, so a change of fields
// needs the matching change in the attribute pointers of make_scene_meshes and in the locations of
// SCENE_VERTEX.
struct MeshVertex {
    glm::vec3 pos, normal;
    glm::vec2 uv;
};

// Where each mesh lies in the shared index buffer.
constexpr std::uint32_t QUAD_FIRST = 0, QUAD_COUNT = 6, CUBE_FIRST = 6, CUBE_COUNT = 36;

// One square of side 1 facing n, half a unit out when `out` (the cube's faces) or through the
// origin; its texture's top row toward `up`.
void add_square(std::vector<MeshVertex>& v, std::vector<std::uint32_t>& idx, glm::vec3 n, glm::vec3 up,
                float out) {
    // Needs up and n to be perpendicular unit vectors, or the side is no longer 1. With n = +z and
    // up = +y this gives +x.
    const glm::vec3 right = glm::cross(up, n);
    const auto base = static_cast<std::uint32_t>(v.size());
    for (int k = 0; k < 4; ++k) {
        // The low bit of k picks left or right, the high bit bottom or top. Corner 0 is the bottom
        // left with uv (0, 1), corner 3 the top right with uv (1, 0).
        const float sx = k % 2 ? 0.5f : -0.5f, sy = k / 2 ? 0.5f : -0.5f;
        v.push_back({n * out + right * sx + up * sy, n, {sx + 0.5f, 0.5f - sy}});
    }
    // Both triangles run counter-clockwise seen from the side n points to, which is what culling
    // in draw_scene relies on.
    for (std::uint32_t i : {0u, 1u, 3u, 0u, 3u, 2u}) idx.push_back(base + i);
}

}  // namespace

// Runs once, when draw_scene finds no vertex array. The quad must be added before the cube, since
// QUAD_FIRST and CUBE_FIRST assume that order: 6 indices, then 6 × 6 = 36.
void Renderer::make_scene_meshes() {
    std::vector<MeshVertex> v;
    std::vector<std::uint32_t> idx;
    add_square(v, idx, {0, 0, 1}, {0, 1, 0}, 0);
    const std::array<glm::vec3, 6> sides = {
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0, -1, 0}}};
    // The top and bottom faces take z as their up, because the cross product of y with a normal
    // along y is zero and would collapse the square.
    for (const glm::vec3& n : sides)
        add_square(v, idx, n, std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0), 0.5f);

    glGenVertexArrays(1, &scene_vao_);
    glGenBuffers(1, &scene_vbo_);
    glGenBuffers(1, &scene_ibo_);
    glBindVertexArray(scene_vao_);
    glBindBuffer(GL_ARRAY_BUFFER, scene_vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(MeshVertex)), v.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it has to be made while scene_vao_ is bound.
    // draw_scene then gets the indices by binding the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, scene_ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint32_t)),
                 idx.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, pos)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
}

// Builds the plain 3D program at the first use. Material programs go in a cache of their own
// because a linked program includes its vertex stage, so one fragment shader gives a different
// program here than in 2D.
const ShaderProgram& Renderer::scene_program_for(const Material* m) {
    if (!scene_plain_) scene_plain_ = ShaderProgram::build(SCENE_VERTEX, SCENE_FRAGMENT, error_);
    return material_program(m, SCENE_VERTEX, scene_materials_, *scene_plain_);
}

// Clears the target, then draws the opaque list entries and after them the blended ones. An empty
// draw list still clears; a scene without a render target does nothing.
void Renderer::draw_scene(const Scene3D& scene, float time) {
    if (!scene.target || !scene.target->is_render_target()) return;
    if (!scene_vao_) make_scene_meshes();
    const Texture& target = *scene.target;
    prepare(target);
    glBindFramebuffer(GL_FRAMEBUFFER, target.gpu().framebuffer);
    glViewport(0, 0, target.width(), target.height());
    // A clear obeys the scissor box and the depth mask, so both are set before glClear; otherwise
    // part of the old picture or depth could stay.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(scene.clear.r, scene.clear.g, scene.clear.b, scene.clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // With less-or-equal, a draw at the same depth as an earlier one lands on top of it, so list
    // order settles coplanar faces.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // the flip of y turns the windings round
    glBindVertexArray(scene_vao_);

    const glm::mat4 view_proj = scene.projection * scene.view;
    // Toward the viewer: the camera's backward axis.
    const glm::vec3 eye = glm::normalize(glm::vec3(glm::inverse(scene.view)[2]));
    // Undoes the 2.2 gamma before scaling by energy. An ambient channel of 0.5 at energy 1 becomes
    // about 0.218, and the shader's pow(1 / 2.2) brings it back to 0.5 where no other light falls.
    const auto linear = [](Color c, float energy) {
        return glm::vec3(std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f)) * energy;
    };
    // Blended draws test against the opaque depth but write none, so they don't hide one another.
    // They keep their order in scene.draws; nothing sorts them by distance.
    for (bool blended : {false, true}) {
        glDepthMask(blended ? GL_FALSE : GL_TRUE);
        for (const Draw3D& d : scene.draws) {
            if (d.blend != blended) continue;
            const ShaderProgram& program = scene_program_for(d.material.get());
            // The uniform setters below act on the program in use, so this comes first. Uniforms
            // are stored per program, which is why the scene-wide ones are set again for each
            // draw.
            glUseProgram(program.id());
            program.set_mat4("u_model", d.model);
            program.set_mat4("u_view_proj", view_proj);
            program.set("u_resolution", glm::vec2(target.width(), target.height()));
            program.set("u_time", time);
            program.set("u_color", d.color);
            program.set_int("u_lit", d.lit ? 1 : 0);
            // Points the way the light travels; the shader negates it. Its length has no effect,
            // but it must not be zero.
            program.set("u_light_dir", glm::normalize(scene.light_direction));
            program.set("u_light", linear(WHITE, scene.light_energy));
            program.set("u_ambient", linear(scene.ambient, scene.ambient_energy));
            program.set("u_eye", eye);
            program.set("u_specular", scene.specular);
            // Multiplying by white leaves u_color as it is, so untextured draws need no shader of
            // their own.
            if (!scene_white_) scene_white_ = Texture::from_image(Image(1, 1, WHITE), Filter::Nearest);
            bind_texture(0, d.texture ? d.texture.get() : scene_white_.get(), 0, d.filter);
            program.set_int("u_tex", 0);
            // Getting the plain program back for a material means its shader was unavailable, so
            // its parameters are skipped. Texture parameters count from unit 1, as unit 0 holds
            // u_tex.
            if (d.material && &program != scene_plain_.get()) {
                int unit = 1;
                for (const auto& [name, value] : d.material->params()) {
                    if (const auto* tex = std::get_if<std::shared_ptr<Texture>>(&value)) {
                        // An empty texture, or a name the shader has no 2D sampler for, takes up
                        // no unit.
                        if (!*tex || !program.is_sampler(name)) continue;
                        bind_texture(unit, tex->get(), 0, (*tex)->filter());
                        program.set_int(name, unit++);
                    } else {
                        program.set(name, value);
                    }
                }
            }
            if (d.cull == Cull::None) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
                glCullFace(d.cull == Cull::Back ? GL_BACK : GL_FRONT);
            }
            const bool quad = d.mesh == Mesh3D::Quad;
            // The last argument is a byte offset into the bound index buffer: 6 × 4 = 24 for the
            // cube.
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(quad ? QUAD_COUNT : CUBE_COUNT), GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(static_cast<std::uintptr_t>(quad ? QUAD_FIRST : CUBE_FIRST) *
                                              sizeof(std::uint32_t)));
        }
    }
    // Puts back the depth, culling and winding state. The framebuffer, viewport, program and
    // vertex array stay as the scene left them, so later drawing must bind its own.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

}  // namespace gfx::gl
