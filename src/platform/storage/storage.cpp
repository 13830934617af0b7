/*
 * Checks file names and gives storages a fallback that keeps the previous version by copying it.
 */
#include "platform/storage/storage.hpp"

namespace tumbra {

bool valid_file_name(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 makes the NUL one of the characters searched for, not the end of the list.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool Storage::write_keeping(std::string_view name, std::string_view text, std::string_view previous) {
    if (exists(name)) {
        auto old = read(name, std::string::npos);
        if (!old || !write(previous, *old)) return false;
    }
    return write(name, text);
}

bool Storage::refused(std::string_view) const {
    return false;
}

}  // namespace tumbra
