#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <map>
#include <string>

namespace engine {

// A texture: no pixels are kept, only its name and size. The size comes from the image header (PNG, JPEG)
// when the file exists, else from what the atlas that names it says.
class Texture : public Ref {
public:
    const std::string& name() const { return _name; }
    // Pixels.
    const Size& pixelSize() const { return _pixelSize; }
    // The image file was found and its header read.
    bool loaded() const { return _loaded; }

private:
    friend class TextureCache;
    Texture() = default;

    std::string _name;
    Size _pixelSize;
    bool _loaded = false;
};

// Reads the pixel size from a PNG or JPEG header; false for other or broken data.
bool imageSize(const unsigned char* data, std::size_t length, Size& size);

// Textures by name. The cache holds one reference; sprites and frames hold theirs.
class TextureCache {
public:
    static TextureCache& shared();

    // The texture of an image file found through the search paths; null when the file is missing or not an image.
    Texture* load(const std::string& file);
    // The cached texture, or a new one without an image file, of the given size (atlases whose image is absent).
    Texture* loadOrDescribe(const std::string& file, const Size& pixelSize);
    // Remembers the pixel size of an image that may not ship, for as long as the cache lives (purges keep it):
    // a lenient lookup of the missing image then stands in at that size.
    void describe(const std::string& file, const Size& pixelSize);
    // The size of a described image or of a cached texture without an image file; false when neither.
    bool describedSize(const std::string& file, Size& size) const;
    Texture* find(const std::string& file) const;
    // Drops the textures nobody else holds (the director's purge); returns how many went.
    int purgeUnused();
    void remove(const std::string& file);
    std::size_t size() const { return _textures.size(); }
    // Releases every texture and forgets every description (test reset).
    void clear();

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    std::map<std::string, Texture*> _textures;
    std::map<std::string, Size> _described;
};

} // namespace engine
