// The droid popup over the map, and what its events do there: a shop replaces the popup for an upgrade or an
// accessory and gives it back when it closes; a droid moves to another world; a radar upgrade shows on the droid.
#include "frontend/ShopScreen.h"
#include "frontend/ShopTabButton.h"
#include "frontend/TutorialLayer.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForDroids.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "worldmap/Droid.h"
#include "worldmap/PopupDroid.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapSearchProgress.h"

namespace {
constexpr int kCurrencyShopButtonId = 2;
} // namespace

void WorldMap::openDroidPopupWithDroidData(const std::shared_ptr<GameDataForDroids>& record,
                                           const std::shared_ptr<Droid>& droid) {
    auto popup = PopupDroid::createWithDroidData(record, 0, _tutorialLayer);
    if (!popup) return;
    holdPopup(HeldPopup::Droid, popup);
    if (droid)
        openPopupWithPopupController(popup, droid->toWorld(engine::Vec2(0, 0)));
    else
        openPopupWithPopupController(popup);
    // The transfer step is done once the player sees where a searching droid can be sent.
    if (!popup->isEquipmentSelectionPopup() && _droidTransferTutorialPending) {
        _droidTransferTutorialPending = false;
        GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf25");
        if (_tutorialLayer) _tutorialLayer->hideUiArrow();
    }
}

namespace {

// Takes the dim layer from the droid popup, so that it does not fade, closes it and gives back its droid.
std::shared_ptr<GameDataForDroids> closeForShop(PopupController* held) {
    auto* popup = dynamic_cast<PopupDroid*>(held);
    if (!popup) return {};
    popup->resetDimLayer();
    popup->animateOut();
    return popup->getDroidData();
}

} // namespace

void WorldMap::wantsToUpgradeEquipment(const GNUtils::IntIdInfo& info) {
    openShopInPlaceOfDroidPopup(ShopViewEquipment, ShopTabButton::tabButtonIdWithEquipmentId(EquipmentIds(info.id)));
}

void WorldMap::wantsToBuyAccessory() {
    openShopInPlaceOfDroidPopup(ShopViewAccessories, TabButtonNone);
}

void WorldMap::openShopInPlaceOfDroidPopup(ShopViews view, TabButtons tab) {
    if (auto record = closeForShop(heldPopup(HeldPopup::Droid))) _cachedDroid = record;
    if (_dimLayer) _dimLayer->setVisible(false);
    auto shop = ShopScreen::createWithShopViewId(view, _tutorialLayer, tab);
    if (!shop) return;
    _cachedDroidShopView = shop->currentView();
    _cachedDroidShopTab = shop->selectedTab();
    holdPopup(HeldPopup::Shop, shop);
    openPopupWithPopupController(shop);
}

// The shop reports its first button press of any kind, a purchase included, and a tab tap not at all; so the
// view the player has left is read from the shop: buying what the player came for keeps the way back.
void WorldMap::popupChangedView() {
    auto* shop = dynamic_cast<ShopScreen*>(heldPopup(HeldPopup::Shop));
    if (!shop || shop->currentView() != _cachedDroidShopView || shop->selectedTab() != _cachedDroidShopTab)
        _cachedDroid.reset();
}

void WorldMap::popupStartedAnimatingOut() {
    if (_cachedDroid) popupChangedView();
    PopupController* shop = heldPopup(HeldPopup::Shop);
    if (shop && _cachedDroid) shop->resetDimLayer();
}

void WorldMap::accessoryBought() {
    auto game = GameData::sharedData();
    auto bundle = game->accessoryDataWithId(AccessoryIds(game->bundleSaleAccessoryId()));
    if (!bundle || !bundle->isOwned) return;
    GNButtonData* button = cornerButtonData(kCurrencyShopButtonId);
    if (!button) return;
    if (auto graphics = std::dynamic_pointer_cast<ButtonGraphics>(button->getContainerNode()))
        graphics->changeIconToPrimary();
    button->stopHighlightingButton();
}

void WorldMap::droidRadarUpgraded(const GNUtils::IntIdInfo& info) {
    auto droid = droidWithDroidId(info.id);
    if (!droid) return;
    droid->radarUpgraded();
    const engine::Vec2 point = droid->toWorld(engine::Vec2(0, 50));
    if (_particleLayer) addUpgradeParticleExplosionAtPosition(_particleLayer->toLocal(point));
}

void WorldMap::droidSwappedToOtherTheme(const GNUtils::DoubleIntIdInfo& info) {
    auto droid = droidWithDroidId(info.firstId);
    if (!droid || !droid->getDroidData()) return;
    droid->getDroidData()->updateCurrentTheme(info.secondId);
    droid->movedToOtherTheme();
    GameData::sharedData()->saveDroidData();
    for (const auto& bar : _searchBars) bar->droidPositionsUpdated();
}
