#include "platform/storage/background_writer.hpp"

#include <gtest/gtest.h>

#include <future>

#include "platform/storage/memory_storage.hpp"

namespace tumbra {
namespace {

// Files in memory, seen through the writer; each write is logged, and the first one can be held
// up (a slow disk) until the test lets it go, so the saves behind it queue.
class SlowDisk final : public Storage {
  public:
    SlowDisk(MemoryStorage& files, std::shared_future<void> gate, std::vector<std::string>& log)
        : files_(files), gate_(std::move(gate)), log_(log) {}
    bool exists(std::string_view name) const override { return files_.exists(name); }
    std::optional<std::string> read(std::string_view name, std::size_t max) const override {
        return files_.read(name, max);
    }
    bool write(std::string_view name, std::string_view text) override {
        gate_.wait();
        log_.push_back(std::string(name) + "=" + std::string(text));
        return files_.write(name, text);
    }
    bool remove(std::string_view name) override { return files_.remove(name); }
    bool rename(std::string_view from, std::string_view to) override { return files_.rename(from, to); }
    bool refused(std::string_view name) const override { return name == "locked.json"; }

  private:
    MemoryStorage& files_;
    std::shared_future<void> gate_;
    std::vector<std::string>& log_;
};

class BackgroundWriterTest : public ::testing::TestWithParam<BackgroundWriter::Mode> {
  protected:
    std::unique_ptr<BackgroundWriter> writer(std::shared_future<void> gate = ready()) {
        return std::make_unique<BackgroundWriter>(std::make_unique<SlowDisk>(files, std::move(gate), log),
                                                  GetParam());
    }
    static std::shared_future<void> ready() {
        std::promise<void> p;
        p.set_value();
        return p.get_future().share();
    }
    MemoryStorage files;
    std::vector<std::string> log;
};

TEST_P(BackgroundWriterTest, ATextEqualToTheFilesIsNotWrittenAgain) {
    files.files["meta.json"] = "{\"a\":1}";
    auto w = writer();
    ASSERT_EQ(w->read("meta.json", 100), "{\"a\":1}");
    EXPECT_TRUE(w->write("meta.json", "{\"a\":1}"));  // as read: nothing to do
    for (const char* text : {"1", "1", "2", "1"}) {   // the last one changed back: written
        EXPECT_TRUE(w->write("run.json", text));
        w->flush();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"run.json=1", "run.json=2", "run.json=1"}));
    EXPECT_EQ(files.writes, 3);
}

TEST_P(BackgroundWriterTest, AFailedWriteIsReportedAndTriedAgain) {
    auto w = writer();
    files.fail_writes = true;
    w->write("run.json", "1");
    w->flush();
    EXPECT_FALSE(w->write("run.json", "1"));  // the file does not hold it: tried again
    w->flush();
    EXPECT_EQ(files.writes, 2);
    files.fail_writes = false;
    w->write("run.json", "1");
    w->flush();
    EXPECT_TRUE(w->write("run.json", "2"));
    w->flush();
    EXPECT_EQ(files.files["run.json"], "2");
    EXPECT_FALSE(w->write("../run.json", "x"));
}

TEST_P(BackgroundWriterTest, ClosingWaitsForEverySave) {
    auto w = writer();
    for (int i = 1; i <= 20; ++i) w->write(i % 2 ? "run.json" : "meta.json", std::to_string(i));
    w.reset();
    EXPECT_EQ(files.files["run.json"], "19");
    EXPECT_EQ(files.files["meta.json"], "20");
}

// A file the game may not open is told as such through the writer, so that nothing is ever
// written over it.
TEST_P(BackgroundWriterTest, AFileThatMayNotBeOpenedStaysRefused) {
    auto w = writer();
    EXPECT_TRUE(w->refused("locked.json"));
    EXPECT_FALSE(w->refused("meta.json"));
}

INSTANTIATE_TEST_SUITE_P(Modes, BackgroundWriterTest,
                         ::testing::Values(BackgroundWriter::Mode::thread, BackgroundWriter::Mode::at_once));

// While a save is on its way to a slow disk, the game goes on: later saves wait their turn in
// order, only the latest text of the file saved last is kept, and reads see the latest at once.
TEST(BackgroundWriter, SavesKeepTheirOrderAndTheLastOneWins) {
    MemoryStorage files;
    std::vector<std::string> log;
    std::promise<void> release;
    BackgroundWriter w(std::make_unique<SlowDisk>(files, release.get_future().share(), log),
                       BackgroundWriter::Mode::thread);
    EXPECT_TRUE(w.write("run.json", "1"));  // returns at once, the disk holds it up
    EXPECT_TRUE(w.write("meta.json", "a"));
    EXPECT_TRUE(w.write("run.json", "2"));
    EXPECT_TRUE(w.write("run.json", "3"));
    EXPECT_EQ(w.read("run.json", 100), "3");
    EXPECT_TRUE(w.exists("meta.json"));
    release.set_value();
    // A rename waits for the saves before it.
    EXPECT_TRUE(w.rename("run.json", "run.json.old"));
    EXPECT_EQ(log, (std::vector<std::string>{"run.json=1", "meta.json=a", "run.json=3"}));
    EXPECT_EQ(files.files["run.json.old"], "3");
    EXPECT_FALSE(w.exists("run.json"));
    EXPECT_TRUE(w.write("run.json", "3"));  // the file is gone, so the same text is written
    EXPECT_TRUE(w.remove("run.json.old"));
    EXPECT_EQ(files.files["run.json"], "3");
    EXPECT_FALSE(files.exists("run.json.old"));
}

}  // namespace
}  // namespace tumbra
