/*
 * Shows one world's entry in a droid selection as either a button or a locked text. The values are
 * stored first, because the setup that follows picks the look from them and from the player's
 * level.
 */
#include "worldmap/DroidSelectItem.h"

#include "app/Allocators.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "state/GameData.h"
#include "ui/ButtonGraphics.h"

namespace {
constexpr int kWorldButtonType = 111;     // + world; the swamp's
constexpr int kSelectedButtonType = 116;  // + world; where the droid is
constexpr float kLockedTextWidth = 180;   // points
} // namespace

std::shared_ptr<DroidSelectItem> DroidSelectItem::createWithDroidCount(int count, bool droidIsHere, int world) {
    auto item = gn_vantic_allocator<DroidSelectItem>::alloc();
    if (!item->initWithFrameName("empty_popup.png")) return {};
    item->_droidCount = count;
    item->_droidIsHere = droidIsHere;
    item->_world = world;
    if (!item->localInit()) return {};
    return item;
}

bool DroidSelectItem::localInit() {
    setAnchorPoint(engine::Vec2(0, 0));
    auto game = GameData::sharedData();
    // The range test comes first, so the unlock level is not asked for a world outside 0 to 4.
    const bool open = _world >= 0 && _world < kExtraWorld && game->playerLevel() >= game->levelWhenThemeUnlocks(_world);
    if (open) {
        _buttonGraphic = ButtonGraphics::create(
            ButtonGraphicTypes((_droidIsHere ? kSelectedButtonType : kWorldButtonType) + _world), "");
        if (_buttonGraphic) addChild(_buttonGraphic);
        return true;
    }
    auto locked = TextContainer::create(TextManager::sharedManager()->localizedStringForKey("TEXT_UI_BUTTON_AREA_LOCKED"),
                                        TextStyles(3), 0.4f, true, kLockedTextWidth, 0, engine::TextHAlign::Center,
                                        engine::TextVAlign::Center);
    if (locked) addChild(locked);
    return true;
}
