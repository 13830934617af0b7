/*
 * Exercises the mixer from both its sides: the game's calls to play, stop and set volumes, and
 * render, which here stands in for the audio device. Those calls go through a bounded queue that
 * render drains, so the order of calls and renders within a test matters, above all for when a
 * voice slot becomes free. Constant-level sounds let a gain be read from a single output sample;
 * sines serve for pitch, effects and tails. Output is interleaved stereo, so index 2 * i is the
 * left sample of frame i. One test runs the two sides on separate threads.
 */
#include "audio/mixer.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <thread>

#include "audio/game_buses.hpp"
#include "signals.hpp"

namespace tumbra::audio {
namespace {

using test::dc_sound;
using test::peak;
using test::render;
using test::sine_sound;
using test::sounding_length;

constexpr int kRate = 48000;

TEST(Mixer, SilenceIsExactZeros) {
    Mixer mixer;
    add_game_buses(mixer);
    for (float v : render(mixer, kRate)) ASSERT_EQ(v, 0.0f);
}

TEST(Mixer, AFinishedSoundLeavesExactSilenceOnceTheTailDies) {
    Mixer mixer;
    add_game_buses(mixer);
    mixer.play(sine_sound(440, 0.1), {.bus = mixer.find_bus("Count")});
    const std::vector<float> out = render(mixer, 6 * kRate);
    EXPECT_GT(peak(out, 0, kRate / 10), 0.1f);
    // Five seconds in, at two floats per frame. The comparison is exact, so a tail that had merely
    // become inaudible would fail.
    for (size_t i = 2 * 5 * kRate; i < out.size(); ++i) ASSERT_EQ(out[i], 0.0f) << "frame " << i / 2;
}

TEST(Mixer, AVoiceOnMasterPlaysItsSamplesOnceOnBothChannels) {
    Mixer mixer;
    // With no options the voice goes straight to Master, past the effects of the game's buses.
    // 16384 / 32768 gives the 0.5 expected below.
    const VoiceHandle voice = mixer.play(dc_sound(16384, 1000));
    ASSERT_TRUE(voice.valid());
    EXPECT_TRUE(mixer.is_playing(voice));
    const std::vector<float> out = render(mixer, 2000);
    for (int i = 0; i < 998; ++i) {  // the last frame blends into the silence after the end
        ASSERT_FLOAT_EQ(out[2 * i], 0.5f) << i;
        ASSERT_FLOAT_EQ(out[2 * i + 1], 0.5f) << i;
    }
    EXPECT_EQ(sounding_length(out), 1000u);
    EXPECT_FALSE(mixer.is_playing(voice));
}

TEST(Mixer, VolumeInDecibelsScalesTheOutput) {
    struct Case {
        float db, gain;
    };
    // Gain is 10^(dB / 20), so -6.0206 dB halves. At -90 dB the plain formula would leave about
    // 0.25 * 0.00003 = 0.000008, which is within the tolerance of the 0 expected here.
    for (const Case& c :
         {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{6.0206f, 2}, Case{-90, 0}}) {
        SCOPED_TRACE(c.db);
        Mixer mixer;
        mixer.play(dc_sound(8192, 500), {.volume_db = c.db});
        // Index 50 is the left sample of frame 25, well inside the sound; 8192 / 32768 is the
        // 0.25.
        EXPECT_NEAR(render(mixer, 100)[50], 0.25f * c.gain, 1e-5f);
    }
}

TEST(Mixer, PitchAndSourceRateSetTheDuration) {
    struct Case {
        int source_rate;
        float pitch;
        // 4800 * 48000 / source_rate / pitch. For 44100 Hz that is 5224.5, which is why the check
        // allows one frame either way.
        size_t frames_out;
    };
    // 4800 source frames: pitch 2 plays them in half the time; a 24 kHz sound is stretched to 48 kHz.
    for (const Case& c : {Case{48000, 1.0f, 4800}, Case{48000, 2.0f, 2400}, Case{48000, 0.5f, 9600},
                          Case{24000, 1.0f, 9600}, Case{96000, 1.0f, 2400}, Case{44100, 1.0f, 5225}}) {
        SCOPED_TRACE(testing::Message() << c.source_rate << " Hz at pitch " << c.pitch);
        Mixer mixer;
        const VoiceHandle voice = mixer.play(dc_sound(8192, 4800, c.source_rate), {.pitch = c.pitch});
        const std::vector<float> out = render(mixer, 12000);
        EXPECT_NEAR(static_cast<double>(sounding_length(out)), static_cast<double>(c.frames_out), 1.0);
        // A sample from the middle shows that resampling changes the length but not the level.
        EXPECT_NEAR(out[2 * (c.frames_out / 2)], 0.25f, 1e-5f);
        EXPECT_FALSE(mixer.is_playing(voice));
    }
}

TEST(Mixer, PitchTwoDoublesTheFrequency) {
    Mixer mixer;
    // Half a second at double speed lasts exactly the quarter second rendered below.
    mixer.play(sine_sound(500, 0.5), {.pitch = 2.0f});
    const std::vector<float> out = render(mixer, kRate / 4);
    int crossings = 0;
    for (size_t i = 1; i < out.size() / 2; ++i) crossings += out[2 * (i - 1)] < 0 && out[2 * i] >= 0;
    EXPECT_NEAR(crossings, 250, 2);  // 1000 Hz for a quarter second
}

TEST(Mixer, MusicFadesInEvenlyInDecibels) {
    Mixer mixer;
    // As the game starts a track: at -30 dB, rising to -12 dB over 0.8 s, looping.
    const VoiceHandle music =
        mixer.play(dc_sound(32767, kRate / 2),
                   {.volume_db = -12, .loop = true, .fade_in_seconds = 0.8f, .fade_from_db = -30});
    const std::vector<float> out = render(mixer, 2 * kRate);
    // The sound is constant at almost full scale, so an output sample is the gain itself.
    const auto db_at = [&](double seconds) {
        return gain_to_db(out[2 * static_cast<size_t>(seconds * kRate)]);
    };
    EXPECT_NEAR(db_at(0.0), -30.0f, 0.05f);
    EXPECT_NEAR(db_at(0.2), -25.5f, 0.05f);
    // Halfway in time is halfway in decibels: -30 + 18 / 2 = -21. A ramp linear in gain would
    // already be near -17 dB here. The sound is shorter than the fade, so by 0.8 s it has looped
    // once, and the fade must not start again with it.
    EXPECT_NEAR(db_at(0.4), -21.0f, 0.05f);
    EXPECT_NEAR(db_at(0.8), -12.0f, 0.01f);
    EXPECT_NEAR(db_at(1.9), -12.0f, 0.01f);  // and it loops past its half-second length
    EXPECT_TRUE(mixer.is_playing(music));
    mixer.stop(music);
    EXPECT_EQ(peak(render(mixer, 256)), 0.0f);
    EXPECT_FALSE(mixer.is_playing(music));
}

TEST(Mixer, StopEndsOnlyTheVoiceItNames) {
    Mixer mixer;
    const VoiceHandle first = mixer.play(dc_sound(8192, kRate));
    const VoiceHandle second = mixer.play(dc_sound(8192, kRate));
    render(mixer, 100);
    mixer.stop(first);
    EXPECT_FALSE(mixer.is_playing(first));  // at once, before the device has mixed again
    EXPECT_TRUE(mixer.is_playing(second));
    // The stopped voice's slot is not handed out until the device has let go of it.
    const VoiceHandle meanwhile = mixer.play(dc_sound(8192, 100));
    // No render has run since the stop, so the slot still counts as taken.
    EXPECT_NE(meanwhile.slot, first.slot);
    // Two voices at 0.25 each; 0.75 would mean the stopped one was still heard. This render also
    // plays all 100 frames of `meanwhile`.
    EXPECT_NEAR(render(mixer, 100)[20], 0.5f, 1e-6f);  // second + meanwhile
    EXPECT_TRUE(mixer.is_playing(second));
    // An old handle for a reused slot neither reports nor stops the new voice.
    const VoiceHandle third = mixer.play(dc_sound(8192, kRate));
    // An ASSERT because the checks below mean something only if the slot really was reused. The
    // handles then differ in more than their slot.
    ASSERT_EQ(third.slot, first.slot);
    mixer.stop(first);
    EXPECT_FALSE(mixer.is_playing(first));
    EXPECT_TRUE(mixer.is_playing(third));
    EXPECT_NEAR(render(mixer, 100)[20], 0.5f, 1e-6f);  // second + third
}

TEST(Mixer, WhenEveryVoiceIsBusyAPlayIsDroppedUntilOneEnds) {
    Mixer mixer;
    for (int i = 0; i < Mixer::kMaxVoices; ++i) ASSERT_TRUE(mixer.play(dc_sound(1, 100)).valid());
    EXPECT_FALSE(mixer.play(dc_sound(1, 100)).valid());
    // 200 frames outlast the 100-frame sounds. A voice ends by being rendered, so without this the
    // last play would be refused as well.
    render(mixer, 200);
    EXPECT_TRUE(mixer.play(dc_sound(1, 100)).valid());
}

TEST(Mixer, HoldsASoundWhileItPlaysAndLetsGoOnceItHasFinished) {
    Mixer mixer;
    SoundPtr track = dc_sound(8192, 1000);
    const std::weak_ptr<const Sound> watch = track;
    // The move leaves the mixer as the owner, so `watch` expires when the mixer lets go.
    mixer.play(std::move(track));
    render(mixer, 500);
    // Another play gives the mixer an occasion to drop finished sounds. The test looks only after
    // such a call and doesn't ask render itself to release anything.
    mixer.play(dc_sound(1, 10));
    EXPECT_FALSE(watch.expired());  // still playing: the device may be reading it
    render(mixer, 1000);
    mixer.play(dc_sound(1, 10));
    EXPECT_TRUE(watch.expired());
}

TEST(Mixer, BadPlaysDoNothing) {
    Mixer mixer;
    const SoundPtr sound = dc_sound(8192, 100);
    EXPECT_FALSE(mixer.play(nullptr).valid());
    EXPECT_FALSE(mixer.play(std::make_shared<const Sound>()).valid());
    EXPECT_FALSE(mixer.play(sound, {.pitch = 0.0f}).valid());
    EXPECT_FALSE(mixer.play(sound, {.pitch = -1.0f}).valid());
    // NaN compares false with everything, so a check written as `pitch <= 0` would let it through.
    EXPECT_FALSE(mixer.play(sound, {.pitch = std::nanf("")}).valid());
    EXPECT_FALSE(mixer.play(sound, {.bus = BusId{5}}).valid());
    EXPECT_FALSE(mixer.play(sound, {.volume_db = std::nanf("")}).valid());
    EXPECT_FALSE(mixer.play(sound, {.fade_in_seconds = std::numeric_limits<float>::infinity()}).valid());
    // A copy of a sound that plays, with one field spoiled at a time, so the refusal can only come
    // from that field.
    Sound odd = *sound;
    odd.channels = 3;
    EXPECT_FALSE(mixer.play(std::make_shared<const Sound>(odd)).valid());
    odd.channels = 1;
    odd.sample_rate = 0;
    EXPECT_FALSE(mixer.play(std::make_shared<const Sound>(odd)).valid());
    EXPECT_FALSE(mixer.is_playing(VoiceHandle{}));
    mixer.stop(VoiceHandle{});
    EXPECT_EQ(peak(render(mixer, 100)), 0.0f);
    // A bus volume that is not a number, or infinitely loud, is ignored rather than poisoning the
    // effects of the bus it sends into for good.
    mixer.set_bus_volume_db(Mixer::master(), std::nanf(""));
    mixer.set_bus_volume_db(Mixer::master(), std::numeric_limits<float>::infinity());
    mixer.play(sound);
    // 0.25 is the sound at unchanged volume, so neither bad value took hold.
    EXPECT_FLOAT_EQ(render(mixer, 50)[20], 0.25f);
}

TEST(Mixer, AFullCommandQueueDropsThePlayWithoutLosingAVoice) {
    Mixer mixer;
    // With no render to drain it, 256 commands fill the queue.
    for (int i = 0; i < 256; ++i) mixer.set_bus_volume_db(Mixer::master(), 0.0f);
    EXPECT_FALSE(mixer.play(dc_sound(8192, 100)).valid());
    render(mixer, 10);
    // Once the queue is drained every voice must be available, which fails if the refused play
    // above kept its slot.
    for (int i = 0; i < Mixer::kMaxVoices; ++i) ASSERT_TRUE(mixer.play(dc_sound(8192, 100)).valid());
}

TEST(Mixer, TheOutputStaysWithinFullScale) {
    Mixer mixer;
    for (int i = 0; i < 4; ++i) mixer.play(dc_sound(30000, 1000));
    // Four voices add up to 4 * 30000 / 32768, about 3.66, so the limit is certainly reached.
    EXPECT_EQ(peak(render(mixer, 100)), 1.0f);
}

TEST(Mixer, RenderingInAnyChunkSizeGivesTheSameSound) {
    const SoundPtr tone = sine_sound(330, 0.3);
    const auto play_all = [&](Mixer& mixer) {
        add_game_buses(mixer);
        mixer.play(tone, {.bus = mixer.find_bus("SFX"), .pitch = 1.1f});
        mixer.play(tone, {.bus = mixer.find_bus("Count"), .volume_db = -3});
        mixer.play(tone, {.loop = true, .fade_in_seconds = 0.5f, .fade_from_db = -30});
    };
    Mixer whole;
    play_all(whole);
    const std::vector<float> expected = render(whole, kRate / 2);
    // Chunks of 37 and 256 don't divide the 24000 frames, so the last call is shorter. Exact
    // equality means that fades, resampling positions and effect state must advance by the frame,
    // not by the render call.
    for (int chunk : {1, 37, 256, 1000}) {
        SCOPED_TRACE(chunk);
        Mixer pieces;
        play_all(pieces);
        std::vector<float> out(expected.size());
        for (int at = 0; at < kRate / 2; at += chunk)
            pieces.render(out.data() + 2 * at, std::min(chunk, kRate / 2 - at));
        EXPECT_EQ(out, expected);
    }
}

TEST(Mixer, CommandsFromTheMainThreadWhileTheDeviceRenders) {
    Mixer mixer;
    add_game_buses(mixer);
    std::atomic<bool> done{false};
    std::thread device([&] {
        std::vector<float> block(2 * 512);
        while (!done.load()) mixer.render(block.data(), 512);
    });
    const SoundPtr click = sine_sound(1000, 0.002);
    std::vector<VoiceHandle> voices;
    for (int i = 0; i < 2000; ++i) {
        const VoiceHandle v = mixer.play(click, {.bus = mixer.find_bus(i % 2 ? "SFX" : "Count")});
        // Plays come faster than the device may free voices, so some can be refused; only valid
        // handles are kept.
        if (v.valid()) voices.push_back(v);
        // The middle handle may be long finished, or its slot taken by a newer voice, so this also
        // sends stale stops while the device runs.
        if (i % 3 == 0 && !voices.empty()) mixer.stop(voices[voices.size() / 2]);
        if (i % 100 == 0) std::this_thread::yield();
    }
    // Bounded, so a voice that never ends fails the test instead of hanging it. The device thread
    // must still be rendering here, since that is what ends voices; `done` is set only afterwards.
    for (int spins = 0; spins < 100000; ++spins) {
        bool any = false;
        for (const VoiceHandle& v : voices) any = any || mixer.is_playing(v);
        if (!any) break;
        std::this_thread::yield();
    }
    done.store(true);
    device.join();
    EXPECT_FALSE(voices.empty());
    for (const VoiceHandle& v : voices) EXPECT_FALSE(mixer.is_playing(v));
}

}  // namespace
}  // namespace tumbra::audio
