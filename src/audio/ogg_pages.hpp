#pragma once
// A structural check of an Ogg Vorbis file, done before stb_vorbis sees it. stb_vorbis plays a
// cut-off file without complaint, frees garbage when the comment header's lengths are corrupt, and
// overflows its size arithmetic on codebooks with absurd sizes, so those are refused here.
#include <cstdint>
#include <span>

namespace tumbra::audio {

// True when the pages run in full from the start to one marked "end of stream", every length in
// the comment header fits inside it, and every codebook of the setup header has sane sizes.
bool ogg_structure_sound(std::span<const uint8_t> bytes);

}  // namespace tumbra::audio
