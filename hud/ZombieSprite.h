#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

// A caught zombie's picture in the level-end row. It remembers where and how big it was made, so that a second
// flight to the kiosk button starts from there again.
class ZombieSprite : public GNBase<engine::Sprite> {
public:
    // Empty when the frame cannot be made.
    static std::shared_ptr<ZombieSprite> create(const std::string& frameName);
    bool init(const std::string& frameName);

    void resetPositionAndScale();

    std::string typeName() const override { return "ZombieSprite"; }

    engine::Vec2 _basePosition;
    float _baseScale = 1;
    // The kiosk takes this zombie at the player's level: only such zombies fly into the kiosk button.
    bool _isUnlocked = false;
};
