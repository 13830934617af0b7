// Art's lookups: the cache of hits and misses, frame styles, font and sound fallbacks.
#include "art/art.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include "art/palette.hpp"
#include "gfx/image.hpp"

namespace {

namespace fs = std::filesystem;

// Each test works in a folder of its own: it writes the files it wants present, then calls make()
// for an Art whose file finder counts the names it is asked for. A miss is remembered, so files
// have to be written before the Art first looks for them.
class ArtTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name keeps tests apart, but a later run with the same seed gets the same
        // path, so whatever an earlier run left there is removed first.
        root = fs::temp_directory_path() /
               ("tumbra_art_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "assets");
    }
    void TearDown() override { fs::remove_all(root); }

    void write_png(const std::string& rel, int w, int h) {
        fs::create_directories((root / "assets" / rel).parent_path());
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(gfx::Image(w, h, gfx::WHITE).write_png((root / "assets" / rel).string()));
    }
    void write_text(const std::string& rel, const std::string& text) {
        fs::create_directories((root / "assets" / rel).parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the test goes on.
        std::ofstream(root / "assets" / rel) << text;
    }
    // The finder captures `this`, so the Art must not outlive the fixture. Names reach it with
    // their "assets/" prefix, although tests call tex() or box() without one.
    art::Art make() {
        return art::Art([this](std::string_view rel) -> std::optional<fs::path> {
            // Counted before the file is checked, so that misses show up in `looked` as well.
            ++looked[std::string(rel)];
            const fs::path p = root / rel;
            if (fs::is_regular_file(p)) return p;
            return std::nullopt;
        });
    }

    fs::path root;
    // Reading a name with [] adds it with a count of 0, so a check that the map is empty has to
    // come before such reads.
    std::map<std::string, int> looked;
};

TEST_F(ArtTest, AbsentTextureIsLookedForOnce) {
    art::Art a = make();
    EXPECT_EQ(a.tex("ui/logo.png"), nullptr);
    // The second call is answered from the remembered miss; without it the count below would be 2.
    EXPECT_EQ(a.tex("ui/logo.png"), nullptr);
    EXPECT_EQ(looked["assets/ui/logo.png"], 1);
}

TEST_F(ArtTest, PresentTextureIsLoadedOnceAndShared) {
    write_png("ui/icons/cash.png", 12, 10);
    art::Art a = make();
    auto t = a.tex("ui/icons/cash.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 12);
    EXPECT_EQ(t->height(), 10);
    // The same pointer, not merely an equal picture: both callers share one texture.
    EXPECT_EQ(a.tex("ui/icons/cash.png"), t);
    EXPECT_EQ(looked["assets/ui/icons/cash.png"], 1);
}

TEST_F(ArtTest, FileOfTheWrongKindIsNone) {
    write_text("ui/broken.png", "not an image");
    write_text("fonts/body.ttf", "not a font");
    art::Art a = make();
    EXPECT_EQ(a.tex("ui/broken.png"), nullptr);
    EXPECT_EQ(a.tex_font("fonts/body.ttf"), nullptr);
    // tex_font() reports the bad file as null, while font() goes on to the system's font. On a
    // machine with no font, this expects null on both sides.
    EXPECT_EQ(a.font(), gfx::Font::system_default());  // text stays drawable
}

TEST_F(ArtTest, FlatFrameWhenTheImageIsAbsent) {
    art::Art a = make();
    const auto plain = a.box("frame_brass", 16, gfx::hex(0x10291e), gfx::TRANSPARENT, 5);
    EXPECT_EQ(plain.kind, gfx::StyleBox::Kind::Flat);
    EXPECT_EQ(plain.fill, gfx::hex(0x10291e));
    EXPECT_EQ(plain.border_width, glm::vec4(0));  // a transparent border draws none, whatever the width
    EXPECT_EQ(plain.corner_radius, 0);
    EXPECT_EQ(plain.content, glm::vec4(6, 4, 6, 4));
    const auto bordered = a.box("frame_brass", 16, gfx::hex(0x10291e), art::PAL::brass, 2);
    EXPECT_EQ(bordered.border, art::PAL::brass);
    EXPECT_EQ(bordered.border_width, glm::vec4(2));
    // An empty name asks for no file at all.
    looked.clear();
    EXPECT_EQ(a.box("", 8, gfx::WHITE).kind, gfx::StyleBox::Kind::Flat);
    EXPECT_TRUE(looked.empty());

    gfx::DrawList list;
    plain.draw(list, {{0, 0}, {50, 20}});
    // ASSERT, since the next line reads element 0. std::get then throws if that command is
    // anything but a FrameRect.
    ASSERT_EQ(list.commands().size(), 1u);
    const auto& fr = std::get<gfx::cmd::FrameRect>(list.commands()[0]);
    EXPECT_EQ(fr.border.a, 0);
}

TEST_F(ArtTest, NineSliceInsetsFollowTheMargin) {
    write_png("ui/frame_brass.png", 48, 48);
    art::Art a = make();
    struct Case {
        int margin;
        glm::vec4 insets;
    };
    // The content inset is half the margin in whole numbers, but at least 4 at the sides and 3 at
    // top and bottom. Margin 7 halves to 3, giving 4 and 3; margin 4 halves to 2 and is raised to
    // the same values. Margin 24 is the largest that fits, as two corners fill the 48 pixels
    // exactly.
    for (const Case c : {Case{16, {8, 8, 8, 8}}, Case{8, {4, 4, 4, 4}}, Case{4, {4, 3, 4, 3}},
                         Case{7, {4, 3, 4, 3}}, Case{24, {12, 12, 12, 12}}}) {
        const auto s = a.box("frame_brass", c.margin, gfx::WHITE);
        EXPECT_EQ(s.kind, gfx::StyleBox::Kind::Texture) << c.margin;
        // Only the content inset is halved; the slices are cut at the full margin.
        EXPECT_EQ(s.slice_margins, glm::vec4(static_cast<float>(c.margin))) << c.margin;
        EXPECT_EQ(s.content, c.insets) << c.margin;
    }
}

TEST_F(ArtTest, TruncatedOrTooSmallPicturesFallBack) {
    // A picture cut short in the middle of its data is a miss, and its frame is the flat one.
    write_png("ui/frame_parchment.png", 24, 24);
    write_png("relics/boxcars.png", 32, 32);
    for (const char* rel : {"ui/frame_parchment.png", "relics/boxcars.png"})
        fs::resize_file(root / "assets" / rel, fs::file_size(root / "assets" / rel) / 2);
    // A frame whose image is smaller than its corners cannot be cut into nine slices.
    write_png("ui/frame_brass.png", 24, 24);
    art::Art a = make();
    EXPECT_EQ(a.tex("relics/boxcars.png"), nullptr);
    EXPECT_EQ(a.box("frame_parchment", 8, art::PAL::parchment).kind, gfx::StyleBox::Kind::Flat);
    // The picture itself is good and still loads by name; only its use as a frame with too wide a
    // margin is turned down.
    EXPECT_NE(a.tex("ui/frame_brass.png"), nullptr);
    // Two corners of 16 need 32 pixels and the image has 24, so the frame is flat and takes the
    // flat insets of 6 and 4 instead of half the margin, 8. With margin 12 the corners need
    // exactly 24, which is still allowed.
    const auto brass = a.box("frame_brass", 16, gfx::hex(0x10291e), art::PAL::brass, 2);
    EXPECT_EQ(brass.kind, gfx::StyleBox::Kind::Flat);
    EXPECT_EQ(brass.content, glm::vec4(6, 4, 6, 4));
    EXPECT_EQ(a.box("frame_brass", 12, gfx::WHITE).kind, gfx::StyleBox::Kind::Texture);
}

TEST_F(ArtTest, SoundPrefersWavAndIsLookedForEveryTime) {
    art::Art a = make();
    // Unlike a texture, a missing sound is not remembered: this miss must not hide the files
    // written below.
    EXPECT_FALSE(a.sound("click").has_value());
    write_text("audio/click.ogg", "x");
    auto found = a.sound("click");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->extension(), ".ogg");
    write_text("audio/click.wav", "x");
    EXPECT_EQ(a.sound("click")->extension(), ".wav");
    // One lookup per call: the first finds nothing, the second goes on to the .ogg, the third
    // finds the .wav. The .wav is asked for each time because it comes first.
    EXPECT_EQ(looked["assets/audio/click.wav"], 3);
}

TEST_F(ArtTest, FontsFallBackToTheBodyFontThenThePlatformFont) {
    auto system = gfx::Font::system_default();
    if (!system) GTEST_SKIP() << "no font installed";
    {
        // This Art meets a folder without fonts and is then dropped. The body font is added later
        // and needs a new Art.
        art::Art a = make();
        EXPECT_EQ(a.font(), system);
        EXPECT_EQ(a.display_font(), system);
        EXPECT_EQ(a.small_font(), system);
    }
    const fs::path dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!fs::exists(dejavu)) GTEST_SKIP() << "DejaVu Sans is not installed";
    fs::create_directories(root / "assets/fonts");
    fs::copy_file(dejavu, root / "assets/fonts/body.ttf");
    // The first Art's lookups would otherwise be added to the counts checked below.
    looked.clear();
    art::Art a = make();
    auto body = a.font();
    ASSERT_NE(body, nullptr);
    EXPECT_NE(body, system);
    EXPECT_TRUE(body->pixel());  // fonts read from files draw pixel-sharp
    EXPECT_EQ(a.display_font(), body);
    EXPECT_EQ(a.small_font(), body);
    EXPECT_EQ(looked["assets/fonts/display.ttf"], 1);
    // The missing display font is remembered too: asking again returns the body font without
    // another lookup.
    a.display_font();
    EXPECT_EQ(looked["assets/fonts/display.ttf"], 1);
}

