/*
 * Chooses what to play from the profile's settings and the sound table, and hands it to the mixer.
 * Effects are decoded whole, cached by path and played on a small pool of voices; music is
 * streamed where possible and needs top_up called regularly. Volumes are sent to the mixer only
 * when they differ from the last ones given. Without a mixer the names and counts are still kept,
 * so the choices can be observed.
 */
#include "session/sound.hpp"

#include <array>
#include <utility>

#include "art/art.hpp"
#include "audio/game_buses.hpp"
#include "audio/sound.hpp"
#include "platform/frame_loop.hpp"
#include "platform/platform.hpp"
#include "ui/ui.hpp"

namespace session {

std::string_view SFX_FALLBACK(std::string_view name) {
    const SoundInfo* s = find_sound(name);
    return s ? s->fallback : std::string_view();
}

Sound::Sound(tumbra::audio::Mixer* mixer, platform::Platform& platform, Setting setting, Value value)
    : mixer_(mixer), platform_(platform), setting_(std::move(setting)), value_(std::move(value)) {}

void Sound::setup_buses() {
    if (!mixer_) return;
    tumbra::audio::add_game_buses(*mixer_);
    // No percentage equals -1, so apply_volumes sets both buses anew.
    volumes_ = {-1, -1};
    apply_volumes();
}

void Sound::apply_volumes() {
    if (!mixer_) return;
    const std::array<tumbra::SettingKey, 2> keys{"music_volume", "sound_volume"};
    const std::array<std::string_view, 2> buses{tumbra::audio::kMusicBus, tumbra::audio::kSfxBus};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int percent = value_ ? value_(keys[i]) : 100;
        if (percent == volumes_[i]) continue;
        const auto bus = mixer_->find_bus(buses[i]);
        if (!bus.valid()) continue;
        // Noted only once the bus is found, so a missing bus is tried again at the next call. A
        // setting of 50 becomes a gain of 0.5 before the change to decibels.
        volumes_[i] = percent;
        mixer_->set_bus_volume_db(bus, tumbra::audio::gain_to_db(static_cast<float>(percent) / 100.0f));
    }
}

tumbra::audio::SoundPtr Sound::load(std::string_view name) {
    auto path = art::art().sound(name);
    if (!path) return nullptr;
    const std::string key = path->string();
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto sound = tumbra::audio::load_sound_ptr(*path);
    // A null result is cached too, so a file that failed to load is not read again at each
    // request.
    cache_[key] = sound;
    return sound;
}

void Sound::play_music(SoundName track) {
    apply_volumes();
    if (!setting_("music")) {
        if (mixer_) mixer_->stop(music_);
        music_ = {};
        music_stream_.reset();
        music_name_.clear();
        return;
    }
    // Without a mixer the remembered name stands in for a playing voice, so a repeated ask still
    // changes nothing.
    const bool playing = mixer_ ? mixer_->is_playing(music_) : !music_name_.empty();
    if (track.text() == music_name_ && playing) return;
    auto path = art::art().sound(track);
    if (!path) return;
    // Ogg music loops and is streamed; a WAV track plays once, decoded whole.
    auto stream = tumbra::audio::MusicStream::open(tumbra::audio::read_sound_file(*path), true);
    auto sound = stream ? nullptr : load(track);
    // Returns before the old voice is stopped: if the new track cannot be loaded, the current
    // music plays on.
    if (!stream && !sound) return;
    if (mixer_) {
        mixer_->stop(music_);
        const auto bus = mixer_->find_bus(tumbra::audio::kMusicBus);
        const tumbra::audio::PlayOptions options{.bus = bus.valid() ? bus : tumbra::audio::Mixer::master(),
                                                 .volume_db = -12.0f,
                                                 .fade_in_seconds = 0.8f,
                                                 .fade_from_db = -30.0f};
        if (stream) stream->top_up();  // the first few hundred milliseconds, ready for the device
        music_ = stream ? mixer_->play_stream(stream, options) : mixer_->play(sound, options);
    }
    music_stream_ = std::move(stream);
    music_name_ = std::string(track.text());
    ++music_starts_;
}

int Sound::top_up() {
    // With no stream to feed, the loop may sleep for its full idle time.
    if (!music_stream_) return platform::FrameLoop::IDLE_WAIT_MS;
    music_stream_->top_up();
    // Woken four times within the lead, the music never runs dry while the screen rests.
    return tumbra::audio::MusicStream::AHEAD_MS / 4;
}

bool Sound::sfx(SoundName name, float pitch, float volume_db, std::string_view bus) {
    if (!setting_("sound")) return false;
    std::string_view used = name;
    auto sound = load(name);
    // Only one step is taken: "on_fire" falls back to "target", but if that file is missing too,
    // nothing plays, although "target" has "win" as its own fallback.
    if (!sound && !name.row().fallback.empty()) {
        used = name.row().fallback;
        sound = load(used);
    }
    if (!sound) return false;
    last_sfx_ = std::string(used);
    // The effect counts as started without a device, and last_sfx_ already names it.
    if (!mixer_) return true;
    for (auto& player : sfx_players_) {
        if (mixer_->is_playing(player)) continue;
        // Each play shifts the pitch by up to 3 percent either way, so repeated effects differ
        // slightly.
        std::uniform_real_distribution<float> wobble(0.97f, 1.03f);
        auto id = mixer_->find_bus(bus);
        player = mixer_->play(sound, {.bus = id.valid() ? id : tumbra::audio::Mixer::master(),
                                      .pitch = pitch * wobble(pitch_rng_),
                                      .volume_db = volume_db});
        return player.valid();
    }
    return false;  // all six busy: the effect is dropped
}

void Sound::buzz(int milliseconds, float amplitude) {
    if (!platform_.is_mobile() || !setting_("haptics")) return;
    platform_.vibrate(milliseconds, amplitude);
}

void Sound::buzz_twice(ui::Ui& ui, int milliseconds) {
    buzz(milliseconds, 1.0f);
    // The delay runs from the start of the first buzz: 40 ms gives 0.11 s, a pause of 70 ms. The
    // callback holds this, so the Sound must still exist when it fires.
    ui.after(static_cast<float>(milliseconds) / 1000.0f + 0.07f,
             [this, milliseconds] { buzz(milliseconds, 1.0f); });
}

}  // namespace session
