/*
 * Turns pictures into PNG bytes and back, with zlib doing the compression and the checksums.
 * Encoding lays out the rows, packs them into one stream and wraps header, data and end mark as
 * chunks. Decoding walks the chunks, joins the data, unpacks it to the exact size the header
 * implies and undoes the row filters before any pixel is stored. The file functions only move
 * those bytes to and from disk.
 */
#include "engine/debugdraw/PngFile.h"

#include "engine/base/Log.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Larger pictures are refused when read: a corrupt header must not ask for gigabytes.
constexpr uint64_t kMaxPixels = uint64_t(1) << 26;

// PNG numbers are big-endian, so the high byte goes first whatever the machine's order: 258
// becomes 0, 0, 1, 2.
void putUint32(std::string& out, uint32_t value) {
    out += char(value >> 24);
    out += char(value >> 16);
    out += char(value >> 8);
    out += char(value);
}

uint32_t getUint32(const unsigned char* p) {
    // Widening before the shift matters: a plain byte would promote to signed int, and 0x80
    // shifted by 24 overflows it.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void putChunk(std::string& out, const char* type, const std::string& data) {
    putUint32(out, static_cast<uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so the start is taken after
    // the length is written.
    std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(out.data() + start), static_cast<uInt>(out.size() - start));
    putUint32(out, static_cast<uint32_t>(crc));
}

// Picks the neighbour (left, above, above left) closest to a + b - c, with ties going to a, then
// b. For a=10, b=20, c=12 the estimate is 18, the distances are 8, 2 and 6, and the result is 20.
uint8_t paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    return uint8_t(pb <= pc ? b : c);
}

// Undoes the row filters in place; false on an unknown filter.
bool unfilter(std::string& raw, uint32_t height, std::size_t stride, int bpp) {
    for (uint32_t y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<unsigned char*>(&raw[y * (stride + 1)]);
        // Rows are restored top down in place, so the row above already holds final values, which
        // the filters refer to.
        const unsigned char* prior = y ? line - (stride + 1) : nullptr;
        unsigned char filter = line[0];
        unsigned char* px = line + 1;
        const unsigned char* up = prior ? prior + 1 : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            // The same channel of the pixel to the left, bpp bytes back; neighbours outside the
            // picture count as 0.
            int a = i >= std::size_t(bpp) ? px[i - bpp] : 0;
            int b = up ? up[i] : 0;
            int c = up && i >= std::size_t(bpp) ? up[i - bpp] : 0;
            switch (filter) {
            case 0: break;
            case 1: px[i] = uint8_t(px[i] + a); break;
            case 2: px[i] = uint8_t(px[i] + b); break;
            // The sum is an int, so 200 and 100 average to 150; only the final result wraps to a
            // byte.
            case 3: px[i] = uint8_t(px[i] + (a + b) / 2); break;
            case 4: px[i] = uint8_t(px[i] + paeth(a, b, c)); break;
            default: return false;
            }
        }
    }
    return true;
}

} // namespace

std::string encodePng(const Image& image) {
    std::string header;
    putUint32(header, static_cast<uint32_t>(image.width()));
    putUint32(header, static_cast<uint32_t>(image.height()));
    header += char(8); // bit depth
    header += char(2); // RGB
    header += char(0); // deflate
    header += char(0); // adaptive filters (every row: none)
    header += char(0); // no interlace

    std::size_t stride = std::size_t(image.width()) * 3;
    std::string raw;
    raw.reserve((stride + 1) * std::size_t(image.height()));
    // Starts at the picture's top row, the highest y, and puts filter byte 0 before each row. A 2
    // by 2 picture gives 2 * (6 + 1) = 14 bytes.
    for (int y = image.height() - 1; y >= 0; --y) {
        raw += char(0);
        raw.append(reinterpret_cast<const char*>(image.row(y)), stride);
    }
    // The buffer starts at zlib's worst case; compress2 then puts the real length in packedSize,
    // and the resize cuts the unused tail.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(&packed[0]), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), 9);
    packed.resize(packedSize);

    std::string out(reinterpret_cast<const char*>(kSignature), sizeof kSignature);
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", std::string());
    return out;
}

bool writePng(const Image& image, const std::string& path) {
    // Returns before the file is opened, so a file already at that path keeps its content; past
    // this point it is truncated.
    if (image.empty()) {
        log("Picture: nothing to write to %s", path.c_str());
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    std::string bytes = encodePng(image);
    // The flush brings out errors that buffering would otherwise hide until the file closes, after
    // success was reported.
    if (!file || !file.write(bytes.data(), std::streamsize(bytes.size())) || !file.flush()) {
        log("Picture: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

bool decodePng(const std::string& bytes, Image& image) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t size = bytes.size(), at = sizeof kSignature;
    // The size test comes first: it keeps the compare in range and stops size - at from wrapping
    // below.
    if (size < at || std::memcmp(data, kSignature, at) != 0) return false;
    uint32_t width = 0, height = 0;
    int channels = 0;
    std::string packed;
    bool ended = false;
    // 12 bytes is a chunk without data: length, type and checksum.
    while (!ended && size - at >= 12) {
        uint32_t length = getUint32(data + at);
        // Subtracting from what is left, rather than adding to the offset, cannot overflow with a
        // huge length.
        if (length > size - at - 12) return false;
        const unsigned char* type = data + at + 4;
        const unsigned char* body = data + at + 8;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length != 13) return false;
            width = getUint32(body);
            height = getUint32(body + 4);
            int depth = body[8], colourType = body[9], interlace = body[12];
            if (depth != 8 || interlace != 0 || (colourType != 2 && colourType != 6)) return false;
            channels = colourType == 2 ? 3 : 4;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // The data chunks are slices of one zlib stream, so they are joined before unpacking.
            packed.append(reinterpret_cast<const char*>(body), length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        }
        // Chunks of other types are passed over here by their length.
        at += 12 + std::size_t(length);
    }
    // Zero channels means no header was accepted. The product is taken in 64 bits, as 65536 by
    // 65536 would wrap to 0 in 32, and is checked before the rows are allocated.
    if (!ended || channels == 0 || width == 0 || height == 0 || uint64_t(width) * height > kMaxPixels) return false;

    std::size_t stride = std::size_t(width) * std::size_t(channels);
    std::string raw((stride + 1) * height, '\0');
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(reinterpret_cast<Bytef*>(&raw[0]), &rawSize, reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size()) {
        return false;
    }
    if (!unfilter(raw, height, stride, channels)) return false;

    // The caller's image is replaced only once every check has passed; a failed decode leaves it
    // unchanged.
    image = Image(int(width), int(height));
    for (uint32_t row = 0; row < height; ++row) {
        const auto* line = reinterpret_cast<const unsigned char*>(&raw[row * (stride + 1) + 1]);
        int y = int(height - 1 - row);
        for (uint32_t x = 0; x < width; ++x) {
            const unsigned char* p = line + std::size_t(x) * std::size_t(channels);
            image.setPixel(int(x), y, Rgb{p[0], p[1], p[2]});
        }
    }
    return true;
}

bool readPng(const std::string& path, Image& image) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return decodePng(bytes, image);
}

} // namespace engine
