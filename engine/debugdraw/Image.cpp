/*
 * Keeps pixel access by coordinate within the picture: reads outside give black and writes outside
 * are dropped.
 */
#include "engine/debugdraw/Image.h"

namespace engine {

// One side of zero or less makes both zero: Image(-1, 5) is 0 by 0 and holds no bytes.
Image::Image(int width, int height)
    : _width(width > 0 && height > 0 ? width : 0), _height(width > 0 && height > 0 ? height : 0),
      _bytes(std::size_t(_width) * std::size_t(_height) * 3, 0) {}

Rgb Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    const uint8_t* p = row(y) + std::size_t(x) * 3;
    return {p[0], p[1], p[2]};
}

void Image::setPixel(int x, int y, const Rgb& colour) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    uint8_t* p = row(y) + std::size_t(x) * 3;
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
}

} // namespace engine
