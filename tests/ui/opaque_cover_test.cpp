// What a tree of controls hides: only panels and buttons drawn as they are, where they show.
#include "ui/opaque_cover.hpp"

#include <gtest/gtest.h>

#include "ui/button.hpp"
#include "ui/containers.hpp"
#include "ui/ui.hpp"

namespace {

const ui::StyleBox SOLID = ui::StyleBox::flat(gfx::WHITE);  // square: one pixel in from its edge

struct Tree {
    ui::Ui u{{200, 200}};
    ui::Control* page = u.root()->add<ui::Control>();
    ui::Panel* panel = nullptr;
    Tree() {
        page->set_place({10, 10}, {180, 180});
        panel = page->add<ui::Panel>(SOLID);
        panel->set_place({10, 20}, {50, 40});
    }
    // Lays the tree out, as drawing a frame does.
    void lay_out() {
        gfx::DrawList list;
        u.draw(list);
    }
};

TEST(OpaqueCover, APlainPanelCoversItsInsideInWindowPlaces) {
    Tree t;
    t.page->translation = {5, 0};  // a shake moves what it hides along
    t.lay_out();
    const auto cover = ui::opaque_cover(*t.page);
    ASSERT_EQ(cover.size(), 1u);
    EXPECT_EQ(cover[0].pos, glm::vec2(26, 31));
    EXPECT_EQ(cover[0].size, glm::vec2(48, 38));
}

TEST(OpaqueCover, SeeThroughTurnedHiddenOrOddControlsHideNothing) {
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
    };
    const std::vector<Case> cases = {
        {"faded page", [](Tree& t) { t.page->modulate.a = 0.8f; }},
        {"faded panel", [](Tree& t) { t.panel->self_modulate.a = 0.5f; }},
        {"scaled page",
         [](Tree& t) {
             t.page->scale = {0.95f, 0.95f};
         }},
        {"turned panel", [](Tree& t) { t.panel->rotation = 0.1f; }},
        {"hidden panel", [](Tree& t) { t.panel->set_visible(false); }},
        {"see-through style", [](Tree& t) { t.panel->set_style(ui::StyleBox::flat(gfx::hex(0, 0.5f))); }},
        {"a shader on the panel",
         [](Tree& t) { t.panel->material = std::make_shared<gfx::Material>("screen"); }},
        {"clipped away",
         [](Tree& t) {
             t.page->clip_contents = true;
             t.panel->set_place({190, 20}, {50, 40});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree t;
        c.change(t);
        t.lay_out();
        EXPECT_TRUE(ui::opaque_cover(*t.page).empty());
    }
}

TEST(OpaqueCover, AClipCutsWhatItsChildrenCoverAndButtonsCountByTheirLook) {
    Tree t;
    auto* strip = t.page->add<ui::Control>();
    strip->set_place({0, 100}, {100, 20});
    strip->clip_contents = true;
    auto* b = strip->add<ui::Button>("GO");
    b->styles = {SOLID, SOLID, SOLID, SOLID};
    b->set_place({50, 0}, {100, 40});
    auto* flat = t.page->add<ui::Button>("flat");
    flat->styles = b->styles;
    flat->flat = true;
    flat->set_place({0, 150}, {50, 20});
    t.lay_out();
    const auto cover = ui::opaque_cover(*t.page);
    ASSERT_EQ(cover.size(), 2u);  // the panel and the clipped button; the flat one draws no frame
    EXPECT_EQ(cover[1].pos, glm::vec2(61, 111));
    EXPECT_EQ(cover[1].size, glm::vec2(49, 19));
    // The panel's children in the panel's own drawing place (a panel fills its child out).
    t.panel->add<ui::Panel>(SOLID);
    t.lay_out();
    const auto under = ui::opaque_cover_of_children(*t.panel, {{100, 0}, {50, 40}});
    ASSERT_EQ(under.size(), 1u);
    EXPECT_EQ(under[0].pos, glm::vec2(101, 1));
    EXPECT_EQ(under[0].size, glm::vec2(48, 38));
}

}  // namespace
