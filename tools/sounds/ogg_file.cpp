// Ogg Vorbis through libvorbis's encoder; the game decodes these with its own mixer.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdlib>

#include "sound_files.hpp"

namespace sounds {

namespace {

// The libvorbis and libogg state of one encode, released together.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Set once the dsp, block and stream have been initialised, since until then the destructor
    // has only info and comment to clear.
    bool analysing = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        // Runs in reverse order of setup: the block was made from the dsp and the dsp from info,
        // so info goes last.
        if (analysing) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

void append_page(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<std::uint8_t> ogg_bytes(const Clip& c, float quality) {
    Encoder e;
    // On refusal the caller gets an empty vector, and the Encoder clears just the two structs its
    // constructor set up.
    if (vorbis_encode_init_vbr(&e.info, c.channels, kRate, quality) != 0) return {};
    vorbis_comment_add_tag(&e.comment, "ENCODER", "tumbra-sounds");
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, 1);  // a fixed serial keeps the file the same from run to run
    e.analysing = true;

    std::vector<std::uint8_t> out;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
    // A Vorbis decoder needs these three packets first and in this order. The flush below pushes
    // them out even if a page isn't full, so audio starts on a fresh page.
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page) != 0) append_page(out, page);

    constexpr std::size_t kChunk = 4096;
    const std::size_t frames = c.frames();
    for (std::size_t at = 0;; at += kChunk) {
        // 10000 frames go in as 4096, 4096, 1808 and then 0. The closing 0 comes for exact
        // multiples and empty clips too.
        const std::size_t n = at < frames ? std::min(kChunk, frames - at) : 0;
        if (n > 0) {
            // libvorbis wants one array per channel, while the clip interleaves its channels,
            // hence the index below.
            float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i)
                for (int ch = 0; ch < c.channels; ++ch) buffer[ch][i] = c.samples[(at + i) * c.channels + ch];
        }
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));  // 0 marks the end of the stream
        // A chunk may yield no block or several, as the encoder holds samples back until it has
        // enough to choose a block size.
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            // No packet is taken here because the bitrate manager hands them out below.
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet) != 0) {
                ogg_stream_packetin(&e.stream, &packet);
                while (ogg_stream_pageout(&e.stream, &page) != 0) append_page(out, page);
            }
        }
        // Leaving only after the drain above lets the blocks released by the end mark reach the
        // stream.
        if (n == 0) break;
    }
    while (ogg_stream_flush(&e.stream, &page) != 0) append_page(out, page);
    return out;
}

}  // namespace sounds