TEST_F(ArtTest, ALetterTheDisplayFontLacksComesFromTheBodyFont) {
    // Roboto Condensed has no two-way arrow; Lato has one of its own width.
    const fs::path display = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf";
    const fs::path body = "/usr/share/fonts/truetype/lato/Lato-Medium.ttf";
    if (!fs::exists(display) || !fs::exists(body)) GTEST_SKIP() << "the game's fonts are not installed";
    fs::create_directories(root / "assets/fonts");
    fs::copy_file(display, root / "assets/fonts/display.ttf");
    fs::copy_file(body, root / "assets/fonts/body.ttf");
    art::Art a = make();
    auto lato = gfx::Font::load(body.string());
    ASSERT_NE(lato, nullptr);
    // Asks the file on its own, to show that the arrow found below can only come from the
    // fallback.
    EXPECT_FALSE(gfx::Font::load(display.string())->has_glyph(U'\u2194'));
    EXPECT_TRUE(a.display_font()->has_glyph(U'\u2194'));
    // `lato` is loaded here without the pixel option, so its advance may be fractional; the game's
    // fonts are pixel-sharp and advance by whole pixels, hence the rounding.
    EXPECT_FLOAT_EQ(a.display_font()->advance(U'\u2194', 100), std::round(lato->advance(U'\u2194', 100)));
}

