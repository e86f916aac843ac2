#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <memory>

// A spinning coin: its 21 frames play for ever from a random start frame, so coins made together seldom agree.
// It can pop in, or pop in and be flung up to fall off the screen.
class KioskAnimatedCoin : public GNBase<engine::Sprite> {
public:
    static constexpr int kFrameCount = 21;
    static constexpr float kSecondsPerFrame = 0.02f;
    // Below this y the falling coin removes itself (points).
    static constexpr float kGoneBelowY = -2000;

    // Empty when the node cannot be made.
    static std::shared_ptr<KioskAnimatedCoin> create();
    void localInit();

    void animateIn();
    void animateInAndDropOffscreen();

    bool isFalling() const { return _isFalling; }
    // Points per frame.
    const engine::Vec2& velocity() const { return _velocity; }
    // The spinning sprite.
    engine::Sprite* coinSprite() const { return _coinSprite; }

    void update(float dt) override;
    std::string typeName() const override { return "KioskAnimatedCoin"; }

protected:
    KioskAnimatedCoin() = default;

private:
    engine::Vec2 _velocity;
    bool _isFalling = false;
    engine::Sprite* _coinSprite = nullptr; // owned by the node tree
};
