#pragma once
// What the tessellator makes of a draw list, ready for the GL renderer: one vertex and index
// buffer for the frame, cut into batches (one draw call each) grouped into passes (one per
// stretch of drawing into the same target). Positions are in the target's pixels, y down.
// Textures and materials are borrowed from the draw list, which must outlive the geometry.
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "gfx/color.hpp"
#include "gfx/material.hpp"
#include "gfx/scene3d.hpp"
#include "gfx/texture.hpp"

namespace gfx {

struct Vertex {
    glm::vec2 pos;
    glm::vec2 uv;
    glm::vec2 local;      // 0..1 across the shape drawn (for material shaders)
    std::uint32_t color;  // RGBA8, red in the lowest byte
    std::uint8_t slot;    // which of the batch's textures it samples
    std::uint8_t pad[3];
};

// One texture a batch samples: an image or render target, or a glyph atlas page.
struct TextureSlot {
    const Texture* texture = nullptr;  // nullptr: the glyph atlas page atlas_page
    int atlas_page = 0;
    Filter filter = Filter::Linear;
    bool operator==(const TextureSlot&) const = default;
};

// Plain batches sample up to this many textures, so icons and panels drawn in turn share a draw call.
constexpr int MAX_TEXTURE_SLOTS = 8;

struct ScissorRect {
    int x = 0, y = 0, w = 0, h = 0;  // target pixels from the top left
    bool operator==(const ScissorRect&) const = default;
};

struct Batch {
    // A batch with a material samples one texture only (its u_tex).
    std::array<TextureSlot, MAX_TEXTURE_SLOTS> slots{};
    int slot_count = 0;
    const Material* material = nullptr;  // nullptr: the plain textured-colour shader
    std::optional<ScissorRect> scissor;
    std::uint32_t first_index = 0;
    std::uint32_t index_count = 0;
};

struct Pass {
    const Texture* target = nullptr;  // nullptr: the screen
    glm::ivec2 size{0};               // pixels
    std::optional<Color> clear;
    std::size_t first_batch = 0;
    std::size_t batch_count = 0;
    const Scene3D* scene = nullptr;  // set: a 3D pass that renders this scene (no batches)
};

struct FrameGeometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Pass> passes;

    void clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        passes.clear();
    }
};

}  // namespace gfx
