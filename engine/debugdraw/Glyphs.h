#pragma once

#include <cstdint>

namespace engine {

// The debug picture's built-in text: 5 x 7 glyphs for printable ASCII, drawn in cells of 6 x 8 (one column and
// one row of spacing). Rows run top to bottom; bit 4 is the leftmost column.
struct Glyphs {
    static constexpr int kWidth = 5, kHeight = 7;
    static constexpr int kCellWidth = 6, kCellHeight = 8;
    // Stands for text cut short.
    static constexpr uint32_t kEllipsis = 0x7F;

    // The rows of a code point; anything outside printable ASCII shows as '?'.
    static const uint8_t* rows(uint32_t codePoint);
};

} // namespace engine
