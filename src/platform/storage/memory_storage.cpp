/*
 * Keeps whole texts in a map by name. A changing call counts itself first, so refused ones count
 * too, then tests its failure switch, and runs the callback through told() once the map is
 * altered.
 */
#include "platform/storage/memory_storage.hpp"

namespace tumbra {

bool MemoryStorage::exists(std::string_view name) const {
    return files.find(name) != files.end();
}

std::optional<std::string> MemoryStorage::read(std::string_view name, std::size_t max_size) const {
    auto it = files.find(name);
    // A text of exactly max_size bytes is still returned.
    if (fail_reads || it == files.end() || it->second.size() > max_size) return std::nullopt;
    return it->second;
}

bool MemoryStorage::write(std::string_view name, std::string_view text) {
    ++writes;
    if (fail_writes || !valid_file_name(name)) return false;
    files.insert_or_assign(std::string(name), std::string(text));
    return told();
}

bool MemoryStorage::write_keeping(std::string_view name, std::string_view text, std::string_view previous) {
    ++writes;
    if (fail_writes || !valid_file_name(name) || !valid_file_name(previous)) return false;
    // Both entries are set before told() runs, so the callback never sees the old text kept
    // without the new one in place.
    if (auto it = files.find(name); it != files.end())
        files.insert_or_assign(std::string(previous), it->second);
    files.insert_or_assign(std::string(name), std::string(text));
    return told();
}

bool MemoryStorage::remove(std::string_view name) {
    ++removes;
    if (fail_removes) return false;
    // A missing name counts as removed, but the callback is not run.
    if (auto it = files.find(name); it != files.end()) {
        files.erase(it);
        return told();
    }
    return true;
}

bool MemoryStorage::rename(std::string_view from, std::string_view to) {
    ++renames;
    auto it = files.find(from);
    if (fail_renames || it == files.end() || !valid_file_name(to)) return false;
    // Taken out before the erase destroys it, and put back last, so renaming a file to its own
    // name keeps the text.
    std::string text = std::move(it->second);
    files.erase(it);
    files.insert_or_assign(std::string(to), std::move(text));
    return told();
}

bool MemoryStorage::told() {
    if (changed) changed();
    return true;
}

}  // namespace tumbra
