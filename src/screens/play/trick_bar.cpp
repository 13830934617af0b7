// The trick bar: one button a trick held; a trick is picked with a tap, then used on a die, on
// two dice (Mirror), on a filled box, or at once with a second tap.
#include "art/art.hpp"
#include "dice/dice_table.hpp"
#include "rules/data.hpp"
#include "screens/kit/kit.hpp"
#include "screens/main.hpp"
#include "screens/play/play_screen.hpp"
#include "session/sound.hpp"
#include "ui/shapes.hpp"
#include "ui/widgets.hpp"

namespace screens {
namespace {

// An id the trick table doesn't know comes back unchanged, so the caller still has a name to show.
std::string trick_name(std::string_view id) {
    const auto* t = tumbra::Data::trick(id);
    return std::string(t ? t->name : id);
}

}  // namespace

// Builds the buttons from the run's list in order. A button stands for a position in that list,
// not for a trick id, so with two copies of one trick only the tapped copy lights up.
void PlayScreen::trick_bar(ui::HBox* row) {
    const auto& tricks = run().s.tricks;
    // Tricks past SHOWN_TRICKS stay in the run but get no button here.
    for (std::size_t k = 0; k < tricks.size() && k < SHOWN_TRICKS; ++k) {
        const std::string& id = tricks[k];
        const bool sel = choices.trick_sel == static_cast<int>(k);
        // One style serves all four button states below, so a change of colour comes from the
        // selection alone.
        auto style = _card_box(sel ? ui::lightened(TRICK_FILL, 0.15f) : TRICK_FILL, sel ? GOLD : TRICK_BORDER,
                               gfx::hex(0x000000, 0.4f));
        style.set_content(3, 3, 3, 3);
        auto* b = row->add<ui::Button>();
        b->set_styles(style, style, style, style);
        b->set_custom_min_size({52, 40});
        b->size_flags_v = ui::SHRINK_CENTER;
        b->name = "trick:" + std::to_string(k);
        // k is captured by value because the loop variable is gone by the time of the tap.
        // _tap_trick checks it again, as the list may be shorter by then.
        b->on_pressed = kit.when_free([this, k] { _tap_trick(static_cast<int>(k)); });
        if (auto tex = art::art().tex("tricks/" + id + ".png")) {
            auto* pic = b->add<ui::TextureRect>(tex, ui::Stretch::KeepAspectCentered);
            pic->set_min_scale(0);
        } else {
            const std::string_view face = TRICK_TEXT(id);
            // The size counts bytes: a face of four plain letters gets T_B, one of five gets T_S.
            kit._label(b, std::string(face), face.size() <= 4 ? T_B : T_S, TEXT, ui::Align::Center);
        }
        Kit::_ignore_mouse(b);
        // Set after the call on the line above, so the button itself takes the taps and not what
        // lies on it.
        b->mouse_filter = ui::MouseFilter::Stop;
        const auto* t = tumbra::Data::trick(id);
        main._hold_info(b, upper(trick_name(id)), std::string(t ? t->desc : "") + ". One use.");
        main._mark("trick:" + std::to_string(k), b);
    }
}

// The first tap picks the trick and says what to tap next. A second tap on the same one uses it if
// it needs no target, and otherwise puts it back unused.
void PlayScreen::_tap_trick(int k) {
    // run() dereferences this same pointer, so the check has to come before it.
    if (!main.run()) return;
    const auto& r = run();
    if (k < 0 || k >= static_cast<int>(r.s.tricks.size())) return;
    main.sound().sfx("click", 1.2f, -6.0f);
    const std::string id = r.s.tricks[static_cast<std::size_t>(k)];
    const auto* t = tumbra::Data::trick(id);
    const bool on_dice = t && t->dice > 0, on_box = t && t->box;
    // Picking another trick also forgets a half-finished Mirror and any selected dice, so neither
    // carries over to the new pick.
    if (choices.trick_sel != k) {
        choices.trick_sel = k;
        choices.trick_first = -1;
        choices.selected.clear();
        main._tut("trickpick");
        main.refresh();
        bool split_up = false;
        // One die with a split at its fi is enough to add the hint about split faces.
        for (const auto& d : r.s.dice) split_up |= !tumbra::Run::split_of(d, d.fi).empty();
        main.toast(trick_name(id) + " · " + std::string(t ? t->desc : "") + " · " +
                   (on_dice  ? "tap a die"
                    : on_box ? "tap a filled box"
                             : "tap again to use") +
                   (on_dice && split_up ? " (a split face uses its own number)" : ""));
        return;
    }
    // A trick that needs a target is never spent from the bar: its use comes through _trick_die or
    // _use_box_trick.
    if (on_dice || on_box) {
        choices.trick_sel = choices.trick_first = -1;
        main.refresh();
        return;
    }
    _use_trick(-1, -1);
}

// Call only while a trick is picked: trick_sel indexes the list unchecked. For a two-dice trick
// the first tap is kept in trick_first and the second completes the pair, so tapping die 3 and
// then die 1 calls _use_trick(3, 1).
void PlayScreen::_trick_die(int i) {
    const auto* t = tumbra::Data::trick(run().s.tricks[static_cast<std::size_t>(choices.trick_sel)]);
    if (t && t->dice == 2 && choices.trick_first < 0) {
        choices.trick_first = i;
        main.refresh();
        table_->pop(i);
        main.toast("Mirror · now tap the die that should copy it");
        return;
    }
    if (t && t->dice == 2) return _use_trick(choices.trick_first, i);
    _use_trick(i, -1);
}

// a and b are dice indexes, with -1 for one the trick doesn't need. The pick is cleared before the
// action runs, so a refused trick has to be picked again. An empty message from the session means
// it was refused.
void PlayScreen::_use_trick(int a, int b) {
    const int k = choices.trick_sel;
    choices.trick_sel = choices.trick_first = -1;
    const std::string msg = main.session().act(session::UseTrick{k, a, b}).message;
    if (msg.empty()) {
        main.refresh();
        main.toast("That trick can't be used on that die");
        return;
    }
    main.refresh();
    main.toast(msg);
    // The burst goes on the die that changed: (2, 4) gives 4, the copying die of a Mirror, (2, -1)
    // gives 2, and (-1, -1) gives -1 and no burst.
    const int changed = b >= 0 ? b : a;
    if (changed >= 0 && changed < static_cast<int>(main.dice_nodes.size())) {
        const gfx::Rect at = main.dice_nodes[static_cast<std::size_t>(changed)]->global_rect();
        main.burst(at.pos + at.size * 0.5f, TRICK_BORDER, 14);
    }
}

// The box form of _use_trick: the pick is likewise dropped before the session answers, whether or
// not the box is accepted.
void PlayScreen::_use_box_trick(const std::string& box) {
    const int k = choices.trick_sel;
    choices.trick_sel = choices.trick_first = -1;
    const std::string msg = main.session().act(session::UseBoxTrick{k, box}).message;
    if (msg.empty()) {
        main.toast("Tap a box you've already filled");
    } else {
        main.toast(msg);
    }
    main.refresh();
}

}  // namespace screens
