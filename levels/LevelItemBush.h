#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <memory>

// A bush that leans over when an actor runs through it and swings back on a damped spring. The world builds and
// places the pictures; the bush only skews them. Its bush action area makes it a child of the level, so its update
// runs, and tells it how hard it was hit.
class LevelItemBush : public GNBase<engine::Node> {
public:
    // Empty without a front picture; the back picture may be empty.
    static std::shared_ptr<LevelItemBush> createWithFrontBush(const std::shared_ptr<engine::Sprite>& front,
                                                              const std::shared_ptr<engine::Sprite>& back);
    bool init() override;
    bool initWithFrontBush(const std::shared_ptr<engine::Sprite>& front, const std::shared_ptr<engine::Sprite>& back);

    // A signed whole number of degrees, -10 to 10 from the bush area; the target skew the pictures swing to.
    void swingWithSpeed(int speed);
    // Per frame, not scaled by the frame time.
    void update(float dt) override;

    float _frontSkewSpeed = 0; // degrees per frame
    float _backSkewSpeed = 0;  // degrees per frame
    float _targetSkew = 0;     // degrees
    std::shared_ptr<engine::Sprite> _frontBush;
    std::shared_ptr<engine::Sprite> _backBush;
    // Factor of every skew step; the city's bushes swing at 0.7.
    float _swingResponse = 1.0f;

    std::string typeName() const override { return "LevelItemBush"; }
};
