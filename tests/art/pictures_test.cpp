// The committed pictures: one for everything the catalogue names, each readable by the game's
// loader at the size its recipe draws; no two named things share a picture; the art tool
// refuses icons the collection lacks and its check catches a picture changed by hand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#include "art/palette.hpp"
#include "gfx/image.hpp"
#include "icon_set.hpp"
#include "picture_set.hpp"
#include "raster.hpp"
#include "recipe.hpp"
#include "rules/data.hpp"

namespace {

namespace fs = std::filesystem;
using art_tool::Recipe;

// Only read from here; the test that writes pictures uses a temporary folder.
const fs::path ASSETS = TUMBRA_SOURCE_ASSETS;

// Gives nullopt when the file cannot be opened. Binary mode keeps the bytes as they are on systems
// that translate line ends.
std::optional<gfx::Image> committed(const std::string& rel) {
    std::ifstream in(ASSETS / rel, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return gfx::Image::decode(bytes);
}

// The pointer leads into the list behind recipes() and is not the caller's to free; null when no
// recipe has that path.
const Recipe* recipe_for(const std::string& path) {
    for (const auto& r : art_tool::recipes())
        if (r.path == path) return &r;
    return nullptr;
}

// Loaded on first use and then shared by the tests that draw. If loading throws, the next call
// tries again.
const art_tool::IconSet& icons() {
    static const auto set = art_tool::IconSet::load(TUMBRA_ICONS_JSON);
    return set;
}

// Works for any table whose rows have an `id` a string can be built from; the order is kept.
template <class Rows>
std::vector<std::string> ids(const Rows& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.emplace_back(r.id);
    return out;
}

TEST(Pictures, EveryThingTheCatalogueNamesHasOne) {
    struct Group {
        const char* folder;
        std::vector<std::string> ids;
    };
    std::vector<std::string> levels;
    // Levels are named by position, counted from 1: the first is level_1, and the last carries the
    // table's size.
    for (std::size_t n = 1; n <= tumbra::Data::LEVELS.size(); ++n)
        levels.push_back("level_" + std::to_string(n));
    const Group groups[] = {
        {"relics", ids(tumbra::Data::RELICS)}, {"bosses", ids(tumbra::Data::BOSSES)},
        {"tricks", ids(tumbra::Data::TRICKS)}, {"tags", ids(tumbra::Data::TAGS)},
        {"sets", ids(tumbra::Data::SETS)},     {"levels", levels},
        {"tables", ids(tumbra::Data::TABLES)}, {"alley", ids(tumbra::Data::ALLEY)},
    };
    for (const auto& g : groups)
        for (const auto& id : g.ids) {
            const std::string path = std::string(g.folder) + "/" + id + ".png";
            const Recipe* r = recipe_for(path);
            // ASSERT, because `r` is dereferenced just below.
            ASSERT_NE(r, nullptr) << g.folder << " \"" << id
                                  << "\" has no picture: add a recipe to tools/art";
            // The kind matters beyond this test: the search for shared pictures skips everything
            // that is not Named.
            EXPECT_EQ(r->kind, art_tool::Kind::Named) << path;
            const auto img = committed(path);
            ASSERT_TRUE(img) << path << " is not committed (scripts/make-art.sh)";
        }
}

TEST(Pictures, EachCommittedPictureDecodesAtItsRecipesSize) {
    for (const auto& r : art_tool::recipes()) {
        const auto img = committed(r.path);
        ASSERT_TRUE(img) << r.path;
        EXPECT_EQ(img->width(), r.w) << r.path;
        EXPECT_EQ(img->height(), r.h) << r.path;
    }
}

// Looks for sharing in two ways: by icon name, and by drawn pixels, which also catches two
// differently named icons that come out alike.
TEST(Pictures, NoTwoNamedThingsShareAPicture) {
    std::map<std::string, std::string> by_icon;
    const auto drawn = art_tool::draw_all(icons());
    std::map<std::vector<std::uint8_t>, std::string> by_pixels;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // Pairs drawings with recipes by index, so draw_all() has to keep the order of recipes().
        const Recipe& r = art_tool::recipes()[i];
        if (r.kind != art_tool::Kind::Named) continue;
        // Recipes without an icon would otherwise all collide on the empty name.
        if (!r.icon.empty()) {
            // emplace leaves an existing entry alone, so on a clash `it` still holds the earlier
            // path and the message can name both.
            auto [it, fresh] = by_icon.emplace(r.icon, r.path);
            EXPECT_TRUE(fresh) << r.path << " and " << it->second << " both show \"" << r.icon << "\"";
        }
        const auto& img = drawn[i].image;
        std::vector<std::uint8_t> px(img.data(), img.data() + img.size_bytes());
        auto [it, fresh] = by_pixels.emplace(std::move(px), r.path);
        EXPECT_TRUE(fresh) << r.path << " draws the same pixels as " << it->second;
    }
}

TEST(Pictures, OnlyPaletteColoursAndFullOrNoCover) {
    std::set<std::uint32_t> palette;
    // Packs a colour as 0xRRGGBB, leaving alpha out. Channels are floats, so a stored 184 / 255
    // may come back as 183.99999; rounding restores 184 where a plain cast would give 183.
    auto rgb = [](gfx::Color c) {
        return (static_cast<std::uint32_t>(std::lround(c.r * 255)) << 16) |
               (static_cast<std::uint32_t>(std::lround(c.g * 255)) << 8) |
               static_cast<std::uint32_t>(std::lround(c.b * 255));
    };
    for (const auto& e : art::PALETTE) palette.insert(rgb(e.color));
    // The dice have colours of their own, and pictures may use those as well.
    for (const auto& d : art::DIE_COLORS) {
        palette.insert(rgb(d.body));
        palette.insert(rgb(d.pips));
    }
    // Checks fresh drawings made from the recipes, not the committed files.
    for (const auto& d : art_tool::draw_all(icons())) {
        for (int y = 0; y < d.image.height(); ++y)
            for (int x = 0; x < d.image.width(); ++x) {
                const gfx::Color c = d.image.pixel(x, y);
                // Pixel-sharp: a pixel is either clear or solid, never a blend.
                ASSERT_TRUE(c.a == 0 || c.a == 1) << d.path << " at " << x << "," << y;
                if (c.a == 1) {
                    ASSERT_TRUE(palette.count(rgb(c))) << d.path << " at " << x << "," << y;
                }
            }
    }
}

TEST(ArtTool, RefusesAnIconTheCollectionLacksNamingIt) {
    const auto set = art_tool::IconSet::from_json_text(
        R"({"prefix":"game-icons","width":512,"height":512,"icons":{"dot":{"body":"<circle cx=\"256\" cy=\"256\" r=\"200\"/>"}}})");
    // The 512-unit box shrinks to 8 pixels, a factor of 64: the circle's centre lands at 4,4 with
    // a radius of 3.125. Pixel 4,4 lies wholly inside it, while the nearest corner of pixel 0,0 is
    // about 4.2 away and so outside.
    const auto dot = art_tool::icon_mask(set, "dot", 8, 8, {.x = 0, .y = 0, .size = 8});
    EXPECT_TRUE(dot.at(4, 4));
    EXPECT_FALSE(dot.at(0, 0));
    // A try block instead of EXPECT_THROW, because the message is checked too: it must give the
    // icon's name in quotes.
    try {
        art_tool::icon_mask(set, "flaming-dice-of-doom", 8, 8, {.x = 0, .y = 0, .size = 8});
        FAIL() << "an unknown icon was drawn";
    } catch (const art_tool::UnknownIcon& e) {
        EXPECT_NE(std::string(e.what()).find("\"flaming-dice-of-doom\""), std::string::npos) << e.what();
    }
    EXPECT_THROW(art_tool::IconSet::from_json_text("{\"icons\": 3}"), std::runtime_error);
}

