#pragma once

#include <string>
#include <vector>

// The sound files each scene uses, in preload order: kiosk and world map get the menu sounds first; a hunt gets
// the hunt sounds and its world's extras (the swamp's for a theme outside 1..4); other scenes none.
std::vector<std::string> soundPreloadList(int sceneId, int worldTheme);
