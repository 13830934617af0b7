#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/storage/storage.hpp"

namespace tumbra {

// One of the player's files. A file that is present but cannot be read is never destroyed: the
// first write or removal that would replace it first moves it aside to "<name>.unreadable.1",
// shifting older copies up to ASIDE_COPIES and dropping the oldest beyond; when a copy cannot shift,
// nothing is moved or written. A file that is there but may not be opened is never written over.
class SavedFile {
  public:
    // Real files are a few KB; anything above this is damage, refused without being read whole.
    static constexpr std::size_t MAX_SIZE = std::size_t{4} << 20;
    static constexpr int ASIDE_COPIES = 3;

    SavedFile(Storage& storage, std::string name);

    const std::string& name() const { return name_; }
    // The name of a kept-aside copy: 1 is the newest, ASIDE_COPIES the oldest kept.
    std::string aside_name(int copy) const;

    // The file's text; nothing when the file is missing, or when it cannot be read or is larger
    // than MAX_SIZE (noted as unreadable).
    std::optional<std::string> read_text();
    // The file's JSON object; nothing when the file is missing or unreadable (noted as such).
    std::optional<nlohmann::json> read();
    // Notes that the file, though readable, holds something this game cannot use, so the first
    // write keeps it aside.
    void mark_unreadable() { state_ = State::unreadable; }
    // Whether the file's state is known, from a read or a write since it was opened.
    bool known() const { return state_ != State::unknown; }
    // Whether the file is unreadable and not yet kept aside.
    bool unreadable() const { return state_ == State::unreadable; }
    // Whether the file is there but may not be opened: it is left alone, every write refused.
    bool refused() const { return state_ == State::refused; }
    // Moves an unreadable file aside now; false when it is still in the way.
    bool keep_aside();
    // The name the last unreadable file was kept as, once.
    std::optional<std::string> take_kept() { return std::exchange(kept_as_, std::nullopt); }

    // Replaces the file whole; false when nothing was written. With `previous`, a readable file
    // that it replaces is kept under that name.
    bool write(std::string_view text, std::string_view previous = {});
    // Removes the file; false when it is still there.
    bool remove();

  private:
    enum class State { unknown, usable, unreadable, refused };

    Storage& storage_;
    std::string name_;
    State state_ = State::unknown;
    std::optional<std::string> kept_as_;
};

}  // namespace tumbra
