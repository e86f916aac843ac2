/*
 * Builds the panel of stored zombies at the foot of the kiosk screen and keeps its entries in step
 * with the saved kiosk data. createZombieList has to run first, because it makes the nodes and
 * offsets the other methods work with. Rebuilding the entries or taking one out ends in
 * updateListAppearance, which places the entries, sizes the scroll content and tweens one shared
 * vertical offset. layoutZombieList turns that offset, the caller's slide and the UI hide ratio
 * into the node's real height, so a change of the offset is not seen until it runs.
 */
#include "kiosk/KioskScene.h"

#include "app/Allocators.h"
#include "app/HardwareDetection.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "kiosk/ZombieListItem.h"
#include "kiosk/detail/KioskObjectNodes.h"
#include "state/GameData.h"
#include "state/GameDataForKiosk.h"
#include "state/StoredZombiesDataObject.h"
#include "ui/MaskedContainer.h"
#include "ui/ScalableBgSprite.h"
#include "ui/ScrollController.h"
#include "ui/ScrollInfo.h"

#include <algorithm>

namespace {

constexpr float kEntryStep = 112;   // entry width 92 and the gap of 20
constexpr float kEntryFirstX = 46;
constexpr float kContentPadding = 20; // the inner node's inset from the panel's left edge
constexpr float kListSlideSeconds = 0.3f;

// The background is centred half a height below its parent's origin because the panel hangs down
// from the list node. An empty result is allowed: the caller then leaves that layer out.
std::shared_ptr<ScalableBgSprite> listBackground(const char* family, float width, float height) {
    auto background = ScalableBgSprite::createWithEmptySpriteName(kiosk_detail::kHudEmptyFrame, family, width, height,
                                                                  20, 0);
    if (!background) return {};
    background->updateOpacity(0.8f);
    background->tintToColor(engine::Color3B(30, 30, 30));
    background->setPosition(0, -height * 0.5f);
    return background;
}

} // namespace

void KioskScene::createZombieList() {
    const engine::Size win = HardwareDetection::realWinSize();
    const float w = win.width >= 1024 ? 648.0f : 540.0f;
    const float h = HardwareDetection::platformType() == HardwareDetection::kPhone ? 86.0f : 100.0f;
    // The list node's origin is the middle of the panel's top edge, so the panel spans y -h to 0.
    // Raising the node by h therefore puts the panel's bottom edge exactly on _screenBottom.
    _zombieListArea = engine::Rect(-w * 0.5f, -h, w, h);
    _zombieListShownOffset = h;
    // Added to the base, this cancels _screenBottom and leaves the node at y -2, with the whole
    // panel below the layer's zero line.
    _zombieListHiddenOffset = -2 - _screenBottom;
    _zombieListBaseY = _screenBottom;

    _zombieListNode = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    _zombieListNode->setAnchorPoint(engine::Vec2(0, 0));
    _zombieListNode->setPosition(win.width * 0.5f, _zombieListBaseY + _zombieListHiddenOffset);
    if (kTestSwitch) _zombieListNode->setVisible(false);
    _uiLayer->addChild(_zombieListNode.get());

    _zombieListBackground = listBackground("zombie_list_bg_slice", w, h);
    if (_zombieListBackground) _zombieListNode->addChild(_zombieListBackground.get());
    _zombieListShine = listBackground("zombie_list_bg_slice_shine", w, h);
    if (_zombieListShine) _zombieListNode->addChild(_zombieListShine.get());

    _zombieListMask = MaskedContainer::create();
    _zombieListNode->addChild(_zombieListMask.get());
    // The clip is 2 narrower than the panel on each side, so scrolled entries disappear just
    // inside its edges.
    _zombieListMask->updateScissorRectWithRect(engine::Rect(-w * 0.5f + 2, -h, w - 4, h));
    _zombieListInnerNode = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    _zombieListMask->addChild(_zombieListInnerNode.get());
    _zombieListInnerNode->setPosition(-w * 0.5f + kContentPadding, -h * 0.5f);

    _zombieListLabel = gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont("double_font.fnt", ""));
    if (_zombieListLabel) {
        _zombieListNode->addChild(_zombieListLabel.get());
        _zombieListLabel->setPosition(0, -h * 0.5f);
        _zombieListLabel->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
        _zombieListLabel->setScale(0.5f);
        _zombieListLabel->setOpacity(127);
    }

    auto info = ScrollInfo::create();
    info->scrollsHorizontally = true;
    info->scrollsVertically = false;
    // A few entries sit in the middle of the panel rather than at its left edge.
    info->centersSmallContent = true;
    info->contentNode = _zombieListInnerNode;
    info->frameNode = _zombieListMask;
    info->startPosition = _zombieListInnerNode->position();
    // A 648 wide panel gives a view of 608, which holds five entries (540) but not six (652).
    info->viewSize = engine::Size(w - 2 * kContentPadding, h);
    // There are no entries yet; updateListAppearance sets the real content size.
    info->contentSize = engine::Size(0, 0);
    info->touchArea = _zombieListArea;
    _scrollController = ScrollController::createWithScrollInfo(info);
    if (_scrollController) _zombieListNode->addChild(_scrollController.get());
}

