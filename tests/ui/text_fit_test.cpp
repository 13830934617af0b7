// The check of text cut by its box: a label or a button narrower or lower than its text, or
// shown only in part by a clipping parent, is reported; an ellipsis asked for is not.
#include "ui/text_fit.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "ui/button.hpp"
#include "ui/containers.hpp"
#include "ui/label.hpp"
#include "ui/scroll_container.hpp"
#include "ui/theme.hpp"
#include "ui/ui.hpp"

namespace {

class TextFitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the tests can use the default
        // font without a check of their own.
        if (!ui::default_font()) GTEST_SKIP() << "no font installed";
    }
    std::vector<std::string> cut_texts() {
        // The check compares texts with the places of their controls, so a pending layout has to
        // run first.
        u.layout_if_dirty();
        std::vector<std::string> out;
        for (const auto& c : ui::clipped_texts(u.root())) out.push_back(c.text);
        return out;
    }
    ui::Ui u{{400, 300}};
};

TEST_F(TextFitTest, TextThatFitsIsNotReported) {
    auto* col = u.root()->add<ui::VBox>(4);
    col->set_full_rect();
    col->add<ui::Label>("AHEAD OF PACE", 15);
    col->add<ui::Button>("ROLL", 15);
    auto* wrapped = col->add<ui::Label>("Glass faces break one time in eight, but double the Mult.", 15);
    wrapped->set_autowrap(true);
    // Scrolled out of view is not cut.
    auto* scroll = col->add<ui::ScrollContainer>();
    // Four lines of text are higher than the 20 pixels of the view, so a part of the label is out
    // of sight when the check runs.
    scroll->set_custom_min_size({0, 20});
    scroll->add<ui::Label>("Small Straight\nLarge Straight\nFull House\nChance", 15);
    EXPECT_TRUE(cut_texts().empty());
}

TEST_F(TextFitTest, PlantedCutTextsAreReported) {
    struct Case {
        const char* what;
        // Builds one cut text under an empty root. Each case must add exactly one, as the loop
        // below expects a single report.
        std::function<void(ui::Control*)> plant;
    };
    const std::vector<Case> cases = {
        {"clipped label narrower than its text",
         [](ui::Control* root) {
             auto* l = root->add<ui::Label>("AHEAD OF PACE", 15);
             // With clipping on, the label may be narrower than its text. It keeps the 40 pixels
             // given below and cuts the text itself.
             l->set_clip_text(true);
             l->set_place({0, 0}, {40, 30});
         }},
        {"plain label wider than its clipping parent",
         [](ui::Control* root) {
             auto* holder = root->add<ui::Control>();
             holder->set_place({0, 0}, {40, 30});
             // Here the label does not clip. The parent hides what goes past its 30 by 40 box, so
             // the check has to look at the parents too.
             holder->clip_contents = true;
             holder->add<ui::Label>("Small Straight", 15)->set_full_rect();
         }},
        {"label taller than its clipping parent",
         [](ui::Control* root) {
             auto* holder = root->add<ui::Control>();
             // Wide enough for both lines but only 10 high, so this case is about the height
             // alone.
             holder->set_place({0, 0}, {200, 10});
             holder->clip_contents = true;
             holder->add<ui::Label>("Four of a Kind\nFull House", 15)->set_full_rect();
         }},
        {"line limit with no ellipsis",
         [](ui::Control* root) {
             auto* l = root->add<ui::Label>("one two three four five six seven eight nine ten", 15);
             l->set_autowrap(true);
             // Ten words do not fit on one line of 60 pixels, and with no ellipsis nothing shows
             // that the rest is missing.
             l->set_max_lines(1);
             l->set_place({0, 0}, {60, 30});
         }},
        {"button text wider than its frame",
         [](ui::Control* root) {
             auto* holder = root->add<ui::Control>();
             holder->set_place({0, 0}, {30, 40});
             // The clipping holder has the same box as the button, so the text is cut at 30 pixels
             // even if the button grows to fit it.
             holder->clip_contents = true;
             auto* b = holder->add<ui::Button>("SKIP THE SHOP", 15);
             b->set_place({0, 0}, {30, 40});
         }},
    };
    for (const auto& c : cases) {
        // All cases share one Ui. Without this the texts of earlier cases would be reported again
        // and the count would grow with each case.
        u.root()->remove_all_children();
        c.plant(u.root());
        EXPECT_EQ(cut_texts().size(), 1u) << c.what;
    }
}

TEST_F(TextFitTest, AnEllipsisAskedForIsNotAFault) {
    auto* l = u.root()->add<ui::Label>("UNCOMMON CHARM · ×MULT · ON SCORE", 15);
    l->set_ellipsis(true);
    l->set_place({0, 0}, {60, 30});
    EXPECT_TRUE(cut_texts().empty());
    // The first label stays in the tree, so the second check covers both kinds together: a single
    // line cut short and wrapped text with a line limit.
    auto* lines = u.root()->add<ui::Label>("one two three four five six seven eight nine ten", 15);
    lines->set_autowrap(true);
    lines->set_ellipsis(true);
    lines->set_max_lines(1);
    lines->set_place({0, 40}, {60, 30});
    EXPECT_TRUE(cut_texts().empty());
}

TEST_F(TextFitTest, ReportsWhatTheTextNeedsAndWhatItGets) {
    auto* l = u.root()->add<ui::Label>("AHEAD OF PACE", 15);
    l->set_clip_text(true);
    l->set_place({10, 10}, {40, 30});
    u.layout_if_dirty();
    const auto cut = ui::clipped_texts(u.root());
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].control, l);
    // The need is the full width of the text in the default font at the label's size, not the part
    // that is shown.
    EXPECT_EQ(cut[0].need.x, ui::default_font()->measure("AHEAD OF PACE", 15));
    // The room is the label's own width, not the 400 of the window.
    EXPECT_EQ(cut[0].room.x, 40);
}

}  // namespace
