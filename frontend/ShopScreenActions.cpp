/*
 * Turns button presses and the back key into shop actions and runs the screen's idle motion and
 * its closing steps. A press goes from the listener through buttonClicked, which drops it during a
 * store wait, to _buttonAction, which switches on the id. The back key enters at _buttonAction
 * directly and follows _backKeyAction, which each press updates. Tweens write their values through
 * updateTweenAction, and update() applies them to the nodes on the next frame.
 */
#include "frontend/ShopScreen.h"

#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/SocialMediaUtil.h"
#include "app/SoundPlayer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "frontend/TutorialLayer.h"
#include "services/AdjustHelper.h"
#include "services/TapjoyHelper.h"
#include "state/GameData.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForMiscData.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/TouchPointInfo.h"

#include <cstdlib>

namespace {

constexpr int kLikeUsButton = 5054;
constexpr int kCurrencyOnCloseButton = 5055;
constexpr int kHatHelpButton = 5056;
constexpr int kShip2Button = 5065;
constexpr int kShip3Button = 5066;
// The accessory page gives its buy button the same id, so look this one up only while the drone
// sub-view is open.
constexpr int kDroneBuyButton = 5050;
constexpr TabButtons kJetpackTab = TabButtons(10);
constexpr AccessoryIds kShip2 = AccessoryIds(22);
constexpr AccessoryIds kShip3 = AccessoryIds(24);

// 0 to just below 1.
float unitRandom() { return DravikMathUtil::randomFloatFrom(0, 1); }

} // namespace

// The listener belongs to the button, so a strong pointer to the button inside it would keep the
// button alive for good. The screen must already be held by a shared_ptr when this is called;
// otherwise the weak pointer is empty and presses do nothing. The id is read at press time, not
// when the listener is added.
void ShopScreen::buttonActionHandling(const std::shared_ptr<GNButtonData>& button) {
    if (!button) return;
    std::weak_ptr<ShopScreen> weakScreen = std::static_pointer_cast<ShopScreen>(weak_from_this().lock());
    std::weak_ptr<GNButtonData> weakButton = button;
    button->addOnButtonActionListener(
        [weakScreen, weakButton](engine::Ref*) {
            auto screen = weakScreen.lock();
            auto pressed = weakButton.lock();
            if (screen && pressed) screen->buttonClicked(pressed->buttonId, nullptr, pressed);
        },
        false);
}

void ShopScreen::hideMenubutton() {
    if (_menuButton) _menuButton->setVisible(false);
}

void ShopScreen::buttonClicked(int buttonId) { buttonClicked(buttonId, nullptr, nullptr); }

// Presses that come through the listener carry no touch point, so touch may be null from here on.
void ShopScreen::buttonClicked(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
                               const std::shared_ptr<GNButtonData>&) {
    // Buttons have widgets of their own, which the popup's touch lock does not reach.
    if (_waitingForStore) return;
    _buttonAction(buttonId, touch);
}

