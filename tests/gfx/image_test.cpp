/*
 * Checks the CPU-side picture: bounds handling, the packed pixel layout, row order and the PNG
 * round trip. Bad input is expected to end quietly, with ignored writes, zero reads, an empty
 * image or a false result, so callers test the result instead of catching errors.
 */
#include "gfx/image.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace {

TEST(Image, PixelWritesAndReadsStayInside) {
    gfx::Image img(3, 2);
    img.set_pixel(2, 1, gfx::hex(0xe9b949));
    img.set_pixel(3, 0, gfx::WHITE);   // outside: ignored
    img.set_pixel(-1, 0, gfx::WHITE);  // outside: ignored
    // Red sits in the lowest byte and alpha in the highest, so 0xe9b949 reads back with its colour
    // bytes reversed under an alpha of 0xff.
    EXPECT_EQ(img.pixel_rgba8(2, 1), 0xff49b9e9u);
    EXPECT_EQ(img.pixel_rgba8(0, 0), 0u);
    EXPECT_EQ(img.pixel_rgba8(5, 5), 0u);
    EXPECT_FLOAT_EQ(img.pixel(2, 1).r, 0xe9 / 255.0f);
}

// The negative width must not reach the size calculation as it is: -4 * 3 turned into an unsigned
// number would be enormous.
TEST(Image, NegativeSizeIsEmpty) {
    gfx::Image img(-4, 3);
    EXPECT_TRUE(img.empty());
    EXPECT_EQ(img.size_bytes(), 0u);
}

TEST(Image, FlipVerticallySwapsRows) {
    gfx::Image img(1, 3);
    img.set_pixel(0, 0, gfx::WHITE);
    img.flip_vertically();
    EXPECT_EQ(img.pixel_rgba8(0, 2), 0xffffffffu);
    EXPECT_EQ(img.pixel_rgba8(0, 0), 0u);
}

TEST(Image, PngRoundTripKeepsEveryPixel) {
    // The process id keeps test runs going on at the same time out of each other's directory,
    // which the file count below depends on.
    const auto dir = std::filesystem::temp_directory_path() / ("tumbra_image_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    gfx::Image img(5, 4);
    // The values are distinct and at most 4 * 40 + 3 * 7 = 181, so they stay in the red byte.
    // Alpha is 0x80, so a round trip that multiplied colour by alpha would be noticed.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            img.set_pixel_rgba8(x, y, 0x80000000u | static_cast<std::uint32_t>(x * 40 + y * 7));
    const std::string path = (dir / "out.png").string();
    ASSERT_TRUE(img.write_png(path));
    auto back = gfx::Image::load_png(path);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width(), 5);
    ASSERT_EQ(back->height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(back->pixel_rgba8(x, y), img.pixel_rgba8(x, y));
    // No temporary file is left beside the picture.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()),
              1);
    std::filesystem::remove_all(dir);
}

TEST(Image, MissingOrBrokenFilesGiveNothing) {
    EXPECT_FALSE(gfx::Image::load_png("/nonexistent/none.png"));
    // Starts like a PNG signature and then breaks off, so looking at the first bytes alone isn't
    // enough to accept it.
    const std::vector<std::uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(gfx::Image::decode(junk));
    EXPECT_FALSE(gfx::Image::decode({}));
    EXPECT_FALSE(gfx::Image(2, 2).write_png("/nonexistent/dir/out.png"));
    EXPECT_FALSE(gfx::Image().write_png("/tmp/empty.png"));
}

}  // namespace
