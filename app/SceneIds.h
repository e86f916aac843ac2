#pragma once

// The game's scenes; the loader builds the world map for any value it does not know.
enum SceneIds : int {
    SceneIdNone = 0,
    SceneIdMainMenu = 1,
    SceneIdGame = 2,
    SceneIdKiosk = 3,
    SceneIdWorldMap = 4,
    SceneIdSettings = 5,
};
