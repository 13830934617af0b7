#pragma once
// Saves off the frame thread: the game hands each file's new text over and goes on drawing,
// while a writer thread puts it on the storage underneath (a file storage's temp file, fsync,
// rename and folder fsync, unchanged). A text equal to the one the file already holds is not
// written again. Reads see the latest text at once; removing or renaming waits for the writes
// before it, so the files change in the order the game asked for.
//   auto storage = BackgroundWriter::wrap(open_file_storage(dir), BackgroundWriter::Mode::thread);
//   storage->write("run.json", text);   // returns at once
// Destroying it waits for the writes still due (a clean exit keeps everything; a crash loses
// at most the last action's save). A failed write is reported by the next write call.
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/storage/storage.hpp"

namespace tumbra {

class BackgroundWriter final : public Storage {
  public:
    // `thread`: writes on a thread of its own; `at_once`: on the caller's (where there are no
    // threads), still skipping unchanged texts.
    enum class Mode { thread, at_once };
    BackgroundWriter(std::unique_ptr<Storage> inner, Mode mode);
    ~BackgroundWriter() override;
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name, std::size_t max_size) const override;
    // Queues the text (or writes it, at once); false when the name is not a file name or the
    // last write that was carried out failed.
    bool write(std::string_view name, std::string_view text) override;
    bool remove(std::string_view name) override;
    bool rename(std::string_view from, std::string_view to) override;
    // A file the game may not open stays refused whatever was queued: it is never written over.
    bool refused(std::string_view name) const override;

    // Waits until every queued text is on the storage underneath.
    void flush();

  private:
    struct Save {
        std::string name, text;
    };
    void run();
    // Writes one text on the storage underneath and notes how it went.
    void put(const Save& save);

    std::unique_ptr<Storage> inner_;
    mutable std::mutex io_;     // held for every call on inner_
    mutable std::mutex mutex_;  // guards everything below
    std::condition_variable due_, done_;
    std::deque<Save> queue_;
    bool busy_ = false;  // the writer is carrying out a save taken off the queue
    bool stop_ = false;
    bool failed_ = false;
    // Each file's text as the game last saw or saved it: what it holds once the queue is done.
    mutable std::map<std::string, std::string, std::less<>> known_;
    std::thread writer_;  // last: starts once everything above is ready
};

}  // namespace tumbra
