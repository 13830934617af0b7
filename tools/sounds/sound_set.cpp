/*
 * Renders the effects and both tracks into one list in memory, then either writes that list out as
 * files or compares it with files already on disk. Effects come first because their loudest RMS
 * sets the level of the tracks. Writing and checking both take the finished list and get each path
 * from file_name(), so they agree on where a sound lives.
 */
#include "sound_set.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "audio/sound.hpp"
#include "effects.hpp"
#include "kit.hpp"
#include "music.hpp"
#include "sound_files.hpp"

namespace sounds {

namespace {

// How far a decoded track may stray from its render before it counts as another track, as a
// signal-to-difference ratio; Vorbis at our quality keeps well above this.
constexpr double kMusicMatchDb = 12.0;

std::vector<std::uint8_t> encode(const Rendered& r) {
    return r.music ? ogg_bytes(r.clip, kMusicQuality) : wav_bytes(r.clip);
}

}  // namespace

std::vector<Rendered> render_set() {
    setup_stk();
    std::vector<Rendered> set;
    // Must have seen every effect before the first track is scaled.
    float loudest = 0;
    for (const EffectRecipe& recipe : effect_recipes()) {
        set.push_back({std::string(recipe.name), render_effect(recipe)});
        loudest = std::max(loudest, rms(set.back().clip));
    }
    for (const Song* song : {&menu_song(), &game_song()}) {
        Clip track = perform(*song, arrange(*song));
        // RMS grows in step with gain, so dividing by the track's own RMS lands it exactly on the
        // target, however loud perform() left it.
        track.scale(loudest * from_db(-kMusicUnderEffectsDb) / rms(track));
        set.push_back({std::string(song->name), std::move(track), true});
    }
    return set;
}

bool write_set(const std::vector<Rendered>& set, const std::filesystem::path& dir) {
    // An error here isn't reported by itself: without the directory each write_file fails and is
    // printed as such.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    bool ok = true;
    for (const Rendered& r : set) {
        const auto bytes = encode(r);
        // Empty bytes mean the encoder refused, and then no file is touched.
        const bool written = !bytes.empty() && write_file(dir / r.file_name(), bytes);
        std::printf("%-14s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  %7zu bytes%s\n", r.file_name().c_str(),
                    r.clip.seconds(), to_db(peak(r.clip)), to_db(rms(r.clip)), bytes.size(),
                    written ? "" : "  NOT WRITTEN");
        // One failure doesn't stop the loop, so the remaining sounds are still written and listed.
        ok = ok && written;
    }
    return ok;
}

bool check_set(const std::vector<Rendered>& set, const std::filesystem::path& dir) {
    bool ok = true;
    for (const Rendered& r : set) {
        const tumbra::audio::Sound file = tumbra::audio::load_sound(dir / r.file_name());
        // The render goes through the same rounding as the WAV writer, so both sides are compared
        // as 16-bit values.
        const std::vector<std::int16_t> fresh = to_pcm16(r.clip);
        std::string problem;
        if (file.empty() || file.channels != r.clip.channels || file.sample_rate != kRate) {
            // Equal sizes are settled here, which lets the loops below index both arrays with one
            // counter.
            problem = "missing or not readable";
        } else if (file.samples.size() != fresh.size()) {
            problem = "length " + std::to_string(file.frames()) + " frames, render " +
                      std::to_string(r.clip.frames());
        } else if (!r.music) {
            int worst = 0;
            for (std::size_t i = 0; i < fresh.size(); ++i)
                worst = std::max(worst, std::abs(file.samples[i] - fresh[i]));
            // Steps of 1 or 2 pass; 1000 against 1003 is reported.
            if (worst > 2) problem = "differs by up to " + std::to_string(worst) + " in 32767";
        } else {
            // Samples are compared in place, so a track shifted in time counts as different even
            // if it sounds alike.
            double signal = 0, diff = 0;
            for (std::size_t i = 0; i < fresh.size(); ++i) {
                signal += static_cast<double>(fresh[i]) * fresh[i];
                const double e = static_cast<double>(file.samples[i]) - fresh[i];
                diff += e * e;
            }
            // The floor of 1 avoids dividing by zero on an exact match. A signal of 1600 against a
            // difference of 100 gives about 12.04 dB and passes; against 200 it gives about 9 dB
            // and fails.
            const double match = 10 * std::log10(signal / std::max(diff, 1.0));
            if (match < kMusicMatchDb)
                problem = "follows the render by only " + std::to_string(match) + " dB";
        }
        if (!problem.empty()) {
            std::printf("%s: %s\n", r.file_name().c_str(), problem.c_str());
            ok = false;
        }
    }
    if (!ok)
        std::printf("The sounds in %s are not what the recipes make: run scripts/make-sounds.sh\n",
                    dir.string().c_str());
    return ok;
}

}  // namespace sounds
