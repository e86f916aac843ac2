#pragma once

#include "levels/LayoutCall.h"

#include <vector>

class LayoutBuilder;

// The city's rooftop layouts, runnable against any builder (the city world, or a recorder in tests).
namespace CityLayouts {

constexpr int kBossLevel = 212;

// Runs the layout of the level number: one flat roof between the borders under the flat-ground switch, the case of
// the number, the boss level, or the default course for a number without a case.
void build(int level, LayoutBuilder& builder, float leftBorder, float rightBorder);
// The parsed case of a number, or empty for the boss level and numbers without one.
const LayoutListing* listingForLevel(int level);
// Every number with a case of its own, the boss level included.
std::vector<int> listedLevels();
// The cases of our own design, made to fit their rows of the level table rather than given call by call.
bool isAuthored(int level);
const LayoutListing& defaultLayout();
// The boss level's lead building and closing landing, and its eight segment kinds (positions within the segment).
const LayoutListing& bossLead();
const LayoutListing& bossClose();
const std::vector<LayoutListing>& bossSegmentKinds();

} // namespace CityLayouts