void KioskScene::addZombiesToList() {
    auto data = GameData::sharedData();
    // Entries are created in the order of the records, so the sort has to come before the loop.
    data->sortStoredZombies();
    if (_zombieListInnerNode)
        for (const auto& stored : data->getKioskInfo()->storedZombies) {
            auto item = ZombieListItem::createWithZombieId(ZombieIds(stored->zombieId));
            if (!item) continue;
            _zombieListInnerNode->addChild(item.get());
            _zombieListItems.push_back(item);
        }
    _zombieListHasEntries = !_zombieListItems.empty();
    // The offset is set directly, so after a rebuild the tween normally starts at its own target
    // and the panel does not slide in again.
    _zombieListOffsetFromZombieCount = _zombieListHasEntries ? _zombieListShownOffset : _zombieListHiddenOffset;
    updateListAppearance();
}

void KioskScene::removeAllZombieListItems() {
    for (const auto& item : _zombieListItems) item->removeFromParent();
    _zombieListItems.clear();
    // The pressed entry is a shared pointer too and would keep a removed entry alive.
    _pressedListItem.reset();
}

void KioskScene::refreshZombieList() {
    removeAllZombieListItems();
    addZombiesToList();
}

void KioskScene::updateZombieList() {
    // The current records are saved before the entries are rebuilt from them; refreshZombieList
    // does the same without saving.
    GameData::sharedData()->saveKioskData();
    removeAllZombieListItems();
    addZombiesToList();
}

void KioskScene::removeZombieFromListWithId(ZombieIds id) {
    auto data = GameData::sharedData();
    auto& stored = data->getKioskInfo()->storedZombies;
    auto record = std::find_if(stored.begin(), stored.end(),
                               [id](const std::shared_ptr<StoredZombiesDataObject>& s) { return s->zombieId == int(id); });
    if (record == stored.end()) return; // nothing of that kind to take out
    // Decided before the record is touched, because erasing it makes the iterator invalid. A count
    // of 2 drops to 1 and keeps its entry; a count of 1 removes the record.
    const bool erased = (*record)->zombieCount <= 1;
    if (erased)
        stored.erase(record);
    else
        --(*record)->zombieCount;
    data->saveKioskData();

    auto item = std::find_if(_zombieListItems.begin(), _zombieListItems.end(),
                             [id](const std::shared_ptr<ZombieListItem>& i) { return i->zombieId() == id; });
    if (item == _zombieListItems.end()) return;
    if (erased) {
        // This copy keeps the entry alive after the erase, which drops the list's own pointer and
        // invalidates the iterator.
        const std::shared_ptr<ZombieListItem> gone = *item;
        _zombieListItems.erase(item);
        if (gone == _pressedListItem) _pressedListItem.reset();
        gone->removeFromParent();
        updateListAppearance();
    } else {
        (*item)->updateCountLabel();
    }
}

void KioskScene::updateListAppearance() {
    // Positions follow from the index, so the entries close up after a removal: x is 46, 158, 270
    // for the first three.
    for (std::size_t i = 0; i < _zombieListItems.size(); ++i)
        _zombieListItems[i]->setPosition(kEntryFirstX + kEntryStep * float(i), 0);
    float target = _zombieListHiddenOffset;
    const int n = int(_zombieListItems.size());
    if (n > 0 && !_zombieListHidden) {
        // There is one gap fewer than entries: three take 276 + 40 = 316, which is the third
        // entry's centre at 270 plus half its width.
        if (_scrollController) _scrollController->updateContentSize(engine::Size(92.0f * n + 20.0f * (n - 1), 0));
        _zombieListHasEntries = true;
        target = _zombieListShownOffset;
    } else {
        if (_scrollController) _scrollController->updateContentSize(engine::Size(0, 0));
        _zombieListHasEntries = false;
    }
    // An earlier slide must stop first, or two tweens would write the same offset. The tween finds
    // the field by its name in a string, so renaming the field means changing the string too.
    stopActionsWithTag(kListSlideTag);
    engine::Action* slide = run(engine::act::sineOut(
        engine::act::tween(kListSlideSeconds, "_zombieListOffsetFromZombieCount", _zombieListOffsetFromZombieCount, target)));
    slide->setTag(kListSlideTag);
}

void KioskScene::hideZombieListForTutorial() {
    // The entries stay in place; the flag makes updateListAppearance treat the list as empty,
    // which also makes it unreachable for touches until it is shown again.
    _zombieListHidden = true;
    updateListAppearance();
}

void KioskScene::showZombieListForTutorial() {
    _zombieListHidden = false;
    updateListAppearance();
}

void KioskScene::layoutZombieList(float slideLeft) {
    if (!_zombieListNode) return;
    const float y = _zombieListBaseY + _zombieListOffsetFromZombieCount + slideLeft - 250 * _uiHideRatio;
    _zombieListNode->setPositionY(y);
    // The panel counts as reachable while its top edge is above the base. With an offset of 100
    // and no slide, a hide ratio of 0.4 takes off 100 and ends that.
    _zombieListReachable = _zombieListHasEntries && y > _zombieListBaseY;
    // Called after the move, so that the mask applies its rectangle at the node's new position.
    if (_zombieListMask) _zombieListMask->updateScissorRectWithPreviousRect();
}
