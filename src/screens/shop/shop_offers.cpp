// The offers of the Back Room: four sections of tiles, and the small tiles of the tricks held.
#include <algorithm>

#include "rules/data.hpp"
#include "screens/kit/kit.hpp"
#include "screens/main.hpp"
#include "screens/shop/shop_screen.hpp"
#include "screens/shop/shop_words.hpp"
#include "screens/shop/ticket_art.hpp"

namespace screens {
namespace {

constexpr Color TILE_FILL = hex(0x12301f);
constexpr Color PICKED_FILL = hex(0x1d4a31);
constexpr float TILE_MIN_WIDTH = 60;

// The type is compared with ShopItem::type, and the target is the name under which the section's
// grid is marked in main.
struct Section {
    std::string_view type, heading, target;
};
// The order here is the order on the page. An offer whose type is not in this table gets no tile,
// so a new type needs a row here as well as its words and its art.
constexpr Section SECTIONS[] = {
    {"relic", "CHARMS", "sec:relic"},
    {"trick", "TRICKS · one use, any time in a turn", "sec:trick"},
    {"facepack", "DICE & FACES", "sec:dice"},
    {"pack", "SCORECARD · open a pack, keep one ticket", "sec:card"},
};

struct TagLook {
    Color fill, ink;
};
// "ok" and "cash" are the states with a look of their own; anything else, such as the "off" of
// offer_tag, falls through to grey.
TagLook tag_look(const std::string& state) {
    if (state == "ok") return {GOLD, INK};
    if (state == "cash") return {hex(0x7a1d16), TEXT};
    return {hex(0x5d564d), TEXT};
}

}  // namespace

// Walks the whole shop once for each section and collects indices, not items. The tiles keep the
// offer's place in run().s.shop, which _pick and _buy need, even though the page shows the offers
// in another order. A section with no offers leaves out its heading too.
void ShopScreen::offers(ui::Control* page) {
    const auto& shop = run().s.shop;
    std::vector<ui::Control*> tiles;
    for (const auto& sec : SECTIONS) {
        std::vector<int> items;
        for (int i = 0; i < static_cast<int>(shop.size()); ++i)
            if (shop[static_cast<std::size_t>(i)].type == sec.type) items.push_back(i);
        if (!items.empty()) section(page, std::string(sec.heading), std::string(sec.target), items, tiles);
    }
    // The tiles of all sections are in one list by now, so the entrance runs through the page as
    // one sequence instead of starting again in each section.
    kit._stagger_in(tiles, 0.035f);
}

ui::Control* ShopScreen::section(ui::Control* page, const std::string& heading, const std::string& target,
                                 const std::vector<int>& items, std::vector<ui::Control*>& tiles) {
    auto* box = kit._vbox(page, 4);
    kit._wrap(box, heading, T_B, MUTED, ui::Align::Begin);  // a large text size takes two lines
    // Three columns. The loop below the tiles fills up the last row: four offers add spacers for k
    // = 4 and 5 and stop at 6, while three offers add none.
    auto* grid = box->add<ui::Grid>(3, 6, 6);
    grid->mouse_filter = ui::MouseFilter::Pass;
    main._mark(target, grid);
    for (int i : items) tiles.push_back(_shop_tile(grid, i));
    // Empty cells keep three equal columns however few offers there are.
    for (std::size_t k = items.size(); k % 3 != 0; ++k)
        grid->add<ui::Spacer>(ui::EXPAND_FILL, ui::FILL, 1.0f, glm::vec2(TILE_MIN_WIDTH, 0));
    return box;
}

ui::Button* ShopScreen::tile_button(ui::Control* parent, Color edge, bool picked, float height) {
    auto style =
        ui::StyleBox::flat(picked ? PICKED_FILL : TILE_FILL, picked ? GOLD : edge, picked ? 4 : 2, 5);
    style.set_content(4, 4, 4, 4);
    auto* b = parent->add<ui::Button>();
    // One style serves all four slots, so the look of a tile depends on the picked flag and not on
    // the state of the button.
    b->set_styles(style, style, style, style);
    b->size_flags_h = ui::EXPAND_FILL;
    b->set_custom_min_size({TILE_MIN_WIDTH, height});
    b->pivot_at_center = true;
    return b;
}

ui::Control* ShopScreen::_shop_tile(ui::Control* parent, int i) {
    const auto& item = run().s.shop[static_cast<std::size_t>(i)];
    const OfferWords words = offer_words(run(), item);
    // Kind and index must both match, so picking the held trick 2 does not light up offer 2.
    const bool picked = choices.shop_pick == ShopPick{ShopPick::Kind::Offer, i};
    auto* tile = tile_button(parent, words.edge, picked, 84);
    tile->name = "tile:" + std::to_string(i);
    auto* body = kit._vbox(tile, 2);
    auto* art = body->add<ui::CenterBox>();
    art->size_flags_v = ui::EXPAND_FILL;
    offer_art(art, item, 1.0f);
    auto* title = kit._label(body, words.title, T_S, TEXT, ui::Align::Center);
    title->set_ellipsis(true);

    const OfferTag tag = offer_tag(run(), i);
    const TagLook look = tag_look(tag.state);
    auto tag_style = ui::StyleBox::flat(look.fill, gfx::TRANSPARENT, 0, 3);
    tag_style.set_content(4, 1, 4, 1);
    // Added to the tile itself and not to the body, so the tag lies over the picture in the upper
    // right corner and takes no height from it.
    auto* price = tile->add<ui::Panel>(tag_style);
    price->set_size_flags(ui::SHRINK_END, ui::SHRINK_BEGIN);
    // Every tag is as wide as the widest, so a tile turning SOLD or FULL keeps its tag in place.
    Kit::_reserve_width(kit._label(price, tag.text, T_S, look.ink, ui::Align::Center),
                        {"SOLD", "FULL", "FREE", "$99"});
    // Out of reach for now fades the whole tile; too dear only darkens it and leaves it opaque.
    // Neither disables it: the offer can still be picked and read, and the BUY button does the
    // refusing.
    if (tag.state == "off") tile->modulate.a = 0.45f;
    if (tag.state == "cash") tile->modulate = {0.8f, 0.8f, 0.8f, 1};

    kit._ignore_mouse(tile);
    // Set after _ignore_mouse, so that the tile itself takes the press while the art, title and
    // tag inside it do not.
    tile->mouse_filter = ui::MouseFilter::Stop;
    tile->on_pressed = kit.when_free([this, i] { _pick({ShopPick::Kind::Offer, i}); });
    main._hold_info(tile, upper(words.title),
                    words.sub.empty() ? words.desc : words.sub + " · " + words.desc);
    main._mark("tile:" + std::to_string(i), tile);
    return tile;
}

ui::Control* ShopScreen::own_trick_tile(ui::Control* parent, int k) {
    const std::string& id = run().s.tricks[static_cast<std::size_t>(k)];
    const bool picked = choices.shop_pick == ShopPick{ShopPick::Kind::Own, k};
    auto* tile = tile_button(parent, TRICK_BORDER, picked, OWN_TRICK_TILE.y);
    // Undoes the expanding width from tile_button: held tricks and empty slots keep the fixed size
    // of OWN_TRICK_TILE instead of sharing out the row.
    tile->size_flags_h = ui::FILL;
    tile->set_custom_min_size(OWN_TRICK_TILE);
    tile->name = "own:" + std::to_string(k);
    // The icon is 48 - 12 = 36 wide, which leaves 6 on either side against a picked edge of 4.
    auto* art = tile->add<ui::CenterBox>();
    // The card clears the picked tile's thicker edge.
    kit._trick_icon(art, id, OWN_TRICK_TILE.x - 12);
    kit._ignore_mouse(tile);
    tile->mouse_filter = ui::MouseFilter::Stop;
    tile->on_pressed = kit.when_free([this, k] { _pick({ShopPick::Kind::Own, k}); });
    // A trick missing from the table still gets its tile and can be picked; it only lacks the text
    // shown on holding.
    if (const auto* trick = tumbra::Data::trick(id))
        main._hold_info(tile, upper(trick->name), "Your trick. " + std::string(trick->desc));
    return tile;
}

// Expects the type to be one of the four in SECTIONS: whatever is not a relic, trick or facepack
// is drawn as a ticket. The relic icon takes a factor (48/36, about 1.33, at scale 1) where the
// trick icon and the picture take a size of 48.
ui::Control* ShopScreen::offer_art(ui::Control* parent, const tumbra::ShopItem& item, float scale) {
    if (item.type == "relic") return kit._relic_icon(parent, item.id, 48.0f / 36.0f * scale);
    if (item.type == "trick") return kit._trick_icon(parent, item.id, 48 * scale);
    if (item.type == "facepack") {
        // Without the picture a small die stands in, so the slot is not left empty.
        if (auto* pic = kit._pic(parent, "shop/pack_faces.png", 48 * scale)) return pic;
        return kit._mini_die(parent, 6, "mult");
    }
    const bool jumbo = item.size > 3;
    return _ticket(kit, parent, "shop/ticket_level.png", jumbo ? "? ?" : "?", jumbo ? GOLD : hex(0xf3e6a8));
}

}  // namespace screens
