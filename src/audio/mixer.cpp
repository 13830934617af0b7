/*
 * Carries sounds and streams from play calls to the output. play and play_stream check their input
 * and share start, which claims a slot and queues a ready-made voice; render applies the queue,
 * then works block by block: voices mix into their bus, buses run their effects and add into their
 * parents, and bus 0 writes the output. A serial per play ties the two threads together: a slot is
 * free again once the finished serial equals the one last played there.
 */
#include "audio/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tumbra::audio {

Mixer::Mixer(int sample_rate) : sample_rate_(sample_rate) {
    buses_[0].name = "Master";
}

// The parent must already exist, which keeps each parent at a lower index than its children;
// render_block relies on that order. Relaxed loads of the count are enough here because only the
// main thread changes it.
BusId Mixer::add_bus(std::string name, BusId sends_to, std::vector<std::unique_ptr<Effect>> effects) {
    const int count = bus_count_.load(std::memory_order_relaxed);
    if (count == kMaxBuses || find_bus(name).valid() || !sends_to.valid() || sends_to.index >= count)
        return {};
    Bus& bus = buses_[count];
    bus.name = std::move(name);
    bus.parent = sends_to.index;
    bus.effects = std::move(effects);
    // Publishing the count is what hands the finished bus to the audio thread.
    bus_count_.store(count + 1, std::memory_order_release);
    return BusId{count};
}

BusId Mixer::find_bus(std::string_view name) const {
    const int count = bus_count_.load(std::memory_order_relaxed);
    for (int i = 0; i < count; ++i)
        if (buses_[i].name == name) return BusId{i};
    return {};
}

// Both serials start at 0, so an unused slot is free from the outset. The acquire pairs with the
// release in finish_voice: once the serials match, the audio thread is done with the sound and it
// may be dropped.
bool Mixer::slot_free(int slot) const {
    return finished_serial_[slot].load(std::memory_order_acquire) == slot_serial_[slot];
}

namespace {

bool playable(const Sound& s) {
    return !s.empty() && (s.channels == 1 || s.channels == 2) && s.sample_rate > 0 &&
           s.samples.size() % static_cast<size_t>(s.channels) == 0;
}

// A NaN gain would reach the reverb's feedback and keep the bus silent for good, so every number
// from a caller is checked before it can get near the audio thread.
bool options_usable(const PlayOptions& o) {
    return o.pitch > 0.0f && std::isfinite(o.pitch) && std::isfinite(o.volume_db) &&
           std::isfinite(o.fade_in_seconds) && !std::isnan(o.fade_from_db);
}

}  // namespace

VoiceHandle Mixer::play(SoundPtr sound, const PlayOptions& options) {
    if (!sound || !playable(*sound)) return {};
    Voice v;
    v.sound = sound.get();
    v.loop = options.loop;
    const double rate = sound->sample_rate;
    return start(v, rate, options, std::move(sound), nullptr);
}

VoiceHandle Mixer::play_stream(MusicStreamPtr stream, const PlayOptions& options) {
    if (!stream) return {};
    Voice v;
    v.stream = stream.get();
    const double rate = stream->sample_rate();
    return start(v, rate, options, nullptr, std::move(stream));
}

VoiceHandle Mixer::start(Voice v, double source_rate, const PlayOptions& options, SoundPtr sound,
                         MusicStreamPtr stream) {
    const BusId bus = options.bus.valid() ? options.bus : master();
    if (!options_usable(options)) return {};
    if (bus.index >= bus_count_.load(std::memory_order_relaxed)) return {};
    int slot = -1;
    // Runs through all slots rather than stopping at the first free one, so each finished sound is
    // released here; the lowest free slot wins.
    for (int k = kMaxVoices - 1; k >= 0; --k) {
        if (!slot_free(k)) continue;
        slot_sound_[k].reset();  // let go of sounds whose voices have finished
        slot_stream_[k].reset();
        slot = k;
    }
    if (slot < 0) return {};

    Command command;
    command.kind = Command::Kind::play;
    command.target = slot;
    command.serial = next_serial_;
    Voice& voice = command.voice;
    voice = v;
    // Source frames per output frame: a 24000 Hz sound at pitch 1 on a 48000 Hz mixer gives 0.5.
    voice.step = static_cast<double>(options.pitch) * source_rate / sample_rate_;
    voice.target_gain = db_to_gain(options.volume_db);
    voice.gain = voice.target_gain;
    const int fade_frames =
        static_cast<int>(std::lround(std::max(0.0f, options.fade_in_seconds) * sample_rate_));
    if (fade_frames > 0 && voice.target_gain > 0.0f) {
        // A fade that is even in decibels is a constant factor per frame; start from a floor of
        // -80 dB, as a factor cannot grow out of true zero.
        const float from_db = std::max(options.fade_from_db, kSilenceDb);
        // db_to_gain would return 0 at the floor and leave the next line dividing by zero, hence
        // the direct formula. From -80 dB to 0 dB in 48000 frames the gain goes from 0.0001 to 1,
        // a factor of about 1.00019 per frame.
        voice.gain = std::pow(10.0f, from_db / 20.0f);
        voice.fade_factor = std::pow(voice.target_gain / voice.gain, 1.0f / static_cast<float>(fade_frames));
        voice.fade_frames_left = fade_frames;
    }
    voice.bus = bus.index;
    voice.serial = next_serial_;
    voice.active = true;
    // The slot's records change only after a successful push, so a full queue leaves the slot
    // free. Until they do, the sound and stream parameters keep the data alive for an audio thread
    // that may already be reading it.
    if (!commands_.push(command)) return {};

    slot_serial_[slot] = next_serial_;
    slot_stopped_[slot] = false;
    slot_sound_[slot] = std::move(sound);
    slot_stream_[slot] = std::move(stream);
    if (++next_serial_ == 0) next_serial_ = 1;  // 0 means "never played"
    return VoiceHandle{slot, command.serial};
}

