#pragma once

#include "content/EquipmentIds.h"
#include "weapons/GraphicItem.h"

#include <cstdint>
#include <memory>
#include <string>

// The brain that lures zombies (least form: the record, the body and the carry operations; no decay, bites or
// pictures yet). A bait-stealing zombie or a wolf may carry it off.
class Bait : public GraphicItem {
public:
    // Empty on failure. `value` tells baits apart (the eating zombie remembers it).
    static std::shared_ptr<Bait> createWithWorld(b2World* world, const engine::Vec2& position, bool throwToRight,
                                                 EquipmentIds baitId, int value, bool levelHasWater,
                                                 float waterLevel);
    bool initWithWorld(b2World* world, const engine::Vec2& position, bool throwToRight, EquipmentIds baitId,
                       int value, bool levelHasWater, float waterLevel);
    void groundHit() override {}

    // Neither carried away nor used up, and not picked up.
    bool canZombieTakeBait() const { return !_carriedAway && !_usedUp && !_isFinished; }
    // Carried: the body collides with nothing until it is dropped.
    void zombieRunningAwayWithBait();
    void zombieDroppedBaitWhileRunningAway();
    // The zombie escaped with it.
    void zombieRanAwayWithBait() { _usedUp = true; }

    bool _thrownToRight = false;
    int _baitEquipmentId = -2; // `EquipmentIds`
    bool _carriedAway = false;
    bool _beingEaten = false;
    bool _placed = false;
    bool _usedUp = false;
    int _baitValue = 0;
    uint16_t _savedMaskBits = 0;

    std::string typeName() const override { return "Bait"; }
};
