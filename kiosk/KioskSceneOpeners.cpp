// The kiosk's popup openers: each creates its popup, keeps it in the slot that tracks it and opens it, centred or
// grown from what the player touched; and the rule that offers the slot mini game.
#include "kiosk/KioskScene.h"

#include "frontend/PopupMiniGameSlotMachine.h"
#include "frontend/PopupSlotMachine.h"
#include "frontend/ShopScreen.h"
#include "frontend/ShopTabButton.h"
#include "frontend/TutorialLayer.h"
#include "kiosk/PopupBundleSale.h"
#include "kiosk/PopupChallenge.h"
#include "kiosk/PopupCompetition.h"
#include "kiosk/PopupConfirmNewChallenge.h"
#include "kiosk/ZombieMachine.h"
#include "services/AnalyticsHelper.h"
#include "services/FirebaseRCHelper.h"
#include "services/IronSourceHelper.h"
#include "services/TutorialIds.h"
#include "state/GameData.h"
#include "ui/ButtonGraphics.h"
#include "ui/GameplayProgressBar.h"
#include "ui/MachinePartsIndicator.h"
#include "ui/RankProgressButton.h"

namespace {

// Gives the node's own origin in world coordinates, the point a popup grows from; without a node
// it gives (0, 0).
engine::Vec2 worldOrigin(const engine::Node* node) {
    return node ? node->toWorld(engine::Vec2(0, 0)) : engine::Vec2(0, 0);
}

} // namespace

// A popup that could not be created leaves the slot as it was. Otherwise the slot is filled before
// opening, so callers can find the popup there as soon as this returns. Without a node to grow
// from, the popup opens centred.
void KioskScene::_openFrom(PopupSlot slot, const std::shared_ptr<PopupController>& popup, const engine::Node* from) {
    if (!popup) return;
    popupSlot(slot) = popup;
    if (from)
        openPopupWithPopupController(popup, worldOrigin(from));
    else
        openPopupWithPopupController(popup);
}

// Creates a new ShopScreen each time and puts it in the shop slot in place of what was there.
// Openers that should reuse an open shop have to look in the slot first, as
// openCurrencyShopWithDefaultCurrency does.
void KioskScene::_openShopView(int view, const engine::Node* from) {
    _openFrom(PopupSlot::Shop, ShopScreen::createWithShopViewId(ShopViews(view), _tutorialLayer), from);
}

void KioskScene::openShop() {
    _openShopView(ShopViewMain, _shopButton.graphics.get());
    if (!_jetpackTutorialMode) return;
    // The flag lets the tutorial task be reported once only, however often the shop is opened in
    // this mode; the arrow is hidden each time.
    if (!_shopTaskReported) {
        _shopTaskReported = true;
        AnalyticsHelper::trackTutorialTaskEventWithTutorialId(TutorialIds(4), 1);
    }
    if (_tutorialLayer) _tutorialLayer->hideUiArrow();
}

void KioskScene::openDroidShop() {
    _openShopView(ShopViewDrones, _shopButton.graphics.get());
}

void KioskScene::openAccessoryShop() {
    _openShopView(ShopViewAccessories, _shopButton.graphics.get());
}

void KioskScene::openEquipmentShop() {
    _openShopView(ShopViewEquipment, _shopButton.graphics.get());
}

void KioskScene::openSqueezerShop() {
    _openShopView(ShopViewSqueezers, _shopButton.graphics.get());
    if (_machinePartsIndicator) _machinePartsIndicator->tweenToPopupOpenPosition();
}

void KioskScene::openMoreGamesShop() {
    _openShopView(ShopViewMoreGames, _moreGamesButton.graphics.get());
}

void KioskScene::openCurrencyShopWithDefaultCurrency(int currency) {
    // 0 leads to coins, 1 to premium currency and any other value to the general currency view.
    const ShopViews view = currency == 0 ? ShopViewCoins : currency == 1 ? ShopViewPremiumCurrency : ShopViewCurrency;
    // With a shop in the slot only its view changes, so no second shop is laid over it.
    if (auto open = std::dynamic_pointer_cast<ShopScreen>(popupSlot(PopupSlot::Shop))) {
        open->changeView(view);
        return;
    }
    _openShopView(view, _currencyButton.graphics.get());
}

