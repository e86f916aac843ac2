/*
 * Assembles a badge from a tinted plate, a lock and a wrapped text with the level; a part that
 * cannot be made is left out, and only a failing base init makes creation return null.
 */
#include "worldmap/LockedWorldItem.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "ui/ScalableBgSprite.h"

std::shared_ptr<LockedWorldItem> LockedWorldItem::createWithLevel(int unlockLevel) {
    auto item = gn_vantic_allocator<LockedWorldItem>::alloc();
    if (!item->initWithLevel(unlockLevel)) return nullptr;
    return item;
}

bool LockedWorldItem::initWithLevel(int unlockLevel) {
    if (!init()) return false;
    _unlockLevel = unlockLevel;
    setAnchorPoint(engine::Vec2(0, 0));
    if (auto plate = ScalableBgSprite::createWithEmptySpriteName("empty_general_hud.png", "generic_button_bg", 260, 140,
                                                                 24, 0)) {
        plate->tintToColor(engine::Color3B(0, 0, 0));
        plate->updateOpacity(0.3f);
        addChild(plate);
    }
    if (auto lock = GNUtils::createSprite("general_hud_lock.png", engine::Vec2(0, 84))) addChild(lock);
    // The level is merged into the text once, so a later change of _unlockLevel would not reach
    // the label. The wrap width of 228 leaves 32 of the plate's 260.
    const std::string text = TextManager::sharedManager()->localizedStringForKey("TEXT_WORLD_MAP_THEME_LOCKED_TILL_LEVEL");
    if (auto label = TextContainer::create(false, GNUtils::textWithNumber(text, unlockLevel), TextStyles(0), 0.5f, true,
                                           228, 0, engine::TextHAlign::Center, engine::TextVAlign::Center, ""))
        addChild(label);
    return true;
}
