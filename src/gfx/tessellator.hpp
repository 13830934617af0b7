#pragma once
// Turns a draw list into frame geometry (vertices, batches, passes) on the CPU; the GL renderer
// only uploads and draws the result. Consecutive draws with the same texture, filter, material
// and clip share one batch.
//   gfx::GlyphAtlas atlas; gfx::Tessellator tess(atlas); gfx::FrameGeometry geo;
//   tess.build(list, {.screen_pixels = {900, 1800}, .pixel_scale = 2}, geo);
#include <glm/vec2.hpp>

#include "gfx/draw_list.hpp"
#include "gfx/frame_geometry.hpp"
#include "gfx/glyph_atlas.hpp"

namespace gfx {

struct FrameParams {
    glm::ivec2 screen_pixels{0};
    float pixel_scale = 1;  // screen pixels per logical pixel; render targets use 1
    float time = 0;         // seconds, for shaders that move (u_time)
};

class Tessellator {
  public:
    explicit Tessellator(GlyphAtlas& atlas) : atlas_(atlas) {}
    void build(const DrawList& list, const FrameParams& params, FrameGeometry& out);

  private:
    GlyphAtlas& atlas_;
};

}  // namespace gfx
