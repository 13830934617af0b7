// The title menu: logo, tutorial offer, set, table and level choices, LET'S PLAY and the way to
// the other views.
#include "screens/menu/menu_screen.hpp"

#include <algorithm>
#include <vector>

#include "art/art.hpp"
#include "meta/meta.hpp"
#include "rules/data.hpp"
#include "screens/kit/kit_style.hpp"
#include "screens/main.hpp"
#include "ui/button.hpp"
#include "ui/containers.hpp"
#include "ui/widgets.hpp"

namespace screens {
namespace {

struct SetDie {
    std::string_view set;
    int value;
    std::string_view mod;
};
// The mini die standing in for each set's picture.
constexpr SetDie SET_DICE[] = {{"standard", 5, ""}, {"tumbra", 6, ""}, {"glass", 6, "glass"},
                               {"gambler", 4, ""},  {"heavy", 3, ""},  {"golden", 6, "gold"}};

// The row of ways to the other views. Each button shrinks its words to fit its share of the row;
// the row then gives all of them the smallest of those sizes, so that they read as one row.
class NavRow : public ui::HBox {
  public:
    using ui::HBox::HBox;
    std::vector<ui::Button*> words;

  protected:
    void layout_children() override {
        ui::HBox::layout_children();
        float size = 0;
        for (auto* b : words) size = size == 0 ? b->given_font_size() : std::min(size, b->given_font_size());
        for (auto* b : words)
            if (b->given_font_size() != size) b->set_font_size(size);
    }
};

bool resumable(const tumbra::Run* r) {
    return r && !tumbra::phase_ended(r->s.phase);
}

}  // namespace

void MenuScreen::_logo(ui::Control* parent) {
    auto* center = parent->add<ui::CenterBox>();
    center->mouse_filter = ui::MouseFilter::Ignore;
    if (kit._foil_image(center, "ui/logo.png", {1.0f, 0.9f, 0.6f}, 0.45f)) return;
    center->queue_free();
    auto* panel = kit._panel(parent, "dark");
    auto* row = kit._hbox(panel, 2);
    row->set_alignment(ui::Align::Center);
    kit._label(row, "T", T_X, GOLD);
    auto* die = kit._mini_die(row, 5);
    die->size_flags_v = ui::SHRINK_CENTER;
    kit._label(row, "MBRA", T_X, GOLD);
}

ui::Button* MenuScreen::_choice_card(ui::Control* parent, const std::string& title,
                                     const std::string& subtitle, bool picked, bool available,
                                     const std::function<void(ui::Control*)>& icon,
                                     std::function<void()> action) {
    auto* b = kit._button(parent, "", "dark", std::move(action));
    const Color lip = hex(0x000000, 0.4f);
    auto frame = picked ? _card_box(hex(0x15301f), GOLD, lip) : _card_box(hex(0x132017), hex(0x3f4a3c), lip);
    // The compact menu packs the cards: a die picture still fits in a 50-high card; the roomy
    // one keeps a set's picture within its 76.
    frame.content.y = frame.content.w = small_ ? 3.0f : 6.0f;
    b->set_styles(frame, frame, frame, frame);
    b->set_custom_min_size({0, 48});
    b->size_flags_h = ui::EXPAND_FILL;
    b->name = title;
    auto* row = kit._hbox(b, 6);
    if (icon) icon(row);
    auto* words = kit._vbox(row, 0);
    words->size_flags_h = ui::EXPAND_FILL;
    words->size_flags_v = ui::SHRINK_CENTER;
    auto* t = kit._label(words, title, T_B, available ? TEXT : hex(0x8f8574));
    t->set_ellipsis(true);
    auto* sub = kit._label(words, subtitle, T_S, available ? MUTED : hex(0x7d7464));
    sub->set_ellipsis(true);
    // A picture pushes the words right: they keep clear of the mark's corner.
    if (row->children().size() > 1) row->add<ui::Control>()->set_custom_min_size({16, 0});
    auto* mark = b->add<ui::Control>();
    mark->name = "mark";
    mark->set_custom_min_size({16, 16});
    mark->size_flags_h = ui::SHRINK_END;
    // In a compact card the top corner is level with the title; the bottom one sits beside
    // "Available", which always leaves it room.
    mark->size_flags_v = small_ ? ui::SHRINK_END : ui::SHRINK_BEGIN;
    if (picked) {
        if (!kit._tex_rect(mark, "ui/icons/check.png")) kit._label(mark, "✓", T_B, GOLD, ui::Align::Center);
    } else if (!available) {
        kit._tex_rect(mark, "ui/icons/lock.png");
    }
    kit._ignore_mouse(row);
    kit._ignore_mouse(mark);
    if (!available) {
        b->set_disabled(true);
        b->modulate.a = 0.8f;
    }
    return b;
}

void MenuScreen::entered() {
    // The menu works from the saved run, read when the player comes to it: the file's, or the run
    // in memory while saving it fails. Files kept aside are told first, once.
    std::string notices;
    for (const auto& notice : main.session().take_notices())
        notices += (notices.empty() ? "" : "\n") + notice;
    if (!notices.empty()) main.toast(notices);
    saved_ = main.session().saved_run();
}

std::string MenuScreen::substate() const {
    return std::string(choices.play_dialog ? "+play" : "") + (choices.table_dialog ? "+table" : "") +
           (choices.seed_dialog ? "+seed" : "");
}

void MenuScreen::build(ui::Control*) {
    if (!choices.play_dialog && !choices.table_dialog && !choices.seed_dialog) _last_dialog.clear();
    _menu();
}

void MenuScreen::_menu() {
    const bool can_resume = resumable(saved_.get());
    // The roomy menu where the window has the height for it; otherwise the compact one, also on
    // a narrow phone whose window scales to a height that is not short but too low for it.
    ui::Control* page = _menu_page(main._short(), can_resume);
    if (!main._short() && page->min_size().y > main.column().size.y) {
        main.screen_area()->remove_child(page);
        page = _menu_page(true, can_resume);
    }
    // A large text size can need more height than even the compact menu has: it scrolls then.
    if (page->min_size().y > main.column().size.y + 0.5f) {
        main.screen_area()->remove_child(page);
        _menu_page(true, can_resume, true);
    }
    if (choices.play_dialog && can_resume) _play_dialog(*saved_);
    if (choices.table_dialog) _table_dialog();
    if (choices.seed_dialog) _seed_dialog(can_resume);
}

ui::Control* MenuScreen::_menu_page(bool small, bool can_resume, bool scrolls) {
    small_ = small;
    const auto& prof = main.meta().profile();
    ui::VBox* page = nullptr;
    if (scrolls) {
        auto* frame = kit._panel(kit._scroll_page(), "brass");
        frame->size_flags_v = ui::EXPAND_FILL;
        page = kit._vbox(frame, 0);
    } else {
        page = kit._framed_page();
    }
    page->name = "menu";
    const float gap = small ? 2.0f : 4.0f;
    _logo(page);
    kit._grow(page, gap);

    if (!prof.tutorialDone) {
        auto* tut = kit._share_button(
            page, "NEW HERE? PLAY THE TUTORIAL  ▸", "green", [this] { _start_tutorial(); }, T_H);
        tut->set_custom_min_size({0, small ? 42.0f : 52.0f});
        kit._breathe(tut, 0.08f);
        kit._grow(page, gap);
    }

    _set_cards(page);
    _table_row(page, gap);
    kit._grow(page, gap);
    _level_cards(page);
    kit._grow(page, gap);
    auto* start = kit._share_button(
        page, "LET'S PLAY!  ▸", "gold",
        [this, can_resume] { _lets_play(can_resume ? saved_.get() : nullptr); }, T_X);
    start->set_custom_min_size({0, small ? 52.0f : 64.0f});
    kit._breathe(start, 0.06f);
    main._mark("play", start);
    if (can_resume) _run_line(page);

    kit._grow(page, gap);
    _nav_row(page);
    kit._grow(page, gap, 0.5f);
    // A compact menu has room for one line of words: the run waiting, when there is one.
    if (!small || !can_resume) _record_line(page);
    return main.screen_area()->children().back().get();
}

void MenuScreen::_set_cards(ui::VBox* page) {
    const bool small = small_;
    kit._divider(page, "NEW RUN");
    auto* sets = page->add<ui::Grid>(2, 6, 6);
    sets->mouse_filter = ui::MouseFilter::Pass;
    for (std::string_view id : tumbra::Data::SET_ORDER) {
        const auto* set = tumbra::Data::set(id);
        if (!set) continue;
        const bool ok = main.meta().set_ok(id);
        const std::string sid(id);
        auto* card = _choice_card(
            sets, std::string(set->name), ok ? "Available" : std::string(set->unlock), choices.pick_set == id,
            ok,
            [this, sid, small](ui::Control* row) {
                // The set's picture at two points a pixel where the cards have the room, else at one:
                // a phone's two cards a row keep that width for the set's name.
                const bool roomy = !small && main.column().size.x >= 600;
                if (kit._pic(row, "sets/" + sid + ".png", roomy ? 64 : 32)) return;
                for (const auto& d : SET_DICE)
                    if (d.set == sid)
                        kit._mini_die(row, d.value, std::string(d.mod))->size_flags_v = ui::SHRINK_CENTER;
            },
            [this, sid] {
                choices.pick_set = sid;
                main.refresh();
            });
        card->set_custom_min_size({0, small ? 50.0f : 76.0f});
        std::string body(set->desc);
        if (!ok) body += "\nUnlock: " + std::string(set->unlock);
        if (!ok)
            card->on_refused = [this, line = "Locked · " + std::string(set->unlock)] { main.toast(line); };
        main._hold_info(card, upper(set->name), body);
    }

    const auto* picked_set = tumbra::Data::set(choices.pick_set);
    if (!small && picked_set) {
        auto* desc = kit._panel(page, "dark");
        kit._fixed_lines(desc, std::string(picked_set->desc), 2);
    }
}

void MenuScreen::_table_row(ui::VBox* page, float gap) {
    bool other_tables = false;
    for (std::string_view id : tumbra::Data::TABLE_ORDER)
        if (id != "standard" && main.meta().unlocked("table:" + std::string(id))) other_tables = true;
    if (other_tables) {
        kit._grow(page, gap);
        auto* row = kit._hbox(page, 8);
        kit._label(row, "TABLE", T_B, MUTED);
        const auto* table = tumbra::Data::table(choices.pick_table);
        auto* b = kit._button(row, std::string(table ? table->name : "?") + "  ▸", "dark", [this] {
            choices.table_dialog = true;
            main.refresh();
        });
        b->set_custom_min_size({0, 34});
        b->size_flags_h = ui::EXPAND_FILL;
        main._mark("table", b);
        // With its picture, the picture sits before the name.
        auto* face = kit._hbox(b, 6);
        face->set_alignment(ui::Align::Center);
        if (kit._pic(face, "tables/" + choices.pick_table + ".png", 24)) {
            kit._label(face, std::string(b->text()), T_B, TEXT);
            b->name = std::string(b->text());
            b->set_text("");
        }
        kit._ignore_mouse(face);
    }
}

void MenuScreen::_level_cards(ui::VBox* page) {
    const bool small = small_;
    const auto& prof = main.meta().profile();
    kit._divider(page, "DIFFICULTY");
    auto* levels = page->add<ui::Grid>(3, 6, 6);
    levels->mouse_filter = ui::MouseFilter::Pass;
    const int n_levels = static_cast<int>(tumbra::Data::LEVELS.size());
    for (int n = 1; n <= n_levels; ++n) {
        const auto& level = tumbra::Data::LEVELS[static_cast<std::size_t>(n - 1)];
        const bool ok = n <= prof.maxLevel;
        const std::string sub =
            ok ? "Available"
               : "Win on " + std::string(tumbra::Data::LEVELS[static_cast<std::size_t>(n - 2)].name);
        auto* card = _choice_card(
            levels, std::to_string(n) + "  " + std::string(level.name), sub, choices.pick_level == n, ok,
            [this, n](ui::Control* row) {
                // A phone's three cards a row leave no room beside the level's name.
                if (main.column().size.x >= 600)
                    kit._pic(row, "levels/level_" + std::to_string(n) + ".png", 28);
            },
            [this, n] {
                choices.pick_level = n;
                main.refresh();
            });
        if (!ok) card->on_refused = [this, line = "Locked · " + sub] { main.toast(line); };
        card->set_custom_min_size({0, small ? 44.0f : 52.0f});
        std::string body;
        if (n == 1) body = "The standard game.";
        for (int k = 2; k <= n; ++k)
            body += (k > 2 ? "\n" : "") + std::string("• ") +
                    std::string(tumbra::Data::LEVELS[static_cast<std::size_t>(k - 1)].desc);
        main._hold_info(card, upper(level.name), body);
    }
    {
        const auto& level =
            tumbra::Data::LEVELS[static_cast<std::size_t>(std::clamp(choices.pick_level, 1, n_levels) - 1)];
        std::string text = choices.pick_level == 1 ? "Standard rules."
                                                   : std::string(level.name) + ": " + std::string(level.desc);
        if (choices.pick_level >= 3) text += ", plus the rules below";
        // Today's daily run and a run dealt again from a seed code: beside the rules of the level
        // on the compact menu, in a row of their own below them on the roomy one.
        ui::HBox* row = small ? kit._hbox(page, 6) : nullptr;
        auto* box = kit._panel(small ? static_cast<ui::Control*>(row) : page, "dark");
        box->size_flags_h = ui::EXPAND_FILL;
        auto* rules = kit._fixed_lines(box, text, small ? 1 : 2);
        if (small) {
            // Beside today's daily run and SEED a narrow phone has room for the rules' first words:
            // a long press reads them whole.
            rules->set_ellipsis(true);
            main._hold_info(box, std::string(level.name), text);
        }
        if (!small) row = kit._hbox(page, 6);
        _daily_button(row, small);
        // A run dealt again from a seed code, beside the rules of the level it will use.
        auto* seed = kit._button(row, "SEED", "dark", [this] {
            choices.seed_dialog = true;
            choices.seed_error.clear();
            main.refresh();
        });
        seed->name = "seed";
        seed->set_custom_min_size({64, small ? 0.0f : 32.0f});
    }
}

void MenuScreen::_nav_row(ui::VBox* page) {
    // Shares are measured at the smallest text: when the row is too narrow for the body size,
    // every button still holds its words at that size.
    const auto font = font_for(T_B);
    auto* row = page->add<NavRow>(4);
    row->mouse_filter = ui::MouseFilter::Pass;
    auto add_nav = [&](const char* text, std::function<void()> action) {
        auto* b = kit._share_button(row, text, "dark", std::move(action));
        b->set_custom_min_size({0, 46});
        // A share in proportion to its words, so that the longest is not the one that shrinks.
        if (font) b->set_stretch_ratio(font->measure(text, ui::shown_size(T_S)) + b->min_size().x);
        row->words.push_back(b);
        return b;
    };
    add_nav("TUTORIAL", [this] { _start_tutorial(); });
    main._mark("howto", add_nav("HOW TO PLAY", [this] { main.go(View::Howto); }));
    add_nav("COLLECTION", [this] { main.go(View::Collection); });
    auto* gear = kit._button(row, "", "dark", [this] { main.go(View::Settings); });
    gear->set_custom_min_size({46, 46});
    gear->name = "settings";
    if (auto icon = kit._icon_tex("settings")) {
        kit._pic(gear, "ui/icons/settings.png", 24);
    } else {
        gear->set_text("⚙");
    }
}

// The run waiting on disk, named under the button that continues it.
void MenuScreen::_run_line(ui::VBox* page) {
    const auto& s = saved_->s;
    const auto* set = tumbra::Data::set(s.set);
    auto* line = kit._label(
        page,
        "Run in progress · Night " + std::to_string(s.ante) + " · " + std::string(set ? set->name : s.set),
        T_S, MUTED, ui::Align::Center);
    line->name = "run_line";
    line->set_ellipsis(true);
}

void MenuScreen::_record_line(ui::VBox* page) {
    if (main.platform().update_ready()) {
        auto* reload = kit._button(
            page, "NEW VERSION · TAP TO RELOAD", "dark", [this] { main.platform().apply_update(); }, T_S);
        reload->set_custom_min_size({0, 30});
        reload->name = "update";
    }
    const auto& prof = main.meta().profile();
    const std::string version = main.platform().version();
    char buf[160];
    std::snprintf(buf, sizeof buf, "Wins %lld  ·  Best Night %lld  ·  v%s", static_cast<long long>(prof.wins),
                  static_cast<long long>(prof.bestAnte), version.empty() ? "?" : version.c_str());
    kit._label(page, buf, T_S, MUTED, ui::Align::Center);
}

}  // namespace screens
