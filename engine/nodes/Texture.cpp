/*
 * Keeps one texture per file name, with its pixel size but no pixels. load resolves a file, reads
 * its bytes and gets the size through imageSize; loadOrDescribe falls back to a size given by the
 * caller. Returned pointers are borrowed: the map owns one reference, so a caller that keeps a
 * texture must retain it before a purge, remove or clear.
 */
#include "engine/nodes/Texture.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/nodes/FrameCache.h"

#include <algorithm>

namespace engine {

namespace {
// Assembles the value byte by byte, so the host's byte order does not matter: 00 00 01 00 gives
// 256.
uint32_t be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint32_t be16(const unsigned char* p) {
    return uint32_t(p[0]) << 8 | p[1];
}
} // namespace

bool imageSize(const unsigned char* data, std::size_t length, Size& size) {
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length is tested first so that short or empty data is not read. The 24 bytes cover the
    // signature, the chunk length at 8, the IHDR tag at 12, and the width and height at 16 and 20.
    if (length >= 24 && std::equal(png, png + 8, data) && std::equal(data + 12, data + 16, "IHDR")) {
        uint32_t w = be32(data + 16), h = be32(data + 20);
        if (w == 0 || h == 0 || w > 65535 || h > 65535) return false;
        size = Size(float(w), float(h));
        return true;
    }
    if (length >= 4 && data[0] == 0xFF && data[1] == 0xD8) {
        // Walk the segments to the first start-of-frame marker.
        std::size_t at = 2;
        while (at + 4 <= length) {
            if (data[at] != 0xFF) return false;
            unsigned char marker = data[at + 1];
            // Extra FF bytes may pad the space before a marker, so step one byte and look again.
            if (marker == 0xFF) {
                ++at;
                continue;
            }
            uint32_t segment = be16(data + at + 2);
            if (segment < 2) return false;
            // C4, C8 and CC lie inside the start-of-frame range but do not begin a frame, so they
            // are skipped like other segments.
            bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (sof) {
                if (at + 9 > length) return false;
                // The height comes before the width, after the two-byte marker, two-byte length
                // and one-byte sample precision.
                uint32_t h = be16(data + at + 5), w = be16(data + at + 7);
                if (w == 0 || h == 0) return false;
                size = Size(float(w), float(h));
                return true;
            }
            // The length counts its own two bytes but not the marker: a segment at 2 with length
            // 16 is followed by one at 20.
            at += 2 + segment;
        }
    }
    return false;
}

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() {
    // Frames hold textures: frames go first so that their textures can go in the same purge.
    Director::shared().addPurgeHook([] {
        FrameCache::shared().purgeUnused();
        TextureCache::shared().purgeUnused();
    });
}

TextureCache::~TextureCache() {
    clear();
}

Texture* TextureCache::find(const std::string& file) const {
    auto it = _textures.find(file);
    return it == _textures.end() ? nullptr : it->second;
}

Texture* TextureCache::load(const std::string& file) {
    if (Texture* cached = find(file)) {
        // An entry made without an image file does not count as a hit, so the file is looked for
        // again.
        if (cached->loaded()) return cached;
    }
    std::string path = Files::shared().resolve(file);
    if (path.empty()) {
        log("texture: image \"%s\" not found", file.c_str());
        return nullptr;
    }
    std::vector<unsigned char> bytes = Files::shared().readBytes(path);
    Size size;
    if (!imageSize(bytes.data(), bytes.size(), size)) {
        log("texture: \"%s\" is not a PNG or JPEG image", file.c_str());
        return nullptr;
    }
    // An existing entry is updated in place, so those already holding it keep a valid pointer and
    // see the size from the file.
    Texture* texture = find(file);
    if (!texture) {
        texture = new Texture();
        texture->_name = file;
        _textures[file] = texture;
    }
    texture->_pixelSize = size;
    texture->_loaded = true;
    return texture;
}

Texture* TextureCache::loadOrDescribe(const std::string& file, const Size& pixelSize) {
    if (Texture* texture = find(file)) return texture;
    // Resolving first avoids load's "not found" message for an absent image. A file that exists
    // but has no readable header also falls through to the given size.
    if (!Files::shared().resolve(file).empty())
        if (Texture* texture = load(file)) return texture;
    auto* texture = new Texture();
    texture->_name = file;
    texture->_pixelSize = pixelSize;
    _textures[file] = texture;
    return texture;
}

void TextureCache::describe(const std::string& file, const Size& pixelSize) {
    _described[file] = pixelSize;
}

bool TextureCache::describedSize(const std::string& file, Size& size) const {
    // A cached texture without a file wins over a remembered description; a loaded one is passed
    // over, and only the descriptions are consulted.
    if (const Texture* texture = find(file); texture && !texture->loaded()) {
        size = texture->pixelSize();
        return true;
    }
    auto it = _described.find(file);
    if (it == _described.end()) return false;
    size = it->second;
    return true;
}

int TextureCache::purgeUnused() {
    int purged = 0;
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second->referenceCount() == 1) {
            it->second->release();
            it = _textures.erase(it);
            ++purged;
        } else {
            ++it;
        }
    }
    return purged;
}

void TextureCache::remove(const std::string& file) {
    auto it = _textures.find(file);
    if (it == _textures.end()) return;
    it->second->release();
    _textures.erase(it);
}

void TextureCache::clear() {
    // The entries are moved out first, so the cache is already empty while the textures are being
    // released.
    auto textures = std::move(_textures);
    _textures.clear();
    _described.clear();
    for (auto& entry : textures)
        entry.second->release();
}

} // namespace engine
