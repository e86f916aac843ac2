#pragma once

#include <cstddef>
#include <cstdint>

struct UnicodeCaseTriple {
    uint16_t codePoint;
    uint16_t upper; // 0: no uppercase mapping
    uint16_t lower; // 0: no lowercase mapping
};

constexpr std::size_t kUnicodeCaseTableSize = 2010;
// Sorted by code point, U+0041 to U+FF5A.
extern const UnicodeCaseTriple kUnicodeCaseTable[kUnicodeCaseTableSize];
