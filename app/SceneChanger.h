#pragma once

#include "app/MusicIds.h"
#include "app/SceneIds.h"

#include <memory>

class LevelInfo;

// Every change of scene: records the target, settles the music for it and puts the loader scene on screen.
class SceneChanger {
public:
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kFirstTutorialFadeTime = 0.5f;

    static std::shared_ptr<SceneChanger> sharedChanger();

    void changeScene(SceneIds id);
    // Instant: the loader replaces the running scene without a fade.
    void changeScene(SceneIds id, bool instant);

    // The music of a scene; a hunt's comes from its level record (boss levels first, then the world).
    static MusicIds musicIdForScene(SceneIds id, const std::shared_ptr<LevelInfo>& level);
};
