#pragma once

#include <cstdint>
#include <memory>

// Which scene comes next, which one is on screen, and where the main menu's play button leads.
class SceneInfo {
public:
    static std::shared_ptr<SceneInfo> sharedInfo();

    // `SceneIds` values; 0 until the first change.
    int32_t targetScene = 0;
    int32_t shownScene = 0;
    // The scene that opened the title, where a later play returns: 3 kiosk, 4 world map.
    int32_t menuReturnScene = 4;
};
