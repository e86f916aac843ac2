/*
 * Shows pick-ups as short-lived child sprites on an otherwise empty sprite. Each call of
 * addPickedUpItemWithId starts two independent action sequences, one for the icon and one for the
 * plus one, and keeps no pointer to either. The closing removeSelf is what stops children from
 * piling up.
 */
#include "hud/PickUpIndicator.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "content/EquipmentIds.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;

namespace {

const char* iconFor(int id) {
    switch (id) {
    case EquipmentIdTranquilizer: return "tranquilizer_ammo_icon.png";
    case EquipmentIdTeslaGun: return "tesla_ammo_icon.png";
    case EquipmentIdFreezerGun: return "freezer_ammo_icon.png";
    case EquipmentIdTrap: return "trap_normal_icon.png";
    case EquipmentIdTeslaTrap: return "trap_flying_icon.png";
    // Any id without a case of its own shows the net icon.
    default: return "net_ammo_icon.png";
    }
}

// Overshoots to 1.2 and settles at 1 in a further 0.1 s, so popTo(0.1f) lasts 0.2 s.
engine::ActionInterval* popTo(float seconds) {
    return act::sequence({act::sineOut(act::scaleTo(seconds, 1.2f)), act::sineIn(act::scaleTo(0.1f, 1.0f))});
}

} // namespace

std::shared_ptr<PickUpIndicator> PickUpIndicator::create() {
    auto indicator = gn_vantic_allocator<PickUpIndicator>::alloc();
    if (!indicator->initWithFrameName("empty.png")) return {};
    indicator->setAnchorPoint(engine::Vec2(0, 0));
    return indicator;
}

void PickUpIndicator::addPickedUpItemWithId(int id) {
    if (auto icon = GNUtils::createSprite(iconFor(id))) {
        icon->setPosition(-38, 0);
        icon->setScale(0.5f);
        // Starts transparent and at half size, so that the pop and the fade have something to grow
        // from.
        icon->setOpacity(0);
        addChild(icon.get());
        icon->run(act::sequence({act::together({popTo(0.1f), act::fadeTo(0.1f, 255)}), act::delay(0.15f),
                                 act::sineIn(act::fadeTo(0.2f, 0)), act::removeSelf()}));
    }
    if (auto plus = GNUtils::createSprite("plus_one_ammo.png")) {
        plus->setPosition(10, -100);
        plus->setScale(0.5f);
        plus->setOpacity(0);
        addChild(plus.get());
        // Rises 100 points to the indicator's own height. The pop is the longest part at 0.3 s;
        // with the 0.1 s wait and the 0.2 s fade the plus one lasts 0.6 s.
        plus->run(act::sequence({act::together({act::sineOut(act::moveTo(0.2f, engine::Vec2(10, 0))), popTo(0.2f),
                                                 act::fadeTo(0.2f, 255)}),
                                 act::delay(0.1f), act::sineIn(act::fadeTo(0.2f, 0)), act::removeSelf()}));
    }
}
