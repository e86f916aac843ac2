#pragma once

#include "levels/LayoutCall.h"

#include <vector>

class LayoutBuilder;

// The swamp's layouts, runnable against any builder (the swamp world, or a recorder in tests).
namespace SwampLayouts {

// Runs the layout of the level number: the test layout under the flat-ground switch, the listing of the number, the
// stress row (192), the boss level (209); nothing for a number without a listing.
void build(int level, LayoutBuilder& builder);
// The parsed listing, or empty for 192, 209 and numbers without one.
const LayoutListing* listingForLevel(int level);
std::vector<int> listedLevels();
// The boss level's seven segment kinds, positions within the segment.
const std::vector<LayoutListing>& bossSegmentKinds();

} // namespace SwampLayouts
