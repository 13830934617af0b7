/*
 * Turns relative paths into textures, fonts and sound files through the find_ callback. Images and
 * fonts go through lookup, which loads on first request and keeps the outcome in cache_; tex and
 * tex_font then pick out the kind they want. The font getters chain fallbacks, from display or
 * small to body to the system font. A single lazily created instance serves callers of art() until
 * install_art replaces it.
 */
#include "art/art.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "gfx/image.hpp"

namespace art {

namespace {

const std::string kBodyFont = "fonts/body.ttf";

// A file that opens but is empty gives an empty vector, not nullopt; decoding then decides.
std::optional<std::vector<std::uint8_t>> read_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes;
}

}  // namespace

Art::Art(FindFile find) : find_(std::move(find)) {}

Art::Art(platform::Resources resources)
    : find_([r = std::move(resources)](std::string_view rel) { return r.find(rel); }) {}

// The key is the path alone, so want_font counts only on the first request: a path first asked for
// as a texture stays a miss as a font. The returned reference survives later insertions, since
// unordered_map keeps its elements in place.
const Art::Entry& Art::lookup(const std::string& path, bool want_font) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    Entry entry;
    if (auto file = find_("assets/" + path)) {
        if (auto bytes = read_bytes(*file)) {
            // A file of the wrong kind is a miss, like an absent one.
            if (want_font) {
                // Loading another font calls back into lookup for the body font. The path test
                // below stops the body font from recursing without end, as it is not cached until
                // its own load finishes.
                if (auto f = gfx::Font::from_memory(std::move(*bytes), {.pixel = true})) {
                    // A letter the display or small font lacks (an arrow, a maths sign) comes from
                    // the body font, as it would where the machine has no fonts, in a browser.
                    if (path != kBodyFont)
                        if (auto body = tex_font(kBodyFont)) f->add_fallback(body);
                    if (auto fallback = gfx::Font::system_default(); fallback && fallback != f)
                        f->add_fallback(fallback);
                    entry = std::move(f);
                }
            } else if (auto img = gfx::Image::decode(*bytes)) {
                entry = gfx::Texture::from_image(std::move(*img), gfx::Filter::Nearest);
            }
        }
    }
    // An entry still holding monostate records the miss.
    return cache_.emplace(path, std::move(entry)).first->second;
}

std::shared_ptr<gfx::Texture> Art::tex(const std::string& path) {
    const Entry& e = lookup(path, false);
    if (auto* t = std::get_if<std::shared_ptr<gfx::Texture>>(&e)) return *t;
    return nullptr;
}

std::shared_ptr<const gfx::Font> Art::tex_font(const std::string& path) {
    const Entry& e = lookup(path, true);
    if (auto* f = std::get_if<std::shared_ptr<gfx::Font>>(&e)) return *f;
    return nullptr;
}

gfx::StyleBox Art::box(std::string_view name, int margin, gfx::Color fill, gfx::Color border,
                       float border_width) {
    if (!name.empty()) {
        // An image smaller than its two corner slices cannot be cut into nine: the flat frame.
        auto t = tex("ui/" + std::string(name) + ".png");
        if (t && t->width() >= 2 * margin && t->height() >= 2 * margin) {
            auto s = gfx::StyleBox::nine_slice(std::move(t), static_cast<float>(margin));
            // Integer halving: a margin of 7 gives 3, so the sides are raised to 4 while top and
            // bottom stay at 3. A margin of 16 gives 8 all round.
            const float half = static_cast<float>(margin / 2);
            const float side = std::max(half, 4.0f), cap = std::max(half, 3.0f);
            s.set_content(side, cap, side, cap);
            return s;
        }
    }
    auto s = gfx::StyleBox::flat(fill, border, border.a > 0 ? border_width : 0.0f);
    s.set_content(6, 4, 6, 4);
    return s;
}

// The fallback is a callable so that the next font in the chain is loaded only when this one is
// missing.
std::shared_ptr<const gfx::Font> Art::font_or(
    const std::string& path, const std::function<std::shared_ptr<const gfx::Font>()>& fallback) {
    if (auto f = tex_font(path)) return f;
    return fallback();
}

std::shared_ptr<const gfx::Font> Art::font() {
    return font_or(kBodyFont, [] { return std::shared_ptr<const gfx::Font>(gfx::Font::system_default()); });
}

std::shared_ptr<const gfx::Font> Art::display_font() {
    return font_or("fonts/display.ttf", [this] { return font(); });
}

std::shared_ptr<const gfx::Font> Art::small_font() {
    return font_or("fonts/small.ttf", [this] { return font(); });
}

std::optional<std::filesystem::path> Art::sound(std::string_view name) const {
    for (const char* ext : {"wav", "ogg"})
        if (auto p = find_("assets/audio/" + std::string(name) + "." + ext)) return p;
    return std::nullopt;
}

namespace {
std::unique_ptr<Art>& global_art() {
    static std::unique_ptr<Art> a;
    return a;
}
}  // namespace

Art& art() {
    auto& a = global_art();
    if (!a) a = std::make_unique<Art>(platform::Resources::standard());
    return *a;
}

// Replacing the instance destroys the old one, so references obtained from art() earlier must not
// be used afterwards. Installing null makes the next art() build the standard one.
void install_art(std::unique_ptr<Art> a) {
    global_art() = std::move(a);
}

}  // namespace art
