#include "screens/kit/fit_text.hpp"

#include <algorithm>
#include <cmath>

#include "screens/kit/kit_style.hpp"

namespace screens {

float smallest_fit() {
    return drawn_as(T_S);
}

float drawn_as(float size) {
    return size / ui::theme().text_scale;
}

float text_width(std::string_view text, float size) {
    const auto font = font_for(size);
    return font ? font->measure(text, ui::shown_size(size)) : 0;
}

float fit_size(std::string_view text, float size, float room, float smallest) {
    const float need = text_width(text, size);
    if (need <= room || need <= 0) return size;
    // Glyphs do not scale exactly with the size: step down until the text really fits.
    float fit = std::max(smallest, std::floor(size * room / need));
    while (fit > smallest && text_width(text, fit) > room) fit = std::max(smallest, fit - 1);
    return fit;
}

}  // namespace screens
