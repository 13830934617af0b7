/*
 * Holds the pixel storage of a CPU image and its conversion to and from packed 32-bit values,
 * float colours and encoded files. Colour writes go through pack_rgba8, and the packed form keeps
 * red in the lowest byte, so shifting by 8 per channel yields R, G, B, A in memory on any byte
 * order. Loading reads the whole file and hands it to decode, which always produces four channels.
 */
#include "gfx/image.hpp"

#include <stb_image.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace gfx {

std::uint32_t pack_rgba8(const Color& c) {
    // Called for every vertex of a frame: a plain add-and-truncate rounds fast.
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

Image::Image(int width, int height, Color fill_colour)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
    fill(fill_colour);
}

void Image::set_pixel(int x, int y, Color c) {
    set_pixel_rgba8(x, y, pack_rgba8(c));
}

void Image::set_pixel_rgba8(int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                static_cast<std::size_t>(x)) *
                               4];
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(rgba >> (8 * i));
}

std::uint32_t Image::pixel_rgba8(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                      static_cast<std::size_t>(x)) *
                                     4];
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

Color Image::pixel(int x, int y) const {
    std::uint32_t v = pixel_rgba8(x, y);
    auto ch = [v](int i) { return static_cast<float>((v >> (8 * i)) & 0xff) / 255.0f; };
    return {ch(0), ch(1), ch(2), ch(3)};
}

void Image::fill(Color c) {
    std::uint32_t v = pack_rgba8(c);
    for (std::size_t i = 0; i < pixels_.size(); i += 4)
        for (std::size_t k = 0; k < 4; ++k) pixels_[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

void Image::flip_vertically() {
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    // Swaps rows from both ends towards the middle; with an odd height the centre row stays put.
    for (int y = 0; y < height_ / 2; ++y) {
        auto a = pixels_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row);
        auto b =
            pixels_.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height_ - 1 - y) * row);
        std::swap_ranges(a, a + static_cast<std::ptrdiff_t>(row), b);
    }
}

std::optional<Image> Image::decode(std::span<const std::uint8_t> bytes) {
    // stb_image takes the length as an int, so larger input is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
    int w = 0, h = 0, channels = 0;
    // The final 4 forces RGBA output whatever the file holds, which makes the buffer exactly as
    // large as the image copied into below.
    stbi_uc* raw = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!raw) return std::nullopt;
    Image img(w, h);
    std::copy(raw, raw + img.size_bytes(), img.pixels_.begin());
    stbi_image_free(raw);
    return img;
}

std::optional<Image> Image::load_png(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decode(bytes);
}

bool Image::write_png(const std::string& path) const {
    if (empty()) return false;
    // The temporary file sits beside the target so that the rename stays on one file system, and
    // the process id keeps two processes from sharing it.
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    if (!stbi_write_png(tmp.c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
        std::remove(tmp.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    // A failed rename leaves nothing behind and is reported only as false.
    if (ec) std::remove(tmp.c_str());
    return !ec;
}

}  // namespace gfx
