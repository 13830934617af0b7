#include "audio/ogg_pages.hpp"

#include <cstring>
#include <optional>
#include <vector>

namespace tumbra::audio {
namespace {

constexpr size_t kPageHeader = 27;
constexpr uint8_t kEndOfStream = 0x04;
constexpr size_t kCommentPacket = 1;  // identification, comments, setup
constexpr size_t kSetupPacket = 2;
// Bounds on a codebook far above anything an encoder writes, low enough that stb_vorbis's size
// arithmetic (entries × dimensions × 4 bytes, in int) cannot overflow.
constexpr uint64_t kMaxCodebookValues = uint64_t{1} << 24;

uint32_t read_u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct HeaderPackets {
    std::vector<uint8_t> comments;
    std::vector<uint8_t> setup;
};

// Walks every page; returns the comment and setup packets when the file is whole, nothing otherwise.
std::optional<HeaderPackets> whole_file_headers(std::span<const uint8_t> bytes) {
    HeaderPackets headers;
    size_t packet_index = 0;
    size_t pos = 0;
    while (pos + kPageHeader <= bytes.size()) {
        const uint8_t* page = bytes.data() + pos;
        if (std::memcmp(page, "OggS", 4) != 0) return std::nullopt;
        const size_t segments = page[26];
        if (pos + kPageHeader + segments > bytes.size()) return std::nullopt;
        size_t body = pos + kPageHeader + segments;
        for (size_t i = 0; i < segments; ++i) {
            const size_t lacing = page[kPageHeader + i];
            if (body + lacing > bytes.size()) return std::nullopt;
            std::vector<uint8_t>* packet = packet_index == kCommentPacket ? &headers.comments
                                           : packet_index == kSetupPacket ? &headers.setup
                                                                          : nullptr;
            if (packet) packet->insert(packet->end(), bytes.begin() + body, bytes.begin() + body + lacing);
            body += lacing;
            if (lacing < 255) ++packet_index;  // a lacing value under 255 closes the packet
        }
        pos = body;
        if (page[5] & kEndOfStream) {
            if (packet_index <= kSetupPacket) return std::nullopt;
            return headers;
        }
    }
    return std::nullopt;
}

// Reads a packet's bits least significant first, as Vorbis packs them; reading past the end fails.
class BitReader {
  public:
    explicit BitReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    std::optional<uint32_t> read(int bits) {
        if (static_cast<uint64_t>(bits) > bytes_.size() * 8 - position_) return std::nullopt;
        uint32_t value = 0;
        for (int i = 0; i < bits; ++i, ++position_)
            value |= static_cast<uint32_t>((bytes_[position_ / 8] >> (position_ % 8)) & 1u) << i;
        return value;
    }
    bool skip(uint64_t bits) {
        if (bits > bytes_.size() * 8 - position_) return false;
        position_ += bits;
        return true;
    }

  private:
    std::span<const uint8_t> bytes_;
    uint64_t position_ = 0;
};

int bit_width(uint32_t v) {
    int n = 0;
    for (; v; v >>= 1) ++n;
    return n;
}

// The largest r with r^dimensions <= entries: the value count of a lookup-type-1 codebook.
uint64_t lookup1_values(uint64_t entries, uint64_t dimensions) {
    const auto fits = [&](uint64_t r) {
        uint64_t p = 1;
        for (uint64_t d = 0; d < dimensions; ++d)
            if ((p *= r) > entries) return false;
        return true;
    };
    if (dimensions == 1) return entries;
    uint64_t r = 1;
    while (fits(r + 1)) ++r;  // few steps: dimensions >= 2 keeps r under 2^12 within our bounds
    return r;
}

// One codebook, read as stb_vorbis reads it, refusing sizes its arithmetic cannot hold.
bool codebook_sound(BitReader& in) {
    const auto sync = in.read(24);
    const auto dimensions = in.read(16);
    const auto entries = in.read(24);
    const auto ordered = in.read(1);
    if (!sync || *sync != 0x564342 || !dimensions || !entries || !ordered) return false;
    if (*dimensions == 0 || uint64_t{*entries} * *dimensions > kMaxCodebookValues) return false;
    if (*ordered) {
        const auto first_length = in.read(5);
        if (!first_length) return false;
        uint32_t length = *first_length + 1;
        for (uint32_t entry = 0; entry < *entries; ++length) {
            const auto n = in.read(bit_width(*entries - entry));
            if (!n || length >= 32 || *n > *entries - entry) return false;
            entry += *n;
        }
    } else {
        const auto sparse = in.read(1);
        if (!sparse) return false;
        for (uint32_t entry = 0; entry < *entries; ++entry) {
            const auto present = *sparse ? in.read(1) : std::optional<uint32_t>(1);
            if (!present || (*present && !in.read(5))) return false;
        }
    }
    const auto lookup_type = in.read(4);
    if (!lookup_type || *lookup_type > 2) return false;
    if (*lookup_type == 0) return true;
    if (!in.skip(64)) return false;  // minimum and delta values
    const auto value_bits = in.read(4);
    if (!value_bits || !in.skip(1)) return false;
    const uint64_t values =
        *lookup_type == 1 ? lookup1_values(*entries, *dimensions) : uint64_t{*entries} * *dimensions;
    return values > 0 && in.skip(values * (*value_bits + 1));
}

bool setup_header_sound(std::span<const uint8_t> packet) {
    if (packet.size() < 7 || packet[0] != 5 || std::memcmp(packet.data() + 1, "vorbis", 6) != 0) return false;
    BitReader in(packet.subspan(7));
    const auto codebooks = in.read(8);
    if (!codebooks) return false;
    for (uint32_t i = 0; i <= *codebooks; ++i)
        if (!codebook_sound(in)) return false;
    return true;  // floors, residues, mappings and modes stb_vorbis checks well enough itself
}

bool comment_header_sound(std::span<const uint8_t> packet) {
    if (packet.size() < 7 || packet[0] != 3 || std::memcmp(packet.data() + 1, "vorbis", 6) != 0) return false;
    size_t pos = 7;
    // Reads one length field and checks that what it counts is still inside the packet.
    const auto take = [&](size_t unit) {
        if (packet.size() - pos < 4) return false;
        const uint64_t count = read_u32(packet.data() + pos);
        pos += 4;
        if (count > (packet.size() - pos) / unit) return false;
        if (unit == 1) pos += static_cast<size_t>(count);
        return true;
    };
    if (!take(1)) return false;  // vendor string
    if (packet.size() - pos < 4) return false;
    const uint32_t comments = read_u32(packet.data() + pos);
    if (!take(4)) return false;  // each comment has at least its length field
    for (uint32_t i = 0; i < comments; ++i)
        if (!take(1)) return false;
    return pos < packet.size();  // the framing byte
}

}  // namespace

bool ogg_structure_sound(std::span<const uint8_t> bytes) {
    const auto headers = whole_file_headers(bytes);
    return headers && comment_header_sound(headers->comments) && setup_header_sound(headers->setup);
}

}  // namespace tumbra::audio
