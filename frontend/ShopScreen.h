#pragma once

#include "app/EventListenerHandle.h"
#include "content/AccessoryInfo.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "content/MissionData.h"
#include "content/ZombieIds.h"
#include "services/MoreGamesModel.h"
#include "app/TextStyles.h"
#include "frontend/ShopViews.h"
#include "frontend/TutorialTypes.h"
#include "ui/PopupController.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class BuyButton;
class ButtonGraphics;
struct GameDataForEquipment;
class ItemsInfo;
class ScalableBgSprite;
class TextContainer;
class GNButtonData;
class GameDataForMachine;
class MachineInfo;
class MachinePartsInfo;
class MachinePartsProgress;
class MaskedContainer;
class ScrollController;
class ShopItem;
class ShopTabButton;
struct CurrencyPackInfo;
class TutorialLayer;

// The shop: one popup (type 0) over the kiosk or the map showing a main view of category tiles or one category,
// whose tab strip selects the item page under it.
class ShopScreen : public PopupController {
public:
    static constexpr int kMenuButtonId = 5057;
    static constexpr int kCloseShopAction = 5068;
    static constexpr int kSwayActionTag = 1775;
    // Taps that travel this far or more are drags of the strip; points.
    static constexpr float kTapSlop = 30;
    // Prices of up to three digits (either sign) sit further left on the equipment pages' buttons.
    static constexpr bool isShortPrice(int price) { return price >= -999 && price <= 999; }

    // Empty when the popup cannot be built. The caller adds the popup to its scene and opens it.
    static std::shared_ptr<ShopScreen> createWithShopViewId(ShopViews view, const std::shared_ptr<TutorialLayer>& layer);
    // Opens on `tab`, which must be one of the view's tabs.
    static std::shared_ptr<ShopScreen> createWithShopViewId(ShopViews view, const std::shared_ptr<TutorialLayer>& layer,
                                                            TabButtons tab);
    bool initWithShopViewId(ShopViews view, const std::shared_ptr<TutorialLayer>& layer);
    bool initWithShopViewId(ShopViews view, const std::shared_ptr<TutorialLayer>& layer, TabButtons tab);
    bool init() override;

    void changeView(ShopViews view);
    // The tab the next view's strip opens on, once.
    void setPreselectedTab(TabButtons tab) { _preselectedTab = tab; }
    void updateSubviewWithDefaultEquipment(EquipmentIds equipment);
    void changeSubView(TabButtons tab, bool scrollToTab);
    void changeSubView(TabButtons tab) { changeSubView(tab, false); }
    void tabButtonPressed(TabButtons tab) { changeSubView(tab, false); }
    void createSubViewWithType(ShopSubViewTypes type);
    // The main view's six category tiles.
    void createMainViewContent();

    void addTabButtonWithId(TabButtons tab);
    void tryToAddSqueezerWithId(TabButtons tab);
    void removeTabButtons();
    void removeBigItems();
    void removeCurrentSubView();

    std::shared_ptr<ShopTabButton> tabButtonWithId(TabButtons tab) const;
    std::shared_ptr<ShopTabButton> tabButtonWithEquipmentId(EquipmentIds equipment) const;
    std::shared_ptr<ShopTabButton> tabButtonWithMachineId(MachineIds machine) const;
    std::shared_ptr<ShopTabButton> tabButtonWithAccessoryId(AccessoryIds accessory) const;
    std::shared_ptr<ShopTabButton> tabButtonAtTouchPoint(const engine::Vec2& worldPoint) const;

    // The squeezer page's figure; its glow becomes the page's item glow.
    std::shared_ptr<engine::Sprite> createMachineImageWithMachineInfo(const std::shared_ptr<MachineInfo>& machine,
                                                                      const std::shared_ptr<GameDataForMachine>& record);
    void addZombiesInsideSprite(const std::shared_ptr<engine::Sprite>& holder,
                                const std::shared_ptr<MachineInfo>& machine);

