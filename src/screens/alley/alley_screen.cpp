// The Back Alley: the brass header with the cash, the character's portrait, name and line, a
// button per deal, and WALK AWAY on to the next Night.
#include "screens/alley/alley_screen.hpp"

#include "rules/data.hpp"
#include "screens/kit/kit.hpp"
#include "screens/main.hpp"
#include "session/sound.hpp"
#include "ui/tween.hpp"

namespace screens {
namespace {

constexpr glm::vec2 PORTRAIT{150, 170};
constexpr float PICTURE = 140;

// The one met now; the Dice Doctor when the visit names nobody the game knows.
const tumbra::Data::AlleyPerson& person(const tumbra::Run& run) {
    const auto* who = run.s.alley ? tumbra::Data::alley(run.s.alley->who) : nullptr;
    return who ? *who : *tumbra::Data::alley("doctor");
}

Color person_color(const tumbra::Data::AlleyPerson& who) {
    return hex_text(who.color, GOLD);
}

// "The Dice Doctor" shows "DD".
std::string person_initials(std::string_view name) {
    if (name.rfind("The ", 0) == 0) name.remove_prefix(4);
    return upper(initials(name));
}

}  // namespace

void AlleyScreen::build(ui::Control*) {
    _alley();
}

void AlleyScreen::_alley() {
    const auto& who = person(run());
    auto* content = kit._scroll_page();
    content->name = "alley";
    ui::VBox* page = kit.footer_parent();
    header(page);
    // Tall phones give the character room around them; short ones pack the deals in.
    kit._grow(content, 0, 0.6f);
    portrait(content, who);
    kit._label(content, upper(who.name), T_H, person_color(who), ui::Align::Center)->name = "person";
    auto* said = kit._panel(content, "dark");
    kit._wrap(said, "“" + std::string(who.line) + "”", T_B, TEXT, ui::Align::Center);
    kit._grow(content, 0, 0.4f);
    deals(content);
    kit._grow(content, 0, 1.0f);
    // The way on stays in sight below the deals, however many there are.
    auto* leave = kit._share_button(
        page, "WALK AWAY", "gold", [this] { main.act(session::LeaveAlley{}); }, T_H);
    leave->name = "leave";
    leave->set_custom_min_size({0, 48});
    main._mark("leave", leave);
}

void AlleyScreen::header(ui::Control* page) {
    auto* panel = kit._panel(page, "brass");
    page->move_child(panel, 0);
    auto* row = kit._hbox(panel, 6);
    auto* words = kit._vbox(row, 0);
    kit._label(words, "BETWEEN NIGHTS", T_S, MUTED);
    auto* title = kit._label(words, "THE BACK ALLEY", T_X, GOLD);
    kit._spacer(row);
    kit._money_slot(row, T_H)->size_flags_v = ui::SHRINK_CENTER;
    kit._fit_title(row, title);
}

void AlleyScreen::portrait(ui::Control* page, const tumbra::Data::AlleyPerson& who) {
    const Color colour = person_color(who);
    auto* card = page->add<ui::Panel>(_card_box(hex(0x150f0b), colour, gfx::Color{0, 0, 0, 0.45f}));
    card->name = "portrait";
    card->mouse_filter = ui::MouseFilter::Ignore;
    card->size_flags_h = ui::SHRINK_CENTER;
    card->set_custom_min_size(PORTRAIT);
    auto* centre = card->add<ui::CenterBox>();
    centre->mouse_filter = ui::MouseFilter::Ignore;
    if (!kit._pic(centre, "alley/" + std::string(who.id) + ".png", PICTURE))
        kit._label(centre, person_initials(who.name), T_X, colour, ui::Align::Center)->name = "initials";
    if (!main.fresh_screen()) return;
    // The character steps out of the dark.
    card->modulate = {0, 0, 0, 0};
    main.ui().tween(card)->property(ui::props::modulate(card), gfx::WHITE, 0.5f);
    main.sound().sfx("alley", 0.8f, -8.0f);
}

void AlleyScreen::deals(ui::Control* page) {
    const auto offers = run().alley_choices();
    if (offers.empty()) kit._label(page, "Nothing on offer tonight.", T_B, MUTED, ui::Align::Center);
    for (const auto& deal : offers) {
        auto* b = kit._button(page, "", "dark", kit.when_free([this, id = deal.id] { _alley_pick(id); }));
        b->name = "deal:" + deal.id;
        b->set_custom_min_size({0, 46});
        auto* words = kit._vbox(b, 0);
        words->set_alignment(ui::Align::Center);
        kit._label(words, deal.title, T_H, TEXT, ui::Align::Center)->set_ellipsis(true);
        kit._wrap(words, deal.subtitle, T_S, GOLD, ui::Align::Center);
        kit._ignore_mouse(words);
        main._mark("deal:" + deal.id, b);
    }
}

void AlleyScreen::_alley_pick(const std::string& id) {
    if (!main.run()) return;
    const std::string msg = main.session().act(session::AlleyChoose{id}).message;
    // The Doctor's free face opens the face application afresh.
    main.apply_hidden = false;
    main.refresh();
    main.toast(msg);
}

}  // namespace screens
