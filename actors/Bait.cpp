#include "actors/Bait.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"

std::shared_ptr<Bait> Bait::createWithWorld(b2World* world, const engine::Vec2& position, bool throwToRight,
                                            EquipmentIds baitId, int value, bool levelHasWater, float waterLevel) {
    auto bait = gn_vantic_allocator<Bait>::alloc();
    if (!bait->initWithWorld(world, position, throwToRight, baitId, value, levelHasWater, waterLevel)) return {};
    return bait;
}

bool Bait::initWithWorld(b2World* world, const engine::Vec2& position, bool throwToRight, EquipmentIds baitId,
                         int value, bool levelHasWater, float waterLevel) {
    auto sprite = GNUtils::createSprite("brain_bait.png");
    if (!GraphicItem::initWithWorld(nullptr, sprite, engine::Vec2(1, 1), position, 0, b2Vec2(0, 0), 0, 0.4f, 0, false,
                                    true, levelHasWater, waterLevel)) {
        return false;
    }
    _world = world;
    setPosition(position);
    if (world) adoptBody(_brainBaitBodyToWorld(world, sprite, engine::Vec2(1, 1)), position, 0);
    _thrownToRight = throwToRight;
    _baitEquipmentId = baitId;
    _baitValue = value;
    _placed = true;
    return true;
}

void Bait::zombieRunningAwayWithBait() {
    if (_body && _body->GetFixtureList()) _savedMaskBits = _body->GetFixtureList()->GetFilterData().maskBits;
    for (b2Fixture* f = _body ? _body->GetFixtureList() : nullptr; f; f = f->GetNext()) {
        b2Filter filter = f->GetFilterData();
        filter.maskBits = 0;
        f->SetFilterData(filter);
    }
    _carriedAway = true;
}

void Bait::zombieDroppedBaitWhileRunningAway() {
    for (b2Fixture* f = _body ? _body->GetFixtureList() : nullptr; f; f = f->GetNext()) {
        b2Filter filter = f->GetFilterData();
        filter.maskBits = _savedMaskBits;
        f->SetFilterData(filter);
    }
    _carriedAway = false;
}