    // Guidance: the tutorial arrow, mission pointers and the machine-part tutorial.
    void showTutorialArrowAtBuyButton();
    void showTutorialArrowAtEquipmentButton();
    // In the page content when inContent, else in the page background; gone with the page.
    void addMissionHelperToPosition(const engine::Vec2& position, bool inContent);
    void addMissionHelperToPosition(const engine::Vec2& position) { addMissionHelperToPosition(position, true); }
    // One pointer a tab at most.
    void addMissionHelperToTab(const std::shared_ptr<ShopTabButton>& tab);
    void addMissionHelperToTabWithMachineId(MachineIds machine);
    void addMissionHelperToTabWithEquipmentId(EquipmentIds equipment);
    void addMissionHelperToTabWithAccessoryId(AccessoryIds accessory);
    // Sends "SHOW_MACHINE_PART_TUTORIAL" once an opening, when the player first owns machine parts.
    void checkMachinePartsTutorial();
    // (0, 0) unless the squeezer view is open.
    engine::Vec2 machinePartPositionForTutorial() const;

    // Store purchases: the wait for the store and its answers.
    void IAPTransactionStarted();
    // The record belongs to the sender.
    void IAPTransactionSuccess(void* record);
    void IAPTransactionFail();
    void IAPTransactionFinished(bool success);

    // The currency views' big items.
    void tryToAddCurrencyItemWithProductId(const std::string& productId);
    void addCurrencyItemWithCurrencyInfo(const std::shared_ptr<CurrencyPackInfo>& pack);
    void addOfferwallTab();
    void addFreeCoinsTab();
    // Only the offerwall tab (85) is taken.
    void tryToAddCurrencyTabWithTabId(TabButtons tab);
    // The free-coins item, when one is listed.
    void removeFreeCoinsShopItem();
    // The card view's cards and the more-games view's entries.
    void addCardWithZombieId(ZombieIds zombie);
    void scrollToLastZombieCard();
    void addMoreGameTabWithModel(const MoreGamesModel& entry);

    void hideMenubutton();
    void buttonActionHandling(const std::shared_ptr<GNButtonData>& button);
    void skewQUIX();
    void toggleShip2();
    void toggleShip3();
    void updateShipButtonAppearance2();
    void updateShipButtonAppearance3();
    // Set by the world map before it opens the drone view.
    void setHighlightDroneBuyOnOpen(bool highlight) { _highlightDroneBuyOnOpen = highlight; }

    void update(float dt) override;
    void updateTweenAction(float value, const std::string& key) override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;
    // After the buy flow has taken the price: the purchase's change, then the rebuilt page or the closing shop.
    void itemBought(int buttonId) override;
    void touchBeganWithTouchInfo(const std::shared_ptr<TouchPointInfo>& touch) override;
    void touchEndedWithTouchInfo(const std::shared_ptr<TouchPointInfo>& touch) override;
    void buttonClicked(int buttonId) override;
    void buttonClicked(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
                       const std::shared_ptr<GNButtonData>& button) override;
    void buttonClickedIAP(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
                          const std::shared_ptr<GNButtonData>& button) override;
    // Rewards the install once per game, then opens its store page.
    void buttonClickedMoreGames(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
                                const std::shared_ptr<GNButtonData>& button) override;
    void animateInComplete() override;
    void animateOut() override;
    void animateOutComplete() override;
    std::string typeName() const override { return "ShopScreen"; }

