#pragma once
// Music, sound effects and vibration, each obeying its setting of the profile ("music",
// "sound", "haptics"; the volumes "music_volume" and "sound_volume"). Sounds are named in the table of
// sound_table.hpp and looked up through Art; a missing file is skipped, or replaced once by the sound the
// table gives in its stead.
//   sound.play_music("music_menu");
//   sound.sfx("click", 1.0f, -6.0f);
//   sound.buzz(35, 0.7f);
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "audio/mixer.hpp"
#include "meta/settings_table.hpp"
#include "session/sound_table.hpp"

namespace platform {
class Platform;
}
namespace ui {
class Ui;
}

namespace session {

// The substitute of a sound that has no file of its own; "" for none.
std::string_view SFX_FALLBACK(std::string_view name);

class Sound {
  public:
    using Setting = std::function<bool(tumbra::SettingKey)>;
    using Value = std::function<int(tumbra::SettingKey)>;
    // Without a mixer (no audio device) nothing sounds, but the choices are still made. Without
    // `value` both volumes are full.
    Sound(tumbra::audio::Mixer* mixer, platform::Platform& platform, Setting setting, Value value = {});

    static constexpr int POOL = 6;

    // The "Track", "SFX" and "Count" buses, at the profile's volumes; once.
    void setup_buses();
    // Sets the "Track" and "SFX" buses' gains to the profile's volumes when they changed (at
    // every rebuild, through play_music).
    void apply_volumes();
    // An Ogg track is streamed, decoded a little at a time by top_up.
    void play_music(SoundName track);
    // Decodes the music playing a little further ahead; every turn of the frame loop, drawn or not.
    // Returns how long the loop may sleep before it is needed again, in milliseconds.
    int top_up();
    // True when the effect started.
    bool sfx(SoundName name, float pitch = 1.0f, float volume_db = 0.0f, std::string_view bus = "SFX");
    void buzz(int milliseconds = 15, float amplitude = -1.0f);
    void buzz_twice(ui::Ui& ui, int milliseconds = 40);

    const std::string& music_name() const { return music_name_; }
    // How many times a track was started (a repeated ask that changes nothing does not count).
    int music_starts() const { return music_starts_; }
    // The name of the file the last effect played ("" before any).
    const std::string& last_sfx() const { return last_sfx_; }

  private:
    tumbra::audio::SoundPtr load(std::string_view name);
    tumbra::audio::Mixer* mixer_;
    platform::Platform& platform_;
    Setting setting_;
    Value value_;
    std::array<int, 2> volumes_{-1, -1};  // music, effects: as last given to the mixer
    std::map<std::string, tumbra::audio::SoundPtr, std::less<>> cache_;
    std::string music_name_;
    tumbra::audio::VoiceHandle music_;
    tumbra::audio::MusicStreamPtr music_stream_;
    int music_starts_ = 0;
    std::array<tumbra::audio::VoiceHandle, POOL> sfx_players_{};
    std::string last_sfx_;
    std::minstd_rand pitch_rng_{7};
};

}  // namespace session
