#pragma once

#include "levels/LayoutCall.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class LayoutBuilder;

namespace LayoutScript {

constexpr float kBossSegmentWidth = 2000;

// Runs the calls in order with every x moved by dx (a boss segment's start).
void run(const LayoutListing& calls, LayoutBuilder& builder, float dx = 0);

// A world's listings by level number, read once from their notation.
class Listings {
public:
    explicit Listings(std::map<int, const char*> notation);
    // Empty pointer for a number without a listing.
    const LayoutListing* find(int level) const;
    std::vector<int> levels() const;

private:
    std::map<int, LayoutListing> _byLevel;
};

// A boss level: `laid` of the segment kinds in a shuffled order, each 2000 wide from startX; after every segment but
// the last, `gap` lays the world's gap from the running x and answers its width. Kind values run from firstValue.
// Answers the x where the last segment ends.
float layBossSegments(LayoutBuilder& builder, const std::vector<LayoutListing>& kinds, int firstValue, int laid,
                      float startX, const std::function<float(float x)>& gap);

// The boss level of a world with flat ground at height y: a lead stretch from -8800, six of the kinds (values from 0)
// from -5000 with 500 of flat ground between them, and a closing stretch to 12000. Answers where the closing stretch
// begins.
float layBossLevelOnFlatGround(LayoutBuilder& builder, const std::vector<LayoutListing>& kinds, float y);

// The test exit of the worlds with flat ground: under either test-ground switch, one flat stretch at height 0 from
// border to border instead of the level's layout. Answers whether it was laid.
bool layFlatTestGround(LayoutBuilder& builder, float leftBorder, float rightBorder);

} // namespace LayoutScript
