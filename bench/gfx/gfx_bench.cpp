// The renderer's CPU cost per frame: building a draw list and tessellating it into batches, with
// and without handing it to GL (run the GL ones under xvfb-run; they report an error without a
// display).
#include <benchmark/benchmark.h>

#include <string>

#include "gfx/gl/renderer.hpp"
#include "gfx/tessellator.hpp"
#include "platform/sdl/sdl_platform.hpp"

namespace {

// Times three kinds of work apart: measuring one label, turning a draw list into vertices and
// batches, and drawing a list through GL. The two fill functions give the tessellation and GL
// tests the same content, either small quads or a page of text. The tessellation tests refill
// their list in every iteration, so building it is part of their time; the GL tests fill it once
// before the loop and time only the renderer's draw. Both GL tests share one hidden window, opened
// when the first of them asks for it.
constexpr int QUADS = 3000;

void fill_quads(gfx::DrawList& list, const std::shared_ptr<gfx::Texture>& tex) {
    list.clear();
    for (int i = 0; i < QUADS; ++i) {
        // 45 columns of cells 10 by 13, each quad leaving a gap of 1. The last, i = 2999, is in
        // column 29 and row 66, so it starts at (290, 858). The grid fits in 450 by 900 units,
        // which is 900 by 1800 pixels at scale 2.
        const gfx::Rect r{{static_cast<float>(i % 45) * 10, static_cast<float>(i / 45) * 13}, {9, 12}};
        // One image, then two plain rectangles, over and over: 1000 images among 2000 rectangles,
        // so the list keeps switching kind.
        if (i % 3 == 0)
            list.image(tex, r, gfx::WHITE, gfx::Filter::Nearest);
        else
            list.rect(r, gfx::hex(0x1f5a3a + static_cast<std::uint32_t>(i)));
    }
}

// Forty lines of forty-odd letters: a full screen of small and body text.
void fill_text(gfx::DrawList& list, const std::shared_ptr<gfx::Font>& font) {
    list.clear();
    for (int line = 0; line < 40; ++line)
        list.text(font, "Chips × Mult · Pair scores 10 × 2 — Night " + std::to_string(line),
                  line % 2 ? 15.0f : 10.0f, {8, 20 + static_cast<float>(line) * 21},
                  {.color = gfx::hex(0xf6ecdc), .outline = line % 5 == 0 ? 3 : 0});
}

void BM_TessellateQuads(benchmark::State& state) {
    gfx::GlyphAtlas atlas;
    gfx::Tessellator tess(atlas);
    gfx::FrameGeometry geo;
    gfx::DrawList list;
    auto tex = gfx::Texture::from_image(gfx::Image(16, 16, gfx::WHITE));
    for (auto _ : state) {
        fill_quads(list, tex);
        tess.build(list, {{900, 1800}, 2}, geo);
        benchmark::DoNotOptimize(geo.vertices.data());
    }
    state.counters["batches"] = static_cast<double>(geo.batches.size());
}
BENCHMARK(BM_TessellateQuads)->Unit(benchmark::kMicrosecond);

void BM_TessellateTextScreen(benchmark::State& state) {
    gfx::GlyphAtlas atlas;
    gfx::Tessellator tess(atlas);
    gfx::FrameGeometry geo;
    gfx::DrawList list;
    auto font = gfx::Font::system_default();
    for (auto _ : state) {
        fill_text(list, font);
        tess.build(list, {{900, 1800}, 2}, geo);
        benchmark::DoNotOptimize(geo.vertices.data());
    }
    state.counters["glyph_quads"] = static_cast<double>(geo.vertices.size() / 4);
}
BENCHMARK(BM_TessellateTextScreen)->Unit(benchmark::kMicrosecond);

void BM_MeasureLabel(benchmark::State& state) {
    auto font = gfx::Font::system_default();
    for (auto _ : state) benchmark::DoNotOptimize(font->measure("Large Straight  ·  40 × 4", 15));
}
BENCHMARK(BM_MeasureLabel);

// Member order matters: the renderer is made after the platform that opens its window, and
// destroyed before it. Without a platform the renderer stays null, which run_gl takes as having no
// display.
struct GlContext {
    std::unique_ptr<platform::Platform> platform =
        platform::make_sdl_platform({.title = "bench", .window_size = {450, 900}, .hidden = true});
    std::unique_ptr<gfx::gl::Renderer> renderer =
        platform ? std::make_unique<gfx::gl::Renderer>(nullptr) : nullptr;
};

GlContext& gl() {
    static GlContext context;
    return context;
}

void run_gl(benchmark::State& state, const gfx::DrawList& list) {
    if (!gl().renderer) {
        state.SkipWithError("no GL display");
        return;
    }
    const gfx::FrameParams params{gl().platform->drawable_size(), gl().platform->pixel_scale(), 0};
    for (auto _ : state) gl().renderer->draw(list, params);
    state.counters["draw_calls"] = static_cast<double>(gl().renderer->last_frame().batches);
}

void BM_GlDrawQuads(benchmark::State& state) {
    gfx::DrawList list;
    auto tex = gfx::Texture::from_image(gfx::Image(16, 16, gfx::WHITE));
    fill_quads(list, tex);
    run_gl(state, list);
}
BENCHMARK(BM_GlDrawQuads)->Unit(benchmark::kMicrosecond);

void BM_GlDrawTextScreen(benchmark::State& state) {
    gfx::DrawList list;
    fill_text(list, gfx::Font::system_default());
    run_gl(state, list);
}
BENCHMARK(BM_GlDrawTextScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
