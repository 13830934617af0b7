// A streamed track sounds exactly as the same track decoded whole, round its loop too, and a
// stream the main thread has not topped up yet is silence rather than noise.
#include "audio/music_stream.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "audio/mixer.hpp"
#include "audio/sound.hpp"

namespace tumbra::audio {
namespace {

std::vector<uint8_t> file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

const std::string kTone = std::string(TUMBRA_AUDIO_TEST_DATA) + "/tone_440_880.ogg";
const std::string kMusic = TUMBRA_MENU_MUSIC;  // 44.1 kHz stereo: resampled while it plays

// Renders `seconds` of the mixer in device-sized blocks, topping the stream up before each.
std::vector<float> render(Mixer& mixer, const MusicStreamPtr& stream, double seconds) {
    // Rounded to whole frames before doubling, so the buffer never ends on half a stereo frame.
    std::vector<float> out(static_cast<size_t>(seconds * mixer.sample_rate()) * 2);
    constexpr int kBlock = 512;
    for (size_t at = 0; at < out.size(); at += 2 * kBlock) {
        // On the calling thread and before the mix, so each block finds its samples ready. The
        // whole-decoded mixer passes a null stream.
        if (stream) stream->top_up();
        mixer.render(out.data() + at, static_cast<int>(std::min<size_t>(kBlock, (out.size() - at) / 2)));
    }
    return out;
}

TEST(MusicStream, PlaysTheSameSamplesAsWholeDecoding) {
    for (const std::string& path : {kMusic, kTone}) {
        SCOPED_TRACE(path);
        const auto bytes = file_bytes(path);
        auto whole = std::make_shared<const Sound>(decode_ogg(bytes));
        ASSERT_FALSE(whole->empty());
        // Stops 0.1 s short of the end, so the comparison stays inside the track; for the
        // quarter-second tone that leaves about 0.15 s, all of it within the fade.
        const double seconds = std::min(3.0, whole->seconds() - 0.1);
        const PlayOptions options{.volume_db = -12, .fade_in_seconds = 0.8f, .fade_from_db = -30};
        Mixer from_whole, from_stream;
        from_whole.play(whole, options);
        auto stream = MusicStream::open(bytes, false);
        ASSERT_TRUE(stream);
        from_stream.play_stream(stream, options);
        const auto expected = render(from_whole, nullptr, seconds);
        const auto got = render(from_stream, stream, seconds);
        size_t differ = 0;
        // Counted rather than asserted one by one, so a mismatch gives one total, not thousands of
        // failures.
        for (size_t i = 0; i < got.size(); ++i) differ += got[i] != expected[i] ? 1 : 0;
        EXPECT_EQ(differ, 0u);
        // Two silent outputs would also be equal; this rules that out.
        EXPECT_GT(*std::max_element(got.begin(), got.end()), 0.01f);
    }
}

TEST(MusicStream, ALoopGoesOnFromTheStartWithoutASeam) {
    const auto bytes = file_bytes(kTone);
    const Sound whole = decode_ogg(bytes);
    const int64_t length = whole.frames();
    auto stream = MusicStream::open(bytes, true);
    ASSERT_TRUE(stream);
    ASSERT_EQ(stream->channels(), whole.channels);
    int64_t mismatches = 0;
    // Reads the stream directly, without a mixer, for two full lengths and 100 frames, which
    // crosses the loop point twice. Frame numbers keep rising over the loop: frame `length` must
    // equal sample 0 of the whole decoding.
    for (int64_t f = 0; f < 2 * length + 100; ++f) {
        // Tops up only when the reader has caught up, so the stream is run down to its last
        // available frame each time.
        if (f >= stream->available()) stream->top_up();
        ASSERT_LT(f, stream->available());
        for (int c = 0; c < whole.channels; ++c)
            mismatches +=
                stream->sample(f, c) !=
                static_cast<float>(whole.samples[static_cast<size_t>((f % length) * whole.channels + c)]) /
                    32768.0f;
        // Comes after the frame's last read, because a released frame may be given up to make room
        // for later ones.
        stream->release(f);
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_FALSE(stream->ended());
}

TEST(MusicStream, NotToppedUpIsSilenceThenPlays) {
    auto stream = MusicStream::open(file_bytes(kTone), false);
    ASSERT_TRUE(stream);
    Mixer mixer;
    const VoiceHandle voice = mixer.play_stream(stream);
    // Filled with ones, so the zeros checked below must have been written by render.
    std::vector<float> out(2 * 512, 1.0f);
    mixer.render(out.data(), 512);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
    // Running out of samples must not be taken for the end of the track, or the voice would be
    // gone before the first top-up.
    EXPECT_TRUE(mixer.is_playing(voice));
    const auto later = render(mixer, stream, 0.2);
    EXPECT_GT(*std::max_element(later.begin(), later.end()), 0.01f);
}

TEST(MusicStream, RefusesWhatIsNoOggVorbis) {
    auto bytes = file_bytes(kTone);
    EXPECT_EQ(MusicStream::open({}, true), nullptr);
    bytes.resize(bytes.size() / 2);  // cut off before its end of stream
    // Refused at open, though the first half still holds valid headers, so a damaged track is
    // found before it starts to play.
    EXPECT_EQ(MusicStream::open(bytes, true), nullptr);
}

}  // namespace
}  // namespace tumbra::audio
