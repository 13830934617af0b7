// Images and icons of the widget kit, each with a drawn fallback.
#include <cmath>

#include "art/art.hpp"
#include "dice/chip.hpp"
#include "dice/die_view.hpp"
#include "platform/platform.hpp"
#include "rules/data.hpp"
#include "rules/run.hpp"
#include "rules/stable_hash.hpp"
#include "screens/kit/kit.hpp"
#include "screens/kit/kit_host.hpp"
#include "ui/scroll_container.hpp"
#include "ui/ui.hpp"
#include "ui/widgets.hpp"

namespace screens {
namespace {

// A texture drawn through a shader material (the foil sheen).
class MaterialTexture : public ui::TextureRect {
  public:
    MaterialTexture(std::shared_ptr<gfx::Texture> tex, std::shared_ptr<gfx::Material> m)
        : ui::TextureRect(std::move(tex)), material(std::move(m)) {}
    std::shared_ptr<gfx::Material> material;
    void draw(gfx::DrawList& list, const gfx::Rect& r) override {
        if (material) list.push_material(material);
        ui::TextureRect::draw(list, r);
        if (material) list.pop_material();
    }
};

// Dereferences the texture unchecked, so callers must test for a missing picture first.
glm::vec2 tex_size(const std::shared_ptr<gfx::Texture>& t) {
    return {static_cast<float>(t->width()), static_cast<float>(t->height())};
}

// Every picture of the kit ends up here. The caller gives the width and the height follows from
// the texture's proportions: a 16 by 8 texture asked for at width 32 stands 16 high. A texture of
// zero width gets a square instead of a division by zero. The texture must not be null, because
// its size is read at once. Without a material it draws as a plain image.
ui::TextureRect* add_image(ui::Control* parent, std::shared_ptr<gfx::Texture> tex, float width,
                           std::shared_ptr<gfx::Material> material = nullptr) {
    auto* t = parent->add<MaterialTexture>(std::move(tex), std::move(material));
    t->set_min_scale(0);
    // Read back from the control, since tex was moved into it above and is empty by now.
    const glm::vec2 size = tex_size(t->texture());
    t->set_custom_min_size({width, size.x > 0 ? width * size.y / size.x : width});
    t->mouse_filter = ui::MouseFilter::Ignore;
    return t;
}

// Below this a face text can no longer be read; a card too small for it cuts the text.
constexpr float MIN_FACE_SIZE = 7;

// Turns a rarity code into the word used in the frame's file name. "c" has no line of its own: it
// takes the last return together with every unknown code.
std::string_view rarity_word(std::string_view code) {
    if (code == "u") return "uncommon";
    if (code == "r") return "rare";
    if (code == "l") return "legendary";
    return "common";
}

// The size of a trick's face text on a card with `room` inside its border: body size for a short
// face, small size for a longer one, and smaller still, a step at a time, until it fits.
float trick_face_size(const std::string& face, glm::vec2 room) {
    // The length only picks the starting size: "FLIP" has four characters and starts at 15,
    // "+ROLL" has five and starts at 11.
    float size = face.size() <= 4 ? T_B : T_S;
    for (; size > MIN_FACE_SIZE; size -= 1) {
        // Asked again at each step, because font_for may answer with another font once the size
        // falls to T_S.
        const auto font = font_for(size);
        if (!font) break;
        const float shown = ui::shown_size(size);
        if (font->measure(face, shown) <= room.x && font->ascent(shown) + font->descent(shown) <= room.y)
            break;
    }
    // Reached at MIN_FACE_SIZE without measuring that size, so the text may still be too wide
    // here; _trick_icon clips its label for this case. With no font the starting size comes back
    // unchanged.
    return size;
}

}  // namespace

// Takes the first byte after each space and stops at two, so "a  b c" gives "ab": a run of spaces
// counts as one break. Case is kept, and an empty name gives an empty text.
std::string initials(std::string_view name) {
    std::string out;
    bool start = true;
    for (char c : name) {
        if (c == ' ') {
            start = true;
        } else if (start) {
            out += c;
            start = false;
            if (out.size() == 2) break;
        }
    }
    return out;
}

// The length must be exactly six, so a text with a leading "#" has seven characters and gives the
// fallback. Six digits fill 24 bits, so v cannot overflow.
Color hex_text(std::string_view six, Color fallback) {
    if (six.size() != 6) return fallback;
    std::uint32_t v = 0;
    for (char c : six) {
        const int d = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
        if (d < 0) return fallback;
        // Each digit moves the earlier ones up by four bits: "4a" goes from 4 to 4 * 16 + 10 = 74.
        v = v * 16 + static_cast<std::uint32_t>(d);
    }
    return hex(v);
}

// Sized from the texture's own width times scale. Returns null when there is no texture, and adds
// nothing to the parent, so callers have to check before using the result.
ui::Control* Kit::_tex_rect(ui::Control* parent, const std::string& path, float scale) {
    auto tex = art::art().tex(path);
    if (!tex) return nullptr;
    return add_image(parent, tex, tex_size(tex).x * scale);
}

// Makes a new material on each call, so the tint, strength and offset set here belong to this one
// image. Returns null when the picture is missing.
ui::Control* Kit::_foil_image(ui::Control* parent, const std::string& path, glm::vec3 tint, float strength,
                              float offset) {
    auto tex = art::art().tex(path);
    if (!tex) return nullptr;
    auto foil = std::make_shared<gfx::Material>("foil");
    foil->set("tint", tint).set("strength", strength).set("offset", offset);
    return add_image(parent, tex, tex_size(tex).x, foil);
}

// The width is in layout units, whatever the texture's own size. The null for a missing picture is
// what lets _icon_button put a glyph in its place.
ui::Control* Kit::_pic(ui::Control* parent, const std::string& path, float width) {
    auto tex = art::art().tex(path);
    if (!tex) return nullptr;
    return add_image(parent, tex, width);
}

// Drawable pixels per layout unit, never below 1: a drawable 1170 wide in a window 390 wide gives
// 3. A window without a width yet gives 1, which avoids dividing by zero.
float Kit::_device_scale() const {
    const float w = main_.ui().window_size().x;
    if (w <= 0) return 1;
    return std::max(1.0f, static_cast<float>(main_.platform().drawable_size().x) / w);
}

// Pixel art at a whole number of device pixels per texture pixel, so base is a wish and not the
// exact width. With base 100, a device scale of 3 and a texture 64 wide, 300 / 64 = 4.69 rounds to
// 5, and the image is 320 / 3 = 106.7 units wide.
ui::Control* Kit::_art(ui::Control* parent, const std::string& path, float base) {
    auto tex = art::art().tex(path);
    if (!tex) return nullptr;
    const float ds = _device_scale();
    const glm::vec2 px = tex_size(tex);
    // At least 1, so a texture wider than the wished size is shown at one device pixel per texture
    // pixel and never shrunk.
    const float multiple = std::max(1.0f, std::round(base * ds / std::max(1.0f, px.x)));
    auto* t = add_image(parent, tex, px.x * multiple / ds);
    // Goes with the whole multiple: smoothing would blur the edges of the enlarged pixels.
    t->filter = gfx::Filter::Nearest;
    return t;
}

std::shared_ptr<gfx::Texture> Kit::_icon_tex(const std::string& name) {
    return art::art().tex("ui/icons/" + name + ".png");
}

// Has three results, by what art is found: picture in a frame with a family tab, the bare picture,
// or a box with initials. An id the data doesn't know counts as common, has no family, and shows
// the initials of the id itself.
ui::Control* Kit::_relic_icon(ui::Control* parent, std::string_view id, float scale) {
    auto& a = art::art();
    const auto* charm = tumbra::Data::relic(id);
    const std::string_view rarity = charm ? charm->rarity : "c";
    const auto* fam = charm ? tumbra::Data::family(charm->family) : nullptr;
    auto pic = a.tex("relics/" + std::string(id) + ".png");
    auto frame = a.tex("relics/frame_" + std::string(rarity_word(rarity)) + ".png");
    Color frame_tint = gfx::WHITE;
    // A legendary charm without its own frame borrows the rare one, recoloured through frame_tint.
    // Other rarities without a frame fall through to the bare picture.
    if (!frame && rarity == "l") {
        frame = a.tex("relics/frame_rare.png");
        frame_tint = {0.85f, 0.6f, 1.4f, 1};
    }
    std::shared_ptr<gfx::Material> foil;
    // Common charms never get the sheen, and without a picture there is nothing to lay it on.
    if (pic && rarity != "c") {
        foil = std::make_shared<gfx::Material>("foil");
        const glm::vec3 tint = rarity == "r"   ? glm::vec3(1.0f, 0.9f, 0.55f)
                               : rarity == "l" ? glm::vec3(0.85f, 0.6f, 1.0f)
                                               : glm::vec3(0.6f, 1.0f, 0.75f);
        const float strength = rarity == "r" ? 0.6f : rarity == "l" ? 0.9f : 0.35f;
        foil->set("tint", tint)
            .set("strength", strength)
            .set("offset",
                 static_cast<float>(tumbra::fnv1a64(id) % 100) / 100.0f);  // each charm its own phase
    }
    if (pic && frame) {
        auto* holder = parent->add<ui::CenterBox>();
        holder->mouse_filter = ui::MouseFilter::Ignore;
        // Added before the picture so that it lies underneath; the family tab comes last, on top
        // of both.
        auto* f = add_image(holder, frame, 36 * scale);
        f->self_modulate = frame_tint;
        add_image(holder, pic, 32 * scale, foil);
        if (fam) {
            // A box as large as the frame is wide, which gives the tab a corner to be anchored to;
            // placed straight in the CenterBox it would be centred.
            auto* tab_box = holder->add<ui::Control>();
            tab_box->set_custom_min_size(glm::vec2(36 * scale));
            tab_box->mouse_filter = ui::MouseFilter::Ignore;
            ui::Control* tab = nullptr;
            if (auto t = a.tex("ui/families/" + std::string(fam->id) + ".png")) {
                tab = add_image(tab_box, t, 10 * scale);
            } else {
                const float side = 6 * std::max(1.0f, scale);
                tab = tab_box->add<ui::ColorRect>(hex_text(fam->color, MUTED), glm::vec2(side));
            }
            const float h = tab->min_size().y, w = tab->min_size().x;
            // Pins the tab to the bottom left corner, one unit in from both edges. The offsets
            // need the tab's final size, so they are worked out after it is made: a height of 10
            // puts its top at -11 and its bottom at -1.
            tab->set_anchors({0, 1, 0, 1}, {1, -1 - h, 1 + w, -1});
            tab->mouse_filter = ui::MouseFilter::Ignore;
        }
        return holder;
    }
    if (pic) return add_image(parent, pic, 32 * scale, foil);
    // No picture: the box stands at the frame's size even if a frame was found, so the charm takes
    // the same width in a row.
    auto* box = parent->add<ui::Panel>(ui::StyleBox::flat(SOOT, rarity_color(rarity), 2));
    box->set_custom_min_size(glm::vec2(36 * scale));
    box->mouse_filter = ui::MouseFilter::Ignore;
    _label(box, initials(charm ? charm->name : id), scale >= 1 ? T_H : T_B,
           fam ? hex_text(fam->color, DARK_EDGE) : DARK_EDGE, ui::Align::Center);
    return box;
}

// Tries the boss's own picture, then the shared skull at twice its texture width, then a drawn
// chip, so this one never returns null.
ui::Control* Kit::_boss_icon(ui::Control* parent, std::string_view id, float scale) {
    auto& a = art::art();
    if (auto t = a.tex("bosses/" + std::string(id) + ".png")) return add_image(parent, t, 32 * scale);
    if (auto t = a.tex("ui/icons/skull.png")) return add_image(parent, t, tex_size(t).x * 2 * scale);
    auto* chip = parent->add<dice::Chip>(BOSS_CHIP, "!", 32 * scale);
    chip->size_flags_h = ui::SHRINK_CENTER;
    chip->size_flags_v = ui::SHRINK_CENTER;
    return chip;
}

ui::Control* Kit::_trick_icon(ui::Control* parent, std::string_view id, float size) {
    // Every trick takes the same card, picture or not, so a row of tricks keeps its place
    // whichever tricks it holds.
    const glm::vec2 card_size{size, std::round(0.8f * size)};
    if (auto t = art::art().tex("tricks/" + std::string(id) + ".png")) {
        auto* holder = parent->add<ui::CenterBox>();
        holder->set_custom_min_size(card_size);
        holder->mouse_filter = ui::MouseFilter::Ignore;
        const glm::vec2 px = tex_size(t);
        // The picture at the card's width, or less when it is taller than the card.
        add_image(holder, t, px.y > 0 ? std::min(size, card_size.y * px.x / px.y) : size);
        return holder;
    }
    auto* card = parent->add<ui::Panel>(_card_box(TRICK_FILL, TRICK_BORDER));
    // A copy of the panel's style, so the narrower insets count only once it is set back. They
    // have to be in place before the text is fitted, because style.min_size() is what is taken off
    // the card to get the room.
    auto style = card->style();
    style.set_content(2, 2, 2, 2);
    card->set_style(style);
    card->set_custom_min_size(card_size);
    card->mouse_filter = ui::MouseFilter::Ignore;
    const std::string face(TRICK_TEXT(id));
    const float text_size = trick_face_size(face, card_size - style.min_size());
    auto* label = _label(card, face, text_size, TEXT, ui::Align::Center);
    // Never wider than the card, even on a card too small for the smallest text.
    label->set_clip_text(true);
    return card;
}

// A die for show: it ignores the mouse, so it takes no taps of its own.
ui::Control* Kit::_mini_die(ui::Control* parent, int value, std::string mod) {
    auto* d = parent->add<dice::DieView>();
    d->setup(value, false, std::move(mod), true, false, 0);
    d->mouse_filter = ui::MouseFilter::Ignore;
    return d;
}

}  // namespace screens
