#pragma once
// The whole set of sounds the game ships, rendered together: the music's level is set from the
// effects' so that the tracks always sit under them.
#include <filesystem>
#include <string>
#include <vector>

#include "clip.hpp"

namespace sounds {

struct Rendered {
    std::string name;
    Clip clip;
    bool music = false;
    std::string file_name() const { return name + (music ? ".ogg" : ".wav"); }
};

// Music sits this far below the loudest effect, in RMS over the whole file.
inline constexpr float kMusicUnderEffectsDb = 11.0f;
// Vorbis quality of the tracks: small enough that both fit easily, clean enough for a lounge.
inline constexpr float kMusicQuality = 0.1f;

std::vector<Rendered> render_set();

// Writes every file into `dir`; prints each with its length and level. False on a failed write.
bool write_set(const std::vector<Rendered>& set, const std::filesystem::path& dir);
// Compares the files in `dir` with a fresh render: effects sample for sample, tracks by their
// length and how closely the decoded sound follows the render. Prints each difference.
bool check_set(const std::vector<Rendered>& set, const std::filesystem::path& dir);

}  // namespace sounds
