/*
 * Decodes Ogg Theora video held in memory. The constructor splits the bytes into packets, feeds
 * the headers to libtheora and allocates the decoder; `frame` then feeds picture packets on demand
 * and converts the planes to ARGB. The decoder carries state from packet to packet, so the object
 * remembers where it stands, and calls to `frame` on one object must not overlap.
 */
#include "platform/video/theora.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace video {
namespace {

using Packet = std::vector<unsigned char>;
constexpr size_t kHeaderPackets = 3;

/// The packets of the file's first stream; none unless it runs to its end without a gap.
std::vector<Packet> packetsOf(std::string_view file) {
    if (file.empty()) return {};
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::memcpy(ogg_sync_buffer(&sync, file.size()), file.data(), file.size());
    ogg_sync_wrote(&sync, file.size());

    std::vector<Packet> packets;
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0);
    bool ended = false;
    for (ogg_page page; !ended && ogg_sync_pageout(&sync, &page) == 1;) {
        // The serial number follows the current page until a packet has come out. From then on
        // ogg_stream_pagein refuses pages of other streams, and the loop skips them.
        if (packets.empty()) ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
        if (ogg_stream_pagein(&stream, &page) != 0) continue;
        int result = 0;
        for (ogg_packet packet; (result = ogg_stream_packetout(&stream, &packet)) == 1;)
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        // A negative result means a gap in the data. Leaving here keeps `ended` false, so the
        // packets gathered so far are dropped below.
        if (result < 0) break;
        ended = ogg_page_eos(&page);
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    if (!ended) packets.clear();
    return packets;
}

/// Studio-range BT.601.
uint32_t argbOf(int luma, int blue, int red) {
    // Fixed point with 8 fraction bits; the 128 rounds to nearest. With neutral chroma, luma 16
    // gives 128 >> 8 = 0 and luma 235 gives 65390 >> 8 = 255.
    const int y = 298 * (luma - 16) + 128, u = blue - 128, v = red - 128;
    const auto byte = [](int value) { return static_cast<uint32_t>(std::clamp(value >> 8, 0, 255)); };
    return 0xff000000 | byte(y + 409 * v) << 16 | byte(y - 100 * u - 208 * v) << 8 | byte(y + 516 * u);
}

}  // namespace

struct Theora::Parts {
    Parts() { th_info_init(&info); }
    ~Parts() {
        th_decode_free(decoder);
        th_info_clear(&info);
    }

    ogg_packet packet(size_t index) {
        return {.packet = packets[index].data(), .bytes = long(packets[index].size()), .b_o_s = index == 0};
    }

    th_info info;
    th_dec_ctx* decoder = nullptr;
    std::vector<Packet> packets;
    // Zero is a header's index, so it equals no picture's packet and the first request has to
    // decode.
    size_t decoded = 0;  ///< the packet whose picture the decoder holds
};

Theora::Theora(std::string_view file) : parts_(std::make_unique<Parts>()) {
    parts_->packets = packetsOf(file);
    // At least one picture must follow the headers, which also keeps the clamp in `frame` from
    // getting an upper bound below zero.
    if (parts_->packets.size() <= kHeaderPackets) throw std::runtime_error("not a whole Ogg stream");

    th_comment comment;
    th_comment_init(&comment);
    th_setup_info* setup = nullptr;
    bool valid = true;
    for (size_t i = 0; valid && i < kHeaderPackets; ++i) {
        ogg_packet header = parts_->packet(i);
        valid = th_decode_headerin(&parts_->info, &comment, &setup, &header) > 0;
    }
    if (valid) parts_->decoder = th_decode_alloc(&parts_->info, setup);
    // The setup data is needed only to allocate the decoder. It is freed ahead of the throw so
    // that both outcomes release it.
    th_setup_free(setup);
    th_comment_clear(&comment);
    if (!parts_->decoder) throw std::runtime_error("not a Theora stream");
}

Theora::~Theora() = default;

int Theora::frameCount() const {
    return static_cast<int>(parts_->packets.size() - kHeaderPackets);
}

double Theora::framesPerSecond() const {
    return double(parts_->info.fps_numerator) / parts_->info.fps_denominator;
}

engine::Pixels Theora::frame(int index) {
    const size_t wanted = kHeaderPackets + std::clamp(index, 0, frameCount() - 1);
    // The search walks back from the wanted packet to the first one that decoding can start at.
    // With packet 10 decoded and 14 wanted, a key frame at 13 means decoding 13 and 14; with no
    // key frame after 10, it decodes 11 to 14.
    const auto canStartAt = [&](size_t at) {
        ogg_packet packet = parts_->packet(at);
        return at == kHeaderPackets || at == parts_->decoded + 1 || th_packet_iskeyframe(&packet) == 1;
    };
    if (wanted != parts_->decoded) {
        size_t next = wanted;
        while (!canStartAt(next)) --next;
        for (; next <= wanted; ++next) {
            ogg_packet packet = parts_->packet(next);
            if (th_decode_packetin(parts_->decoder, &packet, nullptr) < 0)
                throw std::runtime_error("a damaged frame");
        }
        parts_->decoded = wanted;
    }

    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(parts_->decoder, planes);
    const th_info& info = parts_->info;
    // Each shift is 1 where the chroma planes are smaller than luma and 0 where they match: with
    // halved width, luma column 7 reads chroma column 3.
    const int acrossShift = planes[1].width < planes[0].width,
              downShift = planes[1].height < planes[0].height;
    engine::Pixels pixels(info.pic_width, info.pic_height);
    auto out = pixels.argb.begin();
    // The planes hold the whole coded frame, so reading starts at the picture's offset within it.
    for (int y = info.pic_y, bottom = y + pixels.height; y < bottom; ++y) {
        const unsigned char* luma = planes[0].data + y * planes[0].stride;
        const unsigned char* blue = planes[1].data + (y >> downShift) * planes[1].stride;
        const unsigned char* red = planes[2].data + (y >> downShift) * planes[2].stride;
        for (int x = info.pic_x, right = x + pixels.width; x < right; ++x)
            *out++ = argbOf(luma[x], blue[x >> acrossShift], red[x >> acrossShift]);
    }
    return pixels;
}

}  // namespace video