    int currentView() const { return _currentView; }
    int currentSubViewType() const { return _currentSubViewType; }
    TabButtons selectedTab() const { return _selectedTab; }
    int backKeyAction() const { return _backKeyAction; }
    float quixSkewAmount() const { return _quixSkewAmount; }
    const std::vector<std::shared_ptr<ShopTabButton>>& tabButtons() const { return _tabButtons; }
    const std::shared_ptr<engine::Sprite>& tabList() const { return _tabList; }
    const std::shared_ptr<ScrollController>& tabScroll() const { return _tabScroll; }
    const std::vector<std::shared_ptr<ShopItem>>& bigItems() const { return _bigItems; }
    const std::shared_ptr<engine::Sprite>& bigItemList() const { return _bigItemList; }
    const std::shared_ptr<ScrollController>& bigItemScroll() const { return _bigItemScroll; }
    bool isWaitingForStore() const { return _waitingForStore; }
    MachineIds boughtMachineId() const { return _boughtMachineId; }
    bool machineUpgraded() const { return _machineUpgraded; }
    bool closeButtonArrow() const { return _closeButtonArrow; }
    const std::shared_ptr<MachinePartsInfo>& missingMachineParts() const { return _missingMachineParts; }
    int pendingStoreButtonId() const { return _pendingStoreButtonId; }
    const std::shared_ptr<ButtonGraphics>& menuButton() const { return _menuButton; }
    const std::shared_ptr<engine::Sprite>& pageBackground() const { return _pageBackground; }
    const std::shared_ptr<engine::Node>& pageContent() const { return _pageContent; }
    const std::shared_ptr<engine::Sprite>& itemGlow() const { return _itemGlow; }
    bool jetpackPurchaseGuided() const { return _jetpackPurchaseGuided; }
    const std::shared_ptr<engine::Node>& figureHolder() const { return _figureHolder; }
    const std::shared_ptr<MaskedContainer>& figureMask() const { return _figureMask; }
    // The drone page's salesman, when he shows.
    const std::shared_ptr<engine::Sprite>& salesman() const { return _salesman; }
    engine::Vec2 machinePartTutorialPosition() const { return _machinePartTutorialPosition; }
    // The main view's tiles.
    const std::shared_ptr<GNButtonData>& equipmentTile() const { return _equipmentTile; }
    const std::shared_ptr<GNButtonData>& squeezersTile() const { return _squeezersTile; }
    const std::shared_ptr<GNButtonData>& dronesTile() const { return _dronesTile; }
    const std::shared_ptr<GNButtonData>& accessoriesTile() const { return _accessoriesTile; }
    const std::shared_ptr<GNButtonData>& premiumTile() const { return _premiumTile; }
    const std::shared_ptr<GNButtonData>& coinsTile() const { return _coinsTile; }

    // Layout of the strip, in points.
    static constexpr float kTabStripWidth = 820;
    static constexpr float kTabStripHeight = 166;
    static constexpr float kTabWidth = 148;
    static constexpr float kTabHeight = 134;
    static constexpr float kTabSpacing = 18;
    static constexpr float kBigAreaHeight = 500;

protected:
    ShopScreen() = default;

private:
    // A clipped, horizontally scrolled list of `height` points with its top left corner at `at`.
    void _buildScrolledList(float height, const engine::Vec2& at, std::shared_ptr<MaskedContainer>& container,
                            std::shared_ptr<engine::Sprite>& list, engine::Vec2& start,
                            std::shared_ptr<ScrollController>& scroll);
    void _buildMenuButton();
    void _listAccessoryTabs();
    void _listSqueezerTabs();
    void _listEquipmentTabs();
    void _addPageBoxes(float centreY, float height);
    void _showTutorialArrowAtButton(int buttonId, UIArrowRotationType type, float bounce);
    void _showTutorialArrowAtCloseButton();
    void _checkMachinePartsTutorialNextFrame();
    void _createPlaceholderPage();
    void _createStoreNotLoadedPage();
    void _createEquipmentPage();
    void _addEquipmentUpgradeRows(const ItemsInfo& info, const GameDataForEquipment& record);
    void _createSqueezerPage();
    void _createDronePage();
    void _createAccessoryPage();
    void _addAccessoryProperty(const AccessoryInfo& info, const engine::Vec2& plateAt);
    // Pieces the item pages share.
    void _addBoxedPanel(const engine::Vec2& centre, float width, float height);
    std::shared_ptr<ScalableBgSprite> _addNumberPlate(const engine::Vec2& at, float width, float height);
    std::shared_ptr<engine::Sprite> _addItemGlow(const engine::Vec2& at, uint8_t opacity, float scale);
    // Centred, on the page background.
    std::shared_ptr<TextContainer> _addPageText(const std::string& text, TextStyles style, float size, bool upperCase,
                                                float width, const engine::Vec2& at);
    // The button with "TEXT_SHOP_BUY_ITEM" above it, textLift over its top.
    std::shared_ptr<BuyButton> _addBuyBlock(int kind, int buttonId, int price, const engine::Vec2& at, float textLift);
    // A pointer at `pointer` for each open mission of these kinds about the page's item; the button pulses when
    // `affordable` covers its price.
    void _pointMissionsAtButton(std::initializer_list<MissionType> kinds, bool skipDone,
                                const std::function<bool(const MissionData&)>& isPageItem, const engine::Vec2& pointer,
                                const std::shared_ptr<BuyButton>& button, int affordable);
    void _addUnlockLevelPlate(float y, int level);
    void _disableForGuidance(std::initializer_list<int> buttonIds);
    // What a press of the button does; the buttons reach it only while no store purchase is waiting.
    void _buttonAction(int buttonId, const std::shared_ptr<TouchPointInfo>& touch);
    // The close button and the packs' gift buttons, which the shop's button handling does not see.
    void _lockOwnButtonsForStore(bool locked);
    void _sendChangedViewOnce();
    void _listCurrencyItems(ShopViews view);
    void _appendBigItem(const std::shared_ptr<ShopItem>& item, float width, float gap);
    float _gapAfterLastBigItem() const;
    void _playFreeCoinsVideo();
    void _equipmentBought(int buttonId);
    void _accessoryBought(int buttonId);
    void _squeezerBought(int buttonId);
    void _droneBought();
    void _refreshMissionPointers();
    void _shareZombieCard(ZombieIds zombie);

