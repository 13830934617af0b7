/*
 * Checks that WAV and Ogg Vorbis bytes become 16-bit samples with the right channel count and
 * rate, and that malformed input becomes an empty Sound. WAV inputs are built in memory by
 * wav_file and then patched at fixed byte offsets, while the Ogg cases damage copies of one
 * fixture. WAV samples are compared exactly; the lossy Ogg tone is judged by its length and its
 * zero crossings. The last test goes through real files in a temporary directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "audio/sound.hpp"
#include "signals.hpp"

namespace tumbra::audio {
namespace {

using test::wav_file;

struct WavCase {
    const char* name;
    // 1 is integer PCM and 3 is IEEE float. The extensible cases pass the same tags, with the flag
    // below choosing the longer header form.
    uint16_t tag;
    uint16_t channels;
    uint32_t rate;
    uint16_t bits;
    bool extensible;
    std::vector<uint8_t> data;
    std::vector<int16_t> expected;
};

// Copies each float in host byte order, which on a little-endian machine is the layout WAV data
// uses: 0.5f becomes 00 00 00 3F.
std::vector<uint8_t> float_bytes(std::initializer_list<float> values) {
    std::vector<uint8_t> out;
    for (float v : values) {
        uint8_t b[4];
        std::memcpy(b, &v, 4);
        out.insert(out.end(), b, b + 4);
    }
    return out;
}

TEST(WavDecoding, EveryFormatGivesTheRightSamples) {
    // 8-bit samples are centred on 0x80 and scaled by 256, so 0xFF gives (255 - 128) * 256 =
    // 32512. Floats are scaled by 32768 and clipped, so 1.0 gives 32767. The 24-bit 0x7FFFFF would
    // round up to 32768 and has to clip too.
    const std::vector<WavCase> cases = {
        {"8-bit unsigned mono", 1, 1, 22050, 8, false, {0x80, 0xFF, 0x00, 0xC0}, {0, 32512, -32768, 16384}},
        {"16-bit stereo",
         1,
         2,
         44100,
         16,
         false,
         {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F},
         {1, -1, -32768, 32767}},
        // 24-bit keeps the top 16 bits, rounded: 0x123480 rounds up to 0x1235.
        {"24-bit mono",
         1,
         1,
         48000,
         24,
         false,
         {0x80, 0x34, 0x12, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0x7F},
         {0x1235, -32768, 32767}},
        {"32-bit integer mono",
         1,
         1,
         96000,
         32,
         false,
         {0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0xC0},
         {16384, -16384}},
        {"32-bit float mono, out-of-range values clip",
         3,
         1,
         48000,
         32,
         false,
         float_bytes({0.5f, -0.25f, 2.0f, -3.0f}),
         {16384, -8192, 32767, -32768}},
        {"extensible 16-bit stereo", 1, 2, 48000, 16, true, {0x10, 0x00, 0xF0, 0xFF}, {16, -16}},
        {"extensible float mono", 3, 1, 32000, 32, true, float_bytes({1.0f}), {32767}},
        {"a trailing partial frame is dropped",
         1,
         2,
         8000,
         16,
         false,
         {0x01, 0x00, 0x02, 0x00, 0x03},
         {1, 2}},
    };
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Sound s = decode_wav(wav_file(c.tag, c.channels, c.rate, c.bits, c.data, c.extensible));
        EXPECT_EQ(s.format, SoundFormat::wav);
        EXPECT_EQ(s.channels, c.channels);
        EXPECT_EQ(s.sample_rate, static_cast<int>(c.rate));
        EXPECT_EQ(s.samples, c.expected);
    }
}

TEST(WavDecoding, SkipsUnknownChunksAndOddPadding) {
    std::vector<uint8_t> file = wav_file(1, 1, 48000, 16, std::vector<uint8_t>{0x05, 0x00});
    // Put an odd-sized "LIST" chunk (with its pad byte) between "fmt " and "data".
    const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is the end of "fmt ": 12 bytes of RIFF header, 8 of chunk header and 16 of format.
    // The list's size field says 3, without the pad byte, so a reader that ignored padding would
    // look for "data" one byte too early.
    file.insert(file.begin() + 36, list.begin(), list.end());
    const Sound s = decode_wav(file);
    EXPECT_EQ(s.samples, std::vector<int16_t>{5});
}

TEST(WavDecoding, BadFilesGiveNothing) {
    const std::vector<uint8_t> pcm = {0x01, 0x00, 0x02, 0x00};
    const std::vector<uint8_t> good = wav_file(1, 1, 48000, 16, pcm);
    // The truncated case declares 4 data bytes but holds 3, so it is refused. That differs from a
    // trailing partial frame, where the declared bytes are all present and only the incomplete
    // frame is dropped.
    std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"empty", {}},
        {"not RIFF", std::vector<uint8_t>(64, 'x')},
        {"only the RIFF header", std::vector<uint8_t>(good.begin(), good.begin() + 12)},
        {"truncated data chunk", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"compressed format", wav_file(2, 1, 48000, 16, pcm)},
        {"12-bit PCM", wav_file(1, 1, 48000, 12, pcm)},
        {"64-bit float", wav_file(3, 1, 48000, 64, std::vector<uint8_t>(16, 0))},
        {"three channels", wav_file(1, 3, 48000, 16, std::vector<uint8_t>(12, 0))},
        {"zero channels", wav_file(1, 0, 48000, 16, pcm)},
        {"zero rate", wav_file(1, 1, 0, 16, pcm)},
        {"no sample data", wav_file(1, 1, 48000, 16, std::vector<uint8_t>{})},
    };
    std::vector<uint8_t> no_fmt = good;
    // Byte 12 is where the "fmt " id stands. Only the id changes, so the chunk keeps its size and
    // can still be stepped over as an unknown one.
    std::memcpy(no_fmt.data() + 12, "junk", 4);
    cases.emplace_back("no fmt chunk", no_fmt);
    std::vector<uint8_t> no_data = good;
    std::memcpy(no_data.data() + 36, "junk", 4);
    cases.emplace_back("no data chunk", no_data);
    std::vector<uint8_t> huge_chunk = good;
    // Bytes 40 to 43 are the size field of "data". At 0xFFFFFFFF, adding it to an offset in 32
    // bits would wrap round and could slip past a bounds check.
    huge_chunk[40] = huge_chunk[41] = huge_chunk[42] = huge_chunk[43] = 0xFF;
    cases.emplace_back("chunk size past the end", huge_chunk);

    // The patched cases prove something only if the file they were made from decodes.
    ASSERT_FALSE(decode_wav(good).empty());
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const Sound s = decode_sound(bytes);
        EXPECT_TRUE(s.empty());
        EXPECT_EQ(s.frames(), 0);
    }
}

// A file that can't be opened gives an empty vector, not an error, so callers need to check what
// they got.
std::vector<uint8_t> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::filesystem::path kOggTone = std::filesystem::path(TUMBRA_AUDIO_TEST_DATA) / "tone_440_880.ogg";

// Counts upward zero crossings of one channel: a sine of f Hz gives about f per second.
int rising_crossings(const Sound& s, int channel) {
    int count = 0;
    // Starts at 1 because each step looks back one frame. Zero counts as risen, so a wave that
    // lands exactly on zero is counted once, not twice.
    for (int64_t i = 1; i < s.frames(); ++i)
        if (s.samples[(i - 1) * s.channels + channel] < 0 && s.samples[i * s.channels + channel] >= 0)
            ++count;
    return count;
}

TEST(OggDecoding, DecodesTheFixtureTone) {
    // The fixture is a quarter second at 44.1 kHz: 440 Hz on the left, 880 Hz on the right.
    const Sound s = decode_sound(read_file(kOggTone));
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.format, SoundFormat::ogg);
    EXPECT_EQ(s.channels, 2);
    EXPECT_EQ(s.sample_rate, 44100);
    EXPECT_NEAR(s.seconds(), 0.25, 0.01);
    // 440 Hz for 0.25 s is 110 crossings, and 880 Hz is 220, so swapped channels would fail. The
    // slack of 2 covers the ends of the tone and the lossy coding.
    EXPECT_NEAR(rising_crossings(s, 0), 110, 2);
    EXPECT_NEAR(rising_crossings(s, 1), 220, 2);
}

TEST(OggDecoding, DamagedFilesGiveNothingOrAWholeSound) {
    const std::vector<uint8_t> good = read_file(kOggTone);
    // Also guards the arithmetic below: with an empty vector, good.size() - 10 would wrap to a
    // huge value.
    ASSERT_GT(good.size(), 1000u);
    // The cuts fall inside the 4-byte "OggS" magic, inside the first page, halfway, and just
    // before the end. Even the last, with nearly all the audio present, must give nothing.
    for (size_t cut : {size_t{3}, size_t{30}, good.size() / 2, good.size() - 10})
        EXPECT_TRUE(decode_ogg(std::span(good).first(cut)).empty()) << "cut at " << cut;

    // Header fields that would send stb_vorbis's own allocations astray are refused up front.
    const auto find = [&](std::string_view marker) {
        const auto at = std::search(good.begin(), good.end(), marker.begin(), marker.end());
        // EXPECT rather than ASSERT, since ASSERT can't be used in a lambda that returns a value.
        EXPECT_NE(at, good.end()) << marker;
        return static_cast<size_t>(at - good.begin()) + marker.size();
    };
    // The comment header's marker is followed by the vendor string's length, 4 bytes
    // little-endian; the first patch sets it to 0x7FFFFF00.
    const size_t vendor_length = find("\x03vorbis");
    // A codebook opens with a 3-byte sync pattern, then 2 bytes of dimensions and 3 of entry
    // count. Hence the patch at + 3 with five 0xFF bytes.
    const size_t first_codebook = find("\x05vorbis") + 1;  // after the codebook count
    struct Patch {
        const char* name;
        size_t at;
        std::vector<uint8_t> bytes;
    };
    for (const Patch& p : {Patch{"vendor longer than the packet", vendor_length, {0x00, 0xFF, 0xFF, 0x7F}},
                           Patch{"codebook of 2^24 entries of 65535 dimensions",
                                 first_codebook + 3,
                                 {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
                           Patch{"codebook without its sync pattern", first_codebook, {'X'}}}) {
        // A fresh copy each time, so that one patch can't hide the effect of the next.
        std::vector<uint8_t> patched = good;
        std::copy(p.bytes.begin(), p.bytes.end(), patched.begin() + static_cast<std::ptrdiff_t>(p.at));
        EXPECT_TRUE(decode_ogg(patched).empty()) << p.name;
    }

    std::vector<uint8_t> no_magic = good;
    no_magic[0] = 'X';
    EXPECT_TRUE(decode_ogg(no_magic).empty());
    // Scrambled audio packets may decode to noise, but must never crash or overrun.
    std::vector<uint8_t> scrambled = good;
    for (size_t i = good.size() / 3; i < good.size(); i += 7) scrambled[i] ^= 0x5A;
    const Sound s = decode_ogg(scrambled);
    // What comes out is left open; only the length is bounded, at one second for a fixture of a
    // quarter second.
    EXPECT_LE(s.frames(), 44100);
}

TEST(SoundFiles, LoadPicksTheDecoderByContentAndMissingFilesGiveNothing) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("tumbra_audio_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::vector<uint8_t> wav = wav_file(1, 1, 48000, 16, std::vector<uint8_t>{0x07, 0x00});
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // load_sound reads them.
    std::ofstream(dir / "tick.ogg", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), wav.size());
    std::filesystem::copy_file(kOggTone, dir / "tone.wav");

    const Sound misnamed_wav = load_sound(dir / "tick.ogg");
    EXPECT_EQ(misnamed_wav.format, SoundFormat::wav);
    EXPECT_EQ(misnamed_wav.samples, std::vector<int16_t>{7});
    EXPECT_EQ(load_sound(dir / "tone.wav").format, SoundFormat::ogg);
    EXPECT_TRUE(load_sound(dir / "absent.wav").empty());
    // load_sound reports failure as an empty Sound, load_sound_ptr as a null pointer.
    EXPECT_EQ(load_sound_ptr(dir / "absent.wav"), nullptr);
    ASSERT_NE(load_sound_ptr(dir / "tick.ogg"), nullptr);
    EXPECT_TRUE(load_sound(dir).empty());  // a directory is not a sound
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tumbra::audio
