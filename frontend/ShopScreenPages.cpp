/*
 * Picks the page builder for a sub view and holds the building blocks that the item pages share.
 * The type is stored before any builder runs, because the equipment page reads it back to choose
 * its rows. The helpers use two parents: panels, plates, glow and lock go into _pageContent, while
 * texts go onto _pageBackground, so clearing or moving one does not take the other along. Buttons
 * and missions meet in _pointMissionsAtButton, and _disableForGuidance closes purchases during a
 * guided one.
 */
#include "frontend/ShopScreen.h"

#include "app/Allocators.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/LevelProgressionInfo.h"
#include "content/MissionData.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/BuyButton.h"
#include "ui/GNButtonData.h"
#include "ui/ScalableBgSprite.h"

#include <algorithm>

void ShopScreen::createSubViewWithType(ShopSubViewTypes type) {
    _currentSubViewType = type;
    switch (type) {
    case ShopSubViewMainView: createMainViewContent(); return;
    case ShopSubViewHarpoons:
    case ShopSubViewGuns:
    case ShopSubViewTraps:
    case ShopSubViewJetpacks: _createEquipmentPage(); return;
    case ShopSubViewSqueezers: _createSqueezerPage(); return;
    case ShopSubViewAccessories: _createAccessoryPage(); return;
    case ShopSubViewDrones: _createDronePage(); return;
    default: break;
    }
    // Reached only by types without a page of their own, so a store that has not loaded does not
    // keep the equipment, squeezer, accessory or drone pages from being built.
    if (type == ShopSubViewStoreNotLoaded || _storeContentNotLoaded)
        _createStoreNotLoadedPage();
    else
        _createPlaceholderPage();
}

void ShopScreen::_createPlaceholderPage() {
    auto label = gn_vantic_allocator<engine::Label>::wrap(
        engine::Label::createWithBMFont("double_font.fnt", GNUtils::sprintf("subview: %d", int(_selectedTab))));
    if (!label) return;
    label->setScale(0.5f);
    label->setColour(DravikUtil::colorFromccc3(engine::Color3B(0, 0, 0)));
    _pageBackground->addChild(label.get());
}

void ShopScreen::_createStoreNotLoadedPage() {
    // The text gets 120 less than the screen's width: 800 leaves 680.
    auto text = TextContainer::create(
        TextManager::sharedManager()->localizedStringForKey("TEXT_CURRENCY_SHOP_CONTENT_NOT_LOADED"), TextStyleGrey, 0.75f,
        false, _size.width - 120, 0, engine::TextHAlign::Center, engine::TextVAlign::Center);
    if (text) _pageBackground->addChild(text.get());
}

// --- pieces the item pages share ------------------------------------------------------------------------------

void ShopScreen::_addBoxedPanel(const engine::Vec2& centre, float width, float height) {
    auto panel = createNormalBoxedAreaAtPosition(centre, width, height);
    if (!panel) return;
    // Moved, not cleaned up: what runs on it goes on.
    auto keep = panel;
    // The panel must leave its present parent before the content can take it, and the local
    // pointer keeps it alive in between.
    keep->removeFromParent(false);
    _pageContent->addChild(keep.get());
}

std::shared_ptr<ScalableBgSprite> ShopScreen::_addNumberPlate(const engine::Vec2& at, float width, float height) {
    auto plate = ScalableBgSprite::createWithEmptySpriteName("empty_popup.png", "shop_number_bg", width, height, 10, "", 0);
    if (!plate) return {};
    plate->setPosition(at);
    _pageContent->addChild(plate.get());
    plate->tintToColor(engine::Color3B(0, 0, 0));
    // A fraction from 0 to 1, unlike the glow's opacity below, which runs from 0 to 255.
    plate->updateOpacity(0.4f);
    return plate;
}

