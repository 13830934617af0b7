// Feeds any bytes to the profile reader, as meta.json and as run.json, and checks that nothing is
// half-loaded or lost: a readable profile survives its own write and read, and a file that could not
// be read whole is kept aside by the first save.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "meta/meta.hpp"
#include "meta/profile.hpp"
#include "platform/storage/memory_storage.hpp"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    tumbra::ProfileRead read = tumbra::read_profile_text(text);
    const std::string written = tumbra::write_profile(read.profile);
    tumbra::ProfileRead again = tumbra::read_profile_text(written);
    require(again.readable && again.has_comps && !again.dropped);
    require(again.profile == read.profile);
    require(read.profile.maxLevel >= 1 && read.profile.maxLevel <= 6);

    tumbra::MemoryStorage storage;
    storage.files["meta.json"] = std::string(text);
    storage.files["run.json"] = std::string(text);
    tumbra::Meta meta(storage);
    if (read.has_comps) require(meta.profile() == read.profile);
    meta.has_run();
    meta.locked_keys();
    meta.save();
    meta.clear_run();
    require(tumbra::read_profile_text(storage.files.at("meta.json")).readable);
    if (!read.readable || read.dropped) require(storage.files.at("meta.json.unreadable.1") == text);
    require(!storage.exists("run.json"));
    return 0;
}
