/*
 * Encodes a Pixmap as a PNG with IHDR, PLTE, an optional tRNS, one IDAT and IEND chunks, in that
 * order. Every chunk goes through PutChunk, which appends its big-endian length, then its type and
 * data, then a CRC of the type and data. The image data are rows of packed 4-bit indices, wrapped
 * in a zlib stream of stored blocks with an Adler-32 trailer.
 */
#include "png_file.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using Bytes = std::vector<std::uint8_t>;

void PutBigEndian32(Bytes &out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(value >> shift));
}

// This is a bitwise CRC-32 with the reflected polynomial. The expression 0u-(crc&1u) is all ones
// when the low bit is set and zero otherwise, so the polynomial is applied without a branch.
std::uint32_t Crc32(const Bytes &bytes, std::size_t from) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Both sums are taken modulo 65521 over the uncompressed data, then packed as b in the high 16
// bits and a in the low 16 bits.
std::uint32_t Adler32(const Bytes &bytes) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// Length, type, data and the CRC of type and data.
void PutChunk(Bytes &out, std::string_view type, const Bytes &data) {
    PutBigEndian32(out, std::uint32_t(data.size()));
    // The CRC covers the type and data but not the length written just before them.
    const std::size_t crcFrom = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian32(out, Crc32(out, crcFrom));
}

// Each row: filter type 0 (none), then two pixels a byte, the left one in the high half.
Bytes Scanlines(const Pixmap &picture) {
    Bytes rows;
    for (int y = 0; y < picture.height; ++y) {
        rows.push_back(0);
        for (int x = 0; x < picture.width; x += 2) {
            // With an odd width, the last byte's low half is padding 0. A width of 3 gives a
            // filter byte plus 2 data bytes per row.
            const int right = x + 1 < picture.width ? picture.At(x + 1, y) : 0;
            rows.push_back(std::uint8_t(picture.At(x, y) << 4 | right));
        }
    }
    return rows;
}

// A zlib stream of stored deflate blocks (at most 65535 bytes each).
Bytes ZlibStored(const Bytes &data) {
    // 0x78 0x01 declares deflate with a 32K window; 0x7801 is 30721, which equals 31×991, as the
    // zlib header check requires.
    Bytes out{0x78, 0x01};
    std::size_t at = 0;
    // Because this is a do-while loop, empty data still produces one final, empty stored block.
    do {
        const std::size_t length = std::min<std::size_t>(data.size() - at, 65535);
        const bool last = at + length == data.size();
        // The first byte sets BFINAL on the last block and BTYPE 00 (stored). It is followed by
        // LEN and its complement NLEN, both little-endian.
        out.push_back(last ? 1 : 0);
        out.push_back(std::uint8_t(length));
        out.push_back(std::uint8_t(length >> 8));
        out.push_back(std::uint8_t(~length));
        out.push_back(std::uint8_t(~length >> 8));
        out.insert(out.end(), data.begin() + std::ptrdiff_t(at),
                   data.begin() + std::ptrdiff_t(at + length));
        at += length;
    } while (at < data.size());
    PutBigEndian32(out, Adler32(data));
    return out;
}

} // namespace

std::vector<std::uint8_t> PngFile(const Pixmap &picture) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

    Bytes header;
    PutBigEndian32(header, std::uint32_t(picture.width));
    PutBigEndian32(header, std::uint32_t(picture.height));
    // Bit depth 4, palette colour, deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {4, 3, 0, 0, 0});
    PutChunk(png, "IHDR", header);

    Bytes palette, alpha;
    for (const PaletteColour &colour : picture.palette) {
        palette.insert(palette.end(), {colour.red, colour.green, colour.blue});
        alpha.push_back(colour.alpha);
    }
    PutChunk(png, "PLTE", palette);
    // Entries past the last translucent one are opaque without being listed.
    while (!alpha.empty() && alpha.back() == 255)
        alpha.pop_back();
    // When every entry is opaque, no tRNS chunk is written.
    if (!alpha.empty())
        PutChunk(png, "tRNS", alpha);

    PutChunk(png, "IDAT", ZlibStored(Scanlines(picture)));
    PutChunk(png, "IEND", {});
    return png;
}
