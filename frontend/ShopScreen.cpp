/*
 * Builds the shop popup and fills it with one view at a time. A factory allocates the screen, init
 * sets up the popup, its two scrolled lists and the menu button, and changeView clears the old
 * view before listing the new one. The accessory, squeezer and equipment views add their tabs
 * first, then attach mission pointers, and end by selecting a tab; pointers and lookups need the
 * tabs in place, so that order matters. The other views open a fixed page, and the currency, card
 * and more-games views append big items to it.
 */
#include "frontend/ShopScreen.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "content/LevelProgressionInfo.h"
#include "content/MachineInfo.h"
#include "content/MissionData.h"
#include "engine/actions/Actions.h"
#include "frontend/ShopTabButton.h"
#include "frontend/TutorialLayer.h"
#include "services/AdjustHelper.h"
#include "services/FirebaseRCHelper.h"
#include "services/IAPInfo.h"
#include "services/IronSourceHelper.h"
#include "services/TapjoyHelper.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "content/ZombieInfoForProducts.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/MaskedContainer.h"
#include "ui/ScrollController.h"
#include "ui/ScrollInfo.h"

#include <cstdlib>

namespace {

constexpr const char* kEmptyFrame = "empty_popup.png";
constexpr int kPhone = 2;
constexpr int kMenuButtonGraphic = 47;
constexpr float kFullTurnSeconds = 10;

// Open, unfinished missions of the given kinds, in mission order.
template <typename Visit> void forOpenMissions(std::initializer_list<MissionType> kinds, Visit visit) {
    for (const auto& mission : LevelProgressionInfo::sharedInfo()->currentMissionArray()) {
        // A mission at its target is skipped even while _isCompleted is still false: a score of 3
        // with a target of 3 is out. Callers that overwrite a result in visit therefore end up
        // with the last open mission that matches.
        if (!mission || mission->_isCompleted || mission->_currentScore >= mission->_targetCount) continue;
        for (MissionType kind : kinds)
            if (mission->_missionType == kind) visit(*mission);
    }
}

struct ViewTitle {
    int image;
    const char* text;
};

ViewTitle titleOfView(int view) {
    switch (view) {
    case ShopViewMain: return {10, ""};
    case ShopViewAccessories: return {1, ""};
    case ShopViewDrones: return {7, ""};
    case ShopViewCurrency: return {3, ""};
    case ShopViewCoins: return {5, ""};
    case ShopViewPremiumCurrency: return {4, ""};
    case ShopViewSqueezers: return {11, ""};
    case ShopViewZombieCards: return {12, ""};
    case ShopViewMoreGames: return {17, "More Games By Quarrin"};
    // Covers the equipment view and any value without a case, in step with the default branch of
    // changeView.
    default: return {9, ""};
    }
}

} // namespace

std::shared_ptr<ShopScreen> ShopScreen::createWithShopViewId(ShopViews view,
                                                             const std::shared_ptr<TutorialLayer>& layer) {
    return createWithShopViewId(view, layer, TabButtonNone);
}

std::shared_ptr<ShopScreen> ShopScreen::createWithShopViewId(ShopViews view,
                                                             const std::shared_ptr<TutorialLayer>& layer,
                                                             TabButtons tab) {
    auto screen = gn_vantic_allocator<ShopScreen>::alloc();
    // A failed init drops the only reference held here and hands the caller an empty pointer, so
    // the result needs a check before use.
    if (!screen->initWithShopViewId(view, layer, tab)) return {};
    return screen;
}

bool ShopScreen::initWithShopViewId(ShopViews view, const std::shared_ptr<TutorialLayer>& layer) {
    return initWithShopViewId(view, layer, TabButtonNone);
}

bool ShopScreen::initWithShopViewId(ShopViews view, const std::shared_ptr<TutorialLayer>& layer, TabButtons tab) {
    // init already shows the main view. The view asked for replaces it at the end, once the
    // members set below are in place.
    if (!init()) return false;
    _backKeyAction = kCloseShopAction;
    _preselectedTab = tab;
    // Both listeners capture the bare this, so they must not outlive the screen; their handles are
    // kept in _storeListeners.
    _storeListeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
        "EVENT_IAP_TRANSACTION_SUCCESS", [this](engine::CustomEvent* event) { IAPTransactionSuccess(event->userData()); }));
    _storeListeners.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("EVENT_IAP_TRANSACTION_FAIL", [this] { IAPTransactionFail(); }));
    const auto& debug = *DebugVariables::sharedVariables();
    // Read by the currency views, so it has to be settled before changeView. Either debug option
    // makes the shop list its packs without waiting for product info.
    _storeContentNotLoaded =
        !IAPInfo::sharedInfo()->productInfoReceived && !debug.menuShortcutOption && !debug.storeDataCheckOff;
    _tutorialLayer = layer;
    changeView(view);
    return true;
}

