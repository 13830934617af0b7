#pragma once
// The player's files in the browser's localStorage, one key per file ("tumbra/meta.json"), which
// survives reloads and is written whole and at once: a write either lands or leaves the old
// value. The value holds the file's bytes one character each, so any text comes back exactly.
#include "platform/storage/storage.hpp"

namespace tumbra {

class LocalStorage final : public Storage {
  public:
    // False when the browser refuses the page its storage (switched off, full, or a private
    // window that allows no writes): a test write must read back.
    static bool usable();

    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name, std::size_t max_size) const override;
    // False when the browser refuses it (storage full); the old value stays.
    bool write(std::string_view name, std::string_view text) override;
    bool remove(std::string_view name) override;
    // Writes the new name, then removes the old one: a failure between the two leaves both.
    // Where the browser has no room for the second copy (a damaged file of megabytes kept aside
    // in a quota of a few), the file is dropped instead, so that it does not block every later
    // save, and take_dropped() tells it once.
    bool rename(std::string_view from, std::string_view to) override;
    static bool take_dropped();

    // The storage key of a file.
    static std::string key(std::string_view name) { return "tumbra/" + std::string(name); }
};

}  // namespace tumbra
