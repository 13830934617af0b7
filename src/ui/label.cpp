/*
 * Lays out and draws text as one or more lines. lines() makes them through shown_lines() and keeps
 * them with the width used; content_min_size() and draw() both read that result. Setters that
 * affect the layout go through text_changed(), which marks the lines stale and reports a new
 * minimum size. With the ellipsis on, draw() cuts each over-wide line to the rectangle it is
 * given, leaving the kept lines unchanged.
 */
#include "ui/label.hpp"

#include <algorithm>
#include <cmath>

#include "gfx/utf8.hpp"
#include "ui/theme.hpp"

namespace ui {

namespace {
constexpr const char* ELLIPSIS = "\xE2\x80\xA6";

// The result has at least one entry: empty text gives one empty line, and "a\n" gives "a" and "".
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t nl = text.find('\n', pos);
        out.push_back(text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos));
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
    return out;
}
}  // namespace

std::string ellipsize(const gfx::Font& font, const std::string& text, float size, float max_width,
                      bool always) {
    if (!always && font.measure(text, size) <= max_width) return text;
    // Cut whole code points from the end until the rest and the mark fit.
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < text.size();) {
        cuts.push_back(i);
        gfx::next_codepoint(text, i);
    }
    cuts.push_back(text.size());
    // The longest cut is tried first, so with `always` set the whole text plus the mark may be the
    // answer. Cut 0 leaves the mark alone, and it is returned even when wider than max_width.
    for (std::size_t n = cuts.size(); n-- > 0;) {
        std::string candidate = text.substr(0, cuts[n]);
        while (!candidate.empty() && candidate.back() == ' ') candidate.pop_back();
        candidate += ELLIPSIS;
        if (font.measure(candidate, size) <= max_width || n == 0) return candidate;
    }
    return ELLIPSIS;
}

Label::Label(std::string text, float size, Color c) : TextControl(std::move(text), size), color(c) {
    mouse_filter = MouseFilter::Ignore;
}

void Label::text_changed() {
    // Marked stale before the notice, so measuring that follows from it lays the lines out anew.
    lines_width_ = -1;
    minimum_size_changed();
}

const gfx::Font* Label::font() const {
    // The theme keeps its font alive, and the platform default lives for the whole program.
    return font_ ? font_.get() : default_font().get();
}

// Alignment is applied in draw() and text_fit() only, so the kept lines and the minimum size stay
// valid.
void Label::set_align(Align h, Align v) {
    h_align_ = h;
    v_align_ = v;
}

void Label::set_autowrap(bool on) {
    autowrap_ = on;
    text_changed();
}

void Label::set_clip_text(bool on) {
    clip_ = on;
    text_changed();
}

void Label::set_ellipsis(bool on) {
    ellipsis_ = on;
    text_changed();
}

void Label::set_line_spacing(float px) {
    line_spacing_ = px;
    text_changed();
}

void Label::set_max_lines(int n) {
    max_lines_ = n;
    text_changed();
}

float Label::line_step() const {
    const gfx::Font* f = font();
    return (f ? f->line_height(font_size()) : font_size()) + line_spacing_;
}

std::vector<std::string> Label::shown_lines(float width) const {
    const gfx::Font* f = font();
    std::vector<std::string> out;
    if (!f) return split_lines(text_);
    // Before the label has a width there is nothing to wrap to, so only newlines split the text.
    if (autowrap_ && width > 0)
        out = f->wrap(text_, font_size(), width);
    else
        out = split_lines(text_);
    if (max_lines_ > 0 && static_cast<int>(out.size()) > max_lines_) {
        out.resize(static_cast<std::size_t>(max_lines_));
        // With an ellipsis, the last line shown says that more text was cut.
        if (ellipsis_ && width > 0) out.back() = ellipsize(*f, out.back(), font_size(), width, true);
    }
    return out;
}

const std::vector<std::string>& Label::lines() {
    const float w = size().x;
    // Wrapped lines hold for one exact width. Unwrapped ones are split at newlines whatever the
    // width, so they are remade only when marked stale.
    if (autowrap_ ? lines_width_ != w : lines_width_ < 0) {
        lines_ = shown_lines(w);
        lines_width_ = w;
    }
    return lines_;
}

