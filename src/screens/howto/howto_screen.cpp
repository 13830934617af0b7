#include "screens/howto/howto_screen.hpp"

#include "rules/data.hpp"
#include "screens/howto/howto_topics.hpp"
#include "screens/kit/kit.hpp"
#include "screens/main.hpp"

namespace screens {

void HowtoScreen::build(ui::Control*) {
    _howto();
}

void HowtoScreen::_howto() {
    auto* list = kit._scroll_page();
    // Lines of reading stay short enough to follow on a tablet.
    kit._narrow(READING_WIDTH);
    auto* outer = kit.footer_parent();
    outer->name = "howto";
    kit._fixed_header("HOW TO PLAY", [this](ui::HBox* row) {
        return kit._button(row, "BACK", "dark", [this] { main.go_back(); });
    });

    auto* tut = kit._button(
        list, "PLAY THE TUTORIAL  ▸", "green", [this] { main.start_tutorial(); }, T_H);
    tut->set_custom_min_size({0, 52});
    kit._wrap(list,
              "A step-by-step lesson on a fixed round, about five minutes. Your saved run isn't touched.",
              T_B, MUTED, ui::Align::Center);

    for (const auto& topic : HOWTO) {
        auto* panel = kit._panel(list);
        auto* box = kit._vbox(panel, 4);
        kit._label(box, std::string(topic.title), T_H, GOLD);
        kit._wrap(box, std::string(topic.text), T_B, TEXT);
        if (topic.title == "SCORING") kit._chips_times_mult(box, TEXT);
    }
    boxes(list);
    kit._wrap(list, "In a run, press and hold anything (a box, a die, the bar, a Trick) to see what it is.",
              T_B, MUTED, ui::Align::Center);
    kit._button(list, "CREDITS", "dark", [this] { main.go(View::Credits, View::Howto); });
}

// Every box in card order: its name in ink and its help text in a faded brown.
void HowtoScreen::boxes(ui::Control* list) {
    kit._divider(list, "THE BOXES");
    auto* sheet = kit._panel(list, "parchment");
    auto* rows = kit._vbox(sheet, 6);
    for (const auto& cat : tumbra::Data::CATS) {
        auto* row = kit._vbox(rows, 0);
        kit._label(row, std::string(cat.name), T_B, INK);
        kit._wrap(row, std::string(tumbra::Data::cat_help(cat.id)), T_S + 2, hex(0x7a5c3e));
    }
}

}  // namespace screens
