#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/storage.hpp"

namespace tumbra {

// One of the player's files. A file that is present but cannot be read is never destroyed: the
// first write or removal that would replace it first moves it aside to "<name>.unreadable".
class SavedFile {
  public:
    SavedFile(Storage& storage, std::string name);

    const std::string& name() const { return name_; }
    std::string aside_name() const { return name_ + ".unreadable"; }

    // The file's JSON object; nothing when the file is missing or unreadable (noted as such).
    std::optional<nlohmann::json> read();
    // Notes that the file, though a JSON object, holds nothing this game can use.
    void mark_unreadable() { state_ = State::unreadable; }
    // Whether the file's state is known, from a read or a write since it was opened.
    bool known() const { return state_ != State::unknown; }

    // Replaces the file whole; false when nothing was written.
    bool write(std::string_view text);
    // Removes the file; false when it is still there.
    bool remove();

  private:
    enum class State { unknown, usable, unreadable };
    // Moves an unreadable file aside; false when it is still in the way.
    bool keep_aside();

    Storage& storage_;
    std::string name_;
    State state_ = State::unknown;
};

}  // namespace tumbra
