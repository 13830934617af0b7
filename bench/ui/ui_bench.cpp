// Every action rebuilds a whole screen: building, laying out and drawing a tree of 500 controls
// must take well under 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "gfx/glyph_atlas.hpp"
#include "gfx/tessellator.hpp"
#include "ui/button.hpp"
#include "ui/containers.hpp"
#include "ui/label.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui.hpp"
#include "ui/widgets.hpp"

namespace {

// A scroll page of 50 framed rows of 10 controls each, under a header: 504 controls.
int build_screen(ui::Ui& u) {
    // Emptying the root first keeps the tree the same size in every iteration; otherwise a second
    // call would add another 504 controls to the first.
    u.root()->remove_all_children();
    int count = 0;
    auto* page = u.root()->add<ui::VBox>(6);
    page->set_full_rect(8);
    auto* title = page->add<ui::Label>("THE SHOP", 40, gfx::hex(0xf0c35a));
    title->outline = 4;
    auto* view = page->add<ui::ScrollContainer>();
    view->size_flags_v = ui::EXPAND_FILL;
    auto* list = view->add<ui::VBox>(8);
    // The page, title, view and list; the root is not counted. Each row adds ten, its panel
    // included, so the result is 4 + 50 × 10 = 504. The count is kept by hand and must change with
    // the tree.
    count += 4;
    auto card = ui::StyleBox::flat(gfx::hex(0x12301f), gfx::hex(0x2f5f45), 2, 5);
    card.set_content(10, 8, 10, 8);
    auto face = ui::StyleBox::flat(gfx::hex(0xefbd55), gfx::hex(0x9c6a1c), 0, 5);
    face.border_width = {0, 0, 0, 4};
    face.set_content(12, 4, 12, 4);
    for (int i = 0; i < 50; ++i) {
        auto* panel = list->add<ui::Panel>(card);
        auto* row = panel->add<ui::HBox>(6);
        auto* icon = row->add<ui::ColorRect>(gfx::hex(0x1d1210), glm::vec2(36, 36));
        icon->mouse_filter = ui::MouseFilter::Ignore;
        auto* text = row->add<ui::VBox>(2);
        text->size_flags_h = ui::EXPAND_FILL;
        text->add<ui::Label>("Charm number " + std::to_string(i), 15);
        auto* desc =
            text->add<ui::Label>("+4 Mult for every held die when the box scores at least a pair", 10);
        // A wrapped label's height depends on the width its column gets, so these rows also make
        // layout work out line breaks.
        desc->set_autowrap(true);
        auto* price = row->add<ui::Label>("$" + std::to_string(3 + i % 7), 20, gfx::hex(0xf0c35a));
        price->set_align(ui::Align::End);
        auto* buy = row->add<ui::Button>("BUY");
        buy->set_styles(face, face, face, face);
        buy->on_pressed = [] {};
        row->add<ui::Spacer>(ui::SHRINK_BEGIN, ui::FILL, 1, glm::vec2(2, 0));
        // Created last but added to the text column, so it comes after the description there, not
        // after the button. Values run from 0 to 9 out of 10: row 37 shows 7.
        auto* bar = text->add<ui::ProgressBar>(0, 10, static_cast<float>(i % 10));
        bar->set_custom_min_size({0, 4});
        count += 10;
    }
    return count;
}

void BuildLayoutDraw500(benchmark::State& state) {
    ui::Ui u({450, 900});
    gfx::DrawList list;
    int controls = 0;
    for (auto _ : state) {
        controls = build_screen(u);
        // The new tree has to be laid out before it is drawn. The list is emptied each time too,
        // or commands would pile up over the iterations and the counter below would not be one
        // frame's.
        u.end_frame();
        list.clear();
        u.draw(list);
        benchmark::DoNotOptimize(list.commands().data());
    }
    state.counters["controls"] = controls;
    state.counters["commands"] = static_cast<double>(list.commands().size());
}
BENCHMARK(BuildLayoutDraw500)->Unit(benchmark::kMicrosecond);

// The same, with the draw list turned into vertices as the renderer would.
void BuildLayoutDrawTessellate500(benchmark::State& state) {
    ui::Ui u({450, 900});
    gfx::DrawList list;
    gfx::GlyphAtlas atlas;
    gfx::Tessellator tess(atlas);
    gfx::FrameGeometry geo;
    for (auto _ : state) {
        build_screen(u);
        u.end_frame();
        list.clear();
        u.draw(list);
        // The 450 by 900 units of the ui at 2 pixels a unit. The atlas, tessellator and geometry
        // outlive the loop, so later iterations reuse them, as successive frames would.
        tess.build(list, {.screen_pixels = {900, 1800}, .pixel_scale = 2}, geo);
        benchmark::DoNotOptimize(geo.vertices.data());
    }
}
BENCHMARK(BuildLayoutDrawTessellate500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
