// Text measuring, wrapping inside boxes, clipping and the ellipsis.
#include "ui/label.hpp"

#include <gtest/gtest.h>

#include "ui/containers.hpp"
#include "ui/text_wrap.hpp"
#include "ui/theme.hpp"
#include "ui/ui.hpp"

namespace {

// Shared by several tests at size 15. It must stay long enough to wrap at 280 pixels and to need
// more than two lines at 120, or the wrapping and cutting checks lose their subject.
const char* const LONG_TEXT = "Glass faces break one time in eight, but double the Mult while they last.";

// Expected sizes are computed from the loaded font's own metrics, so the tests hold for whichever
// font is found.
class LabelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        font = ui::default_font();
        // A skip in SetUp also skips the test body, so the tests can dereference font without
        // checking it.
        if (!font) GTEST_SKIP() << "no font installed";
    }
    std::shared_ptr<const gfx::Font> font;
};

TEST_F(LabelTest, PlainLabelIsAsLargeAsItsText) {
    ui::Ui u({300, 200});
    auto* l = u.root()->add<ui::Label>("ROLL", 15);
    const glm::vec2 m = l->min_size();
    EXPECT_EQ(m.x, std::ceil(font->measure("ROLL", 15)));
    EXPECT_EQ(m.y, std::ceil(font->ascent(15) + font->descent(15)));
    auto* two = u.root()->add<ui::Label>("A\nBB", 15);
    EXPECT_EQ(two->min_size().x, std::ceil(font->measure("BB", 15)));
    // The first line takes ascent plus descent and each further one adds a line height; the width
    // is that of the widest line, here "BB".
    EXPECT_EQ(two->min_size().y, std::ceil(font->ascent(15) + font->descent(15) + font->line_height(15)));
}

TEST_F(LabelTest, WrappingLabelInsideAPanelTakesTheHeightOfItsLines) {
    ui::Ui u({300, 400});
    auto* col = u.root()->add<ui::VBox>(0);
    col->set_full_rect();
    auto style = ui::StyleBox::flat(gfx::WHITE);
    style.set_content(10, 8, 10, 8);
    auto* panel = col->add<ui::Panel>(style);
    auto* text = panel->add<ui::Label>(LONG_TEXT, 15);
    text->set_autowrap(true);
    auto* below = col->add<ui::Label>("NEXT", 15);
    // Small minimum width: it never widens the screen.
    EXPECT_LE(text->min_size().x, 1);
    // A wrapped label's height depends on its width, which it gets only from the layout, so sizes
    // and lines are read after this.
    u.layout_if_dirty();

    // The panel's side insets come off the window: 300 - 10 - 10 = 280.
    EXPECT_EQ(text->size().x, 280);
    const auto expected_lines = font->wrap(LONG_TEXT, 15, 280);
    // With a single line the height checks below would pass without any wrapping.
    ASSERT_GT(expected_lines.size(), 1u);
    EXPECT_EQ(text->lines(), expected_lines);
    const float n = static_cast<float>(expected_lines.size());
    // Rounded up once for the whole block, not per line, so fractions of the line height do not
    // add up.
    const float h = std::ceil(font->ascent(15) + font->descent(15) + (n - 1) * font->line_height(15));
    EXPECT_EQ(text->size().y, h);
    EXPECT_EQ(panel->size().y, h + 16);
    EXPECT_EQ(below->global_rect().pos.y, h + 16);

    // A narrower window means more lines, and the box grows with them.
    u.resize({150, 400});
    u.layout_if_dirty();
    // 150 - 2 * 10 leaves 130 for the text.
    EXPECT_EQ(text->lines(), font->wrap(LONG_TEXT, 15, 130));
    EXPECT_GT(panel->size().y, h + 16);
}

TEST_F(LabelTest, MaxLinesLimitsWhatIsShownAndMeasured) {
    ui::Ui u({120, 400});
    auto* text = u.root()->add<ui::Label>(LONG_TEXT, 15);
    text->set_autowrap(true);
    text->set_max_lines(2);
    text->set_full_rect();
    u.layout_if_dirty();
    EXPECT_EQ(text->lines().size(), 2u);
    EXPECT_EQ(text->min_size().y, std::ceil(font->ascent(15) + font->descent(15) + font->line_height(15)));
    // Without the ellipsis the surplus lines are simply dropped, and the second line stays as the
    // font wrapped it.
    EXPECT_EQ(text->lines()[1], font->wrap(LONG_TEXT, 15, 120)[1]);
    text->set_ellipsis(true);
    u.layout_if_dirty();
    const std::string last = text->lines()[1];
    // The ellipsis is one character but three bytes in UTF-8, hence the last three bytes.
    EXPECT_EQ(last.substr(last.size() - 3), "\xE2\x80\xA6");
    EXPECT_LE(font->measure(last, 15), 120);
}

