#pragma once

#include <cstdint>

// The prop class a layout asks `addGameElementWithType` for: each world's props table gives the classes it knows
// (1 to 4 everywhere, 5 in the snow, 9 to 12 in the lagoon); the value is all the base form needs.
enum LevelElementTypes : int32_t {};
