/*
 * Paints die faces texel by texel on the CPU and keeps the finished textures in a map keyed by
 * what they show. A request is first brought to a normal form, so that requests with the same look
 * share one entry, and only a miss paints. Painting goes in layers: the body, then the pips or
 * star with the upgrade symbol, then the peeled corner of a split face. The corner step needs a
 * copy of the bare body, so that copy must be taken before the pips go on.
 */
#include "dice/face_texture.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "art/art.hpp"
#include "art/palette.hpp"
#include "dice/die_view.hpp"
#include "rules/data/faces.hpp"
#include "ui/shapes.hpp"

namespace dice {

const std::array<std::string_view, 7> DIGITS = {
    "000000000000000", "010110010010111", "111001111100111", "111001011001111",
    "101101111001001", "111100111001111", "111100111101111",
};

namespace {

using gfx::Color;
using gfx::Image;

using Key = std::tuple<int, std::string, std::string, int, int, bool>;
// The key holds its own copies of the two strings, so an entry does not depend on the views a
// caller passed in.
std::map<Key, std::shared_ptr<gfx::Texture>>& cache() {
    static std::map<Key, std::shared_ptr<gfx::Texture>> faces;
    return faces;
}

// Blends a picture over the image at a texel offset, its colours times the tint; see-through
// texels and those falling outside are skipped.
void _stamp(Image& img, const Image& src, glm::ivec2 at, Color tint) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const Color s = src.pixel(x, y) * tint;
            const int dx = at.x + x, dy = at.y + y;
            if (s.a <= 0.01f || dx < 0 || dy < 0 || dx >= img.width() || dy >= img.height()) continue;
            const Color d = img.pixel(dx, dy);
            // "Over" blending with straight alpha; dividing by the resulting alpha undoes the
            // weighting. White at alpha 0.5 over opaque black gives alpha 1 and grey 0.5.
            const float a = s.a + d.a * (1 - s.a);
            const glm::vec3 rgb =
                a > 0 ? (glm::vec3(s) * s.a + glm::vec3(d) * d.a * (1 - s.a)) / a : glm::vec3(0);
            img.set_pixel(dx, dy, Color(rgb, a));
        }
}

// Does no clipping of its own. The callers' rectangles all lie inside the 40 × 40 face; the
// furthest pip ends at texel 31.
void fill_rect(Image& img, int x0, int y0, int w, int h, Color c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) img.set_pixel(x, y, c);
}

void body(Image& img, std::string_view upgrade, const art::DieColors& colors) {
    if (auto pic = art::art().tex("dice/die_" + std::string(body_image_name(upgrade)) + ".png")) {
        // Texels are copied, not blended, so the picture's own transparency reaches the face and
        // later the split mask. The square form takes only the top 40 rows.
        const Image& src = pic->image();
        for (int y = 0; y < std::min(img.height(), src.height()); ++y)
            for (int x = 0; x < std::min(FACE_SIZE, src.width()); ++x) img.set_pixel(x, y, src.pixel(x, y));
        return;
    }
    // The drawn body fills the whole image but outlines only the 40 × 40 square, so the tall form
    // has four rows of plain body colour below the line at row 39.
    img.fill(colors.body);
    const Color edge = ui::darkened(colors.body, 0.3f);
    fill_rect(img, 0, 0, FACE_SIZE, 1, edge);
    fill_rect(img, 0, FACE_SIZE - 1, FACE_SIZE, 1, edge);
    fill_rect(img, 0, 0, 1, FACE_SIZE, edge);
    fill_rect(img, FACE_SIZE - 1, 0, 1, FACE_SIZE, edge);
}

// A five-pointed star in the pip colour, for a Wild Face without its picture.
void drawn_star(Image& img, Color c) {
    glm::vec2 pts[10];
    // Even points lie on the outer radius 13, odd ones on the inner 5.5, 36 degrees apart. Point 0
    // is at −90 degrees, straight up at (20, 8), since y grows downwards.
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 13.0f : 5.5f;
        const float a = static_cast<float>(M_PI) * (-0.5f + static_cast<float>(i) / 5.0f);
        pts[i] = {20.0f + r * std::cos(a), 21.0f + r * std::sin(a)};
    }
    for (int y = 0; y < FACE_SIZE; ++y)
        for (int x = 0; x < FACE_SIZE; ++x) {
            const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            bool inside = false;
            // Even-odd test at the texel's centre: each edge crossed to its right flips the flag.
            // The first condition also drops horizontal edges, which would otherwise divide by
            // zero.
            for (int i = 0, j = 9; i < 10; j = i++)
                if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                    p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                    inside = !inside;
            if (inside) img.set_pixel(x, y, c);
        }
}

void pips(Image& img, int number, std::string_view upgrade, const art::DieColors& colors) {
    art::Art& a = art::art();
    // A wild face shows the star in place of pips whatever its number, and returns before the
    // symbol step.
    if (upgrade == "wild") {
        if (auto star = a.tex("dice/wild_star.png"))
            _stamp(img, star->image(), {8, 8}, gfx::WHITE);
        else
            drawn_star(img, colors.pips);
        return;
    }
    if (auto pic = a.tex("dice/pips_" + std::to_string(number) + ".png")) {
        _stamp(img, pic->image(), {0, 0}, colors.pips);
    } else {
        // Cell 5 is column 2, row 1, so its 6 × 6 pip starts at (26, 17).
        for (int cell : PIP_CELLS(number))
            fill_rect(img, 8 + 9 * (cell % 3), 8 + 9 * (cell / 3), 6, 6, colors.pips);
    }
    if (!SYMBOL(upgrade).empty())
        if (auto symbol = a.tex("dice/symbol_" + std::string(upgrade) + ".png"))
            _stamp(img, symbol->image(), {26, 30}, gfx::WHITE);
}

