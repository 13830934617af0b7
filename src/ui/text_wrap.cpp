#include "ui/text_wrap.hpp"

#include "gfx/utf8.hpp"

namespace ui {
namespace {

class LineBuilder {
  public:
    LineBuilder(const gfx::Font& font, float size, float max_width, std::vector<std::string>& out)
        : font_(font), size_(size), max_(max_width), out_(out), space_(font.advance(U' ', size)) {}

    void word(std::string_view w) {
        std::size_t i = 0;
        const char32_t first = gfx::next_codepoint(w, i);
        const float word_w = font_.measure(w, size_);
        if (line_.empty()) {
            if (word_w <= max_) {
                line_.assign(w);
                set_width(word_w, w);
                return;
            }
        } else {
            const float joined = width_ + font_.kerning(last_, U' ', size_) + space_ +
                                 font_.kerning(U' ', first, size_) + word_w;
            if (joined <= max_) {
                line_ += ' ';
                line_ += w;
                set_width(joined, w);
                return;
            }
            flush();
        }
        // A word wider than the whole line is cut between letters.
        for (std::size_t k = 0; k < w.size();) {
            const std::size_t start = k;
            const char32_t cp = gfx::next_codepoint(w, k);
            const float grown = line_.empty()
                                    ? font_.advance(cp, size_)
                                    : width_ + font_.kerning(last_, cp, size_) + font_.advance(cp, size_);
            if (!line_.empty() && grown > max_) {
                flush();
                line_.assign(w.substr(start, k - start));
                width_ = font_.advance(cp, size_);
            } else {
                line_ += w.substr(start, k - start);
                width_ = grown;
            }
            last_ = cp;
        }
    }
    void flush() {
        out_.push_back(std::move(line_));
        line_.clear();
        width_ = 0;
        last_ = 0;
    }

  private:
    void set_width(float w, std::string_view word) {
        width_ = w;
        for (std::size_t k = 0; k < word.size();) last_ = gfx::next_codepoint(word, k);
    }

    const gfx::Font& font_;
    float size_, max_;
    std::vector<std::string>& out_;
    float space_;
    std::string line_;
    float width_ = 0;
    char32_t last_ = 0;
};

}  // namespace

std::vector<std::string> wrap_lines(const gfx::Font& font, std::string_view utf8, float size,
                                    float max_width) {
    std::vector<std::string> lines;
    LineBuilder b(font, size, max_width, lines);
    std::size_t pos = 0;
    while (pos <= utf8.size()) {
        const std::size_t end = std::min(utf8.find('\n', pos), utf8.size());
        const std::string_view paragraph = utf8.substr(pos, end - pos);
        for (std::size_t w = 0; w < paragraph.size();) {
            const std::size_t space = std::min(paragraph.find(' ', w), paragraph.size());
            if (space > w) b.word(paragraph.substr(w, space - w));
            w = space + 1;
        }
        b.flush();
        pos = end + 1;
    }
    return lines;
}

}  // namespace ui