// Shared by buttons and the back key. The store wait is checked by the callers, not here.
void ShopScreen::_buttonAction(int buttonId, const std::shared_ptr<TouchPointInfo>& touch) {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_select.aifc", 0.8f);
    // After the menu button, back closes the shop; after any other press, back returns to the main
    // view. Opening coins and pressing back twice therefore goes to the main view first and then
    // closes.
    _backKeyAction = buttonId == kMenuButtonId ? kCloseShopAction : kMenuButtonId;
    _sendChangedViewOnce();
    switch (buttonId) {
    case kLikeUsButton:
        SocialMediaUtil::openGrimnetFacebookPage();
        GameData::sharedData()->buyAccessoryWithId(AccessoryIds(3));
        return;
    case kCurrencyOnCloseButton:
        // Set before the closing animation starts, so the wish is already stored when the shop
        // goes away.
        setShouldOpenPremiumShop(true);
        animateOut();
        return;
    case kHatHelpButton: {
        // If this touch has closed an open bubble, the press is used up. Without the return, the
        // same press would open a new bubble at once.
        if (touchClosedHintBubbles(touch)) return;
        auto button = buttonWithId(kHatHelpButton);
        if (button && button->getContainerNode())
            addAccessoryHelpText(TextManager::sharedManager()->localizedStringForKey("TEXT_SHOP_HAT_PROPERTY_DESCRIPTION"),
                                 button->getContainerNode()->toWorld(engine::Vec2(-44, 0)));
        return;
    }
    case kMenuButtonId: changeView(ShopViewMain); return;
    case 5058:
        AdjustHelper::sharedHelper()->trackEvent("pn6gja");
        changeView(ShopViewEquipment);
        return;
    case 5059: changeView(ShopViewCurrency); return;
    case 5060: changeView(ShopViewPremiumCurrency); return;
    case 5061: changeView(ShopViewCoins); return;
    case 5062: changeView(ShopViewDrones); return;
    case 5063: changeView(ShopViewAccessories); return;
    case 5064: changeView(ShopViewSqueezers); return;
    case kShip2Button: toggleShip2(); return;
    case kShip3Button: toggleShip3(); return;
    case TabButtonFreeCoins: _playFreeCoinsVideo(); return;
    case TabButtonOfferwall: TapjoyHelper::sharedHelper()->showOfferwall(); return;
    default:
        // Card buttons use the base plus the zombie id, as set in addCardWithZombieId, so base + 7
        // stands for zombie 7. Ids that give no valid zombie are ignored.
        if (GameData::sharedData()->isValidZombieId(buttonId - _zombieCardButtonBase))
            _shareZombieCard(ZombieIds(buttonId - _zombieCardButtonBase));
        return;
    }
}

void ShopScreen::_sendChangedViewOnce() {
    if (_changedViewSent) return;
    // Set before the dispatch, so a listener that triggers another press does not send the event
    // twice.
    _changedViewSent = true;
    _dispatchPopupEvent("CHANGED_VIEW", this);
}

// Both ships share one selected id, so choosing this one drops the other, and pressing again
// selects none. The look is refreshed last because it reads the stored id.
void ShopScreen::toggleShip2() {
    const auto data = GameData::sharedData();
    data->updateSelectedShipWithId(data->getMiscData()->selectedShipId == kShip2 ? AccessoryIdNone : kShip2);
    updateShipButtonAppearance2();
}

void ShopScreen::toggleShip3() {
    const auto data = GameData::sharedData();
    data->updateSelectedShipWithId(data->getMiscData()->selectedShipId == kShip3 ? AccessoryIdNone : kShip3);
    updateShipButtonAppearance3();
}

namespace {

// Does nothing when the button is missing or its container is not a ButtonGraphics, so it can be
// called without checking which page is open.
void showShipSelected(const std::shared_ptr<GNButtonData>& button, AccessoryIds ship) {
    if (!button) return;
    auto graphics = std::dynamic_pointer_cast<ButtonGraphics>(button->getContainerNode());
    if (!graphics) return;
    if (GameData::sharedData()->getMiscData()->selectedShipId == ship)
        graphics->showSecondaryIcon();
    else
        graphics->hideSecondaryIcon();
}

} // namespace

void ShopScreen::updateShipButtonAppearance2() { showShipSelected(buttonWithId(kShip2Button), kShip2); }

void ShopScreen::updateShipButtonAppearance3() { showShipSelected(buttonWithId(kShip3Button), kShip3); }

void ShopScreen::onKeyReleased(engine::KeyCode key, engine::Event* event) {
    if (key != engine::KeyCode::Back) return;
    // Stopped before the action is looked at, so the key goes no further even when neither action
    // applies.
    if (event) event->stop();
    // The back key is no button: it works during a store wait too.
    if (_backKeyAction == kMenuButtonId)
        _buttonAction(kMenuButtonId, nullptr);
    else if (_backKeyAction == kCloseShopAction)
        animateOut();
}

