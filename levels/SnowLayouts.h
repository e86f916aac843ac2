#pragma once

#include "levels/LayoutCall.h"

#include <vector>

class LayoutBuilder;

// The snow's layouts, runnable against any builder (the snow world, or a recorder in tests).
namespace SnowLayouts {

// Runs the layout of the level number: one flat ground from border to border under a test-ground switch, the
// listing of the number, the boss level (211), the default layout for a number without a listing.
void build(int level, LayoutBuilder& builder, float leftBorder, float rightBorder);
// The parsed listing, or empty for 211 and numbers without one.
const LayoutListing* listingForLevel(int level);
std::vector<int> listedLevels();
const LayoutListing& defaultLayout();
// The boss level's ten segment kinds, positions within the segment.
const std::vector<LayoutListing>& bossSegmentKinds();

} // namespace SnowLayouts