// Rec. 709 weights, so green counts most; alpha plays no part.
float luminance(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

void digit(Image& img, int number, int x0, int y0) {
    // The clamp keeps the index inside the seven-entry table.
    const std::string_view bits = DIGITS[static_cast<std::size_t>(std::clamp(number, 0, 6))];
    for (int i = 0; i < 15; ++i)
        if (bits[static_cast<std::size_t>(i)] == '1') img.set_pixel(x0 + i % 3, y0 + i / 3, art::PAL::ink);
}

// The top right corner of a split face peels back in the split colour, with its two numbers.
void _split_peel(Image& img, const Image& mask, Color color, int first, int second) {
    const int w = img.width();
    const Color peeled = ui::lightened(color, 0.1f);
    // 25 texels each way are enough: the last diagonal changed, k = PEEL + 2 = 23, reaches 24
    // texels along each edge.
    for (int y = 0; y < 25; ++y)
        for (int x = w - 25; x < w; ++x) {
            const Color m = mask.pixel(x, y);
            if (m.a < 0.5f || luminance(m) < 0.2f) continue;  // the die's outline stays
            // Diagonal steps from the top right corner, which is 0. With PEEL 21, k up to 19 is
            // peeled, 20 is the fold, 21 a highlight, and 22 and 23 the shadow.
            const int k = (w - 1 - x) + y;
            const Color c = img.pixel(x, y);
            if (k < PEEL - 1)
                img.set_pixel(x, y, peeled);
            else if (k == PEEL - 1)
                img.set_pixel(x, y, art::PAL::ink);  // the fold
            else if (k == PEEL)
                img.set_pixel(x, y, ui::lightened(c, 0.5f));
            else if (k == PEEL + 1)
                img.set_pixel(x, y, ui::darkened(c, 0.12f));
            else if (k == PEEL + 2)
                img.set_pixel(x, y, ui::darkened(c, 0.3f));
        }
    // On a 40-wide face the first digit spans x 27 to 29, the slash rises from (31, 6) to (34, 3)
    // and the second digit spans x 35 to 37, all within the peeled area.
    digit(img, first, w - 13, 1);
    for (int i = 0; i < 4; ++i) img.set_pixel(w - 9 + i, 6 - i, art::PAL::ink);
    digit(img, second, w - 5, 5);
}

std::shared_ptr<gfx::Texture> make(int number, std::string_view upgrade, std::string_view split, int second,
                                   int base, bool tall) {
    Image img(FACE_SIZE, tall ? FACE_TALL_SIZE : FACE_SIZE);
    const art::DieColors& colors = art::die_colors(upgrade);
    body(img, upgrade, colors);
    const bool split_face = !split.empty();
    // Copied before the pips are painted; otherwise dark pips under the corner would pass for the
    // die's outline and show through the peel.
    const Image mask = split_face ? img : Image();
    pips(img, number, upgrade, colors);
    // When the pips already show the base number, the other number is second; otherwise the pips'
    // number is. Number 3 with second 6, and number 6 with base 3, both write 3 then 6.
    if (split_face) _split_peel(img, mask, split_color(split), base, base == number ? second : number);
    return gfx::Texture::from_image(std::move(img), gfx::Filter::Nearest);
}

}  // namespace

gfx::Color split_color(std::string_view kind) {
    // The colour text must start with hexadecimal digits, because std::stoul throws on text it
    // cannot convert.
    const auto* s = tumbra::Data::split(kind);
    return s ? gfx::hex(static_cast<std::uint32_t>(std::stoul(std::string(s->color), nullptr, 16)))
             : gfx::WHITE;
}

std::shared_ptr<gfx::Texture> _face_texture(int number, std::string_view upgrade, std::string_view split,
                                            int second, int base, bool tall) {
    // Normalising comes before the key is built: number 9 becomes 6 and finds the entry of 6
    // instead of painting a twin.
    number = std::clamp(number, 1, 6);
    second = std::clamp(second, 0, 6);
    base = base < 0 ? number : std::clamp(base, 0, 6);
    // Unknown upgrades and split kinds paint as none, and share its image.
    if (art::die_colors(upgrade).kind != upgrade) upgrade = "";
    if (!tumbra::Data::split(split)) split = "";
    if (split.empty()) second = 0, base = number;  // without a split corner nothing else shows
    auto& faces = cache();
    Key key{number, std::string(upgrade), std::string(split), second, base, tall};
    // The key keeps tall and square forms apart, and make runs only when no entry matches.
    auto it = faces.find(key);
    if (it == faces.end())
        it = faces.emplace(std::move(key), make(number, upgrade, split, second, base, tall)).first;
    return it->second;
}

void clear_face_cache() {
    // Textures already handed out live on through their shared pointers; the next request for the
    // same face paints a new one.
    cache().clear();
}

}  // namespace dice
