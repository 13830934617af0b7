// The face images drawn without any die pictures, texel by texel against small hand-made
// expectations, and the table's choice of images for each face.
#include "dice/face_texture.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "art/art.hpp"
#include "art/palette.hpp"
#include "dice/dice_table.hpp"
#include "dice/face_picture.hpp"
#include "dice/painted_die.hpp"
#include "ui/shapes.hpp"
#include "ui/ui_test.hpp"

namespace {

using gfx::Color;

// The colour as an 8-bit image keeps it.
Color q(Color c) {
    gfx::Image one(1, 1);
    one.set_pixel(0, 0, c);
    return one.pixel(0, 0);
}

class Faces : public ::testing::Test {
  protected:
    void SetUp() override {
        art::install_art(std::make_unique<art::Art>([](std::string_view) { return std::nullopt; }));
        dice::clear_face_cache();
    }
    void TearDown() override {
        dice::clear_face_cache();
        art::install_art(nullptr);
    }
    // The image as rows of characters: one per texel, from the legend of colours.
    static std::vector<std::string> picture(const gfx::Image& img, int x0, int y0, int w, int h,
                                            const std::vector<std::pair<char, Color>>& legend) {
        std::vector<std::string> rows;
        for (int y = y0; y < y0 + h; ++y) {
            std::string row;
            for (int x = x0; x < x0 + w; ++x) {
                char c = '?';
                for (const auto& [ch, col] : legend)
                    if (gfx::pack_rgba8(img.pixel(x, y)) == gfx::pack_rgba8(col)) c = ch;
                row += c;
            }
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(Faces, APlainThreeHasABorderAndThreeSquarePips) {
    const auto tex = dice::_face_texture(3);
    const gfx::Image& img = tex->image();
    ASSERT_EQ(img.width(), 40);
    ASSERT_EQ(img.height(), 40);
    EXPECT_EQ(tex->filter(), gfx::Filter::Nearest);
    const Color body = art::PAL::bone, edge = q(ui::darkened(art::PAL::bone, 0.3f)), ink = art::PAL::ink;
    const std::vector<std::pair<char, Color>> legend{{'.', body}, {'#', edge}, {'o', ink}};
    // The top left corner: border, then the first pip from (8, 8), 6 texels square.
    EXPECT_EQ(picture(img, 0, 0, 16, 16, legend), (std::vector<std::string>{
                                                      "################",
                                                      "#...............",
                                                      "#...............",
                                                      "#...............",
                                                      "#...............",
                                                      "#...............",
                                                      "#...............",
                                                      "#...............",
                                                      "#.......oooooo..",
                                                      "#.......oooooo..",
                                                      "#.......oooooo..",
                                                      "#.......oooooo..",
                                                      "#.......oooooo..",
                                                      "#.......oooooo..",
                                                      "#...............",
                                                      "#...............",
                                                  }));
    // The other two pips: the middle cell and the bottom right one; nothing in the other cells.
    EXPECT_EQ(img.pixel(17, 17), ink);
    EXPECT_EQ(img.pixel(22, 22), ink);
    EXPECT_EQ(img.pixel(26, 26), ink);
    EXPECT_EQ(img.pixel(31, 31), ink);
    EXPECT_EQ(img.pixel(26, 8), body);
    EXPECT_EQ(img.pixel(8, 26), body);
    EXPECT_EQ(img.pixel(39, 39), edge);
}

TEST_F(Faces, AWildFaceHasAStarAndNoPips) {
    const gfx::Image& img = dice::_face_texture(4, "wild")->image();
    const auto& wild = art::die_colors("wild");
    EXPECT_EQ(img.pixel(20, 21), wild.pips);  // the star's heart
    EXPECT_EQ(img.pixel(20, 10), wild.pips);  // its top point
    EXPECT_EQ(img.pixel(3, 3), wild.body);
    EXPECT_EQ(img.pixel(10, 10), wild.body);  // no pip where the four's first one would be
    EXPECT_EQ(img.pixel(29, 29), wild.body);
}

TEST_F(Faces, ASplitFacePeelsItsCornerWithBothNumbers) {
    // A three that also counts as six (Tumbra Face).
    const gfx::Image& img = dice::_face_texture(3, "", "load", 6)->image();
    const Color peel = ui::lightened(gfx::hex(0xf0c35a), 0.1f), ink = art::PAL::ink;
    const Color body = art::PAL::bone, edge = q(ui::darkened(body, 0.3f));
    const std::vector<std::pair<char, Color>> legend{{'p', peel},
                                                     {'o', ink},
                                                     {'.', body},
                                                     {'#', edge},
                                                     {'l', ui::lightened(edge, 0.5f)},
                                                     {'L', ui::lightened(body, 0.5f)},
                                                     {'d', ui::darkened(body, 0.12f)},
                                                     {'D', ui::darkened(body, 0.3f)},
                                                     {'e', ui::darkened(edge, 0.12f)},
                                                     {'E', ui::darkened(edge, 0.3f)}};
    // Columns 16..39 of rows 0..10: the fold in ink along k = 20, the lit and shaded rows after
    // it, the 3, the slash and the 6 in ink on the peeled corner.
    EXPECT_EQ(picture(img, 16, 0, 24, 11, legend), (std::vector<std::string>{
                                                       "Eelopppppppppppppppppppp",
                                                       ".DdLoppppppooopppppppppp",
                                                       "..DdLopppppppopppppppppp",
                                                       "...DdLopppppooppppoppppp",
                                                       "....DdLopppppopppopppppp",
                                                       ".....DdLoppoooppoppooopp",
                                                       "......DdLopppppopppopppp",
                                                       ".......DdLoppppppppooopp",
                                                       "........DdLopppppppopopp",
                                                       ".........DdLoppppppooopp",
                                                       "..........DdLopppppppppp",
                                                   }));
}

// With die pictures present they are used: the body copied, pips and symbols stamped over it.
TEST_F(Faces, PicturesReplaceTheDrawnParts) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("tumbra_dice_art_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "assets/dice");
    const Color pink = gfx::hex(0xff88aa), white = gfx::WHITE;
    gfx::Image body(40, 44, pink);
    body.set_pixel(0, 43, art::PAL::ink);
    ASSERT_TRUE(body.write_png((dir / "assets/dice/die_red.png").string()));
    gfx::Image pips(40, 40);
    pips.set_pixel(20, 20, white);  // one texel of pip, white: stamped in the pip colour
    ASSERT_TRUE(pips.write_png((dir / "assets/dice/pips_1.png").string()));
    gfx::Image symbol(4, 4, {0.2f, 0.4f, 0.6f, 1});
    ASSERT_TRUE(symbol.write_png((dir / "assets/dice/symbol_mult.png").string()));
    gfx::Image star(3, 3, {0.9f, 0.8f, 0.1f, 1});
    ASSERT_TRUE(star.write_png((dir / "assets/dice/wild_star.png").string()));
    art::install_art(
        std::make_unique<art::Art>([dir](std::string_view rel) -> std::optional<std::filesystem::path> {
            const auto p = dir / rel;
            if (std::filesystem::exists(p)) return p;
            return std::nullopt;
        }));

    const gfx::Image& red = dice::_face_texture(1, "mult", "", 0, -1, true)->image();
    EXPECT_EQ(gfx::pack_rgba8(red.pixel(5, 5)), gfx::pack_rgba8(pink));
    EXPECT_EQ(red.pixel(0, 43), art::PAL::ink);  // the picture's lower edge in the tall form
    EXPECT_EQ(red.pixel(20, 20), art::die_colors("mult").pips);
    EXPECT_EQ(gfx::pack_rgba8(red.pixel(26, 30)), gfx::pack_rgba8(q({0.2f, 0.4f, 0.6f, 1})));
    EXPECT_EQ(gfx::pack_rgba8(red.pixel(30, 34)), gfx::pack_rgba8(pink));
    EXPECT_EQ(red.pixel(8, 8), red.pixel(5, 5));  // no drawn pip squares
    // The square face is cut from the top of the picture.
    EXPECT_EQ(dice::_face_texture(1, "mult")->image().height(), 40);
    // A Wild Face stamps the star picture in its own colours on the drawn body.
    const gfx::Image& wild = dice::_face_texture(1, "wild")->image();
    EXPECT_EQ(gfx::pack_rgba8(wild.pixel(9, 9)), gfx::pack_rgba8(q({0.9f, 0.8f, 0.1f, 1})));
    EXPECT_EQ(wild.pixel(20, 20), art::die_colors("wild").body);
    std::filesystem::remove_all(dir);
}

TEST_F(Faces, ImagesAreMadeOncePerFaceAndShared) {
    EXPECT_EQ(dice::_face_texture(5, "gold"), dice::_face_texture(5, "gold"));
    EXPECT_NE(dice::_face_texture(5, "gold"), dice::_face_texture(5, "gold", "", 0, -1, true));
    // Unknown upgrades and split kinds paint as none.
    EXPECT_EQ(dice::_face_texture(5, "sparkly", "zigzag", 2), dice::_face_texture(5));
    EXPECT_EQ(dice::_face_texture(5, "", "", 0, -1, true)->image().height(), 44);
    // A flat picture is the tall image at the asked width and 1.1 times as high.
    const auto pic = dice::face_picture(36, 6, "mult");
    EXPECT_EQ(pic->texture(), dice::_face_texture(6, "mult", "", 0, -1, true));
    EXPECT_FLOAT_EQ(pic->min_size().y, 40);
    EXPECT_EQ(pic->mouse_filter, ui::MouseFilter::Ignore);
    // A split face counted as its other number shows that number's pips, its own number first.
    EXPECT_EQ(dice::face_picture(36, 6, "", "load", 3)->texture(),
              dice::_face_texture(6, "", "load", 3, 3, true));
    EXPECT_EQ(dice::face_picture(36, 3, "", "load")->texture(),
              dice::_face_texture(3, "", "load", 6, -1, true));
}

TEST_F(Faces, PlainTablesHideSplitCornersAndStars) {
    ui::UiTest t({390, 844});
    auto* table = t.ui().root()->add<dice::DiceTable>();
    table->set_place({0, 300}, {390, 200});
    tumbra::Die d;
    d.split[0] = "load";
    d.mods[1] = "wild";
    d.mods[2] = "glass";
    d.split[2] = "bridge";
    auto faces_drawn = [&] {
        const auto& scene = table->build_scene();
        std::vector<const gfx::Draw3D*> out;
        for (std::size_t f = 0; f < 6; ++f) out.push_back(&scene.draws[f]);
        return out;
    };
    table->sync({d});
    t.advance(0.1f);
    auto faces = faces_drawn();
    ASSERT_TRUE(faces[0]->material);
    EXPECT_EQ(faces[0]->material->shader(), "split_face");
    EXPECT_EQ(faces[0]->texture, dice::_face_texture(1, "", "load", 6));
    EXPECT_EQ(faces[1]->texture, dice::_face_texture(2, "wild"));
    ASSERT_TRUE(faces[2]->material);  // a Glass Face keeps its glass under the split
    const auto* b = faces[2]->material->get("tex_b");
    ASSERT_TRUE(b);
    EXPECT_EQ(std::get<std::shared_ptr<gfx::Texture>>(*b), dice::_face_texture(4, "glass", "bridge", 3, 3));

    table->plain = true;
    table->sync({d});
    faces = faces_drawn();
    EXPECT_FALSE(faces[0]->material);
    EXPECT_EQ(faces[0]->texture, dice::_face_texture(1));
    EXPECT_EQ(faces[1]->texture, dice::_face_texture(2));
    EXPECT_EQ(faces[2]->texture, dice::_face_texture(3, "glass"));
}

}  // namespace