// Each kind of damage is undone before the next is made, so every failed check has a single cause.
TEST(ArtTool, CheckCatchesAChangedMissingOrStrayPicture) {
    const fs::path dir = fs::temp_directory_path() / ("tumbra_art_check_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::vector<art_tool::Drawn> set;
    set.push_back({"relics/dot.png", gfx::Image(4, 4, gfx::WHITE)});
    set.push_back({"ui/icons/cash.png", gfx::Image(2, 2, gfx::BLACK)});
    ASSERT_TRUE(art_tool::write_all(set, dir));
    EXPECT_TRUE(art_tool::check_all(set, dir));
    fs::create_directories(dir / "audio");
    // This picture is not in `set`, yet the check must still pass.
    ASSERT_TRUE(gfx::Image(1, 1).write_png((dir / "audio/spectrum.png").string()));
    EXPECT_TRUE(art_tool::check_all(set, dir));  // sounds' folders are not the pictures'

    gfx::Image changed(4, 4, gfx::WHITE);
    // One pixel of the sixteen differs; the size and the path stay the same.
    changed.set_pixel(3, 3, gfx::BLACK);
    ASSERT_TRUE(changed.write_png((dir / "relics/dot.png").string()));
    EXPECT_FALSE(art_tool::check_all(set, dir));
    // Writing the set again puts the good picture back over the changed one.
    ASSERT_TRUE(art_tool::write_all(set, dir));

    // A stray: it lies in a folder the set uses, but no entry of the set has its path.
    ASSERT_TRUE(gfx::Image(2, 2).write_png((dir / "relics/old.png").string()));
    EXPECT_FALSE(art_tool::check_all(set, dir));
    fs::remove(dir / "relics/old.png");

    fs::remove(dir / "ui/icons/cash.png");
    EXPECT_FALSE(art_tool::check_all(set, dir));
    fs::remove_all(dir);
}

}  // namespace