void KioskScene::openMachineShopWithMachineId(MachineIds id) {
    const TabButtons tab = ShopTabButton::tabButtonIdWithMachineId(id);
    if (auto open = std::dynamic_pointer_cast<ShopScreen>(popupSlot(PopupSlot::Shop))) {
        // The tab is set before the view changes, so that the choice is already in place when the
        // squeezer view comes up.
        open->setPreselectedTab(tab);
        open->changeView(ShopViewSqueezers);
        return;
    }
    auto shop = ShopScreen::createWithShopViewId(ShopViewSqueezers, _tutorialLayer, tab);
    if (!shop) return;
    auto machine = machineWithId(id);
    // Filled directly and not through _openFrom, because that can only grow a popup from a node's
    // origin, while this one grows from a point 60 above the machine's. If the kiosk has no such
    // machine, the shop opens centred.
    popupSlot(PopupSlot::Shop) = shop;
    if (machine)
        openPopupWithPopupController(shop, machine->toWorld(engine::Vec2(0, 60)));
    else
        openPopupWithPopupController(shop);
    if (_machinePartsIndicator) _machinePartsIndicator->tweenToPopupOpenPosition();
}

void KioskScene::openCompetition() {
    _openFrom(PopupSlot::LeagueRank, PopupCompetition::createWithTutorialLayer(_tutorialLayer), _rankButton.get());
    if (_tutorialLayer) _tutorialLayer->hideUiArrow();
}

void KioskScene::openChallenges() {
    _openFrom(PopupSlot::Challenge, PopupChallenge::createWithTutorialLayer(_tutorialLayer), _challengeBar.get());
    if (_tutorialLayer) _tutorialLayer->hideUiArrow();
}

void KioskScene::openNewChallengeConfirm() {
    _openFrom(PopupSlot::NewChallenge, PopupConfirmNewChallenge::create(), nullptr);
}

// Shared by both slot machine popups. The indicators are linked before the popup opens, and a
// challenge popup still in its slot is minimised afterwards. Leaving early on null keeps the
// indicator and the challenge popup untouched when there is nothing to show.
void KioskScene::_openSlotMachineIn(PopupSlot slot, const std::shared_ptr<PopupController>& popup) {
    if (!popup) return;
    popup->linkCurrencyIndicator(_currencyIndicator);
    popup->linkMachinePartsIndicator(_machinePartsIndicator);
    _openFrom(slot, popup, nullptr);
    if (_machinePartsIndicator) _machinePartsIndicator->tweenToPopupOpenPosition();
    if (auto& challenge = popupSlot(PopupSlot::Challenge)) challenge->minimizePopup();
}

void KioskScene::openSlotMachine() {
    _openSlotMachineIn(PopupSlot::SlotMachine, PopupSlotMachine::createWithTutorialLayer(_tutorialLayer));
}

void KioskScene::openMiniGameSlotMachine() {
    _openSlotMachineIn(PopupSlot::MiniGame, PopupMiniGameSlotMachine::createWithTutorialLayer(_tutorialLayer));
}

void KioskScene::openBundleSale() {
    _openFrom(PopupSlot::BundleSale, PopupBundleSale::create(), nullptr);
}

void KioskScene::showMinigamePopupIfAvailable() {
    auto ads = IronSourceHelper::sharedHelper();
    // All three conditions must hold: the player has reached the remotely configured level, the
    // session still allows a mini game and the placement's limit is not used up. With a configured
    // level of 5, level 4 is refused and level 5 passes.
    if (GameData::sharedData()->playerLevel() < FirebaseRCHelper::sharedHelper()->getLevelWhenAdsUnlockAtMiniGame() ||
        !ads->minigamePerSessionIsAvailalbe() || ads->limitReachedWithPlacementId(FAVideoPlacementMiniGame))
        return;
    openMiniGameSlotMachine();
    // Counted only after the checks, so refused calls do not use up the session's allowance.
    ads->increaseMinigamePerSessionCount();
}
