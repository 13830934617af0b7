#pragma once
// Art: the lookup of the application's images, frame styles, fonts and sounds under "assets/".
// Every lookup may find nothing and each caller has a drawn fallback; Art never fails and never
// reports. Textures and fonts are cached by path, misses too, so an absent file is looked for
// once; sounds are looked for again on every call.
//   art::Art& a = art::art();                               // the one service of the game
//   if (auto t = a.tex("ui/logo.png")) ...                  // none when the file is absent
//   panel->set_style(a.box("frame_brass", 16, gfx::hex(0x10291e), art::PAL::brass, 2));
//   label->set_font(a.display_font());
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "gfx/font.hpp"
#include "gfx/style_box.hpp"
#include "gfx/texture.hpp"
#include "platform/resources.hpp"

namespace art {

// Finds one of the application's files by relative path ("assets/ui/logo.png").
using FindFile = std::function<std::optional<std::filesystem::path>(std::string_view)>;

class Art {
  public:
    explicit Art(FindFile find);
    explicit Art(platform::Resources resources);

    // "assets/" + path, as a texture; none when absent or not an image.
    std::shared_ptr<gfx::Texture> tex(const std::string& path);
    // A frame style: the nine-slice image "ui/<name>.png" when it exists (corners of `margin`
    // pixels; content inset half the margin, at least 4 at the sides and 3 at top and bottom),
    // else a flat frame of the fill and, if it has any opacity, the border (inset 6 and 4).
    gfx::StyleBox box(std::string_view name, int margin, gfx::Color fill,
                      gfx::Color border = gfx::TRANSPARENT, float border_width = 1);
    // "fonts/body.ttf", else the platform's default font.
    std::shared_ptr<const gfx::Font> font();
    // "fonts/display.ttf", else the body font.
    std::shared_ptr<const gfx::Font> display_font();
    // "fonts/small.ttf", else the body font.
    std::shared_ptr<const gfx::Font> small_font();
    // "assets/" + path, as a pixel font (no smoothing); none when absent or not a font.
    std::shared_ptr<const gfx::Font> tex_font(const std::string& path);
    // The first of "assets/audio/<name>.wav" and ".ogg" that exists; not cached.
    std::optional<std::filesystem::path> sound(std::string_view name) const;

  private:
    using Entry = std::variant<std::monostate, std::shared_ptr<gfx::Texture>, std::shared_ptr<gfx::Font>>;
    const Entry& lookup(const std::string& path, bool want_font);
    std::shared_ptr<const gfx::Font> font_or(
        const std::string& path, const std::function<std::shared_ptr<const gfx::Font>()>& fallback);

    FindFile find_;
    std::unordered_map<std::string, Entry> cache_;
};

// The game's one Art, over the platform's resource folders unless one was installed.
Art& art();
void install_art(std::unique_ptr<Art> a);

}  // namespace art
