/*
 * Makes a machine part that hovers as one group: the holder rises and sinks while the glows and
 * the icon inside it run their own actions. Set-up reads the part id from the record to choose the
 * icon, and update applies the shared fall limit from the stored drop point.
 */
#include "weapons/PickableMachinePart.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "state/GameData.h"
#include "weapons/HoveringPickable.h"
#include "weapons/PickableItemsInfo.h"

namespace {
const char* iconFor(int machinePartId) {
    switch (machinePartId) {
    case MachinePart1:
        return "machine_part_1_amount_icon_gameplay.png";
    case MachinePart2:
        return "machine_part_2_amount_icon_gameplay.png";
    // An id that matches neither case gets the third icon instead of failing.
    default:
        return "machine_part_3_amount_icon_gameplay.png";
    }
}
} // namespace

std::shared_ptr<PickableMachinePart> PickableMachinePart::createWithWorld(
    b2World* world, const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
    const b2Vec2& velocity, bool limitsFall) {
    auto part = gn_vantic_allocator<PickableMachinePart>::alloc();
    // A missing sprite or holder discards the whole part, so callers must expect an empty pointer.
    if (!part->initWithWorld(world, info, position, velocity, limitsFall)) return {};
    return part;
}

bool PickableMachinePart::initWithWorld(b2World* world, const std::shared_ptr<PickableItemsInfo>& info,
                                        const engine::Vec2& position, const b2Vec2& velocity, bool limitsFall) {
    auto holder = hovering_pickable::initWithWorld(*this, world, info, position, velocity);
    _limitsFall = limitsFall;
    _dropPosition = position;
    auto smallGlow = GNUtils::createSprite("coin_glow_small.png");
    auto glow = GNUtils::createSprite("machine_part_glow_gameplay.png");
    // Without a record the id is 0, the same as a record's default.
    auto icon = GNUtils::createSprite(iconFor(info ? info->machinePartId : 0));
    if (!holder || !smallGlow || !glow || !icon) return false;
    holder->setPosition(0, 25);
    smallGlow->setPosition(0, 5);
    smallGlow->setScale(1.3f);
    smallGlow->setOpacity(127);
    glow->setScale(1.2f);
    glow->setOpacity(127);
    icon->setScale(0.9f);
    holder->addChild(smallGlow.get());
    holder->addChild(glow.get());
    holder->addChild(icon.get());
    using namespace engine::act;
    glow->run(forever(rotateBy(3, 360)));
    // The first swing goes from 0 to -4 degrees; after that it rocks the full 8 degrees each way.
    icon->run(forever(sequence({sineInOut(rotateTo(0.5f, -4)), sineInOut(rotateTo(0.5f, 4))})));
    holder->run(forever(sequence({sineInOut(moveTo(1.5f, engine::Vec2(0, 29))), sineInOut(moveTo(1.5f, engine::Vec2(0, 25)))})));
    // scaleTo sets an absolute scale, so the base of 1.3 has to be repeated here: the glow pulses
    // between 1.04 and 1.3. Change it together with setScale above.
    smallGlow->run(forever(sequence({sineInOut(scaleTo(0.315f, 1.3f * 0.8f)), sineInOut(scaleTo(0.315f, 1.3f))})));
    if (GameData::sharedData()->shouldAddChallengeIconForMachineParts()) {
        _challengeIndicatorOffset = engine::Vec2(0, 80);
        addChallengeIndicator(true);
    }
    return true;
}

void PickableMachinePart::update(float dt) {
    GraphicItem::update(dt);
    hovering_pickable::limitFall(*this, _dropPosition, _limitsFall);
}

void PickableMachinePart::pickedUp() {
    GraphicItem::pickedUp();
    // Asked again at pickup, because the answer may have changed since the part was made.
    if (GameData::sharedData()->shouldAddChallengeIconForMachineParts()) tweenChallengeIndicatorToHud();
}