void Label::size_changed() {
    // A wrapping label's height depends on its width: a new width may need another height.
    if (!autowrap_ || lines_width_ == size().x) return;
    // Counted before lines() is called, as that call replaces lines_. An equal count means an
    // equal height, and no notice is sent.
    const std::size_t before = lines_.size();
    if (lines().size() != before) minimum_size_changed();
}

glm::vec2 Label::content_min_size() {
    const gfx::Font* f = font();
    const float fs = font_size();
    const auto& ls = lines();
    const std::size_t n = std::max<std::size_t>(1, ls.size());
    // The steps lie between baselines: three lines take one ascent, one descent and two steps. An
    // empty list still counts as one line.
    const float h = f ? f->ascent(fs) + f->descent(fs) + static_cast<float>(n - 1) * line_step() : fs;
    // Wrapping wins over clipping, and clipping over the ellipsis. In these modes the text's own
    // width is not demanded from the parent.
    if (autowrap_) return {1, h};
    if (clip_) return {0, h};
    if (ellipsis_) return {f ? f->measure(ELLIPSIS, fs) : 0, h};
    float w = 0;
    if (f)
        for (const auto& l : ls) w = std::max(w, f->measure(l, fs));
    return {w, h};
}

TextFit Label::text_fit() {
    TextFit fit{.box = {{0, 0}, size()}, .cut_on_purpose = ellipsis_};
    const gfx::Font* f = font();
    if (!f) return fit;
    const float fs = font_size();
    // Lines left out by a line limit with no ellipsis are cut too.
    const bool limited = max_lines_ > 0 && !ellipsis_;
    // With such a limit the full text is laid out again, since lines() has already dropped the
    // lines that must count as needed.
    const std::vector<std::string> all =
        limited ? (autowrap_ && size().x > 0 ? f->wrap(text_, fs, size().x) : split_lines(text_)) : lines();
    for (const auto& l : all) fit.need.x = std::max(fit.need.x, f->measure(l, fs));
    const std::size_t n = std::max<std::size_t>(1, all.size());
    fit.need.y = f->ascent(fs) + f->descent(fs) + static_cast<float>(n - 1) * line_step();
    const glm::vec2 spare = fit.box.size - fit.need;
    auto place = [](Align a, float room) {
        // Room is negative when the text is larger than the box. Centring floors to whole pixels:
        // 7 gives 3, and -7 gives -4.
        return a == Align::Begin ? 0 : a == Align::Center ? std::floor(room / 2) : room;
    };
    fit.offset = {place(h_align_, spare.x), place(v_align_, spare.y)};
    return fit;
}

void Label::draw(gfx::DrawList& list, const Rect& r) {
    if (text_.empty()) return;
    auto font_ref = font_ ? font_ : default_font();
    if (!font_ref) return;
    const float fs = font_size();
    const auto& ls = lines();
    // The same height sum as in content_min_size() and text_fit(); the three must agree for the
    // text to sit where it was measured.
    const float block = font_ref->ascent(fs) + font_ref->descent(fs) +
                        static_cast<float>(std::max<std::size_t>(1, ls.size()) - 1) * line_step();
    float top = r.pos.y;
    if (v_align_ == Align::Center) top += std::floor((r.size.y - block) / 2);
    if (v_align_ == Align::End) top += r.size.y - block;
    gfx::TextStyle style{.color = color,
                         .outline_color = outline_color,
                         .outline = outline,
                         .shadow_color = shadow_color,
                         .shadow_offset = shadow_offset};
    if (clip_) list.push_clip(r);
    float baseline = top + font_ref->ascent(fs);
    for (const auto& raw : ls) {
        const std::string line = ellipsis_ ? ellipsize(*font_ref, raw, fs, r.size.x) : raw;
        float x = r.pos.x;
        if (h_align_ != Align::Begin) {
            // Measured after the cut, so a shortened line is aligned by what is drawn.
            const float w = font_ref->measure(line, fs);
            x += h_align_ == Align::Center ? std::floor((r.size.x - w) / 2) : r.size.x - w;
        }
        // Only the drawn position is rounded; the running baseline keeps its fraction, so rounding
        // errors don't add up over many lines.
        list.text(font_ref, line, fs, {x, std::round(baseline)}, style);
        baseline += line_step();
    }
    if (clip_) list.pop_clip();
}

}  // namespace ui
