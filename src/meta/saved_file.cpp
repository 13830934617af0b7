#include "meta/saved_file.hpp"

#include "meta/json_text.hpp"

namespace tumbra {

SavedFile::SavedFile(Storage& storage, std::string name) : storage_(storage), name_(std::move(name)) {}

std::optional<nlohmann::json> SavedFile::read() {
    if (!storage_.exists(name_)) {
        state_ = State::usable;
        return std::nullopt;
    }
    auto text = storage_.read(name_);
    auto object = text ? parse_object(*text) : std::nullopt;
    state_ = object ? State::usable : State::unreadable;
    return object;
}

bool SavedFile::keep_aside() {
    if (state_ != State::unreadable) return true;
    if (storage_.exists(name_) && !storage_.rename(name_, aside_name())) return false;
    state_ = State::usable;
    return true;
}

bool SavedFile::write(std::string_view text) {
    if (!keep_aside() || !storage_.write(name_, text)) return false;
    state_ = State::usable;
    return true;
}

bool SavedFile::remove() {
    if (!keep_aside()) return false;
    return storage_.remove(name_);
}

}  // namespace tumbra
