#include "app/RandomShuffle.h"

#include "app/ResetRegistry.h"

#include <random>
#include <utility>

namespace RandomShuffle {
namespace {

std::mt19937& generator() {
    static std::mt19937 shared; // default seed 5489
    return shared;
}

const ResetRegistry::AtLoad resetGenerator("RandomShuffle", [] { reset(); });

} // namespace

uint32_t below(uint32_t bound) {
    if (bound <= 1) return 0;
    // The largest multiple of bound that fits: draws at or above it would favour the low values.
    const uint64_t range = uint64_t(std::mt19937::max()) + 1;
    const uint64_t limit = range - range % bound;
    uint64_t draw;
    do {
        draw = generator()();
    } while (draw >= limit);
    return uint32_t(draw % bound);
}

void shuffle(std::vector<int>& values) {
    for (std::size_t i = values.size(); i > 1; --i) std::swap(values[i - 1], values[below(uint32_t(i))]);
}

void reset() {
    generator().seed(std::mt19937::default_seed);
}

} // namespace RandomShuffle
