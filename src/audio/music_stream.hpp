#pragma once
// A music track decoded while it plays: the compressed file stays in memory and the main thread
// decodes a little at a time into a ring a few hundred milliseconds ahead of the audio thread,
// so starting a track costs a fraction of a millisecond and no track is ever decoded whole.
//   auto track = MusicStream::open(bytes, /*loop=*/true);   // null when the file is no Ogg Vorbis
//   mixer.play_stream(track, {.volume_db = -12});
//   track->top_up();                                        // every turn of the frame loop
// Threads: top_up on the main thread only; the audio thread reads frames the ring holds and
// says how far it got. Frames are numbered from the track's start and keep counting round a
// loop, so the audio thread never sees the seam.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct stb_vorbis;

namespace tumbra::audio {

class MusicStream {
  public:
    // How far ahead of the audio thread top_up decodes.
    static constexpr int AHEAD_MS = 400;

    static std::shared_ptr<MusicStream> open(std::vector<uint8_t> bytes, bool loop);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    int sample_rate() const { return rate_; }
    int channels() const { return channels_; }

    // --- main thread ---
    // Decodes until the ring holds AHEAD_MS past what the audio thread has used.
    void top_up();

    // --- audio thread ---
    // Frames [0, available()) have been decoded; those from the last release on are still held.
    int64_t available() const { return written_.load(std::memory_order_acquire); }
    // True once the track has ended for good (not looping): no frame past available() will come.
    bool ended() const { return ended_.load(std::memory_order_acquire); }
    // One sample, from -1 to 1; silence outside what the ring holds.
    float sample(int64_t frame, int channel) const;
    // The audio thread needs no frame before this one any more.
    void release(int64_t frame);

  private:
    MusicStream(std::vector<uint8_t> bytes, stb_vorbis* vorbis, bool loop);

    std::vector<uint8_t> bytes_;  // the compressed track, which the decoder reads in place
    stb_vorbis* vorbis_;
    bool loop_;
    int rate_ = 0, channels_ = 0;
    int64_t capacity_ = 0;       // frames the ring holds: a power of two above AHEAD_MS
    std::vector<int16_t> ring_;  // capacity_ × channels_
    std::atomic<int64_t> written_{0};
    std::atomic<int64_t> released_{0};
    std::atomic<bool> ended_{false};
};

using MusicStreamPtr = std::shared_ptr<MusicStream>;

}  // namespace tumbra::audio
