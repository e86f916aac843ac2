/*
 * Shows a short restock pop-up that counts units of one weapon and removes itself.
 * ammoStockedWithId either bumps the running count or builds a fresh container with icon and
 * label, and each unit restarts the countdown that update runs down. When it reaches zero,
 * animateOut hands the container to a fade action and drops the pointers, so the next unit starts
 * from a clean state.
 */
#include "worldmap/RefillIndicator.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"

namespace act = engine::act;

std::shared_ptr<RefillIndicator> RefillIndicator::create() {
    auto indicator = gn_vantic_allocator<RefillIndicator>::alloc();
    if (!indicator->initWithFrameName("empty_popup.png")) return {};
    indicator->setAnchorPoint(engine::Vec2(0, 0));
    indicator->scheduleFrameUpdate();
    return indicator;
}

const char* RefillIndicator::refillIconFrame(EquipmentIds id) {
    switch (id) {
    case EquipmentIdTranquilizer:
        return "ammo_refill_icon_tranquilizer.png";
    case EquipmentIdTeslaGun:
        return "ammo_refill_icon_tesla.png";
    case EquipmentIdFreezerGun:
        return "ammo_refill_icon_freezer.png";
    case EquipmentIdTrap:
        return "ammo_refill_icon_trap.png";
    case EquipmentIdTeslaTrap:
        return "ammo_refill_icon_trap_flying.png";
    default:
        return "ammo_refill_icon_net.png";
    }
}

// Three units of one weapon in quick succession read "+1", "+2", "+3"; a unit of another weapon
// then fades that pop-up and starts again at "+1".
void RefillIndicator::ammoStockedWithId(EquipmentIds id) {
    if (_active && _equipmentId == id) {
        increaseItemCount();
        return;
    }
    if (_container) animateOut(); // the old pop-up fades while the new one comes in

    _container = GNUtils::createSprite("empty_popup.png", engine::Vec2(0, 0), 1, engine::Vec2(0, 0));
    if (!_container) return;
    addChild(_container);
    // State is set once the container exists, so a failed sprite leaves the indicator inactive and
    // the next unit tries again.
    _equipmentId = id;
    _active = true;
    _count = 1;

    if (auto icon = GNUtils::createSprite(refillIconFrame(id), engine::Vec2(-38, 0), 0.5f)) {
        _container->addChild(icon.get());
        icon->setOpacity(0);
        icon->run(act::together({act::sequence({act::sineOut(act::scaleTo(0.1f, 1.2f)),
                                                act::sineIn(act::scaleTo(0.1f, 1.0f))}),
                                 act::fadeTo(0.1f, 255)}));
    }
    if (auto holder = GNUtils::createSprite("empty_popup.png", engine::Vec2(-10, -100), 0.5f)) {
        _container->addChild(holder.get());
        _countLabel = gn_vantic_allocator<engine::Label>::wrap(
            engine::Label::createWithBMFont("double_font.fnt", "+1", engine::TextHAlign::Left));
        if (_countLabel) {
            _countLabel->setAnchorPoint(engine::Vec2(0, 0.4f));
            _countLabel->setScale(0.5f);
            holder->addChild(_countLabel.get());
        }
        GNUtils::setCascadeOpacityEnabledForAllChildren(holder, true);
        holder->setOpacity(0);
        holder->run(act::together({act::sineOut(act::moveTo(0.2f, engine::Vec2(holder->position().x, 0))),
                                   act::sequence({act::sineOut(act::scaleTo(0.2f, 1.2f)),
                                                  act::sineIn(act::scaleTo(0.1f, 1.0f))}),
                                   act::fadeTo(0.2f, 255)}));
    }
    // animateOut fades the container alone; the cascade carries that fade to icon and label.
    GNUtils::setCascadeOpacityEnabledForAllChildren(_container, true);
    resetAnimateOutTimer();
}

void RefillIndicator::increaseItemCount() {
    ++_count;
    resetAnimateOutTimer();
    if (!_countLabel) return;
    _countLabel->setString(GNUtils::sprintf("+%d", _count));
    // Units can arrive faster than the 0.2 s pulse. Stopping the tagged one first keeps two scale
    // actions from working on the label together; the new pulse ends at 0.5, the label's resting
    // scale.
    _countLabel->stopActionsWithTag(kCountPulseTag);
    _countLabel->run(act::sequence({act::sineOut(act::scaleTo(0.1f, 0.6f)), act::sineIn(act::scaleTo(0.1f, 0.5f))}))
        ->setTag(kCountPulseTag);
}

void RefillIndicator::update(float dt) {
    // With units at 0 s and 0.4 s the countdown restarts at 0.6 and the fade begins at about 1.0
    // s.
    if (!_active || _animateOutTimer <= 0) return;
    _animateOutTimer -= dt;
    if (_animateOutTimer <= 0) animateOut();
}

void RefillIndicator::animateOut() {
    resetAnimateOutTimer();
    _active = false;
    if (!_container) return;
    // The running action keeps the fading container alive until it leaves its parent.
    _container->run(act::sequence({act::sineIn(act::fadeTo(kFadeSeconds, 0)), act::removeSelf()}));
    _container.reset();
    _countLabel.reset();
}
