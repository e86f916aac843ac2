#pragma once

#include "content/EquipmentIds.h"
#include "content/ZombieInfoForGameplay.h"
#include "weapons/GraphicItem.h"

#include <cstdint>
#include <memory>
#include <string>

// The brain that lures zombies: a loose item that bounces where it is thrown, pulses, turns green and is gone
// after 1200 frames, or is eaten bite by bite (hopping at each new stage) by a zombie standing at it. A
// bait-stealing zombie or a wolf may carry it off. Frames are ratio units (FPSManager::FPSRatio() a frame).
class Bait : public GraphicItem {
public:
    // Empty on failure. `value` tells baits apart (the eating zombie remembers it).
    static std::shared_ptr<Bait> createWithWorld(b2World* world, const engine::Vec2& position, bool throwToRight,
                                                 EquipmentIds baitId, int value, bool levelHasWater,
                                                 float waterLevel);
    static std::shared_ptr<Bait> create();
    bool initWithWorld(b2World* world, const engine::Vec2& position, bool throwToRight, EquipmentIds baitId,
                       int value, bool levelHasWater, float waterLevel);
    bool init() override;
    // The item's step, then decay, tint and the idle pulse.
    void update(float dt) override;
    void groundHit() override {}
    // The first landing: a thud when fast, and a squash.
    void bounce(int) override;
    void updateTweenAction(float value, const std::string& key) override;
    void baitCreatedToWorld() {}

    // One frame of a zombie eating; the template and difficulty choose how far the bait hops at a new stage.
    void takeABite(ZombieDifficyltyLevel level, int actorTemplate);
    // Neither carried away nor used up, and not picked up.
    bool canZombieTakeBait() const { return !_carriedAway && !_usedUp && !_isFinished; }
    // Carried: the body collides with nothing until it is dropped.
    void zombieRunningAwayWithBait();
    void zombieDroppedBaitWhileRunningAway();
    // The zombie escaped with it.
    void zombieRanAwayWithBait() { _usedUp = true; }
    void moveOnTopOfWolf();
    // Used up on the next frame.
    void makeBaitDecay() { _decayFrames = static_cast<float>(_decayLimit) + 1; }

    std::string typeName() const override { return "Bait"; }

    float _baseScale = 1.0f;
    bool _thrownToRight = false;
    int _baitEquipmentId = -2; // `EquipmentIds`
    float _decayFrames = 0;
    int _decayLimit = 1200;
    // Bite progress that uses the bait up.
    float _size = 300;
    // Set by the catching level: the bait fell below the level's bottom border and goes fast.
    bool _fellBelowLevel = false;
    bool _decaysWhileLying = true;
    bool _carriedAway = false;
    // Eaten from: decays three times as fast.
    bool _beingEaten = false;
    bool _placed = false;
    bool _usedUp = false;
    float _biteProgress = 0;
    int _baitValue = 0;
    uint16_t _savedMaskBits = 0;
    // 1 to 4 once eating began.
    int _biteStage = 0;
    // 0 to 4: the pulse swells over 0 to 2 and rests over 2 to 4.
    float _pulsePhase = 0;
    float scaleFromBounce = 0; // tween key
    std::shared_ptr<engine::Sprite> _wholeSprite, _bitten1Sprite, _bitten2Sprite, _bitten3Sprite, _bitten4Sprite;
    std::shared_ptr<engine::Sprite> _currentSprite;
    bool _bounced = false;

protected:
    int splashKind() const override { return 1; }

private:
    void decay();
    // The bite stage's picture, and a hop from stage 2 on.
    void showBiteStage(int stage, ZombieDifficyltyLevel level, int actorTemplate);
    void hop(ZombieDifficyltyLevel level, int actorTemplate);
};
