/*
 * Fills a Ui with one scrolling page of sample controls, so that their looks can be judged side by
 * side. build() makes the background, the scroll view and a vertical page, then runs the section
 * builders, and the order of those calls is the order down the page. Each builder adds its rows to
 * that shared page through small helpers that pair a control with its font, colours and style
 * boxes. The particles go on a layer of the Ui instead, so they do not scroll with the page.
 * Controls belong to their parents; the pointers passed around here are only borrowed.
 */
#include "gallery_page.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "art/art.hpp"
#include "art/palette.hpp"
#include "art/particle_looks.hpp"
#include "dice/chip.hpp"
#include "dice/dice_table.hpp"
#include "dice/die_view.hpp"
#include "dice/face_picture.hpp"
#include "ui/button.hpp"
#include "ui/containers.hpp"
#include "ui/label.hpp"
#include "ui/particles.hpp"
#include "ui/scroll_container.hpp"
#include "ui/shapes.hpp"
#include "ui/widgets.hpp"

namespace gallery {
namespace {

using gfx::hex;
using ui::StyleBox;

// TEXT is what label() falls back to; INK is for text on the pale parchment panel, where the light
// colours would not read.
constexpr gfx::Color GOLD = hex(0xf0c35a), TEXT = hex(0xf6ecdc), MUTED = hex(0xd8c7a4), INK = hex(0x2a1c14);

// The game's rule of fonts by size: display at 20 and up, small at 10 and below, else body.
std::shared_ptr<const gfx::Font> font_for(float size) {
    if (size >= 20) return art::art().display_font();
    if (size <= 10) return art::art().small_font();
    return art::art().font();
}

// Adds a label to the parent and returns it, still owned by the parent, so that a caller can chain
// one more setting such as set_align. The font follows from the size, so changing a size across 10
// or 20 also changes the typeface.
ui::Label* label(ui::Control* parent, const std::string& text, float size, gfx::Color c = TEXT) {
    auto* l = parent->add<ui::Label>(text, size, c);
    l->set_font(font_for(size));
    // Light text at heading size and up gets a dark outline and a soft shadow.
    if (size >= 20 && 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b > 0.6f) {
        // The weights in the test add up to 1 with green counting most, so white scores 1 and
        // black 0. Dark text such as INK stays below 0.6 and gets neither effect. The 40-point
        // page title gets an outline of 4, the 20-point section titles 3.
        l->outline = size >= 40 ? 4 : 3;
        l->shadow_color = {0, 0, 0, 0.55f};
    }
    return l;
}

// A bordered box with 10 units of padding at the sides and 8 above and below. The lip is drawn as
// a shadow pushed 3 units down; the default transparent lip leaves the box without one.
StyleBox card_box(gfx::Color fill, gfx::Color border, gfx::Color lip = gfx::TRANSPARENT) {
    auto s = StyleBox::flat(fill, border, 2, 5);
    s.set_content(10, 8, 10, 8);
    // Alpha alone decides: black at 0.45 counts as a lip, while any colour with alpha 0 means
    // none.
    if (lip.a > 0) {
        s.shadow_color = lip;
        s.shadow_size = 1;
        s.shadow_offset = {0, 3};
    }
    return s;
}

// The colours of a button family. Only the resting face is stored; button_box() derives the hover
// and pressed faces from it, so a new family needs just these three.
struct Kind {
    gfx::Color face, lip, text;
};
constexpr Kind GOLD_KIND{hex(0xefbd55), hex(0x9c6a1c), hex(0x2a1606)};
constexpr Kind GREEN_KIND{hex(0x2f7a50), hex(0x154229), hex(0xf6ecdc)};
constexpr Kind DARK_KIND{hex(0x3a2d26), hex(0x1a1310), hex(0xf6ecdc)};
// Stands in for a button's own family while it is disabled, whichever family that is.
constexpr Kind OFF_KIND{hex(0x2b2622), hex(0x181310), hex(0x7d6f5c)};

// Builds the box for one state. The tint starts from the resting face each time, so hover and
// pressed shades never add up.
StyleBox button_box(const Kind& k, ui::Button::State state) {
    gfx::Color face = k.face;
    if (state == ui::Button::Hover) face = ui::lightened(face, 0.07f);
    if (state == ui::Button::Pressed) face = ui::darkened(face, 0.06f);
    const bool pressed = state == ui::Button::Pressed;
    auto s = StyleBox::flat(face, k.lip, 0, 5);
    // The lip is the bottom border. Pressing thins it from 4 to 1 and the next line raises the top
    // padding from 4 to 7; both pairs sum to 8, so the text drops 3 units while the button keeps
    // its height and the row does not shift. Change the two together.
    s.border_width = {0, 0, 0, pressed ? 1.0f : 4.0f};
    s.set_content(12, pressed ? 7 : 4, 12, 4);
    return s;
}

ui::Button* button(ui::Control* parent, const std::string& text, const Kind& k, float size = 15) {
    auto* b = parent->add<ui::Button>(text, size);
    b->set_font(font_for(size));
    // The order is normal, hover, pressed, disabled, and the font colours below follow the same
    // order.
    b->set_styles(button_box(k, ui::Button::Normal), button_box(k, ui::Button::Hover),
                  button_box(k, ui::Button::Pressed), button_box(OFF_KIND, ui::Button::Normal));
    b->font_colors = {k.text, k.text, k.text, OFF_KIND.text};
    return b;
}

// Adds a title row with a rule on either side. The page comes back unchanged: a section is not a
// container, and its content is simply added to the page after this call.
ui::VBox* section(ui::VBox* page, const std::string& title) {
    auto* row = page->add<ui::HBox>(6);
    auto* left = row->add<ui::ColorRect>(hex(0x8a6a30), glm::vec2(0, 2));
    // Both rules expand, so they share the spare width equally and keep the title centred;
    // shrinking vertically keeps them 2 units thick instead of as tall as the title.
    left->size_flags_h = ui::EXPAND_FILL;
    left->size_flags_v = ui::SHRINK_CENTER;
    label(row, title, 20, GOLD);
    auto* right = row->add<ui::ColorRect>(hex(0x8a6a30), glm::vec2(0, 2));
    right->size_flags_h = ui::EXPAND_FILL;
    right->size_flags_v = ui::SHRINK_CENTER;
    return page;
}

// Pulses a control's brightness for as long as it lives. An amount of 0.08 goes up to 1.08 and
// back, 0.7 seconds each way, so one breath takes 1.4 seconds.
void breathe(ui::Ui& u, ui::Control* c, float amount) {
    auto t = u.tween(c);
    t->set_loops().set_trans(ui::Trans::Sine);
    t->property(ui::props::self_modulate(c), gfx::Color(1 + amount, 1 + amount, 1 + amount, 1), 0.7f);
    // Ending on plain white, where the loop begins again, avoids a jump between breaths.
    t->property(ui::props::self_modulate(c), gfx::WHITE, 0.7f);
}

void buttons(ui::Ui& u, ui::VBox* page) {
    section(page, "BUTTONS");
    auto* row = page->add<ui::HBox>(6);
    auto* play = button(row, "PLAY", GOLD_KIND, 20);
    play->size_flags_h = ui::EXPAND_FILL;
    play->set_custom_min_size({0, 44});
    breathe(u, play, 0.08f);
    button(row, "TUTORIAL", GREEN_KIND);
    button(row, "BUILD", DARK_KIND);
    button(row, "SOLD OUT", DARK_KIND)->set_disabled(true);
    // The looks of one kind side by side, frozen: normal, hover, pressed (sunk onto its lip).
    auto* looks = page->add<ui::HBox>(6);
    looks->set_alignment(ui::Align::Center);
    for (auto [name, state] : {std::pair{"NORMAL", ui::Button::Normal}, std::pair{"HOVER", ui::Button::Hover},
                               std::pair{"PRESSED", ui::Button::Pressed}}) {
        auto* b = button(looks, name, GOLD_KIND);
        // Only the normal slot is replaced, and ignoring the mouse keeps the button in that slot,
        // so the sample cannot change under the pointer.
        b->styles[ui::Button::Normal] = button_box(GOLD_KIND, state);
        b->mouse_filter = ui::MouseFilter::Ignore;
    }
    // A press shrinks the button; the release springs it back with an overshoot.
    for (auto& child : row->children()) {
        // The cast is unchecked and holds because this row contains nothing but buttons. Anything
        // else added to the row must stay out of this loop.
        auto* b = static_cast<ui::Button*>(child.get());
        b->pivot_at_center = true;
        // Scale is a different property from the brightness that breathe() animates, so PLAY can
        // do both at once. The handlers keep a reference to the Ui, which therefore has to outlive
        // the page.
        b->on_down = [&u, b] { u.tween(b)->property(ui::props::scale(b), glm::vec2(0.95f, 0.93f), 0.05f); };
        b->on_up = [&u, b] {
            u.tween(b)
                ->property(ui::props::scale(b), glm::vec2(1.0f), 0.18f)
                .trans(ui::Trans::Back)
                .ease(ui::Ease::Out);
        };
    }
}

void panels(ui::VBox* page) {
    section(page, "PANELS AND TEXT");
    auto* row = page->add<ui::HBox>(6);
    auto* brass = row->add<ui::Panel>(art::art().box("frame_brass", 16, hex(0x10291e), art::PAL::brass, 2));
    brass->size_flags_h = ui::EXPAND_FILL;
    auto* col = brass->add<ui::VBox>(2);
    label(col, "NIGHT 1/8", 15, MUTED);
    label(col, "THE POINTS", 20, GOLD);
    auto* card = row->add<ui::Panel>(card_box(hex(0x2e2710), art::PAL::gold, {0, 0, 0, 0.45f}));
    card->size_flags_h = ui::EXPAND_FILL;
    auto* cash = card->add<ui::VBox>(0);
    label(cash, "CASH", 15, MUTED)->set_align(ui::Align::End);
    label(cash, "$24", 20, GOLD)->set_align(ui::Align::End);

    auto* parchment =
        page->add<ui::Panel>(art::art().box("frame_parchment", 8, art::PAL::parchment, hex(0x8a6a30), 3));
    auto* strip = parchment->add<ui::VBox>(4);
    auto* head = strip->add<ui::HBox>(6);
    label(head, "TONIGHT'S CARD", 15, INK)->size_flags_h = ui::EXPAND_FILL;
    label(head, "1,240 / 3,000", 15, INK);
    auto* bar = strip->add<ui::ProgressBar>(0, 3000, 1240);
    bar->background = StyleBox::flat(hex(0xd9ccab), hex(0xb8a47c), 1);
    bar->fill = StyleBox::flat(hex(0x3fbf6a));
    bar->set_custom_min_size({0, 8});
    auto* tick = bar->add<ui::ColorRect>(hex(0x8a6a30));
    // Anchored at 66% of the bar's width and its full height, with offsets of -1 and 1 making it 2
    // units wide, so it keeps its place at any bar width. The fill ends at 1240 / 3000, about 41%,
    // short of the tick.
    tick->set_anchors({0.66f, 0, 0.66f, 1}, {-1, 0, 1, 0});
    // The escaped bytes are a middle dot in UTF-8. The space after them matters: a hex digit there
    // would be read as part of the escape.
    label(strip, "9 boxes open  \xC2\xB7  upper bonus 31/63 pips for +35", 10, hex(0x6d5a40));

    auto* tip = page->add<ui::Panel>(card_box(hex(0x12301f), hex(0x2f5f45), {0, 0, 0, 0.45f}));
    auto* wrap = label(tip,
                       "A wrapping label takes all the width it is given and grows in height: glass faces "
                       "break one time in eight, but double the Mult while they last.",
                       15, MUTED);
    wrap->set_autowrap(true);
    wrap->set_line_spacing(-4);
    auto* narrow = page->add<ui::HBox>(6);
    auto* cut = label(narrow, "AN ELLIPSIS CUTS A TITLE THAT IS FAR TOO LONG FOR ITS ROW", 15, TEXT);
    cut->set_ellipsis(true);
    cut->size_flags_h = ui::EXPAND_FILL;
    cut->set_stretch_ratio(100);
    button(narrow, "CLOSE", DARK_KIND);
}

void shapes_and_images(ui::VBox* page) {
    section(page, "SHAPES AND IMAGES");
    auto* row = page->add<ui::HBox>(8);
    row->set_alignment(ui::Align::Center);
    std::vector<glm::vec2> star;
    for (int k = 0; k < 10; ++k) {
        // Ten points, 36 degrees apart, starting straight up and alternating between radius 22 and
        // 9. The first lands at (22, 2) and the lowest tips at about y = 42, so a centre at y =
        // 24, not 22, is what centres the star in its 44-unit square.
        const float a =
            -std::numbers::pi_v<float> / 2 + static_cast<float>(k) * std::numbers::pi_v<float> / 5;
        const float r = k % 2 ? 9.0f : 22.0f;
        star.push_back({22 + r * std::cos(a), 24 + r * std::sin(a)});
    }
    auto* poly = row->add<ui::PolygonShape>(star, art::PAL::gold);
    poly->set_custom_min_size({44, 44});
    auto* grad = row->add<ui::ColorRect>(hex(0x3f8fe0), glm::vec2(44, 44));
    grad->bottom_color = hex(0x0f2b20);
    gfx::Image checker(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) checker.set_pixel(x, y, (x + y) % 2 ? art::PAL::bone : art::PAL::wild);
    auto* pic = row->add<ui::TextureRect>(gfx::Texture::from_image(std::move(checker), gfx::Filter::Nearest),
                                          ui::Stretch::KeepAspectCentered);
    pic->filter = gfx::Filter::Nearest;
    pic->set_min_scale(0);
    pic->set_custom_min_size({44, 44});
    auto* grid = row->add<ui::Grid>(7, 2, 2);
    // One swatch per palette entry, so a colour added to the palette appears here by itself.
    for (const auto& e : art::PALETTE) grid->add<ui::ColorRect>(e.color, glm::vec2(14, 14));
}

void dice_row(ui::VBox* page) {
    section(page, "DIE BUTTON AND CHIP");
    auto* values = page->add<ui::HBox>(8);
    values->set_alignment(ui::Align::Center);
    for (int v = 1; v <= 6; ++v) values->add<dice::DieView>()->setup(v, false);
    auto* kinds = page->add<ui::HBox>(8);
    kinds->set_alignment(ui::Align::Center);
    kinds->add<dice::DieView>()->setup(4, false, "mult");
    kinds->add<dice::DieView>()->setup(5, false, "chips");
    kinds->add<dice::DieView>()->setup(3, false, "gold");
    kinds->add<dice::DieView>()->setup(2, false, "glass");
    kinds->add<dice::DieView>()->setup(6, false, "wild");
    kinds->add<dice::DieView>()->setup(6, false, "wild", true, false, 5);
    auto* marks = page->add<ui::HBox>(8);
    marks->set_alignment(ui::Align::Center);
    // Has no width of its own; it holds the row at least 52 units high.
    marks->add<ui::Spacer>(ui::SHRINK_BEGIN, ui::FILL, 1, glm::vec2(0, 52));
    marks->add<dice::DieView>()->setup(6, true);
    marks->add<dice::DieView>()->setup(5, true, "mult");
    marks->add<dice::DieView>()->setup(1, false, "", true, true);
    marks->add<dice::DieView>()->setup(4, false, "mult", false);
    auto* centre = page->add<ui::CenterBox>();
    auto* chips = centre->add<ui::HBox>(10);
    // Centring each chip lets the four sizes share a middle line; filling would stretch their
    // boxes to the tallest, 44.
    chips->add<dice::Chip>(hex(0x3fa66b), "1", 44)->size_flags_v = ui::SHRINK_CENTER;
    chips->add<dice::Chip>(hex(0x3a7bd5), "2", 28)->size_flags_v = ui::SHRINK_CENTER;
    chips->add<dice::Chip>(hex(0xc0392b), "", 24)->size_flags_v = ui::SHRINK_CENTER;
    chips->add<dice::Chip>(hex(0xc0392b), "!", 32)->size_flags_v = ui::SHRINK_CENTER;
}

// Six dice on the felt: upgrades, a split face, a Wild Face, two held, one dead and one aimed
// at by a trick; below, the flat face pictures of the 2D screens.
void dice_table(ui::VBox* page) {
    section(page, "DICE TABLE");
    auto* felt = page->add<ui::Panel>(StyleBox::flat(art::PAL::felt_dark, art::PAL::brass, 2, 4));
    auto* table = felt->add<dice::DiceTable>();
    table->set_custom_min_size({0, 150});
    std::vector<tumbra::Die> dice(6);
    // Indexes of the faces turned up, counted from 0, not pip values; the value is then read from
    // the die's own faces so the two agree. The upgrades below use the same indexes, as in up[0] =
    // 4 and mods[4], which puts each one on the visible face. Changing a number here means moving
    // its upgrade too.
    const int up[6] = {4, 2, 5, 0, 3, 1};
    for (std::size_t i = 0; i < 6; ++i) {
        dice[i].fi = up[i];
        dice[i].v = dice[i].faces[static_cast<std::size_t>(up[i])];
    }
    dice[0].mods[4] = "wild";
    dice[1].mods[2] = "mult";
    dice[1].held = true;
    dice[2].mods[5] = "chips";
    dice[3].split[0] = "load";
    dice[4].mods[3] = "gold";
    dice[4].held = true;
    dice[5].mods[1] = "glass";
    table->sync(dice, {false, false, false, false, false, true}, {}, {{2, 0}});
    // The handler owns a copy of the dice, since the local vector is gone once this function
    // returns, and being mutable it remembers each toggle. The copy is taken here, so the dice
    // must be fully set up first. Later syncs repeat the flag for the last die but not the aim,
    // which is passed just once above.
    table->die_pressed = [table, dice](int i) mutable {
        dice[static_cast<std::size_t>(i)].held = !dice[static_cast<std::size_t>(i)].held;
        table->sync(dice, {false, false, false, false, false, true});
    };
    table->die_info = [table](int i) { table->pop(i); };

    auto* faces = page->add<ui::HBox>(6);
    faces->set_alignment(ui::Align::Center);
    faces->add_child(dice::face_picture(36, 3));
    faces->add_child(dice::face_picture(36, 4, "mult"));
    faces->add_child(dice::face_picture(36, 5, "chips"));
    faces->add_child(dice::face_picture(36, 2, "gold"));
    faces->add_child(dice::face_picture(36, 6, "glass"));
    faces->add_child(dice::face_picture(36, 6, "wild"));
    faces->add_child(dice::face_picture(36, 2, "", "bridge"));
    faces->add_child(dice::face_picture(36, 6, "", "load", 3));
}

void scroll_list(ui::VBox* page) {
    section(page, "SCROLL PAGE");
    auto* view = page->add<ui::ScrollContainer>();
    // Low enough that the list must scroll: the padding of eight rows (8 × 16) and seven gaps of 4
    // already come to 156.
    view->set_custom_min_size({0, 96});
    auto* list = view->add<ui::VBox>(4);
    for (int i = 1; i <= 8; ++i) {
        auto* row = list->add<ui::Panel>(card_box(hex(0x150f0b), hex(0x5b4323)));
        auto* r = row->add<ui::HBox>(6);
        label(r, "Row " + std::to_string(i) + " of a list that scrolls by dragging", 15, MUTED)
            ->size_flags_h = ui::EXPAND_FILL;
        label(r, "$" + std::to_string(i * 3), 15, GOLD);
    }
}

// Positions are in window units and the window size is read once, so this has to run after the Ui
// knows its size. The dust starts from the middle of the bottom edge.
void particles(ui::Ui& u) {
    auto* dust = u.layer(3)->add<ui::Particles>(art::dust_motes(u.window_size()));
    dust->set_place({u.window_size().x / 2, u.window_size().y}, {0, 0});
    dust->start();
    // A burst of sparks over the dice, caught mid-flight by the screenshot.
    auto* sparks =
        u.layer(3)->add<ui::Particles>(art::burst(art::PAL::gold, 18, art::art().tex("fx/spark.png")));
    sparks->set_place({380, 700}, {0, 0});
    sparks->start();
}

}  // namespace

void build(ui::Ui& u) {
    // The window's fallback background: a radial glow, brightest 40% down.
    auto* bg = u.root()->add<ui::ColorRect>(hex(0x1f4b34));
    bg->radial = ui::ColorRect::Radial{{0.5f, 0.4f}, {0.6f, 0.7f}, hex(0x0a1c13)};
    bg->set_full_rect();
    // The background covers the whole window, so it must let the pointer through.
    bg->mouse_filter = ui::MouseFilter::Ignore;
    auto* margin = u.root()->add<ui::MarginBox>(8, 8, 8, 8);
    margin->set_full_rect();
    auto* view = margin->add<ui::ScrollContainer>();
    auto* page = view->add<ui::VBox>(8);
    label(page, "TUMBRA GALLERY", 40, GOLD)->set_align(ui::Align::Center);
    buttons(u, page);
    panels(page);
    shapes_and_images(page);
    dice_row(page);
    dice_table(page);
    scroll_list(page);
    particles(u);
}

}  // namespace gallery