// Type, size, offset and scale are set before PopupController::init so that the base starts with
// them in place. Recording takes precedence over the phone layout. Otherwise the scale follows the
// window height: 1536 / 768 gives 2.
bool ShopScreen::init() {
    _popupType = 0;
    _size = engine::Size(880, 636);
    _verticalOffset = -20;
    _popupScale = HardwareDetection::realWinSize().height / 768;
    if (DebugVariables::sharedVariables()->isRecording) {
        _popupScale = 0.85f;
        _verticalOffset = 0;
    } else if (HardwareDetection::platformType() == kPhone) {
        _popupScale = HardwareDetection::PopUpScale() * 0.9f;
        _verticalOffset = -26;
    }
    if (!PopupController::init()) return false;

    _zombieCardButtonBase = 5000;
    _boughtMachineId = MachineIdNone;
    // -2 means that no equipment was asked for; _listEquipmentTabs tests for this value and puts
    // it back.
    _defaultEquipment = static_cast<EquipmentIds>(-2);
    IAPInfo::sharedInfo()->requestProductInfoFromAppStore();
    _tabButtons.clear();
    _bigItems.clear();
    _machinePartTutorialPosition = engine::Vec2();
    _missingMachineParts = std::make_shared<MachinePartsInfo>();

    // The tab strip spans y from -130 down to -296 and the big item area from 220 down to -280, so
    // the two overlap. A view is expected to fill one of them, not both.
    _buildScrolledList(kTabStripHeight, engine::Vec2(-410, -130), _tabStripContainer, _tabList, _tabListStart,
                       _tabScroll);
    _buildScrolledList(kBigAreaHeight, engine::Vec2(-410, 220), _bigItemContainer, _bigItemList, _bigItemListStart,
                       _bigItemScroll);
    _buildMenuButton();
    // The keys tell updateTweenAction which angle a tween drives. A turn takes 10 seconds, and
    // since 360 degrees looks the same as 0, the repeat shows no jump.
    for (const char* key : {"_itemGlowRotationSlow", "_itemGlowRotationNormal"})
        run(engine::act::forever(engine::act::tween(kFullTurnSeconds, key, 0, 360)));
    skewQUIX();
    changeView(ShopViewMain);
    return true;
}

void ShopScreen::_buildScrolledList(float height, const engine::Vec2& at, std::shared_ptr<MaskedContainer>& container,
                                    std::shared_ptr<engine::Sprite>& list, engine::Vec2& start,
                                    std::shared_ptr<ScrollController>& scroll) {
    // The container's origin is its top left corner, so the mask hangs below it with a negative y.
    // It starts one point in and is one point narrower, which keeps the right edge at
    // kTabStripWidth.
    container = addMaskedContainerWithMaskedRect(engine::Rect(1, -height, kTabStripWidth - 1, height));
    _contentRoot->addChild(container.get(), 1);
    container->setPosition(at);
    list = GNUtils::createSprite(kEmptyFrame, engine::Vec2(0, 0), 1, engine::Vec2(0, 0));
    container->addChild(list.get(), 1);
    start = list->position();

    auto info = ScrollInfo::create();
    info->scrollsHorizontally = true;
    info->scrollsVertically = false;
    info->viewSize = engine::Size(kTabStripWidth, 0);
    // The touch area is in the coordinates of the container's parent and starts at the lower left
    // corner. For the tab strip that is x -410 and y -130 - 166 = -296.
    info->touchArea = engine::Rect(at.x, at.y - height, kTabStripWidth, height);
    info->contentNode = list;
    info->frameNode = container;
    info->startPosition = start;
    scroll = addScrollControllerWithScrollInfo(info, engine::Size(0, 0));
}

void ShopScreen::_buildMenuButton() {
    _menuButton = ButtonGraphics::create(ButtonGraphicTypes(kMenuButtonGraphic), "");
    // Without a graphic the shop simply has no menu button, which is why changeView checks the
    // pointer before using it.
    if (!_menuButton) return;
    const engine::Rect& rect = _menuButton->buttonRect;
    _contentRoot->addChild(_menuButton.get());
    // Sits 6 points inside the popup's top left corner, measured from the popup's centre. A 100 by
    // 60 button in the 880 by 636 popup goes to x 50 - 440 + 6 = -384 and y 318 - 30 - 6 = 282.
    _menuButton->setPosition(rect.size.width / 2 - _size.width / 2 + 6, _size.height / 2 - rect.size.height / 2 - 6);
    auto button = GNButtonData::create();
    button->updateButtonWithSize(rect, _menuButton, _menuButton->buttonNode, kMenuButtonId);
    addButtonData(button);
    addPermanentButtonId(kMenuButtonId);
    buttonActionHandling(button);
}