TEST_F(ArtTest, OverTheResourceFoldersNamesCannotClimbOut) {
    write_png("ui/logo.png", 4, 4);
    fs::create_directories(root / "outside");
    // A real, readable picture, so a null for it below means the name was refused and not that the
    // file was bad.
    ASSERT_TRUE(gfx::Image(4, 4).write_png((root / "outside/secret.png").string()));
    art::Art a(platform::Resources({root}));
    // Shows that the folder is set up properly; without this, the nulls below could come from a
    // wrong root.
    EXPECT_NE(a.tex("ui/logo.png"), nullptr);
    // A name made from a saved id must not reach files outside assets/.
    EXPECT_EQ(a.tex("../outside/secret.png"), nullptr);
    EXPECT_EQ(a.tex("/etc/passwd"), nullptr);
}

TEST(Palette, NamesAndDieColours) {
    EXPECT_EQ(art::pal("brass"), gfx::hex(0xb8893a));
    EXPECT_EQ(art::pal("uncommon"), gfx::hex(0x6fcf97));
    EXPECT_EQ(art::pal("ink"), art::PAL::ink);
    // Each entry must be found under its own name, so two entries with one name and different
    // colours would fail here.
    for (const auto& e : art::PALETTE) EXPECT_EQ(art::pal(e.name), e.color) << e.name;
    EXPECT_EQ(art::die_colors("mult").body, gfx::hex(0xc2352b));
    EXPECT_EQ(art::die_colors("glass").pips, gfx::hex(0x20515f));
    EXPECT_EQ(art::die_colors("split").body, art::die_colors("").body);  // unknown kinds are plain
}

}  // namespace
