#pragma once
// A small 3D scene drawn into an off-screen colour + depth target, recorded on the CPU and handed
// to the renderer through the draw list like any 2D drawing:
//   auto scene = std::make_shared<gfx::Scene3D>();
//   scene->target = gfx::Texture::render_target(390, 200, /*with_depth=*/true);
//   scene->view = glm::lookAt(eye, centre, up); scene->projection = glm::ortho(...);
//   scene->draws.push_back({.mesh = gfx::Mesh3D::Quad, .model = m, .texture = face});
//   list.scene3d(scene);                       // renders into the target at this point of the list
//   list.image(scene->target, rect, gfx::WHITE, gfx::Filter::Nearest);
// Opaque draws go first, in order, with depth writes; blended draws follow, in order, tested
// against the depth but not writing it. The target is cleared to `clear` first; it holds its
// colour multiplied by its alpha, like every render target.
//
// Lighting is one directional light and an ambient colour, computed in linear light and shown
// in the textures' own (sRGB) space, so a face in full light looks like its picture. A material
// shader on a 3D draw receives the same inputs as a 2D one: v_uv and v_local (0..1 across the
// quad, top left first), v_color (the draw's colour times the light) and v_pos.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "gfx/color.hpp"
#include "gfx/material.hpp"
#include "gfx/texture.hpp"

namespace gfx {

// Quad: a 1 × 1 square in the x-y plane facing +z, its texture's top row at +y.
// Cube: a 1 × 1 × 1 box centred on the origin, faces facing out.
enum class Mesh3D : std::uint8_t { Quad, Cube };
enum class Cull : std::uint8_t { None, Back, Front };

struct Draw3D {
    Mesh3D mesh = Mesh3D::Quad;
    glm::mat4 model{1.0f};
    std::shared_ptr<Texture> texture;          // nullptr: plain white
    std::shared_ptr<const Material> material;  // nullptr: the built-in textured shader
    Color color = WHITE;
    Filter filter = Filter::Nearest;
    bool lit = true;  // false: the colour and texture as they are
    Cull cull = Cull::Back;
    bool blend = false;  // see-through: drawn after the opaque draws, without depth writes
};

struct Scene3D {
    std::shared_ptr<Texture> target;  // a render target with depth
    Color clear = TRANSPARENT;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 light_direction{0.0f, -1.0f, 0.0f};  // the way the light shines, normalised
    float light_energy = 1.0f;
    Color ambient = WHITE;  // times ambient_energy
    float ambient_energy = 0.0f;
    float specular = 0.0f;  // strength of the light's highlight on lit draws
    std::vector<Draw3D> draws;
};

}  // namespace gfx
