// A run file or profile of many gigabytes is refused without being read: nothing of its size is
// ever allocated, and it is kept aside whole. Its own test program, as it counts every allocation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <new>

#include "meta/meta.hpp"
#include "platform/storage/file_storage.hpp"
#include "rules/run.hpp"
#include "temp_dir.hpp"

namespace {
// The largest single allocation while counting is on.
bool counting = false;
std::size_t largest = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (counting && size > largest) largest = size;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC warns of free on memory from operator new, not seeing that this operator new uses malloc.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    ::operator delete(p);
}

namespace tumbra {
namespace {

namespace fs = std::filesystem;

TEST(LargeFiles, AreKeptAsideWithoutBeingRead) {
    test::TempDir tmp;
    constexpr std::uintmax_t TEN_GB = std::uintmax_t{10} << 30;
    for (const char* name : {"meta.json", "run.json"}) {
        std::ofstream(tmp.path() / name) << R"({"wins": 3, "S": {}})";
        fs::resize_file(tmp.path() / name, TEN_GB);  // sparse: no disk space is used
    }
    FileStorage storage(tmp.path());

    counting = true;
    Meta meta(storage);
    const bool resumable = meta.has_run();
    counting = false;
    EXPECT_FALSE(resumable);
    EXPECT_EQ(meta.profile().wins, 0);
    EXPECT_GT(largest, 0u) << "allocations are counted";
    EXPECT_LT(largest, std::size_t{1} << 20) << "the reader allocated " << largest << " bytes";

    tumbra::Run run;
    run.start("standard", 1, 7);
    EXPECT_TRUE(meta.save_run(run));
    EXPECT_TRUE(meta.save());
    EXPECT_EQ(fs::file_size(tmp.path() / "run.json.unreadable.1"), TEN_GB);
    EXPECT_EQ(fs::file_size(tmp.path() / "meta.json.unreadable.1"), TEN_GB);
    EXPECT_EQ(meta.load_run()->save_text(), run.save_text());
}

}  // namespace
}  // namespace tumbra