void ShopScreen::changeView(ShopViews view) {
    // The old page, tabs and big items go while _currentView still names the view they belong to.
    removeCurrentSubView();
    removeTabButtons();
    removeBigItems();
    _currentView = view;
    // The squeezer list may show one locked machine per build, and the big item cursor must start
    // afresh, or the new view would be laid out from where the last one ended.
    _lockedSqueezerShown = false;
    _bigItemLastKind = 0;
    _bigItemCursorPosition = engine::Vec2();
    _bigItemRightEdge = 0;
    _bigItemCursorWidth = 0;

    const ViewTitle title = titleOfView(view);
    updateTitleTextWithImage(TitleImageTypes(title.image), title.text);
    switch (view) {
    case ShopViewMain: changeSubView(TabButtonMainView, false); break;
    case ShopViewAccessories: _listAccessoryTabs(); break;
    case ShopViewDrones: changeSubView(TabButtonDrones, false); break;
    case ShopViewCurrency:
    case ShopViewCoins:
    case ShopViewPremiumCurrency:
        AdjustHelper::sharedHelper()->trackEvent("qb4tmn");
        _listCurrencyItems(view);
        break;
    case ShopViewSqueezers:
        _listSqueezerTabs();
        GNUtils::dispatchCustomEvent("SQUEEZER_VIEW_OPENED", this);
        checkMachinePartsTutorial();
        if (_menuButton) _menuButton->setVisible(true);
        // Returns early so that the closed event below is not sent right after the opened one.
        return;
    case ShopViewZombieCards: {
        changeSubView(TabButtonZombieCardList, false);
        const auto data = GameData::sharedData();
        // Cards are grouped by world, 0 to 4, in the order the game data gives within each world.
        for (int world = 0; world <= 4; ++world)
            for (const auto& zombie : data->arrayWithCurrentlyUnlockedZombiesWithTheme(world))
                if (zombie) addCardWithZombieId(zombie->zombieId);
        break;
    }
    case ShopViewMoreGames:
        for (const MoreGamesModel& entry : FirebaseRCHelper::sharedHelper()->getMoreGamesData())
            if (entry.enabled) addMoreGameTabWithModel(entry);
        break;
    default: _listEquipmentTabs(); break;
    }
    // Sent for every view but the squeezers, whether or not they were open before. A shop created
    // on the squeezer view sends closed from init's main view and then opened, so listeners must
    // cope with a close that had no opening.
    GNUtils::dispatchCustomEvent("SQUEEZER_VIEW_CLOSED", this);
    const bool hidesMenu = view == ShopViewMain || view == ShopViewZombieCards || view == ShopViewMoreGames;
    if (_menuButton) _menuButton->setVisible(!hidesMenu);
}

void ShopScreen::_listCurrencyItems(ShopViews view) {
    // With no product info the page replaces the whole list, including the offerwall and
    // free-coins items.
    if (_storeContentNotLoaded) {
        changeSubView(TabButtonStoreNotLoaded, false);
        return;
    }
    changeSubView(TabButtonCurrencyList, false);
    if (view != ShopViewCoins && TapjoyHelper::sharedHelper()->canShowOfferwallForType(OfferwallTypeCurrencyShop))
        addOfferwallTab();
    if (view == ShopViewCoins && !IronSourceHelper::sharedHelper()->limitReachedWithPlacementId(FAVideoPlacementFreeCoins))
        addFreeCoinsTab();
    const auto packs = IAPInfo::sharedInfo()->packs;
    for (const auto& pack : packs) {
        if (!pack || pack->productId.empty()) continue;
        // The general currency view takes all packs with a product id, while the other two filter
        // by type. A pack of type 1 shows there and in the premium view, but not among the coins.
        const bool listed = view == ShopViewCurrency || (view == ShopViewCoins && pack->currencyType == 0) ||
                            (view == ShopViewPremiumCurrency && pack->currencyType == 1);
        if (listed) tryToAddCurrencyItemWithProductId(pack->productId);
    }
}

void ShopScreen::updateSubviewWithDefaultEquipment(EquipmentIds equipment) {
    // Must be stored before changeView, which reads and resets it while listing the tabs.
    _defaultEquipment = equipment;
    changeView(ShopViewEquipment);
}