// The new glow replaces the one remembered in _itemGlow, so the screen keeps hold of the latest
// only. An opacity of 127 is about half.
std::shared_ptr<engine::Sprite> ShopScreen::_addItemGlow(const engine::Vec2& at, uint8_t opacity, float scale) {
    _itemGlow = GNUtils::createSpriteOrBlank("big_icon_glow.png");
    _itemGlow->setPosition(at);
    _itemGlow->setOpacity(opacity);
    _itemGlow->setScale(scale);
    _pageContent->addChild(_itemGlow.get());
    return _itemGlow;
}

// Returns null when the text cannot be made, and nothing is added then.
std::shared_ptr<TextContainer> ShopScreen::_addPageText(const std::string& text, TextStyles style, float size,
                                                        bool upperCase, float width, const engine::Vec2& at) {
    auto container =
        TextContainer::create(text, style, size, upperCase, width, engine::TextHAlign::Center, engine::TextVAlign::Center);
    if (!container) return {};
    container->setPosition(at);
    _pageBackground->addChild(container.get());
    return container;
}

// The line of text is centred above the button's upper edge by textLift: a button 60 high at y 40
// with a lift of 18 puts it at 88. If there is no button, the text is left out too.
std::shared_ptr<BuyButton> ShopScreen::_addBuyBlock(int kind, int buttonId, int price, const engine::Vec2& at,
                                                    float textLift) {
    auto button = createBuybuttonWithType(ButtonGraphicTypes(kind), buttonId, price, "");
    if (!button) return {};
    button->setPosition(at);
    _addPageText(TextManager::sharedManager()->localizedStringForKey("TEXT_SHOP_BUY_ITEM"), TextStyleGrey, 0.4f, true, 310,
                 engine::Vec2(at.x, at.y + button->buttonRect.size.height * 0.5f + textLift));
    return button;
}

void ShopScreen::_pointMissionsAtButton(std::initializer_list<MissionType> kinds, bool skipDone,
                                        const std::function<bool(const MissionData&)>& isPageItem,
                                        const engine::Vec2& pointer, const std::shared_ptr<BuyButton>& button,
                                        int affordable) {
    for (const auto& mission : LevelProgressionInfo::sharedInfo()->currentMissionArray()) {
        // A mission that has reached its target is always passed over; skipDone also drops those
        // flagged as completed before their count is full.
        if (!mission || mission->_currentScore >= mission->_targetCount || (skipDone && mission->_isCompleted)) continue;
        // The caller's test runs only for missions of a wanted kind, so it may read fields that
        // have meaning for that kind alone.
        if (std::find(kinds.begin(), kinds.end(), mission->_missionType) == kinds.end() || !isPageItem(*mission))
            continue;
        addMissionHelperToPosition(pointer, true);
        // The pointer appears whatever the player can pay, the highlight only when the amount
        // covers the price; 500 is enough for a price of 500. The amount must be in the currency
        // of the button's price.
        if (button && affordable >= button->price) highlightButtonWithButtonItem(button);
    }
}

void ShopScreen::_addUnlockLevelPlate(float y, int level) {
    const engine::Vec2 at(180, y);
    _addNumberPlate(at, 200, 48);
    if (auto lock = GNUtils::createSprite("popup_lock_icon.png")) {
        // The plate is 200 wide, so 100 from its centre puts the lock on the right edge, at x 280.
        lock->setPosition(at.x + 100, at.y + 8);
        lock->setScale(0.8f);
        _pageContent->addChild(lock.get());
    }
    auto text = TextContainer::create(
        GNUtils::textWithNumber(TextManager::sharedManager()->localizedStringForKey("TEXT_SHOP_UNLOCKS_AT_LEVEL"), level),
        TextStyleGrey, 0.6f, true, 0, engine::TextHAlign::Center, engine::TextVAlign::Center);
    if (!text) return;
    text->setPosition(at.x - 4, at.y);
    _pageBackground->addChild(text.get());
}

// One id can stand for both a buy button and its button data, so each is looked up and disabled
// separately. An id that finds neither is passed over.
void ShopScreen::_disableForGuidance(std::initializer_list<int> buttonIds) {
    for (int id : buttonIds) {
        if (auto button = buyButtonWithButtonId(id)) button->showDisabledState();
        if (auto button = buttonWithId(id)) button->disableButton();
    }
}
