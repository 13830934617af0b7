// The face application: the item, the faces of every die, the preview, and applying it.
#include "screens/pack/apply_screen.hpp"

#include "rules/data.hpp"
#include "screens/kit/kit.hpp"
#include "screens/main.hpp"
#include "screens/pack/face_widgets.hpp"
#include "screens/pack/face_words.hpp"
#include "session/sound.hpp"
#include "ui/tween.hpp"

namespace screens {
namespace {

// Marks bad news in the preview: the heading over a refusal, and the note about an upgrade that
// would be replaced.
constexpr Color WARN_RED = hex(0xff8f86);

// Sorts pending ids into two kinds. A split kind goes into a die's split list and anything else
// into its mods, so the drawing and preview code here branches on this test.
bool is_split(std::string_view id) {
    return tumbra::Data::split(id) != nullptr;
}

// The die as it would be with the pending item on face f.
tumbra::Die with_pending(tumbra::Die die, int f, const std::string& pending) {
    // The die came in by value, so this changes a copy and the run keeps its own. A split kind
    // leaves the face's upgrade in place, while an upgrade overwrites the old one and leaves the
    // split entry alone.
    if (is_split(pending))
        die.split[static_cast<std::size_t>(f)] = pending;
    else
        die.mods[static_cast<std::size_t>(f)] = pending;
    return die;
}

}  // namespace

void ApplyScreen::build(ui::Control*) {
    _apply();
}

bool ApplyScreen::in_alley() const {
    return run().s.phase == tumbra::Phase::Alley;
}

// Six rows of 36-wide faces are 6 × 39.6 = 237.6 high, against 264 at 40. That is why a short
// screen shrinks them again once the set has six dice.
float ApplyScreen::face_size() const {
    if (!main._short()) return 44;
    return run().s.dice.size() >= 6 ? 36 : 40;
}

void ApplyScreen::_apply() {
    const auto& s = run().s;
    const bool selected = choices.sel_die >= 0 && choices.sel_die < static_cast<int>(s.dice.size());
    // The index may be -1 or past the end of the dice. Both halves are cleared together, so the
    // methods below need to test only sel_die before they use sel_face.
    if (!selected) choices.sel_die = choices.sel_face = -1;
    // Fills in a reason only when no refusal is waiting, so the answer to the last tap is not
    // overwritten. With it, a player whose dice can't take the item is told so before tapping
    // anything.
    if (!selected && choices.apply_why.empty() && nothing_can_take(run()))
        choices.apply_why = std::string(NOTHING_CAN_TAKE);
    // Dropped before the faces are made again. face_button sets it for the selected face, and with
    // no selection it stays empty.
    selected_face_.reset();

    kit._fitting_page(main._short() ? 4.0f : 6.0f, [this, &s](ui::VBox* page) {
        page->name = "apply";
        kit._header("APPLY " + upper(_pending_name(s.pending)), page);
        item_panel(page);
        faces_panel(page);
        preview(page);
        kit._grow(page);
        buttons(page);
    });
}

void ApplyScreen::item_panel(ui::Control* page) {
    const std::string& id = run().s.pending;
    auto* panel = kit._panel(page, "brass");
    auto* row = kit._hbox(panel, 10);
    auto* pic = row->add<ui::CenterBox>();
    // A split kind tries its shop picture first and falls back to a drawn six if _pic gives
    // nothing. An upgrade skips the picture and is drawn on a six at once.
    if (!is_split(id) || !kit._pic(pic, "shop/item_" + id + ".png", 44))
        _face_rect(pic, 6, is_split(id) ? "" : id, is_split(id) ? id : "", 44);
    auto* words = kit._vbox(row, 2);
    words->size_flags_h = ui::EXPAND_FILL;
    words->size_flags_v = ui::SHRINK_CENTER;
    kit._label(words, _pending_name(id), T_H, GOLD);
    kit._wrap(words, _pending_desc(id), T_B, TEXT);
}

void ApplyScreen::faces_panel(ui::Control* page) {
    auto* panel = kit._panel(page, "panel");
    auto* box = kit._vbox(panel, main._short() ? 2.0f : 4.0f);
    kit._label(box, "TAP A FACE", T_B, MUTED);
    const float size = face_size();
    const auto& dice = run().s.dice;
    for (int i = 0; i < static_cast<int>(dice.size()); ++i) {
        auto* row = kit._hbox(box, 4);
        row->set_alignment(ui::Align::Center);
        auto* number = kit._label(row, std::to_string(i + 1), T_H, MUTED, ui::Align::Center);
        number->set_custom_min_size({18, 0});
        for (int f = 0; f < 6; ++f) face_button(row, i, f, size);
    }
}

ui::Control* ApplyScreen::face_button(ui::Control* row, int die, int f, float size) {
    const auto& d = run().s.dice[static_cast<std::size_t>(die)];
    auto* b = row->add<ui::Button>();
    b->flat = true;
    // Indexes count from 0, so the third face of the first die is "face:0:2". The same text serves
    // as the mark's key, and _tap_face reports the "0:2" part.
    b->name = "face:" + std::to_string(die) + ":" + std::to_string(f);
    b->set_custom_min_size({size, size * 1.1f});
    b->pivot_at_center = true;
    _die_face(b, d, f, size, true);
    // A face that can't take the item is faded but not disabled: its tap still reaches _tap_face,
    // which shows the reason.
    if (!_apply_block(run(), die, f, run().s.pending).empty()) b->modulate.a = 0.3f;
    if (die == choices.sel_die && f == choices.sel_face) {
        kit._ring(b, gfx::WHITE, 3, -2);
        b->scale = glm::vec2(1.08f);
        // Kept for _do_apply, which animates this very button after the choice has been cleared.
        // The weak handle doesn't keep the button alive past a rebuild.
        selected_face_ = b->weak();
    }
    b->on_pressed = kit.when_free([this, die, f] { _tap_face(die, f); });
    main._mark(b->name, b);
    return b;
}

void ApplyScreen::preview(ui::Control* page) {
    const bool short_screen = main._short();
    auto* panel = kit._panel(page, "brass");
    if (!short_screen) panel->set_custom_min_size({0, 170});
    auto* box = kit._vbox(panel, 4);
    box->size_flags_v = ui::SHRINK_CENTER;
    // The order of the three cases matters: a selected face wins, then a refusal, then the general
    // hint. A refused tap clears the selection, which is how its reason gets to be seen.
    if (choices.sel_die >= 0) {
        const auto& d = run().s.dice[static_cast<std::size_t>(choices.sel_die)];
        const float size = short_screen ? 56 : 80;
        auto* faces = kit._hbox(box, 12);
        faces->set_alignment(ui::Align::Center);
        _die_face(faces, d, choices.sel_face, size);
        kit._label(faces, "→", T_X, GOLD)->size_flags_v = ui::SHRINK_CENTER;
        // Draws the same face from a changed copy of the die, so the picture after the arrow
        // follows the same drawing rules as the one before it.
        _die_face(faces, with_pending(d, choices.sel_face, run().s.pending), choices.sel_face, size);
        const PreviewWords words = preview_words(run(), choices.sel_die, choices.sel_face);
        kit._wrap(box, words.line, T_B, TEXT, ui::Align::Center);
        if (!words.note.empty())
            kit._wrap(box, words.note, T_B, words.warn ? WARN_RED : MUTED, ui::Align::Center);
        return;
    }
    if (!choices.apply_why.empty()) {
        kit._label(box, "Can't go there", T_H, WARN_RED, ui::Align::Center);
        kit._wrap(box, choices.apply_why, T_B, TEXT, ui::Align::Center);
        return;
    }
    kit._label(box, "Tap a face to preview it", T_H, GOLD, ui::Align::Center);
    kit._wrap(box, "Faded faces can't take this upgrade.", T_B, MUTED, ui::Align::Center);
}

void ApplyScreen::buttons(ui::Control* page) {
    auto* row = kit._hbox(page, 6);
    auto* back_btn = kit._share_button(row, in_alley() ? "WALK AWAY" : "BACK TO SHOP", "dark",
                                       kit.when_free([this] { back(); }));
    back_btn->set_custom_min_size({0, 46});
    auto* apply =
        kit._share_button(row, "APPLY TO THIS FACE", "gold", kit.when_free([this] { _do_apply(); }));
    apply->set_custom_min_size({0, 46});
    // _apply has already reset a selection that is out of range, so a sel_die of 0 or more means
    // there is a face to apply to.
    apply->set_disabled(choices.sel_die < 0);
    main._mark("apply_btn", apply);
}

void ApplyScreen::_tap_face(int die, int f) {
    // The same check that faded the face in face_button, so what the player sees and what a tap
    // does can't disagree.
    const std::string why = _apply_block(run(), die, f, run().s.pending);
    if (!why.empty()) {
        // A refused tap also drops the earlier selection. Otherwise the preview would go on
        // showing the old face, and APPLY would still act on it, with the refusal hidden.
        choices = {-1, -1, why};
        main.sound().sfx("click", 0.8f);
        return main.refresh();
    }
    choices = {die, f, ""};
    main.sound().sfx("click", 1.1f);
    main._tut("face", std::to_string(die) + ":" + std::to_string(f));
    main.refresh();
}

void ApplyScreen::_do_apply() {
    if (choices.sel_die < 0) return;
    // Copied out because choices is reset further down, while the drawing of the new face still
    // needs both numbers.
    const int die = choices.sel_die, f = choices.sel_face;
    // If the session doesn't carry out the action, the selection and the screen stay as they are.
    if (!main.session().act(session::ApplyFace{die, f}).done) return;
    // Leaves the alley only after the face has gone on.
    if (in_alley()) main.session().act(session::LeaveAlley{});
    choices = {};
    // With no live button to animate, the screen is simply refreshed and the action still stands.
    auto face = selected_face_.lock();
    if (!face) return main.refresh();

    // The face turns into its new self with a little pop.
    auto* b = face.get();
    // Works on the button already on screen instead of rebuilding the page. The die is read from
    // the run again, now with the item on it, and the width is the one face_button gave.
    b->remove_all_children();
    _die_face(b, run().s.dice[static_cast<std::size_t>(die)], f, b->custom_min_size().x, true);
    const gfx::Rect r = b->global_rect();
    main.burst(r.pos + r.size * 0.5f, GOLD, 16);
    auto t = main.ui().tween(b);
    t->property(ui::props::scale(b), glm::vec2(1.35f), 0.08f);
    // The pop lasts 0.08 + 0.22 = 0.30 seconds, so the new face rests for about a quarter of a
    // second before the refresh at 0.55.
    t->property(ui::props::scale(b), glm::vec2(1.0f), 0.22f).trans(ui::Trans::Back).ease(ui::Ease::Out);
    // Must be paired with the set_busy(false) in the callback below. Until then the handlers
    // wrapped in when_free hold off, so no tap rebuilds the page in mid-animation.
    main.session().set_busy(true);
    main.ui().after(
        0.55f,
        [this] {
            main.session().set_busy(false);
            main.refresh();
        },
        main.screen_area());
}

void ApplyScreen::back() {
    // Decided before DropFace acts, because nothing_can_take reads the pending item that the
    // action gives up.
    const bool drop = in_alley() || nothing_can_take(run());
    if (drop) {
        main.session().act(session::DropFace{});  // the face is lost
        if (in_alley()) main.session().act(session::LeaveAlley{});
    } else {
        // The pending item stays in the run on this path; only the screen steps aside.
        main.apply_hidden = true;  // it still waits: the shop reminds the player of it
    }
    choices.apply_why.clear();
    main.refresh();
}

}  // namespace screens