void ShopScreen::_listAccessoryTabs() {
    const std::shared_ptr<GameData> data = GameData::sharedData();
    auto owned = [&](int accessory) {
        auto record = data->accessoryDataWithId(AccessoryIds(accessory));
        // A missing record counts as not owned.
        return record && record->isOwned;
    };
    const bool robberShown = owned(2) || data->showSaleBundleInShop();
    if (robberShown) addTabButtonWithId(TabButtonAccessoryRobber);
    if (owned(1)) addTabButtonWithId(TabButtonAccessoryPumpkin);
    for (int tab : {16, 17, 24, 18, 19, 27, 25, 28, 30, 40, 20, 21, 22, 26, 29, 23})
        addTabButtonWithId(TabButtons(tab));
    // Shown only once owned: accessory, tab.
    static constexpr int kOwnedOnly[][2] = {{18, 31}, {19, 32}, {20, 33}, {21, 34}, {22, 35}, {23, 36},
                                            {25, 37}, {24, 38}, {26, 39}, {28, 41}, {29, 42}};
    for (const auto& row : kOwnedOnly)
        if (owned(row[0])) addTabButtonWithId(TabButtons(row[1]));

    // Starts from accessory 2 when its tab is shown and from 4 otherwise; an open buy mission
    // overrides this.
    AccessoryIds target = AccessoryIds(robberShown ? 2 : 4);
    forOpenMissions({MissionTypeBuyAccessory}, [&](const MissionData& mission) {
        addMissionHelperToTabWithAccessoryId(mission._accessoryId);
        target = mission._accessoryId;
    });
    auto tab = tabButtonWithAccessoryId(target);
    // When the target has no tab in the strip, the selection falls back to a tab that was added
    // above.
    const TabButtons selected =
        tab ? tab->tabId() : robberShown ? TabButtonAccessoryRobber : TabButtonFirstAccessory;
    changeSubView(selected, true);
}

void ShopScreen::_listSqueezerTabs() {
    addTabButtonWithId(TabButtonFirstSqueezer);
    for (int tab = 47; tab <= 83; ++tab) {
        // Machines 16 and 17 are listed the other way round.
        const int listed = tab == 61 ? 62 : tab == 62 ? 61 : tab;
        tryToAddSqueezerWithId(TabButtons(listed));
    }
    MachineIds target = MachineIdFirst;
    forOpenMissions({MissionTypeUpgradeMachine, MissionTypeBuyMachine},
                    [&](const MissionData& mission) {
                        addMissionHelperToTabWithMachineId(mission._machineId);
                        target = mission._machineId;
                    });
    auto tab = tabButtonWithMachineId(target);
    TabButtons selected = tab ? tab->tabId() : TabButtonFirstSqueezer;
    // A preselected tab beats the mission's machine and is cleared at once, so the next build
    // follows the missions again.
    if (_preselectedTab != TabButtonNone) {
        selected = _preselectedTab;
        _preselectedTab = TabButtonNone;
    }
    changeSubView(selected, true);
}

void ShopScreen::_listEquipmentTabs() {
    // The order here is the order in which the tabs are added to the strip.
    for (int tab : {1, 10, 4, 5, 2, 7, 6, 11, 3, 8, 9})
        addTabButtonWithId(TabButtons(tab));
    EquipmentIds target = EquipmentIdHarpoon1;
    forOpenMissions({MissionTypeBuyEquipment, MissionTypeUpgradeEquipment}, [&](const MissionData& mission) {
        addMissionHelperToTabWithEquipmentId(mission._equipmentId);
        target = _defaultEquipment != EquipmentIds(-2) ? _defaultEquipment : mission._equipmentId;
    });
    _defaultEquipment = EquipmentIds(-2);
    auto tab = tabButtonWithEquipmentId(target);
    TabButtons selected = tab ? tab->tabId() : TabButtonFirstEquipment;
    if (_preselectedTab != TabButtonNone) {
        selected = _preselectedTab;
        _preselectedTab = TabButtonNone;
    }
    changeSubView(selected, true);
}

void ShopScreen::tryToAddSqueezerWithId(TabButtons tab) {
    const MachineIds machine = ShopTabButton::machineIdWithTabId(tab);
    const auto info = MachineInfo::infoWithMachineId(machine, 0, 0);
    // Missing info is handled like a locked machine. At player level 5, machines that unlock at 4,
    // 6 and 8 give tabs for the first two: 4 is open, 6 takes the single locked place and 8 is
    // left out.
    if (info && GameData::sharedData()->playerLevel() >= info->unlockLevel) {
        addTabButtonWithId(tab);
    } else if (!_lockedSqueezerShown) {
        // The first locked machine shows what comes next.
        _lockedSqueezerShown = true;
        addTabButtonWithId(tab);
    }
}
