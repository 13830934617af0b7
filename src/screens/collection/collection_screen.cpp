// The collection: totals, the found grids of charms, tricks and bosses, and the feats.
#include "screens/collection/collection_screen.hpp"

#include <algorithm>
#include <map>

#include "art/art.hpp"
#include "meta/meta.hpp"
#include "rules/data.hpp"
#include "screens/history/history_screen.hpp"
#include "screens/kit/number_text.hpp"
#include "screens/main.hpp"
#include "ui/widgets.hpp"

namespace screens {
namespace {

// A piece not found yet shows as a black silhouette: no foil or other special look.
void silhouette(ui::Control* c) {
    // The material goes because its effect would still show under the flat tint. The colour itself
    // is left to the caller, which sets modulate on the topmost control.
    c->material.reset();
    // An icon may be built from nested controls, so the whole tree below it is stripped, not just
    // the top.
    for (auto& child : c->children()) silhouette(child.get());
}

// An undiscovered charm's picture in one flat colour: white where the picture covers, clear
// elsewhere, tinted by the caller. Made once for each picture.
std::shared_ptr<gfx::Texture> flat_copy(const std::shared_ptr<gfx::Texture>& pic) {
    // The map's keys share ownership of the source pictures, so a key's address can't be reused by
    // another texture while its entry exists. Entries are never removed: both textures stay until
    // the program ends. There is no lock, so calls must come from one thread.
    static std::map<std::shared_ptr<gfx::Texture>, std::shared_ptr<gfx::Texture>> made;
    if (auto it = made.find(pic); it != made.end()) return it->second;
    // The picture is read straight away, so the caller must pass one that is not null and has
    // pixels.
    gfx::Image flat(pic->width(), pic->height());
    // An alpha of 0.5 or more counts as covered and becomes fully opaque white; anything fainter
    // is left out. That turns soft edges into hard ones, and white lets the caller's tint come out
    // unchanged.
    for (int y = 0; y < flat.height(); ++y)
        for (int x = 0; x < flat.width(); ++x)
            if (pic->image().pixel(x, y).a >= 0.5f) flat.set_pixel(x, y, gfx::WHITE);
    // emplace returns an iterator and a flag; the iterator's second part is the copy just stored,
    // so this call and later ones hand out the same texture.
    return made.emplace(pic, gfx::Texture::from_image(std::move(flat), gfx::Filter::Nearest)).first->second;
}

// Turns a rarity code into a sort key from 0 to 3. A code not listed here ranks 0 and so sorts
// with the common ones.
int rarity_rank(std::string_view code) {
    if (code == "u") return 1;
    if (code == "r") return 2;
    if (code == "l") return 3;
    return 0;
}

}  // namespace

// The area passed in goes unused, because the page is made through the kit.
void CollectionScreen::build(ui::Control*) {
    _collection();
}

// The sections appear in the order they are added here. The three grids share one builder and
// differ in their ids and in two callbacks, one making the icon and one the text shown for a found
// piece.
void CollectionScreen::_collection() {
    auto* list = kit._scroll_page();
    auto* outer = kit.footer_parent();
    outer->name = "collection";
    kit._fixed_header("COLLECTION", [this](ui::HBox* row) {
        return kit._button(row, "BACK", "dark", [this] { main.go(View::Menu); });
    });

    _totals(list);
    history_links(main, list);
    const auto& meta = main.meta();
    // Charms by rarity, common first; a retired charm only once it has been found.
    std::vector<const tumbra::Data::Charm*> charms;
    // The grid's total is the length of this list, so a retired charm raises it once found. With
    // 40 current charms and 2 retired ones, finding one of the two makes the total 41. The
    // pointers refer to the table itself, hence the loop by reference.
    for (const auto& c : tumbra::Data::RELICS)
        if (!c.retired || meta.found("charm", c.id)) charms.push_back(&c);
    // A stable sort keeps the table's order within one rarity: ranks 1, 0, 3, 0 become 0, 0, 1, 3
    // with the two zeros in their old order.
    std::stable_sort(charms.begin(), charms.end(),
                     [](auto* a, auto* b) { return rarity_rank(a->rarity) < rarity_rank(b->rarity); });
    std::vector<std::string_view> ids;
    for (const auto* c : charms) ids.push_back(c->id);
    _found_grid(
        list, "CHARMS", "charm", ids,
        [this](ui::Control* p, std::string_view id) { return kit._relic_icon(p, id); },
        [](std::string_view id) {
            // The id was taken from RELICS just above, so the lookup is used without a null test.
            // An id from elsewhere would need one.
            const auto* c = tumbra::Data::relic(id);
            return std::string(c->name) + " · " + std::string(c->desc);
        });

    // The list can be reused because the grid is finished when the call returns: its tiles keep
    // their own copies of the key and message, not the ids or the callbacks.
    ids.clear();
    for (const auto& t : tumbra::Data::TRICKS) ids.push_back(t.id);
    _found_grid(
        list, "TRICKS", "trick", ids,
        [this](ui::Control* p, std::string_view id) { return kit._trick_icon(p, id, 36); },
        [](std::string_view id) {
            const auto* t = tumbra::Data::trick(id);
            return std::string(t->name) + " · " + std::string(t->desc);
        });

    ids.clear();
    for (const auto& b : tumbra::Data::BOSSES) ids.push_back(b.id);
    _found_grid(
        list, "PIT BOSSES BEATEN", "boss", ids,
        [this](ui::Control* p, std::string_view id) { return kit._boss_icon(p, id); },
        [](std::string_view id) {
            const auto* b = tumbra::Data::boss(id);
            return std::string(b->name) + " · " + std::string(b->desc);
        });
    _feats(list);
    _recent(list);
}

// The last toasts, newest first, to read again what went by too fast.
void CollectionScreen::_recent(ui::Control* page) {
    kit._divider(page, "RECENT");
    // With no toasts the loop below adds nothing, so this line keeps the section from being a bare
    // heading.
    if (main.recent_toasts.empty()) kit._wrap(page, "Messages shown during play are kept here.", T_B, MUTED);
    for (const auto& t : main.recent_toasts) {
        auto* row = kit._hbox(page, 8);
        row->name = "recent";
        kit._label(row, t.when, T_S, MUTED)->size_flags_v = ui::SHRINK_BEGIN;
        kit._wrap(row, t.text, T_B, TEXT)->size_flags_h = ui::EXPAND_FILL;
    }
}

void CollectionScreen::_totals(ui::Control* page) {
    const auto& prof = main.meta().profile();
    const auto& t = prof.totals;
    // Three columns, so the six tiles fill two rows.
    auto* grid = page->add<ui::Grid>(3, 6, 6);
    grid->mouse_filter = ui::MouseFilter::Pass;
    kit._stat_tile(grid, "RUNS", commas(t.runs));
    kit._stat_tile(grid, "WINS", commas(prof.wins));
    kit._stat_tile(grid, "BEST NIGHT", commas(prof.bestAnte));
    kit._stat_tile(grid, "NIGHTS", commas(t.nights));
    kit._stat_tile(grid, "TUMBRA!", commas(t.tumbra));
    kit._stat_tile(grid, "PERFECT", commas(t.perfect));
    // A profile without a scored box has no best to name, so the panel is left out until the value
    // is above zero.
    if (t.best > 0) {
        auto* panel = kit._panel(page, "dark");
        kit._wrap(panel, "BEST BOX EVER  " + commas(t.best) + " · " + t.bestName, T_B, TEXT,
                  ui::Align::Center);
    }
}

// Adds the heading with its count, then one tile for each id in the order given. An empty list
// gives "0/0" and an empty grid.
void CollectionScreen::_found_grid(ui::Control* page, const std::string& title, std::string_view kind,
                                   const std::vector<std::string_view>& ids, const IconMaker& icon,
                                   const InfoMaker& info) {
    const auto& meta = main.meta();
    // Asks the same question as the tiles do, so the count in the heading agrees with the tiles
    // shown as found.
    const auto found = std::count_if(ids.begin(), ids.end(), [&](auto id) { return meta.found(kind, id); });
    kit._divider(page, title + "  " + std::to_string(found) + "/" + std::to_string(ids.size()));
    auto* grid = page->add<ui::Grid>(6, 4, 4);
    grid->mouse_filter = ui::MouseFilter::Pass;
    for (std::string_view id : ids) _found_tile(grid, kind, id, icon, info);
}

// A tile has three states: found, not found, and not found with a feat that still has to unlock
// it. Being found wins over being locked, both in the message and in the badge.
void CollectionScreen::_found_tile(ui::Control* grid, std::string_view kind, std::string_view id,
                                   const IconMaker& icon, const InfoMaker& info) {
    const auto& meta = main.meta();
    const bool found = meta.found(kind, id);
    const std::string key = std::string(kind) + ":" + std::string(id);
    // Null when the piece is unlocked already or no feat leads to it. The key joins kind and id,
    // as in "charm:edge", and also names the tile.
    const auto* feat = meta.unlocked(key) ? nullptr : tumbra::Meta::feat_for(key);
    std::string message = found ? info(id) : "Not found yet";
    if (!found && feat) message = "Locked · " + std::string(feat->desc) + " to unlock";
    // The message is captured by value, since the local string is gone by the time of a tap.
    auto* tile = kit._button(grid, "", found ? "green" : "dark", [this, message] { main.toast(message); });
    tile->name = key;
    tile->set_custom_min_size({0, 50});
    tile->size_flags_h = ui::EXPAND_FILL;
    // The tile's face: the icon centred, and a lock badge in the lower right corner.
    auto* face = tile->add<ui::Control>();
    // The face and what lies on it ignore the mouse, so a tap on the picture reaches the button
    // underneath.
    kit._ignore_mouse(face);
    auto* centre = face->add<ui::CenterBox>();
    centre->set_full_rect();
    kit._ignore_mouse(centre);
    // Stays null for tricks and bosses, which sends them to the icon callback below and keeps the
    // name strip for charms.
    auto picture = kind == "charm" ? art::art().tex("relics/" + std::string(id) + ".png") : nullptr;
    // An unfound charm with pixels gets the tinted flat copy. The null and empty tests come first
    // because the copy reads the picture's pixels. Found pieces, and unfound ones without a usable
    // picture, take the icon branch.
    if (!found && picture && !picture->image().empty()) {
        auto* shape = centre->add<ui::TextureRect>(flat_copy(picture));
        shape->set_custom_min_size({32, 32});
        shape->self_modulate = hex(0x7a6a52);
        kit._ignore_mouse(shape);
    } else if (auto* pic = icon(centre, id)) {
        kit._ignore_mouse(pic);
        // Multiplying by black removes all colour and leaves the shape at 55% opacity. The
        // materials are cleared first.
        if (!found) {
            silhouette(pic);
            pic->modulate = {0, 0, 0, 0.55f};
        }
    }
    // Replaces the height of 50 set above. It depends on the picture and not on being found, so a
    // charm's tile keeps its height when it is discovered. The extra 12 is the height of the name
    // strip.
    if (picture) tile->set_custom_min_size({0, 62});
    if (found && picture) {
        // A found charm shows its name under its picture.
        centre->set_anchors({0, 0, 1, 1}, {0, 0, 0, -12});
        auto* name =
            kit._label(face, std::string(tumbra::Data::relic(id)->name), T_S, TEXT, ui::Align::Center);
        // A name wider than the tile is cut with an ellipsis instead of running into the next one.
        name->set_ellipsis(true);
        name->mouse_filter = ui::MouseFilter::Ignore;
        name->set_anchors({0, 1, 1, 1}, {0, -12, 0, 0});
    }
    // Past this point the piece is both unfound and locked behind a feat, the one state that
    // carries a badge.
    if (found || !feat) return;
    if (ui::Control* lock = kit._pic(face, "ui/icons/lock.png", 14)) {
        lock->mouse_filter = ui::MouseFilter::Ignore;
        const glm::vec2 size = lock->min_size();
        // All anchors sit at the lower right corner and the offsets reach back by the icon's size:
        // at 14 by 14 it covers the last 14 units both ways.
        lock->set_anchors({1, 1, 1, 1}, {-size.x, -size.y, 0, 0});
        return;
    }
    // Without the picture, the word along the tile's foot, marked where a narrow tile cuts it.
    auto* word = kit._label(face, "LOCKED", T_S, MUTED, ui::Align::End);
    word->set_ellipsis(true);
    const float h = word->min_size().y;
    // Anchored to the full width of the bottom edge and raised by the label's own height, so the
    // text is not clipped vertically.
    word->set_anchors({0, 1, 1, 1}, {0, -h, 0, 0});
}

void CollectionScreen::_feats(ui::Control* page) {
    const auto& meta = main.meta();
    // Counts with the same test that marks the rows below, so heading and ticks agree.
    const auto earned = std::count_if(tumbra::Data::FEATS.begin(), tumbra::Data::FEATS.end(),
                                      [&](const auto& f) { return meta.earned(f.id); });
    kit._divider(page, "COMPS  " + std::to_string(earned) + "/" + std::to_string(tumbra::Data::FEATS.size()));
    for (const auto& f : tumbra::Data::FEATS) {
        const bool got = meta.earned(f.id);
        auto* panel = kit._panel(page, "dark");
        if (!got) panel->modulate.a = 0.75f;
        auto* row = kit._hbox(panel, 8);
        auto* mark = kit._label(row, got ? "✓" : "·", T_H, got ? hex(0x7fc79a) : MUTED);
        mark->set_custom_min_size({18, 0});
        auto* text = kit._vbox(row, 0);
        text->size_flags_h = ui::EXPAND_FILL;
        kit._label(text, std::string(f.name), T_B, got ? GOLD : TEXT);
        kit._wrap(text, std::string(f.desc), T_S, MUTED);
        std::string unlocks;
        // The comma goes in front of each name but the first, so two names read "A, B" with
        // nothing trailing. A feat that unlocks nothing leaves the string empty and gets no line.
        for (std::string_view k : f.unlocks)
            unlocks += (unlocks.empty() ? "" : ", ") + tumbra::Data::key_name(k);
        if (!unlocks.empty()) kit._wrap(text, "Unlocks " + unlocks, T_S, got ? hex(0x7fc79a) : hex(0xc9a46a));
    }
}

}  // namespace screens
