#pragma once

#include "engine/base/Types.h"
#include "levels/LayoutCall.h"

#include <vector>

class LayoutBuilder;

// The lagoon's layouts, runnable against any builder (the lagoon world, or a recorder in tests).
namespace LagoonLayouts {

// The flat test ground between the borders under either flat switch; else the listing of the number, or the assembled
// level for a number without one; then the water surfaces and the docks.
void build(int level, LayoutBuilder& builder, const engine::Vec2& leftBottom, const engine::Vec2& rightTop);
const LayoutListing* listingForLevel(int level);
std::vector<int> listedLevels();
// The seven seabed segment kinds of the assembled level, positions within the segment.
const std::vector<LayoutListing>& assembledSegmentKinds();

} // namespace LagoonLayouts
