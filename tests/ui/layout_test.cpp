// The layout rules, as a table of container cases in a 300 × 200 window.
#include <gtest/gtest.h>

#include <functional>

#include "ui/containers.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui.hpp"

namespace {

using ui::Control;
using ui::Rect;

// A control with a fixed minimum, as a stand-in for any child.
Control* block(Control* parent, glm::vec2 min, int flags_h = ui::FILL, int flags_v = ui::FILL,
               float ratio = 1) {
    // add hands back a plain pointer while the tree holds the control, so the result is good only
    // as long as the control stays in the tree.
    auto* c = parent->add<Control>();
    c->set_custom_min_size(min);
    c->size_flags_h = flags_h;
    c->size_flags_v = flags_v;
    c->stretch_ratio = ratio;
    return c;
}

// Builds a container that fills the whole window, passing the remaining arguments to its
// constructor. Expected rectangles of cases built with it can therefore be worked out from 300 by
// 200.
template <class T, class... A>
T* full(Control* root, A&&... a) {
    auto* c = root->add<T>(std::forward<A>(a)...);
    c->set_full_rect();
    return c;
}

struct LayoutCase {
    const char* name;
    // Fills the empty root and returns the controls to measure, in the order of expected. A
    // returned control may be the container itself, as in the panel case, and need not be a direct
    // child of the root.
    std::function<std::vector<Control*>(Control* root)> build;
    std::vector<Rect> expected;  // window rectangles of the returned controls
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of LayoutCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTable, PlacesChildren) {
    const LayoutCase& c = GetParam();
    ui::Ui u({300, 200});
    const auto probes = c.build(u.root());
    // Places and sizes are worked out only here, so the whole tree must be built before this call
    // and the rectangles read after it.
    u.layout_if_dirty();
    // An assertion that ends the test, because the loop below indexes expected by the position of
    // each probe.
    ASSERT_EQ(probes.size(), c.expected.size());
    for (std::size_t i = 0; i < probes.size(); ++i) {
        // The window rectangle adds up the places of all parents, so a nested control is compared
        // in the same coordinates as a direct child of the root.
        const Rect r = probes[i]->global_rect();
        EXPECT_EQ(r.pos, c.expected[i].pos) << c.name << " child " << i;
        EXPECT_EQ(r.size, c.expected[i].size) << c.name << " child " << i;
    }
}

const LayoutCase CASES[] = {
    {"row without expanding children sits at the begin",
     [](Control* root) {
         // The first argument of a row or column is the gap between children: the second block
         // starts at 50 + 4 = 54. Both fill the cross axis by default, hence the height of 200 in
         // place of 20 and 10.
         auto* row = full<ui::HBox>(root, 4);
         return std::vector<Control*>{block(row, {50, 20}), block(row, {30, 10})};
     },
     {{{0, 0}, {50, 200}}, {{54, 0}, {30, 200}}}},
    {"row aligned to the centre",
     [](Control* root) {
         auto* row = full<ui::HBox>(root, 4);
         // The content is 50 + 4 + 30 = 84 wide, which leaves 216 free. Half of that, 108, goes in
         // front, and the second block follows at 108 + 50 + 4 = 162.
         row->set_alignment(ui::Align::Center);
         return std::vector<Control*>{block(row, {50, 20}), block(row, {30, 10})};
     },
     {{{108, 0}, {50, 200}}, {{162, 0}, {30, 200}}}},
    {"row aligned to the end",
     [](Control* root) {
         auto* row = full<ui::HBox>(root, 4);
         // All 216 free pixels go in front of the first block, so the second one ends exactly at
         // 300.
         row->set_alignment(ui::Align::End);
         return std::vector<Control*>{block(row, {50, 20}), block(row, {30, 10})};
     },
     {{{216, 0}, {50, 200}}, {{270, 0}, {30, 200}}}},
    {"one expanding child takes the free space",
     [](Control* root) {
         auto* row = full<ui::HBox>(root, 4);
         // The fixed block and the gap are taken off first: 300 - 30 - 4 = 266 is left for the
         // expanding one.
         return std::vector<Control*>{block(row, {50, 20}, ui::EXPAND_FILL), block(row, {30, 10})};
     },
     {{{0, 0}, {266, 200}}, {{270, 0}, {30, 200}}}},
    {"stretch ratios 1 to 3",
     [](Control* root) {
         auto* row = full<ui::HBox>(root, 4);
         // The gap comes off before sharing: 296 over 1 + 3 parts is 74 a part, so the widths are
         // 74 and 222 and the second block starts at 74 + 4 = 78.
         return std::vector<Control*>{block(row, {0, 0}, ui::EXPAND_FILL, ui::FILL, 1),
                                      block(row, {0, 0}, ui::EXPAND_FILL, ui::FILL, 3)};
     },
     {{{0, 0}, {74, 200}}, {{78, 0}, {222, 200}}}},
    {"a share below the minimum keeps the minimum and the rest is shared again",
     [](Control* root) {
         auto* row = full<ui::HBox>(root, 4);
         // Equal shares of 296 would be 148 each, less than the second block's minimum of 200. It
         // is held at 200 and leaves the sharing, and the first block gets the remaining 96.
         return std::vector<Control*>{block(row, {0, 0}, ui::EXPAND_FILL),
                                      block(row, {200, 0}, ui::EXPAND_FILL)};
     },
     {{{0, 0}, {96, 200}}, {{100, 0}, {200, 200}}}},
    {"fractional pixels are carried so the sizes add up",
     [](Control* root) {
         // Placed by hand at 100 wide, because 300 would divide evenly by three. A share is 33.33,
         // and the fraction carried along gives 33, 33 and 34, which add up to 100 with no hole at
         // the end.
         auto* row = root->add<ui::HBox>(0);
         row->set_place({0, 0}, {100, 10});
         return std::vector<Control*>{block(row, {0, 0}, ui::EXPAND_FILL),
                                      block(row, {0, 0}, ui::EXPAND_FILL),
                                      block(row, {0, 0}, ui::EXPAND_FILL)};
     },
     {{{0, 0}, {33, 10}}, {{33, 0}, {33, 10}}, {{66, 0}, {34, 10}}}},
    {"expand without fill keeps the minimum, centred in its share",
     [](Control* root) {
         auto* row = full<ui::HBox>(root, 0);
         // Each child's share is 150. The first takes part in the sharing but stays 40 wide, at
         // (150 - 40) / 2 = 55 within its share. On the cross axis SHRINK_END puts it at 200 - 20
         // = 180.
         return std::vector<Control*>{block(row, {40, 20}, ui::EXPAND | ui::SHRINK_CENTER, ui::SHRINK_END),
                                      block(row, {0, 0}, ui::EXPAND_FILL)};
     },
     {{{55, 180}, {40, 20}}, {{150, 0}, {150, 200}}}},
    {"column: cross axis without fill sits centred",
     [](Control* root) {
         auto* col = full<ui::VBox>(root, 6);
         // Across, the blocks sit at (300 - 40) / 2 = 130 and 300 - 10 = 290. Downwards, the
         // second starts at 20 + 6 = 26 and the third at 26 + 10 + 6 = 42, which leaves it 158 of
         // the 200.
         return std::vector<Control*>{block(col, {40, 20}, ui::SHRINK_CENTER),
                                      block(col, {10, 10}, ui::SHRINK_END),
                                      block(col, {0, 0}, ui::FILL, ui::EXPAND_FILL)};
     },
     {{{130, 0}, {40, 20}}, {{290, 26}, {10, 10}}, {{0, 42}, {300, 158}}}},
    {"hidden children take no room",
     [](Control* root) {
         auto* col = full<ui::VBox>(root, 6);
         // Both the height and the gap of a hidden child must go: if either still counted, the
         // visible block would not start at 0.
         block(col, {0, 50})->set_visible(false);
         return std::vector<Control*>{block(col, {0, 20})};
     },
     {{{0, 0}, {300, 20}}}},
    {"margin container",
     [](Control* root) {
         // The margins are in the order left, top, right, bottom. The child fills what is left:
         // 300 - 8 - 12 = 280 by 200 - 10 - 14 = 176.
         auto* m = full<ui::MarginBox>(root, 8, 10, 12, 14);
         return std::vector<Control*>{block(m, {5, 5})};
     },
     {{{8, 10}, {280, 176}}}},
    {"centre container",
     [](Control* root) {
         // The child keeps its minimum size, and the free space is halved on both axes: (300 - 40)
         // / 2 = 130 and (200 - 20) / 2 = 90.
         auto* c = full<ui::CenterBox>(root);
         return std::vector<Control*>{block(c, {40, 20})};
     },
     {{{130, 90}, {40, 20}}}},
    {"panel places its child inside the frame's insets",
     [](Control* root) {
         auto style = ui::StyleBox::flat(gfx::WHITE);
         style.set_content(10, 8, 10, 8);
         auto* p = root->add<ui::Panel>(style);
         // A size of zero is raised to the panel's minimum, the child plus the insets: 10 + 40 +
         // 10 = 60 by 8 + 20 + 8 = 36.
         p->set_place({0, 0}, {0, 0});
         return std::vector<Control*>{p, block(p, {40, 20})};
     },
     {{{0, 0}, {60, 36}}, {{10, 8}, {40, 20}}}},
    {"grid columns as wide as their widest cell",
     [](Control* root) {
         // Two columns with gaps of 4. The third cell wraps to a new row, so the first column is
         // max(50, 70) = 70 wide and the first row max(10, 20) = 20 high. With no expanding cell
         // the rest of the 300 stays empty.
         auto* g = full<ui::Grid>(root, 2, 4, 4);
         return std::vector<Control*>{block(g, {50, 10}), block(g, {30, 20}), block(g, {70, 5})};
     },
     {{{0, 0}, {70, 20}}, {{74, 0}, {30, 20}}, {{0, 24}, {70, 5}}}},
    {"grid column with an expanding cell takes the free width",
     [](Control* root) {
         auto* g = full<ui::Grid>(root, 2, 4, 4);
         // One expanding cell is enough to widen its column: 300 - 70 - 4 = 226.
         return std::vector<Control*>{block(g, {50, 10}), block(g, {30, 20}, ui::EXPAND_FILL),
                                      block(g, {70, 5})};
     },
     {{{0, 0}, {70, 20}}, {{74, 0}, {226, 20}}, {{0, 24}, {70, 5}}}},
    {"free controls by anchors, never below their minimum",
     [](Control* root) {
         auto* a = root->add<Control>();
         // Anchors are fractions of the parent, and the offsets are added to them. The sides are
         // at 0 + 16 and 300 - 16 = 284, so the width is 268. Top and bottom are both 14, a height
         // of zero that the custom minimum raises to 30.
         a->set_anchors({0, 0, 1, 0}, {16, 14, -16, 14});
         a->set_custom_min_size({0, 30});
         auto* b = root->add<Control>();
         // All four anchors meet at the window's centre (150, 100), so the offsets alone give the
         // size: 20 by 10, starting at (140, 95).
         b->set_anchors({0.5f, 0.5f, 0.5f, 0.5f}, {-10, -5, 10, 5});
         return std::vector<Control*>{a, b};
     },
     {{{16, 14}, {268, 30}}, {{140, 95}, {20, 10}}}},
    {"scroll view: content at least the view, placed at minus the offset",
     [](Control* root) {
         auto* col = full<ui::VBox>(root, 0);
         auto* view = col->add<ui::ScrollContainer>();
         view->size_flags_v = ui::EXPAND_FILL;
         auto* content = view->add<ui::VBox>(0);
         block(content, {0, 500});
         // Set before the first layout and still in force after it: 120 is within the 500 - 150 =
         // 350 that the view can scroll.
         view->set_scroll_v(120);
         auto* short_view = col->add<ui::ScrollContainer>();
         // This view does not expand, so it gets its minimum of 50 and the first one the remaining
         // 150. Its content needs only 10 but is stretched to the 50 of the view.
         short_view->set_custom_min_size({0, 50});
         auto* short_content = short_view->add<ui::VBox>(0);
         block(short_content, {0, 10});
         return std::vector<Control*>{view, content, short_content};
     },
     {{{0, 0}, {300, 150}}, {{0, -120}, {300, 500}}, {{0, 150}, {300, 50}}}},
};

INSTANTIATE_TEST_SUITE_P(Containers, LayoutTable, ::testing::ValuesIn(CASES));

TEST(Layout, MinimumSizesAddUpBottomUp) {
    ui::Ui u({300, 200});
    auto* col = u.root()->add<ui::VBox>(6);
    auto* row = col->add<ui::HBox>(4);
    block(row, {50, 20});
    block(row, {30, 40});
    block(col, {100, 10});
    auto* m = col->add<ui::MarginBox>(2, 3, 4, 5);
    block(m, {10, 10})->set_custom_min_size({10, 10});
    // Along the row the minimums and the gap add up, 50 + 4 + 30 = 84; across it the largest
    // counts, 40. No layout has to run for this.
    EXPECT_EQ(row->min_size(), glm::vec2(84, 40));
    // The child plus the margins on both sides: 2 + 10 + 4 = 16 and 3 + 10 + 5 = 18.
    EXPECT_EQ(m->min_size(), glm::vec2(16, 18));
    // The widest of 84, 100 and 16 gives the width. The height sums the three children and two
    // gaps of 6.
    EXPECT_EQ(col->min_size(), glm::vec2(100, 40 + 10 + 18 + 12));
    // A custom minimum above the content wins on its axis only.
    row->set_custom_min_size({10, 60});
    EXPECT_EQ(row->min_size(), glm::vec2(84, 60));
}

TEST(Layout, ScrollViewDoesNotPassContentHeightUp) {
    ui::Ui u({300, 200});
    auto* view = u.root()->add<ui::ScrollContainer>();
    auto* content = view->add<ui::VBox>();
    block(content, {120, 900});
    // The content's width is passed up, because only the height can be scrolled here. Passing 900
    // up as well would make the view as tall as its content, with nothing left to scroll.
    EXPECT_EQ(view->min_size(), glm::vec2(120, 0));
    view->set_full_rect();
    u.layout_if_dirty();
    // The room is known once the view has its size: 900 - 200 = 700 downwards, and none across, as
    // 120 fits within 300.
    EXPECT_EQ(view->scroll_room(), glm::vec2(0, 700));
    // Offsets outside 0 to 700 are held at the nearer end, not refused.
    view->set_scroll_v(5000);
    EXPECT_EQ(view->scroll_v(), 700);
    view->set_scroll_v(-3);
    EXPECT_EQ(view->scroll_v(), 0);
}

TEST(Layout, ChangesAreMergedIntoOneLayoutAtTheEndOfTheFrame) {
    ui::Ui u({300, 200});
    auto* row = u.root()->add<ui::HBox>(0);
    row->set_full_rect();
    auto* a = block(row, {10, 10});
    u.end_frame();
    a->set_custom_min_size({40, 10});
    block(row, {20, 10});
    // The size still comes from the layout of the previous frame, though the minimum has already
    // changed.
    EXPECT_EQ(a->size().x, 10);  // not yet
    u.end_frame();
    EXPECT_EQ(a->size().x, 40);
    // The new child starts where the widened one ends, so the one layout has taken in both
    // changes.
    EXPECT_EQ(row->children()[1]->position().x, 40);
}

// A control kept alive elsewhere outlives the tree it was in and can join the next one.
TEST(Layout, AChildKeptElsewhereOutlivesItsParent) {
    ui::Ui u({300, 200});
    auto kept = std::make_shared<ui::Control>();
    auto* first = u.root()->add<ui::VBox>(0);
    first->add_child(kept);
    // From here on first points to a destroyed control and must not be used.
    u.root()->remove_all_children();  // the old tree goes, and with it `first`
    // Both links back to the tree have to be cleared on removal. Otherwise kept would hold a
    // pointer to its destroyed parent.
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_EQ(kept->ui(), nullptr);
    auto* second = u.root()->add<ui::VBox>(0);
    second->add_child(kept);
    EXPECT_EQ(kept->parent(), second);
    EXPECT_EQ(kept->ui(), &u);
}

}  // namespace