// One swing of an endless sway: 3 to 5 seconds long, 0.3 to 0.6 wide, with the sign changing each
// time. Random values of 0.5 give 4 seconds and 0.45. The last step of the sequence calls this
// method again.
void ShopScreen::skewQUIX() {
    const float seconds = 3 + 2 * unitRandom();
    const float amplitude = 0.3f + 0.3f * unitRandom();
    const float target = _skewDirection ? -amplitude : amplitude;
    _skewDirection = !_skewDirection;
    // Ends a swing that is still running. A second call from outside would otherwise leave two
    // chains writing the same value.
    stopActionsWithTag(kSwayActionTag);
    std::weak_ptr<ShopScreen> weakScreen = std::static_pointer_cast<ShopScreen>(weak_from_this().lock());
    run(engine::act::sequence({
            engine::act::sineInOut(engine::act::tween(seconds, "_quixSkewAmount", _quixSkewAmount, target)),
            engine::act::call([weakScreen] {
                if (auto screen = weakScreen.lock()) screen->skewQUIX();
            }),
        }))
        ->setTag(kSwayActionTag);
}

// The keys must match the names given to the tweens letter by letter; an unknown key changes
// nothing.
void ShopScreen::updateTweenAction(float value, const std::string& key) {
    if (key == "_quixSkewAmount")
        _quixSkewAmount = value;
    else if (key == "_itemGlowRotationNormal")
        _itemGlowRotationNormal = value;
    else if (key == "_itemGlowRotationSlow")
        _itemGlowRotationSlow = value;
}

void ShopScreen::update(float dt) {
    PopupController::update(dt);
    if (_figureHolder) _figureHolder->setSkewX(_quixSkewAmount);
    if (_itemGlow) _itemGlow->setRotation(_glowRotatesSlowly ? _itemGlowRotationSlow : _itemGlowRotationNormal);
}

void ShopScreen::animateInComplete() {
    PopupController::animateInComplete();
    checkMachinePartsTutorial();
    const auto jetpack = GameData::sharedData()->equipmentDataWithId(EquipmentIdJetpack);
    // A missing record counts as not owned. The arrow shows the next step towards the jetpack: the
    // buy button if its tab is open, the equipment button from the main view, and nothing
    // elsewhere.
    if (!jetpack || !jetpack->isOwned) {
        if (_currentView == ShopViewEquipment && _selectedTab == kJetpackTab)
            showTutorialArrowAtBuyButton();
        else if (_currentView == ShopViewMain)
            showTutorialArrowAtEquipmentButton();
    }
    if (_currentSubViewType == ShopSubViewDrones && _highlightDroneBuyOnOpen) {
        if (auto button = buttonWithId(kDroneBuyButton)) button->highlightButton();
        // Cleared even when no button was found. At the maximum number of drones the page makes no
        // buy button.
        _highlightDroneBuyOnOpen = false;
    }
}

void ShopScreen::animateOut() {
    GNUtils::dispatchCustomEvent("SQUEEZER_VIEW_CLOSED", this);
    if (_tutorialLayer) _tutorialLayer->hideUiArrow();
    PopupController::animateOut();
}

void ShopScreen::animateOutComplete() {
    _tutorialLayer.reset();
    // A host may keep a closed shop; a purchase that ends now belongs to the shop that is open, if any.
    _storeListeners.clear();
    if (_boughtMachineId != MachineIdNone) {
        // Listeners read the id after the dispatch returns.
        static int boughtMachine = 0;
        // A static is initialised only once, so the id needs its own assignment; as an initialiser
        // it would keep the first machine for later shops too.
        boughtMachine = _boughtMachineId;
        _dispatchPopupEvent("MACHINE_BOUGHT", &boughtMachine);
    }
    PopupController::animateOutComplete();
}
