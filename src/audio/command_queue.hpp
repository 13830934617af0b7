#pragma once
// A fixed-size single-producer, single-consumer queue: the main thread pushes, the audio thread pops.
// Neither side ever blocks or allocates; a push into a full queue fails and the caller drops it.
#include <array>
#include <atomic>
#include <cstddef>

namespace tumbra::audio {

template <typename T, size_t Capacity>
class CommandQueue {
    static_assert((Capacity & (Capacity - 1)) == 0, "capacity must be a power of two");

  public:
    bool push(const T& item) {
        const size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail - head_.load(std::memory_order_acquire) == Capacity) return false;
        items_[tail & (Capacity - 1)] = item;
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }

    bool pop(T& item) {
        const size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) return false;
        item = items_[head & (Capacity - 1)];
        head_.store(head + 1, std::memory_order_release);
        return true;
    }

  private:
    std::array<T, Capacity> items_{};
    alignas(64) std::atomic<size_t> head_{0};  // next item the consumer reads
    alignas(64) std::atomic<size_t> tail_{0};  // next slot the producer writes
};

}  // namespace tumbra::audio
