/*
 * Runs the weapon switch display. Each call to weaponChanged retires the icon and name left by the
 * previous call, then builds a new pair for the given id. The new nodes fade and take themselves
 * out of the tree through their own action sequences, while the members keep hold of them until
 * the next call, so a quick second switch can find and replace them.
 */
#include "hud/WeaponChangeIndicator.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "content/EquipmentIds.h"
#include "content/ItemsInfo.h"
#include "engine/actions/Actions.h"

namespace act = engine::act;

namespace {

// Ids without a case of their own fall back to the harpoon icon.
const char* iconFor(int id) {
    switch (id) {
    case EquipmentIdNetGun: return "net_ammo_icon.png";
    case EquipmentIdTranquilizer:
    case EquipmentIdBossTranquilizer: return "tranquilizer_ammo_icon.png";
    case EquipmentIdTeslaGun: return "tesla_ammo_icon.png";
    case EquipmentIdFreezerGun: return "freezer_ammo_icon.png";
    default: return "harpoon_ammo_icon.png";
    }
}

} // namespace

std::shared_ptr<WeaponChangeIndicator> WeaponChangeIndicator::create() {
    auto indicator = gn_vantic_allocator<WeaponChangeIndicator>::alloc();
    if (!indicator->init()) return {};
    return indicator;
}

bool WeaponChangeIndicator::init() {
    if (!Sprite::init() || !setFrame("empty.png")) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _skipNextChange = true;
    return true;
}

// The first call only uses up the flag, whatever its id; from then on a repeated id plays in full
// again.
void WeaponChangeIndicator::weaponChanged(int id) {
    if (_skipNextChange) {
        _skipNextChange = false;
        return;
    }
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("wpn_change_02.aifc", 1.0f);
    // The old icon's entry sequence has to stop first, or its moves and fades would compete with
    // the exit. The member is dropped at once, and the parent keeps the icon until removeSelf.
    if (_weaponIcon) {
        _weaponIcon->stopAllActions();
        _weaponIcon->run(act::sequence(
            {act::together({act::sineIn(act::scaleTo(0.05f, 0.5f)), act::fadeTo(0.05f, 0),
                            act::sineOut(act::moveTo(0.05f, engine::Vec2(_weaponIcon->position().x, -100)))}),
             act::removeSelf()}));
        _weaponIcon.reset();
    }
    // The name has no exit animation, so old and new names never overlap.
    if (_weaponNameLabel) {
        _weaponNameLabel->removeFromParent();
        _weaponNameLabel.reset();
    }
    // Clearing ends here: the switch sound has played and the old pieces are dealt with.
    if (id == EquipmentIdNone) return;

    if ((_weaponIcon = GNUtils::createSprite(iconFor(id)))) {
        _weaponIcon->setPosition(-5, -100);
        _weaponIcon->setScale(0.5f);
        _weaponIcon->setOpacity(0);
        addChild(_weaponIcon.get());
        // The scale pair makes the entry 0.2 s long; with the 0.3 s hold and 0.25 s fade the icon
        // lives 0.75 s. The label below takes 0.1 + 0.1 + 0.3 + 0.25, also 0.75 s, so both vanish
        // together.
        _weaponIcon->run(act::sequence(
            {act::together({act::sequence({act::sineOut(act::scaleTo(0.1f, 1.2f)), act::sineIn(act::scaleTo(0.1f, 1.0f))}),
                            act::fadeTo(0.1f, 255), act::sineOut(act::moveTo(0.1f, engine::Vec2(-5, 0)))}),
             act::delay(0.3f), act::sineIn(act::fadeTo(0.25f, 0)), act::removeSelf()}));
    }
    // An id without item info gives an empty name rather than stopping the display.
    auto info = ItemsInfo::infoWithEquipmentId(EquipmentIds(id));
    const std::string name = info ? info->gameplayName : std::string();
    if ((_weaponNameLabel = TextContainer::create(name, TextStyles(0), 0.5f, true, 0.0f, engine::TextHAlign::Left,
                                                  engine::TextVAlign::Center))) {
        // Lets the label's fades reach the nodes that make up its text.
        GNUtils::setCascadeOpacityEnabledForAllChildren(_weaponNameLabel, true);
        _weaponNameLabel->setAnchorPoint(engine::Vec2(0, 0));
        _weaponNameLabel->setPosition(25, 0);
        _weaponNameLabel->setScale(1.1f);
        _weaponNameLabel->setOpacity(0);
        addChild(_weaponNameLabel.get());
        _weaponNameLabel->run(act::sequence({act::delay(0.1f),
                                             act::together({act::sineOut(act::scaleTo(0.1f, 1.0f)), act::fadeTo(0.1f, 255)}),
                                             act::delay(0.3f), act::sineIn(act::fadeTo(0.25f, 0)), act::removeSelf()}));
    }
}
