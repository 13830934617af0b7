#pragma once
// A structural check of an Ogg Vorbis file, done before stb_vorbis sees it: stb_vorbis plays a
// cut-off file without complaint, and frees garbage when the comment header's lengths are corrupt.
#include <cstdint>
#include <span>

namespace tumbra::audio {

// True when the pages run in full from the start to one marked "end of stream", and the comment
// header (the second packet) holds together: every length in it fits inside it.
bool ogg_structure_sound(std::span<const uint8_t> bytes);

}  // namespace tumbra::audio
