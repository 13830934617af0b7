// The two dialogs over the title menu (the table picker and the resume dialog), and starting,
// resuming or teaching a run.
#include <algorithm>

#include "analytics/analytics.hpp"
#include "meta/meta.hpp"
#include "rules/data.hpp"
#include "screens/deal_run.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/main.hpp"
#include "screens/menu/menu_screen.hpp"
#include "session/sound.hpp"
#include "ui/scroll_container.hpp"
#include "ui/widgets.hpp"

namespace screens {
namespace {

// A view as tall as what it holds, up to a limit, beyond which it scrolls.
class FitScroll : public ui::ScrollContainer {
  public:
    explicit FitScroll(float limit) : ui::ScrollContainer(true, false), limit_(limit) {}
    // Only the height is capped: with a limit of 500, content 300 high asks for 300 and content
    // 900 high asks for 500. An empty view asks for no room.
    glm::vec2 content_min_size() override {
        Control* c = content();
        if (!c) return {0, 0};
        const glm::vec2 m = c->min_size();
        return {m.x, std::min(m.y, limit_)};
    }

  private:
    float limit_;
};

}  // namespace

// Serves the shade and the back press alike, whichever dialog is open. The picks and the typed
// seed text stay. The next build that finds all three flags down clears _last_dialog, so the same
// dialog grows in again when reopened.
void MenuScreen::close_dialogs() {
    choices.play_dialog = false;
    choices.table_dialog = false;
    choices.seed_dialog = false;
    main.refresh();
}

// False means that no dialog was open and the press was not used here.
bool MenuScreen::back_pressed() {
    if (!choices.play_dialog && !choices.table_dialog && !choices.seed_dialog) return false;
    close_dialogs();
    return true;
}

// Builds the shade first and the centred panel over it, then returns the panel empty for the
// calling dialog to fill. The dialog's flag must already be set, since the flags tell which one is
// opening.
ui::Panel* MenuScreen::_dialog_panel() {
    auto* shade = main.screen_area()->add<ui::Button>();
    shade->flat = true;
    // The shade dims the whole window, the sides of a wide one too.
    const float side = main.column().pos.x;
    // With a column that starts at x = 200, the shade reaches 200 past both the left and the right
    // edge of the screen area.
    shade->set_anchors({0, 0, 1, 1}, {-side, 0, side, 0});
    shade->name = "shade";
    shade->on_pressed = [this] { close_dialogs(); };
    auto* dim = shade->add<ui::ColorRect>(hex(0x000000, 0.6f));
    // The dimming lies over the shade button, so it lets presses through to it; otherwise a press
    // outside the panel would not close the dialog.
    dim->mouse_filter = ui::MouseFilter::Ignore;

    auto* center = main.screen_area()->add<ui::CenterBox>();
    center->set_full_rect();
    // This box fills the whole area above the shade and must let presses beside the panel through
    // as well.
    center->mouse_filter = ui::MouseFilter::Ignore;
    auto* panel = kit._panel(center, "brass");
    // The title stands clear of the frame's top edge.
    auto frame = panel->style();
    frame.content.y += 6;
    panel->set_style(frame);
    // Presses on the panel itself end here, so that they do not reach the shade and close the
    // dialog.
    panel->mouse_filter = ui::MouseFilter::Stop;
    panel->set_custom_min_size({main.column().size.x - 32, 0});
    panel->pivot_at_center = true;
    const std::string which = choices.play_dialog ? "play" : choices.seed_dialog ? "seed" : "table";
    // A rebuild with the same dialog still open finds its name here and skips the animation; only
    // a newly opened one grows from 0.92 to full size.
    if (which != _last_dialog) {
        _last_dialog = which;
        panel->scale = glm::vec2(0.92f);
        main.ui()
            .tween(panel)
            ->property(ui::props::scale(panel), glm::vec2(1.0f), 0.18f)
            .trans(ui::Trans::Back)
            .ease(ui::Ease::Out);
    }
    return panel;
}

void MenuScreen::_table_dialog() {
    // Every table's words are read whole: on a low window the list scrolls inside the frame.
    const auto in = main._safe_insets();
    auto* view = _dialog_panel()->add<FitScroll>(main.column().size.y - in.top - in.bottom - 4 * M - 24);
    auto* box = kit._vbox(view, 6);
    box->size_flags_h = ui::EXPAND_FILL;
    box->name = "choices.table_dialog";
    kit._label(box, "PICK A TABLE", T_H, GOLD, ui::Align::Center);
    for (std::string_view id : tumbra::Data::TABLE_ORDER) {
        const auto* table = tumbra::Data::table(id);
        if (!table) continue;
        // The button's action runs long after this loop, so it captures a string of its own.
        const std::string tid(id);
        // The standard table is open without asking the profile; the others need their "table:"
        // key unlocked.
        const bool ok = id == "standard" || main.meta().unlocked("table:" + tid);
        const bool picked = choices.pick_table == id;
        auto* b = kit._button(box, "", picked ? "gold" : "dark", [this, tid] {
            choices.pick_table = tid;
            choices.table_dialog = false;
            main.refresh();
        });
        b->set_custom_min_size({0, 44});
        b->name = std::string(table->name);
        b->set_disabled(!ok);
        main._mark("table:" + tid, b);
        auto* row = kit._hbox(b, 8);
        if (auto* pic = kit._pic(row, "tables/" + tid + ".png", 32)) {
            if (!ok) pic->self_modulate = {0.5f, 0.5f, 0.5f, 1};
        }
        auto* words = kit._vbox(row, 0);
        words->size_flags_h = ui::EXPAND_FILL;
        const Color name_color = picked ? SOOT : ok ? TEXT : MUTED;
        kit._label(words, std::string(table->name) + (ok ? "" : "  🔒"), T_B, name_color);
        std::string line(table->desc);
        // A locked table shows the feat that opens it in place of its description, or just
        // "locked" when no feat is found.
        if (!ok) {
            const auto* feat = tumbra::Meta::feat_for("table:" + tid);
            line = feat ? "Comp: " + std::string(feat->desc) : "locked";
        }
        kit._wrap(words, line, T_S, picked ? hex(0x3a2a10) : MUTED);
        // The row covers the button's face, so presses have to pass through it to the button.
        kit._ignore_mouse(row);
    }
    kit._button(box, "Cancel", "dark",
                [this] {
                    choices.table_dialog = false;
                    main.refresh();
                })
        ->set_custom_min_size({0, 38});
}

void MenuScreen::_play_dialog(const tumbra::Run& saved) {
    auto* box = kit._vbox(_dialog_panel(), 8);
    box->name = "choices.play_dialog";
    kit._label(box, "YOU HAVE A RUN GOING", T_H, GOLD, ui::Align::Center);
    const auto& s = saved.s;
    auto* cont = kit._button(box, "", "green", [this] {
        // Cleared before resuming: if that fails, _resume refreshes the menu, which then comes
        // back without this dialog.
        choices.play_dialog = false;
        _resume();
    });
    cont->name = "continue";
    cont->set_custom_min_size({0, s.relics.empty() ? 84.0f : 110.0f});
    auto* face = kit._vbox(cont, 0);
    face->size_flags_v = ui::SHRINK_CENTER;
    kit._label(face, "CONTINUE RUN  ▸", T_H, TEXT, ui::Align::Center);
    char buf[200];
    // If the final ante were 8, ante 8 would read "Night 8/8" and ante 9 "Night 9 · Endless".
    if (s.ante <= tumbra::Data::FINAL_ANTE)
        std::snprintf(buf, sizeof buf, "Night %lld/%d", static_cast<long long>(s.ante),
                      tumbra::Data::FINAL_ANTE);
    else
        std::snprintf(buf, sizeof buf, "Night %lld · Endless", static_cast<long long>(s.ante));
    std::string night = buf;
    if (s.phase == tumbra::Phase::Play || s.phase == tumbra::Phase::Select)
        night += " · " + std::string(saved.blind_name());
    const Color soft = hex(0xd8f0dc);
    kit._label(face, night, T_B, soft, ui::Align::Center);
    const auto* set = tumbra::Data::set(s.set);
    // Levels count from 1 and the array from 0: level 3 reads index 2, while 0 gives index 0 and 9
    // gives index 5. LEVELS must hold at least six entries.
    const auto level_index = static_cast<std::size_t>(std::clamp(s.level, 1, 6) - 1);
    // A set id that is not in the data is shown as it stands. The temporary strings live until the
    // call ends, so their pointers hold while it reads them, and text beyond the buffer is cut
    // off.
    std::snprintf(buf, sizeof buf, "%s · %s · %s", set ? std::string(set->name).c_str() : s.set.c_str(),
                  std::string(tumbra::Data::LEVELS[level_index].name).c_str(), money_text(s.money).c_str());
    kit._label(face, buf, T_S, soft, ui::Align::Center);
    kit._label(face, "Card " + commas(s.score) + " / " + commas(saved.target()), T_S, soft,
               ui::Align::Center);
    if (!s.relics.empty()) {
        auto* icons = kit._hbox(face, 4);
        icons->set_alignment(ui::Align::Center);
        for (const auto& slot : s.relics) kit._relic_icon(icons, slot.id, 0.75f);
    }
    kit._ignore_mouse(face);

    auto* fresh = kit._share_button(
        box, "START NEW RUN", "dark",
        [this] {
            choices.play_dialog = false;
            _start_new(true);
        },
        T_H);
    fresh->set_custom_min_size({0, 48});
    kit._label(box, "Starting over ends your current run", T_S, MUTED, ui::Align::Center);
    kit._button(box, "Cancel", "dark",
                [this] {
                    choices.play_dialog = false;
                    main.refresh();
                })
        ->set_custom_min_size({0, 38});
}

// The caller passes null when there is no run or it has ended, and a new one then starts at once.
// Otherwise the pointer is only tested: the dialog is built from saved_ by _menu.
void MenuScreen::_lets_play(const tumbra::Run* saved) {
    if (!saved) return _start_new(false);
    choices.play_dialog = true;
    main.refresh();
}

// The view changes only once the session reports the resume as done; on failure the player stays
// on a refreshed menu.
void MenuScreen::_resume() {
    if (!main.session().act(session::Resume{}).done) return main.refresh();
    main.go(View::Game);
}

void MenuScreen::_start_new(bool) {
    // A table that is no longer open falls back to the standard one.
    const std::string table =
        choices.pick_table == "standard" || main.meta().unlocked("table:" + choices.pick_table)
            ? choices.pick_table
            : "standard";
    // The table fallback is local, so the player's pick is left as it was. Seed -1 asks for a
    // fresh deal, where the daily run passes its own seed and true.
    _deal(choices.pick_set, choices.pick_level, table, -1, false);
}

void MenuScreen::_deal(const std::string& set, int level, const std::string& table, std::int64_t seed,
                       bool seeded) {
    deal_run(main, set, level, table, seed, seeded);
}

void MenuScreen::_start_tutorial() {
    main.start_tutorial();
}

}  // namespace screens