bool Mixer::is_playing(VoiceHandle voice) const {
    // Once a slot is reused its serial differs, so an old handle cannot report or stop the newer
    // voice.
    if (!voice.valid() || voice.slot >= kMaxVoices || slot_serial_[voice.slot] != voice.serial) return false;
    return !slot_stopped_[voice.slot] && !slot_free(voice.slot);
}

void Mixer::stop(VoiceHandle voice) {
    if (!is_playing(voice)) return;
    Command command;
    command.kind = Command::Kind::stop;
    command.target = voice.slot;
    command.serial = voice.serial;
    // The slot stays taken (and its sound alive) until the audio thread confirms the stop.
    if (commands_.push(command)) slot_stopped_[voice.slot] = true;
}

void Mixer::send_bus_command(BusId bus, Command::Kind kind, float value) {
    if (!bus.valid() || bus.index >= bus_count_.load(std::memory_order_relaxed)) return;
    Command command;
    command.kind = kind;
    command.target = bus.index;
    command.value = value;
    commands_.push(command);
}

void Mixer::set_bus_volume_db(BusId bus, float db) {
    // Minus infinity passes, since db_to_gain turns it into silence.
    if (std::isnan(db) || db == std::numeric_limits<float>::infinity()) return;
    send_bus_command(bus, Command::Kind::bus_gain, db_to_gain(db));
}

void Mixer::set_bus_muted(BusId bus, bool muted) {
    send_bus_command(bus, Command::Kind::bus_muted, muted ? 1.0f : 0.0f);
}

// The serial is stored last, as the main thread may drop the sound and reuse the slot as soon as
// it sees it.
void Mixer::finish_voice(int slot) {
    voices_[slot].active = false;
    finished_serial_[slot].store(voices_[slot].serial, std::memory_order_release);
}

void Mixer::apply_commands() {
    Command command;
    while (commands_.pop(command)) {
        switch (command.kind) {
            case Command::Kind::play:
                voices_[command.target] = command.voice;
                break;
            case Command::Kind::stop:
                if (voices_[command.target].active && voices_[command.target].serial == command.serial)
                    finish_voice(command.target);
                break;
            case Command::Kind::bus_gain:
                buses_[command.target].target_gain = command.value;
                break;
            case Command::Kind::bus_muted:
                // target_gain is left alone, so unmuting returns to the latest volume.
                buses_[command.target].muted = command.value != 0.0f;
                break;
        }
    }
}

void Mixer::render(float* out, int frames) {
    apply_commands();
    while (frames > 0) {
        // A bus buffer holds kBlockFrames at most: 600 frames are rendered as 256, 256 and 88.
        const int block = std::min(frames, kBlockFrames);
        render_block(out, block);
        out += 2 * block;
        frames -= block;
    }
}

void Mixer::render_block(float* out, int frames) {
    const int bus_count = bus_count_.load(std::memory_order_acquire);
    for (int b = 0; b < bus_count; ++b) std::fill_n(buses_[b].buffer.begin(), 2 * frames, 0.0f);

    for (int slot = 0; slot < kMaxVoices; ++slot) {
        Voice& voice = voices_[slot];
        if (voice.active && !voice.mix_into(buses_[voice.bus].buffer.data(), frames)) finish_voice(slot);
    }

    // A bus always comes after its parent, so walking backwards finishes every bus before its parent
    // takes its sum. The gain ramps across the block so volume changes do not click.
    for (int b = bus_count - 1; b >= 0; --b) {
        Bus& bus = buses_[b];
        float* buffer = bus.buffer.data();
        // Effects run ahead of the gain and even when muted, so the bus volume does not change how
        // hard its compressor works, and effect states keep moving.
        for (auto& effect : bus.effects) effect->process(buffer, frames);
        const float end_gain = bus.muted ? 0.0f : bus.target_gain;
        const float step = (end_gain - bus.gain) / static_cast<float>(frames);
        float* destination = b == 0 ? out : buses_[bus.parent].buffer.data();
        for (int i = 0; i < frames; ++i) {
            // i + 1 makes the last frame land on the new gain: from 1 to 0 over 4 frames gives
            // 0.75, 0.5, 0.25, 0.
            const float g = bus.gain + step * static_cast<float>(i + 1);
            const float left = buffer[2 * i] * g;
            const float right = buffer[2 * i + 1] * g;
            if (b == 0) {
                destination[2 * i] = std::clamp(left, -1.0f, 1.0f);
                destination[2 * i + 1] = std::clamp(right, -1.0f, 1.0f);
            } else {
                destination[2 * i] += left;
                destination[2 * i + 1] += right;
            }
        }
        bus.gain = end_gain;
    }
}

}  // namespace tumbra::audio