TEST_F(LabelTest, EllipsisCutsAtWholeLettersAndMarksTheCut) {
    const float w = font->measure("TWO PAIR", 15);
    // A width exactly equal to the text's still counts as fitting; one pixel less forces the cut.
    EXPECT_EQ(ui::ellipsize(*font, "TWO PAIR", 15, w), "TWO PAIR");
    const std::string cut = ui::ellipsize(*font, "TWO PAIR", 15, w - 1);
    ASSERT_GE(cut.size(), 3u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "\xE2\x80\xA6");
    EXPECT_LE(font->measure(cut, 15), w - 1);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // kept part is a prefix of the text.
    EXPECT_EQ(std::string("TWO PAIR").rfind(cut.substr(0, cut.size() - 3), 0), 0u);
    // No room at all still shows the mark alone rather than nothing.
    EXPECT_EQ(ui::ellipsize(*font, "TWO PAIR", 15, 0), "\xE2\x80\xA6");
}

TEST_F(LabelTest, ClippedAndEllipsisLabelsDoNotAskForTheirTextWidth) {
    ui::Ui u({300, 200});
    auto* clipped = u.root()->add<ui::Label>(LONG_TEXT, 15);
    clipped->set_clip_text(true);
    auto* dotted = u.root()->add<ui::Label>(LONG_TEXT, 15);
    dotted->set_ellipsis(true);
    EXPECT_EQ(clipped->min_size().x, 0);
    EXPECT_EQ(dotted->min_size().x, std::ceil(font->measure("\xE2\x80\xA6", 15)));

    // Drawn inside a narrow row, the ellipsis label's one line fits the row.
    auto* row = u.root()->add<ui::HBox>();
    row->set_place({0, 0}, {90, 20});
    // The same label moves to the row, so the pointer stays good for the next line.
    row->add_child(u.root()->remove_child(dotted));
    // Without expanding, the label could be left at its minimum width, that of the mark alone.
    dotted->size_flags_h = ui::EXPAND_FILL;
    gfx::DrawList list;
    u.draw(list);
    // Keeps the test from passing when no drawn text carries the mark.
    bool found = false;
    for (const auto& c : list.commands())
        if (auto* t = std::get_if<gfx::cmd::Text>(&c);
            t && t->text.find("\xE2\x80\xA6") != std::string::npos) {
            EXPECT_LE(font->measure(t->text, 15), 90);
            found = true;
        }
    EXPECT_TRUE(found);
}

TEST_F(LabelTest, AlignmentPlacesTheLineInItsRectangle) {
    ui::Ui u({300, 200});
    auto* l = u.root()->add<ui::Label>("MID", 15);
    l->set_place({0, 0}, {300, 40});
    l->set_align(ui::Align::Center, ui::Align::Center);
    gfx::DrawList list;
    u.draw(list);
    // The label is the only control, so its text is the last command. The pointer reaches into the
    // list, which must outlive it.
    const auto* t = std::get_if<gfx::cmd::Text>(&list.commands().back());
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->baseline.x, (300 - font->measure("MID", 15)) / 2, 1.0f);
    const float block = font->ascent(15) + font->descent(15);
    // The baseline lies one ascent below the top of the centred block: with ascent 14 and descent
    // 4, (40 - 18) / 2 + 14 = 25. The tolerance leaves room for rounding to whole pixels.
    EXPECT_NEAR(t->baseline.y, (40 - block) / 2 + font->ascent(15), 1.0f);
}

}  // namespace

namespace {

TEST(TextWrap, GivesTheFontsOwnLinesInOnePass) {
    // No fixture here, so the font is loaded and checked in the test itself.
    auto font = ui::default_font();
    if (!font) GTEST_SKIP() << "no font installed";
    const char* const texts[] = {
        "Glass faces break one time in eight, but double the Mult while they last.",
        "Supercalifragilisticexpialidocious words are cut between letters",
        "Two\nparagraphs  with  double spaces\n\nand an empty line",
        "AVAWAY To kerned pairs: \xC3\x97 Mult \xE2\x98\x85 stars",
        "",
    };
    // The font's own wrap is the reference. Width 1 is too narrow for a word and forces cuts
    // between letters, while 1000 leaves room for long lines.
    for (const char* text : texts)
        for (float width : {1.0f, 30.0f, 64.0f, 130.0f, 280.0f, 1000.0f})
            for (float size : {10.0f, 15.0f, 20.0f})
                EXPECT_EQ(ui::wrap_lines(*font, text, size, width), font->wrap(text, size, width))
                    << text << " at " << width << " size " << size;
}

}  // namespace
