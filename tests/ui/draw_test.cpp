// What the tree puts into the draw list: transforms about the pivot, tints, clips, materials,
// raised controls last, and nothing for hidden or fully transparent controls.
#include <gtest/gtest.h>

#include "ui/button.hpp"
#include "ui/containers.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui.hpp"
#include "ui/widgets.hpp"

namespace {

template <class C>
int count(const gfx::DrawList& list) {
    int n = 0;
    for (const auto& c : list.commands()) n += std::holds_alternative<C>(c) ? 1 : 0;
    return n;
}

TEST(Draw, ScaledAndTintedControlPushesAndPopsAroundItself) {
    ui::Ui u({200, 200});
    auto* b = u.root()->add<ui::Button>("OK");
    b->styles[ui::Button::Normal] = ui::StyleBox::flat(gfx::WHITE);
    b->set_place({20, 30}, {100, 40});
    b->scale = {0.95f, 0.93f};
    b->pivot_at_center = true;
    b->modulate.a = 0.5f;
    gfx::DrawList list;
    u.draw(list);
    const auto& cmds = list.commands();
    ASSERT_GE(cmds.size(), 5u);
    const auto& push = std::get<gfx::cmd::PushTransform>(cmds[0]);
    EXPECT_EQ(push.transform.pivot, glm::vec2(70, 50));
    EXPECT_EQ(push.transform.scale, glm::vec2(0.95f, 0.93f));
    EXPECT_FLOAT_EQ(std::get<gfx::cmd::PushModulate>(cmds[1]).color.a, 0.5f);
    EXPECT_TRUE(std::holds_alternative<gfx::cmd::PopModulate>(cmds[cmds.size() - 2]));
    EXPECT_TRUE(std::holds_alternative<gfx::cmd::PopTransform>(cmds.back()));
}

TEST(Draw, HiddenAndTransparentControlsDrawNothing) {
    ui::Ui u({200, 200});
    auto* a = u.root()->add<ui::ColorRect>(gfx::WHITE);
    a->set_full_rect();
    a->set_visible(false);
    auto* b = u.root()->add<ui::ColorRect>(gfx::WHITE);
    b->set_full_rect();
    b->modulate.a = 0;
    b->add<ui::ColorRect>(gfx::WHITE)->set_full_rect();
    gfx::DrawList list;
    u.draw(list);
    EXPECT_TRUE(list.commands().empty());
}

TEST(Draw, ScrollViewClipsItsContentAndMaterialWrapsOnlyTheControl) {
    ui::Ui u({200, 200});
    auto* view = u.root()->add<ui::ScrollContainer>();
    view->set_place({0, 50}, {200, 100});
    auto* content = view->add<ui::ColorRect>(gfx::WHITE, glm::vec2(0, 400));
    content->material = std::make_shared<gfx::Material>("foil");
    content->add<ui::ColorRect>(gfx::BLACK, glm::vec2(10, 10));
    gfx::DrawList list;
    u.draw(list);
    EXPECT_EQ(count<gfx::cmd::PushClip>(list), 1);
    EXPECT_EQ(std::get<gfx::cmd::PushClip>(list.commands()[0]).rect.pos, glm::vec2(0, 50));
    // Clip, material, the content's rect, material end, the child's rect, clip end.
    ASSERT_EQ(list.commands().size(), 6u);
    EXPECT_TRUE(std::holds_alternative<gfx::cmd::PushMaterial>(list.commands()[1]));
    EXPECT_TRUE(std::holds_alternative<gfx::cmd::PopMaterial>(list.commands()[3]));
    EXPECT_TRUE(std::holds_alternative<gfx::cmd::FillRect>(list.commands()[4]));
}

// A raised control is drawn and hit after its siblings and its parent's other children, where it
// lies in a row of cells that a scale would otherwise push under the next ones.
TEST(Draw, ARaisedControlIsDrawnAndHitAboveItsLaterSiblingsWithoutMoving) {
    ui::Ui u({200, 200});
    auto* row = u.root()->add<ui::HBox>();
    row->set_place({0, 0}, {200, 50});
    std::vector<ui::ColorRect*> cells;
    for (const auto c : {gfx::hex(0xff0000), gfx::hex(0x00ff00), gfx::hex(0x0000ff)}) {
        cells.push_back(row->add<ui::ColorRect>(c, glm::vec2(40, 50)));
        cells.back()->size_flags_h = ui::EXPAND_FILL;
    }
    auto first_colours = [&] {
        gfx::DrawList list;
        u.draw(list);
        std::vector<gfx::Color> out;
        for (const auto& c : list.commands())
            if (const auto* f = std::get_if<gfx::cmd::FillRect>(&c)) out.push_back(f->c[0]);
        return out;
    };
    first_colours();
    const glm::vec2 at = cells[1]->position();
    cells[1]->raised = true;
    cells[1]->scale = glm::vec2(1.5f);
    cells[1]->pivot_at_center = true;
    const std::vector<gfx::Color> raised = first_colours();
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_EQ(raised.back(), gfx::hex(0x00ff00));
    EXPECT_EQ(cells[1]->position(), at);  // the layout keeps its place
    EXPECT_GT(at.x, 0.0f);
    // Where the grown cell covers the next one, the tap goes to the one on top.
    const glm::vec2 overlap = cells[2]->global_rect().pos + glm::vec2(2, 25);
    EXPECT_EQ(u.hit(overlap), cells[1]);
    cells[1]->raised = false;
    EXPECT_EQ(first_colours().back(), gfx::hex(0x0000ff));
    EXPECT_EQ(u.hit(overlap), cells[2]);
}

}  // namespace
