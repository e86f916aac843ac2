#pragma once

#include "app/EventListenerHandle.h"
#include "content/AccessoryInfo.h"
#include "content/EquipmentIds.h"
#include "content/MachineIds.h"
#include "frontend/ShopViews.h"
#include "ui/PopupController.h"

#include <memory>
#include <vector>

class ButtonGraphics;
class GNButtonData;
class MachinePartsInfo;
class MaskedContainer;
class ScrollController;
class ShopTabButton;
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
    void touchBeganWithTouchInfo(const std::shared_ptr<TouchPointInfo>& touch) override;
    void touchEndedWithTouchInfo(const std::shared_ptr<TouchPointInfo>& touch) override;
    void buttonClicked(int buttonId) override;
    void buttonClicked(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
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
    const std::shared_ptr<ButtonGraphics>& menuButton() const { return _menuButton; }
    const std::shared_ptr<engine::Sprite>& pageBackground() const { return _pageBackground; }
    const std::shared_ptr<engine::Node>& pageContent() const { return _pageContent; }

    // Layout of the strip, in points.
    static constexpr float kTabStripWidth = 820;
    static constexpr float kTabStripHeight = 166;
    static constexpr float kTabWidth = 148;
    static constexpr float kTabHeight = 134;
    static constexpr float kTabSpacing = 18;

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
    std::vector<std::shared_ptr<engine::Node>> _bigItems;
    int _currentView = ShopViewMain;
    int _currentSubViewType = ShopSubViewMainView;
    TabButtons _selectedTab = TabButtonNone;
    MachineIds _boughtMachineId = MachineIdNone;
    bool _changedViewSent = false;
    bool _lockedSqueezerShown = false;
    bool _skewDirection = false;
    float _quixSkewAmount = 0;
    std::shared_ptr<engine::Sprite> _pageBackground;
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
    bool _highlightDroneBuyOnOpen = false;
};
