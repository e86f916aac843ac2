#pragma once

#include <cstdint>
#include <vector>

// The one generator behind every random shuffle: a Mersenne twister that starts from its default seed on first use
// and is never seeded by the game, so an order depends on the shuffles made before it in the process. The draws are
// our own over the generator's raw output, so an order is the same with every standard library.
namespace RandomShuffle {

void shuffle(std::vector<int>& values);
// A uniform integer in [0, bound) by rejection, from the shared generator.
uint32_t below(uint32_t bound);
// Back to the default seed.
void reset();

} // namespace RandomShuffle
