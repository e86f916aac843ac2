#pragma once

#include "engine/debugdraw/DebugPicture.h"

#include <vector>

// The touch areas of a running hunt's buttons, for pictures: the controls test touches against rectangles of their
// own, which no node shows. None outside a hunt, while its controls are hidden or take no touches (a tutorial's
// talk, a popup over the hunt); an area off the screen or empty (a button the controls have put away) is left out.
namespace HuntTouchAreas {
std::vector<engine::TouchArea> ofRunningHunt();
// Makes pictures outline them.
void install();
} // namespace HuntTouchAreas
