/*
 * Fills the shop's tab strip, finds tabs in it by id or by touch, and swaps in the page of the
 * selected tab. A tap ends in touchEndedWithTouchInfo, which looks up the tab under the finger and
 * hands its id to changeSubView; that removes the old page, restyles the strip and builds the new
 * page. The order of _tabButtons is the order on screen, and both a tab's position and its scroll
 * offset come from its index. The strip has to be filled before opening a page whose type is read
 * from a tab button.
 */
#include "frontend/ShopScreen.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "engine/nodes/Sprite.h"
#include "frontend/ShopItem.h"
#include "frontend/ShopTabButton.h"
#include "frontend/TutorialLayer.h"
#include "ui/GNButtonData.h"
#include "ui/MaskedContainer.h"
#include "ui/ScalableBgSprite.h"
#include "ui/ScrollController.h"
#include "ui/TouchPointInfo.h"

namespace {

constexpr const char* kEmptyFrame = "empty_popup.png";
constexpr float kTabStep = ShopScreen::kTabWidth + ShopScreen::kTabSpacing;
// A tab takes taps a little beyond its frame; points on each side.
constexpr float kTabTouchMargin = 3;

template <typename Match>
std::shared_ptr<ShopTabButton> firstTab(const std::vector<std::shared_ptr<ShopTabButton>>& tabs, Match match) {
    for (const auto& tab : tabs)
        if (match(*tab)) return tab;
    return {};
}

// Takes every item off a scrolled list and puts the list back at its start, with nothing to scroll.
template <typename Item>
void emptyList(std::vector<std::shared_ptr<Item>>& items, const std::shared_ptr<engine::Sprite>& list,
               const engine::Vec2& start, const std::shared_ptr<ScrollController>& scroll) {
    for (const auto& item : items)
        item->removeFromParent();
    items.clear();
    if (list) {
        // A move still running would carry the list away from its start again, so actions stop
        // before the position is set.
        list->stopAllActions();
        list->setPosition(start);
    }
    if (scroll) {
        scroll->updateContentSize(engine::Size(0, 0));
        scroll->disableTouch();
    }
}

} // namespace

void ShopScreen::addTabButtonWithId(TabButtons tab) {
    auto button = ShopTabButton::createWithItemId(tab);
    if (!button) return;
    // The count before the new tab is added is also its index: with two tabs present, the third
    // sits two steps after the first.
    const float n = float(_tabButtons.size());
    _tabList->addChild(button.get());
    button->setPosition(kTabSpacing + kTabWidth / 2 + kTabStep * n, -kTabStripHeight / 2);
    _tabButtons.push_back(button);
    if (_tabScroll) {
        // The first tab counts with its width, each later one adds a step, and one spacing is left
        // at either end. For three tabs that makes three widths and four spacings.
        _tabScroll->updateContentSize(engine::Size(kTabWidth + kTabStep * n + 2 * kTabSpacing, 0));
        _tabScroll->enableTouch();
    }
}

void ShopScreen::removeTabButtons() {
    emptyList(_tabButtons, _tabList, _tabListStart, _tabScroll);
}

void ShopScreen::removeBigItems() {
    emptyList(_bigItems, _bigItemList, _bigItemListStart, _bigItemScroll);
}

std::shared_ptr<ShopTabButton> ShopScreen::tabButtonWithId(TabButtons tab) const {
    return firstTab(_tabButtons, [tab](const ShopTabButton& t) { return t.tabId() == tab; });
}

std::shared_ptr<ShopTabButton> ShopScreen::tabButtonWithEquipmentId(EquipmentIds equipment) const {
    return firstTab(_tabButtons, [equipment](const ShopTabButton& t) { return t.equipmentId() == equipment; });
}

std::shared_ptr<ShopTabButton> ShopScreen::tabButtonWithMachineId(MachineIds machine) const {
    return firstTab(_tabButtons, [machine](const ShopTabButton& t) { return t.machineId() == machine; });
}

std::shared_ptr<ShopTabButton> ShopScreen::tabButtonWithAccessoryId(AccessoryIds accessory) const {
    return firstTab(_tabButtons, [accessory](const ShopTabButton& t) { return t.accessoryId() == accessory; });
}

