#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// An opaque RGB picture, y up as the scene is: row 0 is the bottom. Starts black.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }
    // Black outside the picture.
    Rgb pixel(int x, int y) const;
    void setPixel(int x, int y, const Rgb& colour);
    // Three bytes a pixel, left to right.
    uint8_t* row(int y) { return &_bytes[std::size_t(y) * std::size_t(_width) * 3]; }
    const uint8_t* row(int y) const { return &_bytes[std::size_t(y) * std::size_t(_width) * 3]; }

private:
    int _width = 0, _height = 0;
    std::vector<uint8_t> _bytes;
};

} // namespace engine
