#include "meta/salvage_json.hpp"

#include <vector>

#include "rules/json_text.hpp"

namespace tumbra {

using nlohmann::json;

namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A walk over the text. Containers up to MAX_JSON_DEPTH are built by recursion; deeper ones are
// only stepped over, without recursion, so a hostile nesting cannot exhaust the stack.
class Salvage {
  public:
    explicit Salvage(std::string_view text) : text_(text) {}

    std::optional<json> object_text() {
        space();
        std::optional<json> top;
        if (peek() != '{' || !value(0, top) || !top) return std::nullopt;
        space();
        if (at_ != text_.size()) return std::nullopt;
        // A cut before the first whole entry leaves nothing of the file.
        if (cut && top->empty()) return std::nullopt;
        return top;
    }

    bool dropped = false;
    bool cut = false;

  private:
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    // A container whose text stops short keeps the entries it read whole: a file cut by a full
    // disk or a crash loses only what came after the cut. False when the text goes on (a broken
    // structure).
    bool cut_short(json result, std::optional<json>& out) {
        space();
        if (at_ < text_.size()) return false;
        dropped = cut = true;
        out = std::move(result);
        return true;
    }
    void space() {
        while (at_ < text_.size() && is_space(text_[at_])) ++at_;
    }
    bool take(char c) {
        space();
        if (peek() != c) return false;
        ++at_;
        return true;
    }

    // Reads one value at the given depth (the number of containers around it). False when the
    // structure is broken; otherwise `out` holds the value, or nothing when it was dropped.
    bool value(int depth, std::optional<json>& out) {
        space();
        const char c = peek();
        if ((c == '{' || c == '[') && depth >= MAX_JSON_DEPTH) {
            out.reset();
            dropped = true;
            return step_over_container();
        }
        if (c == '{') return object(depth + 1, out);
        if (c == '[') return array(depth + 1, out);
        const std::size_t start = at_;
        if (c == '"' ? !step_over_string() : !step_over_scalar()) return false;
        // A number or word that runs to the end of the text may have been cut.
        if (c != '"' && at_ == text_.size()) return false;
        json v = json::parse(text_.substr(start, at_ - start), nullptr, false);
        if (v.is_discarded()) {
            out.reset();
            dropped = true;
        } else {
            out = std::move(v);
        }
        return true;
    }

    bool object(int depth, std::optional<json>& out) {
        ++at_;  // '{'
        json result = json::object();
        if (!take('}')) {
            do {
                space();
                const std::size_t start = at_;
                if (peek() != '"' || !step_over_string()) return cut_short(std::move(result), out);
                json key = json::parse(text_.substr(start, at_ - start), nullptr, false);
                std::optional<json> v;
                if (!take(':') || !value(depth, v)) return cut_short(std::move(result), out);
                if (v && key.is_string()) {
                    result[key.get<std::string>()] = std::move(*v);
                } else {
                    dropped = true;
                }
            } while (take(','));
            if (!take('}')) return cut_short(std::move(result), out);
        }
        out = std::move(result);
        return true;
    }

    bool array(int depth, std::optional<json>& out) {
        ++at_;  // '['
        json result = json::array();
        if (!take(']')) {
            do {
                std::optional<json> v;
                if (!value(depth, v)) return cut_short(std::move(result), out);
                if (v) result.push_back(std::move(*v));
            } while (take(','));
            if (!take(']')) return cut_short(std::move(result), out);
        }
        out = std::move(result);
        return true;
    }

    // From an opening quote to just past its closing quote; the text inside is checked later.
    bool step_over_string() {
        for (++at_; at_ < text_.size(); ++at_) {
            if (text_[at_] == '\\') {
                ++at_;
            } else if (text_[at_] == '"') {
                ++at_;
                return true;
            }
        }
        return false;
    }

    // A number, true, false or null: everything up to the next delimiter; checked later.
    bool step_over_scalar() {
        const std::size_t start = at_;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (is_space(c) || c == ',' || c == ':' || c == '}' || c == ']' || c == '{' || c == '[' ||
                c == '"')
                break;
            ++at_;
        }
        return at_ > start;
    }

    // Steps over a whole container whose brackets must still pair up.
    bool step_over_container() {
        std::vector<char> open;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '"') {
                if (!step_over_string()) return false;
                continue;
            }
            if (c == '{' || c == '[') {
                open.push_back(c == '{' ? '}' : ']');
            } else if (c == '}' || c == ']') {
                if (open.empty() || open.back() != c) return false;
                open.pop_back();
                if (open.empty()) {
                    ++at_;
                    return true;
                }
            }
            ++at_;
        }
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<json> salvage_object(std::string_view text, bool& dropped) {
    Salvage salvage(text);
    auto object = salvage.object_text();
    if (object) dropped = dropped || salvage.dropped;
    return object;
}

}  // namespace tumbra
