/*
 * Draws the whole set in memory, then writes it, compares it with the files on disk or lays it out
 * on one sheet. draw_all runs the recipes, and its result feeds the other three functions. A
 * picture that fails to write or to match is reported on stderr and the loop goes on, so one run
 * lists them all.
 */
#include "picture_set.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "art/palette.hpp"
#include "recipe.hpp"

namespace art_tool {
namespace fs = std::filesystem;

namespace {

// The folders the pictures live in; the sounds and fonts beside them are not ours to check.
bool picture_file(const fs::path& rel) {
    // The first path component: "audio/x.png" gives "audio", which is left out.
    const std::string top = rel.begin()->string();
    return rel.extension() == ".png" && top != "audio" && top != "fonts";
}

std::optional<gfx::Image> read_png(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return gfx::Image::decode(bytes);
}

bool same_pixels(const gfx::Image& a, const gfx::Image& b) {
    // Sizes must match first, because std::equal reads as many bytes from b as a holds.
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.data(), a.data() + a.size_bytes(), b.data());
}

}  // namespace

// An exception from a recipe leaves before anything is returned, so callers never see a partial
// set.
std::vector<Drawn> draw_all(const IconSet& icons) {
    std::vector<Drawn> out;
    for (const Recipe& r : recipes()) out.push_back({r.path, r.draw(icons)});
    return out;
}

bool write_all(const std::vector<Drawn>& set, const fs::path& assets) {
    bool ok = true;
    for (const Drawn& d : set) {
        // Recipe paths include subfolders, which may not exist yet.
        fs::create_directories((assets / d.path).parent_path());
        if (!d.image.write_png((assets / d.path).string())) {
            std::fprintf(stderr, "cannot write %s\n", (assets / d.path).c_str());
            ok = false;
        }
    }
    return ok;
}

bool check_all(const std::vector<Drawn>& set, const fs::path& assets) {
    bool ok = true;
    std::set<std::string> made;
    for (const Drawn& d : set) {
        // Kept for the second pass, which looks for pictures on disk without a recipe.
        made.insert(d.path);
        const auto committed = read_png(assets / d.path);
        if (!committed) {
            std::fprintf(stderr, "%s: missing or unreadable (scripts/make-art.sh draws it)\n",
                         d.path.c_str());
            ok = false;
        } else if (!same_pixels(*committed, d.image)) {
            std::fprintf(stderr, "%s: not what its recipe draws (scripts/make-art.sh draws it again)\n",
                         d.path.c_str());
            ok = false;
        }
    }
    // The iterator throws on a folder that does not exist; by then the loop above has already
    // reported its pictures as missing.
    if (fs::is_directory(assets))
        for (const auto& entry : fs::recursive_directory_iterator(assets)) {
            const fs::path rel = fs::relative(entry.path(), assets);
            // generic_string gives forward slashes, the form the recipe paths are written in.
            if (entry.is_regular_file() && picture_file(rel) && !made.count(rel.generic_string())) {
                std::fprintf(stderr, "%s: no recipe draws it\n", rel.generic_string().c_str());
                ok = false;
            }
        }
    return ok;
}

gfx::Image contact_sheet(const std::vector<Drawn>& set, int scale) {
    const int width = 640 * scale, gap = 4 * scale;
    // Lay the pictures out in rows first to learn the sheet's height.
    struct Spot {
        int x, y;
    };
    std::vector<Spot> spots;
    int x = gap, y = gap, row_h = 0;
    for (const Drawn& d : set) {
        const int w = d.image.width() * scale, h = d.image.height() * scale;
        // At scale 1 a 32-pixel picture takes 36 with its gap, so 17 fit in a row: an 18th would
        // start at 616 and end past 640.
        if (x + w + gap > width) {
            x = gap;
            y += row_h + gap;
            row_h = 0;
        }
        spots.push_back({x, y});
        x += w + gap;
        row_h = std::max(row_h, h);
    }
    gfx::Image sheet(width, y + row_h + gap, art::PAL::felt_dark);
    for (std::size_t i = 0; i < set.size(); ++i) {
        const gfx::Image& img = set[i].image;
        for (int py = 0; py < img.height() * scale; ++py)
            for (int px = 0; px < img.width() * scale; ++px) {
                // Integer division repeats each source pixel scale times both ways, without
                // blending.
                const gfx::Color c = img.pixel(px / scale, py / scale);
                if (c.a > 0) sheet.set_pixel(spots[i].x + px, spots[i].y + py, c);
            }
    }
    return sheet;
}

}  // namespace art_tool
