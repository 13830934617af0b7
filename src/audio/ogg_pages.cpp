#include "audio/ogg_pages.hpp"

#include <cstring>
#include <optional>
#include <vector>

namespace tumbra::audio {
namespace {

constexpr size_t kPageHeader = 27;
constexpr uint8_t kEndOfStream = 0x04;
constexpr size_t kCommentPacket = 1;  // identification, comments, setup

uint32_t read_u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Walks every page; returns the wanted packet when the file is whole, nothing otherwise.
std::optional<std::vector<uint8_t>> whole_file_packet(std::span<const uint8_t> bytes, size_t wanted) {
    std::vector<uint8_t> packet;
    size_t packet_index = 0;
    bool found = false;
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
            if (packet_index == wanted)
                packet.insert(packet.end(), bytes.begin() + body, bytes.begin() + body + lacing);
            body += lacing;
            // A lacing value under 255 closes the packet.
            if (lacing < 255) {
                if (packet_index == wanted) found = true;
                ++packet_index;
            }
        }
        pos = body;
        if (page[5] & kEndOfStream) {
            if (!found) return std::nullopt;
            return packet;
        }
    }
    return std::nullopt;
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
    const auto comments = whole_file_packet(bytes, kCommentPacket);
    return comments && comment_header_sound(*comments);
}

}  // namespace tumbra::audio
