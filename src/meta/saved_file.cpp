#include "meta/saved_file.hpp"

#include "rules/json_text.hpp"

namespace tumbra {

SavedFile::SavedFile(Storage& storage, std::string name) : storage_(storage), name_(std::move(name)) {}

std::string SavedFile::aside_name(int copy) const {
    return name_ + ".unreadable." + std::to_string(copy);
}

std::optional<std::string> SavedFile::read_text() {
    if (!storage_.exists(name_)) {
        state_ = State::usable;
        return std::nullopt;
    }
    auto text = storage_.read(name_, MAX_SIZE);
    state_ = text ? State::usable : storage_.refused(name_) ? State::refused : State::unreadable;
    return text;
}

std::optional<nlohmann::json> SavedFile::read() {
    auto text = read_text();
    auto object = text ? parse_object(*text) : std::nullopt;
    if (text && !object) state_ = State::unreadable;
    return object;
}

bool SavedFile::keep_aside() {
    if (state_ == State::refused) return false;
    if (state_ != State::unreadable) return true;
    if (storage_.exists(name_)) {
        // Older copies move up one; renaming onto the last drops the oldest. A copy that cannot
        // move would be overwritten, so nothing more is moved.
        for (int copy = ASIDE_COPIES - 1; copy >= 1; --copy)
            if (storage_.exists(aside_name(copy)) && !storage_.rename(aside_name(copy), aside_name(copy + 1)))
                return false;
        if (!storage_.rename(name_, aside_name(1))) return false;
        kept_as_ = aside_name(1);
    }
    state_ = State::usable;
    return true;
}

bool SavedFile::write(std::string_view text, std::string_view previous) {
    if (!keep_aside()) return false;
    // Only a file known good is kept as the previous one; an unreadable one was just moved aside.
    const bool keep = !previous.empty() && state_ == State::usable;
    if (!(keep ? storage_.write_keeping(name_, text, previous) : storage_.write(name_, text))) return false;
    state_ = State::usable;
    return true;
}

bool SavedFile::remove() {
    if (!keep_aside()) return false;
    return storage_.remove(name_);
}

}  // namespace tumbra
