#include "platform/storage/background_writer.hpp"

namespace tumbra {

BackgroundWriter::BackgroundWriter(std::unique_ptr<Storage> inner, Mode mode) : inner_(std::move(inner)) {
    if (mode == Mode::thread) writer_ = std::thread([this] { run(); });
}

BackgroundWriter::~BackgroundWriter() {
    if (!writer_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    due_.notify_one();
    writer_.join();  // the writer empties the queue before it stops
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        due_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, with nothing left to write
        Save save = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        put(save);
        lock.lock();
        busy_ = false;
        done_.notify_all();
    }
}

void BackgroundWriter::put(const Save& save) {
    bool ok = false;
    {
        std::lock_guard io(io_);
        ok = inner_->write(save.name, save.text);
    }
    std::lock_guard lock(mutex_);
    failed_ = !ok;
    // The file still holds its older text, so the same text asked again is written again.
    if (auto it = known_.find(save.name); !ok && it != known_.end() && it->second == save.text)
        known_.erase(it);
}

bool BackgroundWriter::write(std::string_view name, std::string_view text) {
    if (!valid_file_name(name)) return false;
    std::unique_lock lock(mutex_);
    auto it = known_.find(name);
    if (it != known_.end() && it->second == text) return !failed_;
    known_.insert_or_assign(it, std::string(name), std::string(text));
    const bool ok = !failed_;
    if (!writer_.joinable()) {
        lock.unlock();
        put({std::string(name), std::string(text)});
        lock.lock();
        return !failed_;
    }
    // A newer text of the file at the back of the queue replaces it: only the latest is worth
    // writing, and the files still change in the order they were saved.
    if (!queue_.empty() && queue_.back().name == name)
        queue_.back().text = text;
    else
        queue_.push_back({std::string(name), std::string(text)});
    due_.notify_one();
    return ok;
}

void BackgroundWriter::flush() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

bool BackgroundWriter::exists(std::string_view name) const {
    {
        std::lock_guard lock(mutex_);
        if (known_.find(name) != known_.end()) return true;
    }
    std::lock_guard io(io_);
    return inner_->exists(name);
}

bool BackgroundWriter::refused(std::string_view name) const {
    std::lock_guard io(io_);
    return inner_->refused(name);
}

std::optional<std::string> BackgroundWriter::read(std::string_view name, std::size_t max_size) const {
    {
        std::lock_guard lock(mutex_);
        if (auto it = known_.find(name); it != known_.end())
            return it->second.size() <= max_size ? std::optional(it->second) : std::nullopt;
    }
    std::optional<std::string> text;
    {
        std::lock_guard io(io_);
        text = inner_->read(name, max_size);
    }
    std::lock_guard lock(mutex_);
    if (text) known_.try_emplace(std::string(name), *text);
    return text;
}

bool BackgroundWriter::remove(std::string_view name) {
    flush();
    std::lock_guard lock(mutex_);
    std::lock_guard io(io_);
    known_.erase(std::string(name));
    return inner_->remove(name);
}

bool BackgroundWriter::rename(std::string_view from, std::string_view to) {
    flush();
    std::lock_guard lock(mutex_);
    std::lock_guard io(io_);
    // What either name holds afterwards is for the storage underneath to say.
    known_.erase(std::string(from));
    known_.erase(std::string(to));
    return inner_->rename(from, to);
}

}  // namespace tumbra
