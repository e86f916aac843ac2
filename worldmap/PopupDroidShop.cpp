/*
 * Builds a popup with a single purchase in two steps: init() sets the frame's values and lets the
 * base class build it, then initWithTheme() derives the droid type from the world and adds the
 * button, picture and name. The second step needs the window made by the first. A finished
 * purchase comes back through itemBought(), which adds the droid, announces it and closes the
 * popup.
 */
#include "worldmap/PopupDroidShop.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "content/DroidInfo.h"
#include "state/GameData.h"
#include "ui/BuyButton.h"
#include "ui/GNButtonData.h"

namespace {
const engine::Vec2 kPicturePoint(-130, 0);
} // namespace

std::shared_ptr<PopupDroidShop> PopupDroidShop::createWithTheme(int theme) {
    auto popup = gn_vantic_allocator<PopupDroidShop>::alloc();
    if (!popup->init()) return {};
    popup->initWithTheme(theme);
    return popup;
}

// Gives the bare frame: without initWithTheme() there is no buy button, picture or name.
std::shared_ptr<PopupDroidShop> PopupDroidShop::create() {
    auto popup = gn_vantic_allocator<PopupDroidShop>::alloc();
    if (!popup->init()) return {};
    return popup;
}

bool PopupDroidShop::init() {
    _popupType = 0;
    _title = "Buy a new drone"; // the same in every language
    _size = engine::Size(640, 440);
    _verticalOffset = 0;
    return PopupController::init();
}

void PopupDroidShop::initWithTheme(int theme) {
    auto game = GameData::sharedData();
    _theme = theme;
    _droidType = game->droidTypeForWorldTheme(theme);
    _ownedDroids = game->currentDroidCountForDroidType(DroidTypes(_droidType), false);
    _maximumDroids = DroidInfo::maxDroidCountWithDroidType(DroidTypes(_droidType));

    _buyButton = createBuybuttonWithType(ButtonGraphicTypes(59), kBuyButtonId, kPrice, "");
    if (_buyButton) {
        _buyButton->setPosition(140, -30);
        if (_ownedDroids >= _maximumDroids) {
            // The purchase would add nothing: never take the price.
            _buyButton->isBlocked = true;
            _buyButton->showDisabledState();
            if (auto button = buttonWithId(kBuyButtonId)) button->disableButton();
        }
    }
    auto picture = GNUtils::createSprite("empty_popup.png", kPicturePoint, 1, engine::Vec2(0, 0));
    // Radar level 0, and only the base frame is drawn, so the picture shows the droid without its
    // radar part.
    auto info = DroidInfo::droidInfoWithDroidType(DroidTypes(_droidType), 0);
    if (picture) {
        _window->addChild(picture.get());
        if (auto base = GNUtils::createSprite(info->iconBaseFrame)) picture->addChild(base.get());
    }
    addNormalTextToPosition(kPicturePoint - engine::Vec2(0, 120), info->name);
}

void PopupDroidShop::itemBought(int buttonId) {
    if (buttonId != kBuyButtonId) return;
    auto game = GameData::sharedData();
    // The count is compared before and after, so the event goes out only if a droid was really
    // added. The popup closes either way.
    const int before = game->currentDroidCount();
    game->droidBoughtWithType(DroidTypes(_droidType));
    if (game->currentDroidCount() > before) GNUtils::dispatchCustomEvent("DROID_BOUGHT", this);
    animateOut();
}
