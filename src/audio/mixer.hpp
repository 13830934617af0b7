#pragma once
// The game's own mixer: a pool of voices playing decoded sounds onto named buses, each bus running
// its effects and sending into its parent, down to "Master", which is the output.
//
// Threads. The main thread owns every call below except `render`, which the audio device's callback
// makes. The two sides share nothing but a lock-free single-producer/single-consumer command queue
// (main → audio) and one atomic "finished" serial per voice slot (audio → main), so the main thread
// never waits on the device and `render` never waits on the game; neither side takes a lock, and the
// device lock is not needed around these calls. `render` does not allocate. A sound handed to `play`
// is kept alive by the main-thread side until the audio thread has reported its voice finished (the
// next `play` lets go of it), so the audio thread never frees memory either. Tests render offline by
// calling `render` directly.
//
// Buses are set up with `add_bus` on the main thread, normally once at start-up; a new bus is fully
// built before the audio thread can see it, so adding one while the device runs is safe too.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/command_queue.hpp"
#include "audio/decibels.hpp"
#include "audio/effect.hpp"
#include "audio/music_stream.hpp"
#include "audio/sound.hpp"
#include "audio/voice.hpp"

namespace tumbra::audio {

struct BusId {
    int index = -1;
    bool valid() const { return index >= 0; }
    friend bool operator==(BusId, BusId) = default;
};

// Names one play of a sound; it stays valid (and simply reports "not playing") after the voice ends.
struct VoiceHandle {
    int slot = -1;
    uint32_t serial = 0;
    bool valid() const { return slot >= 0; }
};

struct PlayOptions {
    BusId bus{};         // an invalid bus means "Master"
    float pitch = 1.0f;  // playback rate: 2.0 plays an octave up in half the time
    float volume_db = 0.0f;
    bool loop = false;
    float fade_in_seconds = 0.0f;  // when > 0, the gain rises from fade_from_db to volume_db
    float fade_from_db = kSilenceDb;
};

class Mixer {
  public:
    static constexpr int kMaxVoices = 32;
    static constexpr int kMaxBuses = 8;
    static constexpr int kBlockFrames = 256;  // render works in blocks of this many frames

    explicit Mixer(int sample_rate = 48000);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int sample_rate() const { return sample_rate_; }

    // --- main thread ---
    static constexpr BusId master() { return BusId{0}; }
    // Adds a bus sending into an existing one; its effects run in the order given. Returns an
    // invalid id when the name is taken, the parent does not exist or there is no room.
    BusId add_bus(std::string name, BusId sends_to, std::vector<std::unique_ptr<Effect>> effects = {});
    BusId find_bus(std::string_view name) const;

    // Starts a voice; an invalid handle means nothing plays (no sound, no free voice, bad pitch,
    // unknown bus, or the queue to the audio thread is full).
    VoiceHandle play(SoundPtr sound, const PlayOptions& options = {});
    // Plays a streamed track (its own loop setting counts, not the options'); the caller keeps
    // topping it up.
    VoiceHandle play_stream(MusicStreamPtr stream, const PlayOptions& options = {});
    void stop(VoiceHandle voice);
    // True from `play` until the voice has played out or `stop` was called for it.
    bool is_playing(VoiceHandle voice) const;
    void set_bus_volume_db(BusId bus, float db);
    void set_bus_muted(BusId bus, bool muted);

    // --- audio thread ---
    // Mixes `frames` frames of interleaved stereo into `out` (overwriting it), in [-1, 1].
    void render(float* out, int frames);

  private:
    struct Command {
        enum class Kind : uint8_t { play, stop, bus_gain, bus_muted };
        Kind kind = Kind::play;
        int target = 0;  // voice slot or bus index
        uint32_t serial = 0;
        Voice voice;      // for play
        float value = 0;  // bus gain, or muted when non-zero
    };
    struct Bus {
        std::string name;
        int parent = -1;
        std::vector<std::unique_ptr<Effect>> effects;
        // Audio-thread state.
        float gain = 1, target_gain = 1;
        bool muted = false;
        std::array<float, 2 * kBlockFrames> buffer{};
    };

    // Hands a voice reading `v.sound` or `v.stream` at `source_rate` to the audio thread.
    VoiceHandle start(Voice v, double source_rate, const PlayOptions& options, SoundPtr sound,
                      MusicStreamPtr stream);
    void send_bus_command(BusId bus, Command::Kind kind, float value);
    void apply_commands();
    void finish_voice(int slot);
    void render_block(float* out, int frames);
    bool slot_free(int slot) const;

    int sample_rate_;
    std::array<Bus, kMaxBuses> buses_;
    std::atomic<int> bus_count_{1};
    CommandQueue<Command, 256> commands_;

    // Main-thread side of each voice slot: the serial of its latest play, whether it was stopped,
    // and the sound it holds.
    std::array<uint32_t, kMaxVoices> slot_serial_{};
    std::array<bool, kMaxVoices> slot_stopped_{};
    std::array<SoundPtr, kMaxVoices> slot_sound_;
    std::array<MusicStreamPtr, kMaxVoices> slot_stream_;
    uint32_t next_serial_ = 1;

    // Audio-thread side.
    std::array<Voice, kMaxVoices> voices_;
    std::array<std::atomic<uint32_t>, kMaxVoices> finished_serial_{};
};

}  // namespace tumbra::audio
