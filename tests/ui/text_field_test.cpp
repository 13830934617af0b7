// The text field: focus from a tap and lost to a press elsewhere, typing through its filter and
// length, erasing whole characters, and Enter.
#include "ui/text_field.hpp"

#include <gtest/gtest.h>

#include "ui/button.hpp"
#include "ui/containers.hpp"
#include "ui/ui_test.hpp"

namespace {

class TextFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* page = t.ui().root()->add<ui::VBox>(6);
        page->set_full_rect(8);
        field = page->add<ui::TextField>(nullptr, 15);
        other = page->add<ui::Button>("OK");
        other->set_custom_min_size({0, 40});
        // Records each change of focus in order, so a test can check both the values and how many
        // there were.
        t.ui().on_focus = [this](bool on) { keyboard.push_back(on); };
        // Lets the page be laid out before a test taps on one of its controls.
        t.advance(0.1f);
    }
    // Goes through the Ui and not to the field, so the focus decides whether the text arrives.
    void type(std::string_view s) { t.ui().typed({ui::TypedKind::Text, s}); }

    ui::UiTest t{{360, 640}};
    ui::TextField* field = nullptr;
    ui::Button* other = nullptr;
    std::vector<bool> keyboard;
};

TEST_F(TextFieldTest, TypingNeedsTheFocusThatATapGives) {
    // Text typed without focus is dropped, not kept for later: after the tap the field holds one
    // "AB", not two.
    type("AB");
    EXPECT_EQ(field->text(), "");
    t.tap(field);
    EXPECT_TRUE(field->has_focus());
    type("AB");
    EXPECT_EQ(field->text(), "AB");
    t.tap(other);
    EXPECT_FALSE(field->has_focus());
    type("C");
    EXPECT_EQ(field->text(), "AB");
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
}

TEST_F(TextFieldTest, TheFilterAndTheLengthDecideWhatIsKept) {
    field->max_length = 4;
    // Called for one character at a time and returns what to put in its place; an empty string
    // drops it. From "1a2-3 45" this leaves 12345, which max_length then cuts to 1234.
    field->filter = [](char32_t c) {
        return c >= '0' && c <= '9' ? std::string(1, static_cast<char>(c)) : "";
    };
    std::string changes;
    field->on_change = [&](const std::string& s) { changes = s; };
    t.ui().focus(field);
    type("1a2-3 45");
    EXPECT_EQ(field->text(), "1234");
    EXPECT_EQ(changes, "1234");
}

TEST_F(TextFieldTest, EraseTakesAWholeCharacterAndEnterSubmits) {
    int submits = 0;
    field->on_submit = [&] { ++submits; };
    t.ui().focus(field);
    // The star takes three bytes in UTF-8. Erase has to remove all three, or the text would end in
    // a broken character.
    type("a★");
    t.ui().typed({ui::TypedKind::Erase, {}});
    EXPECT_EQ(field->text(), "a");
    t.ui().typed({ui::TypedKind::Erase, {}});
    // One Erase more than there are characters: on an empty field it does nothing.
    t.ui().typed({ui::TypedKind::Erase, {}});
    EXPECT_EQ(field->text(), "");
    t.ui().typed({ui::TypedKind::Submit, {}});
    EXPECT_EQ(submits, 1);
}

}  // namespace
