#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tumbra {

// Whole-file storage of the player's files (meta.json, run.json), addressed by plain file names.
// Every operation reports success; none throws.
class Storage {
  public:
    virtual ~Storage() = default;

    virtual bool exists(std::string_view name) const = 0;
    // The whole text of the file, or nothing when it is missing, cannot be read or holds more than
    // max_size bytes. A larger file is refused without being read whole.
    virtual std::optional<std::string> read(std::string_view name, std::size_t max_size) const = 0;
    // Replaces the file whole. On failure the previous file, if any, is left as it was.
    virtual bool write(std::string_view name, std::string_view text) = 0;
    // True when the file is gone afterwards (a missing file counts as removed).
    virtual bool remove(std::string_view name) = 0;
    // Moves a file to another name, replacing whatever held that name.
    virtual bool rename(std::string_view from, std::string_view to) = 0;
    // Replaces the file whole as write does, first keeping the version it replaces (if any) as
    // `previous`, which is never left torn. False when the new text was not written.
    virtual bool write_keeping(std::string_view name, std::string_view text, std::string_view previous);
    // Whether the file is there but may not be opened (its permissions belong to someone else).
    virtual bool refused(std::string_view name) const;
};

// A file name the storages accept: not empty, not "." or "..", no path separator, no NUL.
bool valid_file_name(std::string_view name);

}  // namespace tumbra
