// The two dialogs over the title menu (the table picker and the resume dialog), and starting,
// resuming or teaching a run.
#include "analytics/analytics.hpp"
#include "meta/meta.hpp"
#include "rules/data.hpp"
#include "screens/main.hpp"
#include "screens/number_text.hpp"
#include "screens/sound.hpp"
#include "ui/widgets.hpp"

namespace screens {

// Puts a dialog over the menu and turns its answer into a run. The flags play_dialog and
// table_dialog say which dialog is up, and closing one means clearing its flag and calling
// refresh. Both dialogs build on the shade and panel made here. _lets_play opens the resume dialog
// when there is a saved run and otherwise starts a new one. A successful resume, a new start and
// the tutorial all replace run, set view to "game" and refresh.
ui::Panel* Main::_dialog_panel() {
    auto* shade = screen_area_->add<ui::Button>();
    shade->flat = true;
    shade->set_full_rect();
    shade->name = "shade";
    // The shade doesn't check which dialog lies over it, so it clears both flags.
    shade->on_pressed = [this] {
        play_dialog = false;
        table_dialog = false;
        refresh();
    };
    auto* dim = shade->add<ui::ColorRect>(hex(0x000000, 0.6f));
    dim->mouse_filter = ui::MouseFilter::Ignore;

    auto* center = screen_area_->add<ui::CenterBox>();
    center->set_full_rect();
    // The centring box covers the whole screen above the shade, so it must let presses through.
    // The panel stops them, or a press between its buttons would reach the shade and close the
    // dialog.
    center->mouse_filter = ui::MouseFilter::Ignore;
    auto* panel = _panel(center, "brass");
    panel->mouse_filter = ui::MouseFilter::Stop;
    panel->set_custom_min_size({ui_.window_size().x - 32, 0});
    panel->pivot_at_center = true;
    const std::string which = play_dialog ? "play" : "table";
    // A refresh builds the panel anew, so the pop from 0.92 to full size runs just when the dialog
    // differs from the last one shown.
    if (which != _last_dialog) {
        _last_dialog = which;
        panel->scale = glm::vec2(0.92f);
        ui_.tween(panel)
            ->property(ui::props::scale(panel), glm::vec2(1.0f), 0.18f)
            .trans(ui::Trans::Back)
            .ease(ui::Ease::Out);
    }
    return panel;
}

void Main::_table_dialog() {
    auto* box = _vbox(_dialog_panel(), 6);
    box->name = "table_dialog";
    _label(box, "PICK A TABLE", T_H, GOLD, ui::Align::Center);
    for (std::string_view id : tumbra::Data::TABLE_ORDER) {
        const auto* table = tumbra::Data::table(id);
        if (!table) continue;
        const std::string tid(id);
        const bool ok = id == "standard" || meta_.unlocked("table:" + tid);
        const bool picked = pick_table == id;
        auto* b = _button(box, "", picked ? "gold" : "dark", [this, tid] {
            pick_table = tid;
            table_dialog = false;
            refresh();
        });
        b->set_custom_min_size({0, 44});
        b->name = std::string(table->name);
        b->set_disabled(!ok);
        _mark("table:" + tid, b);
        auto* row = _hbox(b, 8);
        if (auto* pic = _pic(row, "tables/" + tid + ".png", 32)) {
            if (!ok) pic->self_modulate = {0.5f, 0.5f, 0.5f, 1};
        }
        auto* words = _vbox(row, 0);
        words->size_flags_h = ui::EXPAND_FILL;
        // Picked wins over locked here: the picked button is gold and needs dark ink.
        const Color name_color = picked ? hex(0x1d1210) : ok ? TEXT : MUTED;
        _label(words, std::string(table->name) + (ok ? "" : "  🔒"), T_B, name_color);
        std::string line(table->desc);
        // A locked table shows how to earn it in place of its description, or plain "locked" when
        // no feat is found for it.
        if (!ok) {
            const auto* feat = tumbra::Meta::feat_for("table:" + tid);
            line = feat ? "Comp: " + std::string(feat->desc) : "locked";
        }
        auto* sub = _label(words, line, T_S, picked ? hex(0x3a2a10) : MUTED);
        sub->set_ellipsis(true);
        // The row lies over the button, so it must not take the presses meant for it.
        _ignore_mouse(row);
    }
    _button(box, "Cancel", "dark", [this] {
        table_dialog = false;
        refresh();
    })->set_custom_min_size({0, 38});
}

// The handlers capture this and not saved, so the reference need not outlive the call; CONTINUE
// loads the run again through _resume.
void Main::_play_dialog(const tumbra::Run& saved) {
    auto* box = _vbox(_dialog_panel(), 8);
    box->name = "play_dialog";
    _label(box, "YOU HAVE A RUN GOING", T_H, GOLD, ui::Align::Center);
    const auto& s = saved.s;
    auto* cont = _button(box, "", "green", [this] {
        play_dialog = false;
        _resume();
    });
    cont->name = "continue";
    // The extra 26 makes room for the row of relic icons added below.
    cont->set_custom_min_size({0, s.relics.empty() ? 84.0f : 110.0f});
    auto* face = _vbox(cont, 0);
    face->size_flags_v = ui::SHRINK_CENTER;
    _label(face, "CONTINUE RUN  ▸", T_H, TEXT, ui::Align::Center);
    char buf[200];
    if (s.ante <= tumbra::Data::FINAL_ANTE)
        std::snprintf(buf, sizeof buf, "Night %lld/%d", static_cast<long long>(s.ante),
                      tumbra::Data::FINAL_ANTE);
    else
        std::snprintf(buf, sizeof buf, "Night %lld · Endless", static_cast<long long>(s.ante));
    std::string night = buf;
    if (s.phase == "play" || s.phase == "select") night += " · " + std::string(saved.blind_name());
    const Color soft = hex(0xd8f0dc);
    _label(face, night, T_B, soft, ui::Align::Center);
    const auto* set = tumbra::Data::set(s.set);
    // The clamp keeps the index within 0 to 5: a level of 0 gives index 0 and a level of 9 gives
    // index 5.
    const auto level_index = static_cast<std::size_t>(std::clamp(s.level, 1, 6) - 1);
    // The temporary strings live until snprintf has returned, so their c_str pointers hold. An
    // unknown set shows its id.
    std::snprintf(buf, sizeof buf, "%s · %s · $%lld", set ? std::string(set->name).c_str() : s.set.c_str(),
                  std::string(tumbra::Data::LEVELS[level_index].name).c_str(),
                  static_cast<long long>(s.money));
    _label(face, buf, T_S, soft, ui::Align::Center);
    _label(face, "Card " + commas(s.score) + " / " + commas(saved.target()), T_S, soft, ui::Align::Center);
    if (!s.relics.empty()) {
        auto* icons = _hbox(face, 4);
        icons->set_alignment(ui::Align::Center);
        for (const auto& slot : s.relics) _relic_icon(icons, slot.id, 0.75f);
    }
    _ignore_mouse(face);

    auto* fresh = _share_button(
        box, "START NEW RUN", "dark",
        [this] {
            play_dialog = false;
            _start_new(true);
        },
        T_H);
    fresh->set_custom_min_size({0, 48});
    _label(box, "Starting over ends your current run", T_S, MUTED, ui::Align::Center);
    _button(box, "Cancel", "dark", [this] {
        play_dialog = false;
        refresh();
    })->set_custom_min_size({0, 38});
}

void Main::_lets_play(const tumbra::Run* saved) {
    if (!saved) return _start_new(false);
    play_dialog = true;
    refresh();
}

void Main::_resume() {
    auto saved = meta_.load_run();
    // With no saved run to load, the screen is drawn again and run stays as it was.
    if (!saved) return refresh();
    run = std::move(saved);
    view = "game";
    refresh();
}

void Main::_start_new(bool) {
    // A table that is no longer open falls back to the standard one.
    const std::string table =
        pick_table == "standard" || meta_.unlocked("table:" + pick_table) ? pick_table : "standard";
    run = std::make_unique<tumbra::Run>();
    run->start(pick_set, pick_level, -1, meta_.locked_keys(), table);
    // Reports the table actually dealt, after the fallback, not the one picked. Without an
    // analytics object the run starts all the same.
    if (auto* a = tumbra::Analytics::get())
        a->event("run_start", {{"set", pick_set}, {"level", pick_level}, {"table", table}});
    view = "game";
    refresh();
}

// Takes none of the menu's picks and sends no run_start event.
void Main::_start_tutorial() {
    run = std::make_unique<tumbra::Run>();
    run->start_tutorial();
    view = "game";
    refresh();
}

}  // namespace screens
