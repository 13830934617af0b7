// The seed dialog over the title menu: a seed code typed in deals that run again.
#include <cctype>
#include <memory>

#include "meta/meta.hpp"
#include "rules/data.hpp"
#include "rules/seed_code.hpp"
#include "screens/main.hpp"
#include "screens/menu/menu_screen.hpp"
#include "ui/text_field.hpp"
#include "ui/widgets.hpp"

namespace screens {

// Builds the seed code dialog and deals the run its code names. The text and the error live in
// choices, not in the widgets, so both come back when the dialog is built again. Editing writes
// choices.seed_text; PLAY, PASTE and submitting all end in _play_seed, which reads that text. A
// code that fails leaves its message in seed_error and refreshes with the dialog still open; one
// that passes clears these choices before the deal.
void MenuScreen::_seed_dialog(bool saved_exists) {
    auto* box = kit._vbox(_dialog_panel(), 8);
    box->name = "choices.seed_dialog";
    kit._label(box, "PLAY A SEED", T_H, GOLD, ui::Align::Center);
    kit._wrap(box, "Type the seed code from a run's end screen to play the same deal again.", T_B, MUTED,
              ui::Align::Center);
    auto* row = kit._hbox(box, 6);
    auto* field = row->add<ui::TextField>(font_for(T_H), T_H);
    field->size_flags_h = ui::EXPAND_FILL;
    field->name = "seed_code";
    field->placeholder = "XXXX-XXXX-XXXX";
    field->max_length = 16;
    field->text_color = TEXT;
    // Codes are letters and digits; a dash or a space may group them.
    field->filter = [](char32_t c) {
        // The range test comes first because isalnum is defined just for unsigned char values and
        // EOF. 'q' gives "Q"; an accented letter gives an empty string.
        if (c < 128 && (std::isalnum(static_cast<int>(c)) || c == '-' || c == ' '))
            return std::string(1, static_cast<char>(std::toupper(static_cast<int>(c))));
        return std::string();
    };
    // Set before on_change is attached, so putting the text back can't run the handler that clears
    // seed_error, which is still needed further down.
    field->set_text(choices.seed_text);
    // The error line goes as soon as the code is edited.
    auto error = std::make_shared<std::weak_ptr<ui::Control>>();
    // This handler is made before the error line exists, so it shares a slot that is filled later.
    // The slot is weak: lock() gives null when there was no error to show.
    field->on_change = [this, error](const std::string& t) {
        choices.seed_text = t;
        choices.seed_error.clear();
        if (auto line = error->lock()) line->set_visible(false);
    };
    field->on_submit = [this] { _play_seed(); };
    // A code from the clipboard takes the field's place and plays at once.
    auto* paste = kit._button(row, "PASTE", "dark", [this, field] {
        std::string clip = main.platform().clipboard_text();
        const auto first = clip.find_first_not_of(" \t\r\n");
        // A blank clip has no first character to cut from, and substr would throw on npos. For two
        // spaces, AB12 and a newline, first is 2 and last is 5, so 4 characters stay.
        clip = first == std::string::npos ? ""
                                          : clip.substr(first, clip.find_last_not_of(" \t\r\n") - first + 1);
        field->set_text("");
        field->typed({ui::TypedKind::Text, clip});
        _play_seed();
    });
    paste->name = "paste";
    paste->size_flags_v = ui::FILL;
    main.ui().focus(field);
    if (!choices.seed_error.empty())
        *error = kit._wrap(box, choices.seed_error, T_B, hex(0xff9a8a), ui::Align::Center)->weak();
    kit._share_button(
           box, "PLAY THIS SEED  ▸", "gold", [this] { _play_seed(); }, T_H)
        ->set_custom_min_size({0, 48});
    if (saved_exists) kit._label(box, "Starting over ends your current run", T_S, MUTED, ui::Align::Center);
    kit._button(box, "Cancel", "dark",
                [this] {
                    choices.seed_dialog = false;
                    main.refresh();
                })
        ->set_custom_min_size({0, 38});
}

void MenuScreen::_play_seed() {
    const auto deal = tumbra::read_seed_code(choices.seed_text);
    if (!deal) {
        choices.seed_error =
            "That isn't a seed code. A code has twelve letters and digits, like 7K2M-QX9D-A4TB.";
        return main.refresh();
    }
    const auto* set = tumbra::Data::set(deal->set);
    const auto* table = tumbra::Data::table(deal->table);
    std::string locked;
    // The first lock found names the message: set, then table, then level. Levels count from 1, so
    // level 3 with maxLevel 2 names LEVELS[2].
    if (!main.meta().set_ok(deal->set))
        locked = std::string(set->name);
    else if (deal->table != "standard" && !main.meta().unlocked("table:" + deal->table))
        locked = std::string(table->name);
    else if (deal->level > main.meta().profile().maxLevel)
        locked = std::string(tumbra::Data::LEVELS[static_cast<std::size_t>(deal->level - 1)].name);
    if (!locked.empty()) {
        choices.seed_error = "That seed plays " + locked + ", which you haven't opened yet.";
        return main.refresh();
    }
    choices.seed_dialog = false;
    choices.seed_text.clear();
    choices.seed_error.clear();
    _deal(deal->set, deal->level, deal->table, deal->seed, true);
}

}  // namespace screens
