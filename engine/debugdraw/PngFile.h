#pragma once

#include "engine/debugdraw/Image.h"

#include <string>

namespace engine {

// PNG files of pictures: 8-bit RGB, rows written top first (the picture's y up is flipped here). The same picture
// always gives the same bytes: no time stamp or other varying chunk.
std::string encodePng(const Image& image);
// Writes the file (folders must exist); false, logged, when it cannot.
bool writePng(const Image& image, const std::string& path);
// Reads 8-bit RGB or RGBA files without interlacing (alpha dropped); false when the file is not one.
bool decodePng(const std::string& bytes, Image& image);
bool readPng(const std::string& path, Image& image);

} // namespace engine
