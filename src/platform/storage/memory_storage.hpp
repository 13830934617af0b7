#pragma once

#include <functional>
#include <map>

#include "platform/storage/storage.hpp"

namespace tumbra {

// Files held in memory, for tests and for a platform without a data directory.
// Each operation can be made to fail, to check how its callers cope.
class MemoryStorage final : public Storage {
  public:
    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name, std::size_t max_size) const override;
    bool write(std::string_view name, std::string_view text) override;
    bool remove(std::string_view name) override;
    bool rename(std::string_view from, std::string_view to) override;
    // One write, that also keeps the replaced text.
    bool write_keeping(std::string_view name, std::string_view text, std::string_view previous) override;

    // The files by name, to set up and inspect directly.
    std::map<std::string, std::string, std::less<>> files;
    // Counts of the operations that changed (or tried to change) files.
    int writes = 0;
    int removes = 0;
    int renames = 0;
    // Called after every operation that changed the files: where a test takes its pictures of
    // the disk, each one what a kill at that moment would leave.
    std::function<void()> changed;
    // Failure switches; a failed operation changes nothing.
    bool fail_reads = false;
    bool fail_writes = false;
    bool fail_removes = false;
    bool fail_renames = false;

  private:
    // Tells `changed`; true.
    bool told();
};

}  // namespace tumbra