std::shared_ptr<ShopTabButton> ShopScreen::tabButtonAtTouchPoint(const engine::Vec2& worldPoint) const {
    if (!_tabList) return {};
    // Tab positions are relative to the list, so the point is converted first and the test holds
    // at any scroll offset.
    const engine::Vec2 local = _tabList->toLocal(worldPoint);
    const float width = kTabWidth + 2 * kTabTouchMargin;
    const float height = kTabHeight + 2 * kTabTouchMargin;
    return firstTab(_tabButtons, [&](const ShopTabButton& t) {
        const engine::Vec2 at = t.position();
        return engine::Rect(at.x - width / 2, at.y - height / 2, width, height).contains(local);
    });
}

void ShopScreen::changeSubView(TabButtons tab, bool scrollToTab) {
    if (_closeButtonArrow) {
        _showTutorialArrowAtCloseButton();
    } else if (_tutorialLayer) {
        _tutorialLayer->hideUiArrow();
    }
    // Has to run while _pageBackground still points at the old page, since the page is detached
    // through it.
    removeCurrentSubView();
    _selectedTab = tab;
    _pageBackground = GNUtils::createSprite(kEmptyFrame, engine::Vec2(0, 0), 1, engine::Vec2(0, 0));
    _contentRoot->addChild(_pageBackground.get());

    const auto button = tabButtonWithId(tab);
    int index = 0;
    for (int i = 0; i < int(_tabButtons.size()); ++i) {
        _tabButtons[std::size_t(i)]->subViewUpdated(tab);
        if (_tabButtons[std::size_t(i)]->tabId() == tab) index = i;
    }
    _pageContent = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    _pageBackground->addChild(_pageContent.get());

    switch (tab) {
    case TabButtonMainView: createSubViewWithType(ShopSubViewMainView); return;
    case TabButtonCurrencyList:
    case TabButtonZombieCardList:
        // The boxes are centred 250 below the container's y and are 500 high, so they reach from
        // that y to 500 below it.
        _addPageBoxes(_bigItemContainer->position().y - 250, 500);
        return;
    case TabButtonStoreNotLoaded: createSubViewWithType(ShopSubViewStoreNotLoaded); return;
    case TabButtonDrones: createSubViewWithType(ShopSubViewDrones); return;
    default: break;
    }
    _addPageBoxes(_tabStripContainer->position().y - kTabStripHeight / 2, kTabStripHeight);
    // A tab that is not in the strip has no page.
    if (!button) return;
    createSubViewWithType(button->subViewType());
    // The list moves left to bring a later tab forward: index 3 gives an x of minus three steps.
    if (scrollToTab && _tabScroll) _tabScroll->scrollToPosition(engine::Vec2(-kTabStep * float(index), 0));
}

void ShopScreen::_addPageBoxes(float centreY, float height) {
    for (BoxedAreaTypes kind : {BoxedAreaTypes(4), BoxedAreaTypes(5)}) {
        auto box = createBoxedAreaWithType(kind, engine::Vec2(0, centreY), kTabStripWidth, height);
        if (!box) continue;
        // Detached from any parent it already has, so that it hangs under _pageContent and leaves
        // with the page.
        box->removeFromParent();
        _pageContent->addChild(box.get());
    }
}

void ShopScreen::removeCurrentSubView() {
    // _pageBackground also tells whether a page is open, so a second call does nothing.
    if (!_pageBackground) return;
    _pageBackground->removeFromParent();
    removeAllUpgradeBlocks();
    removeAllButtons();
    _figureHolder.reset();
    _salesman.reset();
    _firstPartCounter.reset();
    _itemGlow.reset();
    _pageBackground.reset();
}

void ShopScreen::touchBeganWithTouchInfo(const std::shared_ptr<TouchPointInfo>&) {}

void ShopScreen::touchEndedWithTouchInfo(const std::shared_ptr<TouchPointInfo>& touch) {
    if (!touch || buttonsDisabled() || _currentView == ShopViewMain) return;
    // A finger that ends kTapSlop or further from its start counts as a drag, not a tap.
    if (touch->startPoint.distance(touch->currentPoint) >= kTapSlop) return;
    const auto tab = tabButtonAtTouchPoint(touch->currentPoint);
    // The selected tab is skipped, so tapping it neither rebuilds its page nor plays the sound.
    if (!tab || tab->tabId() == _selectedTab) return;
    changeSubView(tab->tabId(), false);
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_select.aifc", 0.8f);
}
