// Feeds arbitrary bytes to both sound decoders: a sound file is outside input, so any bytes must give
// either an empty sound or a consistent one, never a crash.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "audio/sound.hpp"

// stb_vorbis (the system's libstb, which we cannot change) asks malloc for absurd sizes on some
// corrupt setup headers and checks for the null it gets back; on a few failure paths it also leaks
// what it had allocated. Let malloc fail as it would in the game, and keep leak checking for
// everything but that library.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libstb.so";
}

namespace {

void check(const tumbra::audio::Sound& s) {
    if (s.empty()) return;
    const bool consistent = (s.channels == 1 || s.channels == 2) && s.sample_rate > 0 &&
                            s.samples.size() % static_cast<size_t>(s.channels) == 0;
    if (!consistent) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    check(tumbra::audio::decode_wav(bytes));
    check(tumbra::audio::decode_ogg(bytes));
    check(tumbra::audio::decode_sound(bytes));
    return 0;
}
