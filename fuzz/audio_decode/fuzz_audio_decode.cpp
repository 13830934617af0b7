// Feeds arbitrary bytes to both sound decoders: a sound file is outside input, so any bytes must give
// either an empty sound or a consistent one, never a crash.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "audio/sound.hpp"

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