    std::shared_ptr<engine::Node> _pageContent;
    int _zombieCardButtonBase = 5000;
    std::shared_ptr<MachinePartsInfo> _missingMachineParts;
    engine::Vec2 _machinePartTutorialPosition;
    std::shared_ptr<ButtonGraphics> _menuButton;
    std::shared_ptr<engine::Node> _figureHolder;
    std::shared_ptr<engine::Sprite> _itemGlow;
    float _itemGlowRotationSlow = 0;   // degrees
    float _itemGlowRotationNormal = 0; // degrees
    std::shared_ptr<MaskedContainer> _figureMask;
    bool _jetpackPurchaseGuided = false;
    std::shared_ptr<MaskedContainer> _tabStripContainer;
    std::shared_ptr<MaskedContainer> _bigItemContainer;
    std::shared_ptr<engine::Sprite> _tabList;
    std::shared_ptr<engine::Sprite> _bigItemList;
    engine::Vec2 _tabListStart;
    engine::Vec2 _bigItemListStart;
    bool _machineUpgraded = false;
    TabButtons _preselectedTab = TabButtonNone;
    int _pendingStoreButtonId = -1;
    std::vector<std::shared_ptr<ShopTabButton>> _tabButtons;
    std::vector<std::shared_ptr<ShopItem>> _bigItems;
    int _currentView = ShopViewMain;
    int _currentSubViewType = ShopSubViewMainView;
    TabButtons _selectedTab = TabButtonNone;
    MachineIds _boughtMachineId = MachineIdNone;
    bool _changedViewSent = false;
    bool _lockedSqueezerShown = false;
    bool _skewDirection = false;
    float _quixSkewAmount = 0;
    std::shared_ptr<engine::Sprite> _pageBackground;
    // Where the last big item went: its kind (0, or the offerwall, free-coins or more-games id), centre and size.
    int _bigItemLastKind = 0;
    engine::Vec2 _bigItemCursorPosition;
    float _bigItemRightEdge = 0;
    float _bigItemCursorWidth = 0;
    bool _glowRotatesSlowly = false;
    bool _storeContentNotLoaded = false;
    bool _closeButtonArrow = false;
    bool _waitingForStore = false;
    std::shared_ptr<ScrollController> _tabScroll;
    std::shared_ptr<ScrollController> _bigItemScroll;
    std::shared_ptr<TutorialLayer> _tutorialLayer;
    EquipmentIds _defaultEquipment = static_cast<EquipmentIds>(-2);
    std::vector<EventListenerHandle> _storeListeners;
    int _backKeyAction = kCloseShopAction;
    std::shared_ptr<GNButtonData> _equipmentTile;
    std::shared_ptr<GNButtonData> _squeezersTile;
    std::shared_ptr<GNButtonData> _dronesTile;
    std::shared_ptr<GNButtonData> _accessoriesTile;
    std::shared_ptr<GNButtonData> _premiumTile;
    std::shared_ptr<GNButtonData> _coinsTile;
    std::shared_ptr<engine::Sprite> _salesman;
    std::shared_ptr<MachinePartsProgress> _firstPartCounter;
    bool _highlightDroneBuyOnOpen = false;
    bool _checkingMachineParts = false;
    bool _machinePartTutorialSent = false;
};
