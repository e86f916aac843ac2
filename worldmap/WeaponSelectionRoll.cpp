/*
 * Runs a vertical picker of weapons or accessories together with the restock timer, price and
 * upgrade button of the entry in the middle. Entries are stacked upwards in a content node, and
 * scrolling moves that node down, so its y position tells which entry is selected. Each frame
 * update restyles the entries, picks the middle one, leaves unusable entries after a pause and
 * sets the outer controls. updateTimer turns elapsed time into ammunition in the shared game
 * record, and selection changes go out as an event once the roll's own state is complete.
 */
#include "worldmap/WeaponSelectionRoll.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "app/TimerController.h"
#include "content/ItemsInfo.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForEquipment.h"
#include "ui/BuyButton.h"
#include "ui/MachineBuildButton.h"
#include "ui/MaskedContainer.h"
#include "ui/ScrollController.h"
#include "worldmap/CircleTimer.h"
#include "worldmap/RefillIndicator.h"
#include "worldmap/WeaponSelectionItem.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
const engine::Vec2 kTitlePoint(0, -132);

// Selects between two restock rules: when true, each full interval adds one unit and the price is
// for the next unit; when false, one interval fills the weapon up and the price covers everything
// missing.
bool stepwiseRestock() {
    return DebugVariables::sharedVariables()->droidRollLayout;
}

const char* titleKey(EquipmentTypes kind) {
    switch (kind) {
    case EquipmentTypeHarpoon:
        return "TEXT_UI_EQUIPMENT_SELECTION_PRIMARY";
    case EquipmentTypeGun:
        return "TEXT_UI_EQUIPMENT_SELECTION_SECONDARY";
    case EquipmentTypeTrap:
        return "TEXT_UI_EQUIPMENT_SELECTION_SPECIAL";
    default:
        return "TEXT_UI_EQUIPMENT_SELECTION_ACCESSORY";
    }
}

// Accepts null because the controls are handed in from outside and may be absent.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

} // namespace

std::shared_ptr<WeaponSelectionRoll> WeaponSelectionRoll::createWithEquipmentType(
    EquipmentTypes kind, const std::shared_ptr<MaskedContainer>& mask, const std::shared_ptr<BuyButton>& stockButton,
    const std::shared_ptr<TextContainer>& stockText, const std::shared_ptr<RefillIndicator>& indicator,
    const std::shared_ptr<MachineBuildButton>& upgradeButton, const std::shared_ptr<ButtonGraphics>& offerButton) {
    auto roll = gn_vantic_allocator<WeaponSelectionRoll>::alloc();
    if (!roll->initWithFrameName("empty_popup.png")) return {};
    roll->setAnchorPoint(engine::Vec2(0, 0));
    roll->initWithEquipmentType(kind, mask, stockButton, stockText, indicator, upgradeButton, offerButton);
    return roll;
}

bool WeaponSelectionRoll::initWithEquipmentType(EquipmentTypes kind, const std::shared_ptr<MaskedContainer>& mask,
                                                const std::shared_ptr<BuyButton>& stockButton,
                                                const std::shared_ptr<TextContainer>& stockText,
                                                const std::shared_ptr<RefillIndicator>& indicator,
                                                const std::shared_ptr<MachineBuildButton>& upgradeButton,
                                                const std::shared_ptr<ButtonGraphics>& offerButton) {
    _kind = kind;
    _mask = mask;
    _stockButton = stockButton;
    _stockText = stockText;
    _refillIndicator = indicator;
    _upgradeButton = upgradeButton;
    _offerButton = offerButton;

    _background = GNUtils::createSprite("equipment_selection_bg.png");
    if (_background) addChild(_background);
    _content = GNUtils::createSprite("empty_popup.png", engine::Vec2(0, 0), 1, engine::Vec2(0, 0));
    if (_mask) {
        addChild(_mask);
        if (_content) _mask->addChild(_content.get());
        // The window, one point higher.
        _mask->updateScissorRectWithRect(engine::Rect(-kAreaWidth / 2, -kAreaHeight / 2 + 1, kAreaWidth, kAreaHeight));
    } else if (_content) {
        addChild(_content);
    }

    if (isAccessoryRoll())
        _fillAccessoryEntries();
    else
        _fillWeaponEntries();
    // Added after the other entries, so "none" gets the highest index and the top place. In an
    // accessory roll it is still an equipment entry, which the accessory lookups have to allow
    // for.
    if (_kind == EquipmentTypeTrap || isAccessoryRoll())
        _addEntry(WeaponSelectionItem::createWithEquipmentId(WeaponSelectionItem::kNoEquipment));

    const bool stepwise = stepwiseRestock();
    _circleTimer = CircleTimer::create();
    if (_circleTimer) {
        _circleTimer->setPosition(kAreaWidth / 2 - 26, kAreaHeight / 2 + (stepwise ? 10.0f : -15.0f));
        addChild(_circleTimer);
        if (_timerHidden || (stepwise && _allUnlimited)) _circleTimer->setVisible(false);
        if (_allUnlimited) _circleTimer->updateAsInfinite();
    }

    _title = TextContainer::create(TextManager::sharedManager()->localizedStringForKey(titleKey(kind)), TextStyles(3),
                                   0.4f, true);
    if (_title) {
        _title->setPosition(kTitlePoint);
        addChild(_title);
        if (stepwise) _title->setVisible(false);
    }
    // Hidden until update finds a bought weapon at rest or a roll of unlimited items; otherwise it
    // would show before anything is selected.
    if (!stepwise && !isAccessoryRoll()) show(_upgradeButton.get(), false);

    _showStockControls(false, true);
    _active = true;
    scheduleFrameUpdate();
    return true;
}

void WeaponSelectionRoll::_fillWeaponEntries() {
    bool secondHarpoonTaken = false;
    const auto records = GameData::sharedData()->getEquipmentData();
    // Walks the records backwards, so the last record becomes entry 0 and the first one ends up
    // highest.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        const GameDataForEquipment& record = **it;
        if (record.equipmentType != _kind) continue;
        const EquipmentIds id = EquipmentIds(record.equipmentId);
        if (id == EquipmentIdBossTranquilizer || id == EquipmentIdBossHarpoon) continue;
        // However many records carry this id, one entry is made for it.
        if (id == EquipmentIdHarpoon3) {
            if (secondHarpoonTaken) continue;
            secondHarpoonTaken = true;
        }
        _addEntry(WeaponSelectionItem::createWithEquipmentId(id));
    }
    // An empty list also counts as all unlimited. The none check comes first so that no item info
    // is looked up for the none id.
    _allUnlimited = std::all_of(_items.begin(), _items.end(), [](const auto& item) {
        return item->isNoneEntry() || ItemsInfo::infoWithEquipmentId(item->equipmentId)->unlimited;
    });
}

void WeaponSelectionRoll::_fillAccessoryEntries() {
    // Accessories are not restocked, so the roll takes the unlimited path in update and keeps its
    // circle timer hidden.
    _allUnlimited = _timerHidden = true;
    const auto records = GameData::sharedData()->getAccessoryData();
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        const GameDataForAccessory& record = **it;
        auto info = ItemsInfo::accessoryInfoWithId(AccessoryIds(record.accessoryId));
        // Rewards and gifts are listed only once they are the player's.
        if ((info->rewardOnly || info->giftOnly) && !record.isOwned) continue;
        if (info->hidden) continue;
        _addEntry(WeaponSelectionItem::createWithAccessoryId(AccessoryIds(record.accessoryId)));
    }
}

void WeaponSelectionRoll::_addEntry(const std::shared_ptr<WeaponSelectionItem>& item) {
    if (!item) return;
    // The position comes from the list size before the push, which keeps entry i at i *
    // kItemSpacing. _middleIndex and the snap positions rely on that; a failed item is dropped
    // without leaving a gap.
    item->setPosition(0, kItemSpacing * float(_items.size()));
    if (_content) _content->addChild(item.get());
    _items.push_back(item);
}

float WeaponSelectionRoll::contentHeight() const {
    // The distance between first and last entry: four entries give three spacings. The max keeps
    // the unsigned subtraction from wrapping on an empty list.
    return kItemSpacing * float(std::max<std::size_t>(_items.size(), 1) - 1);
}

void WeaponSelectionRoll::equipItem(EquipmentIds id) {
    if (!_scrollController || _items.empty()) return;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i]->equipmentId != id) continue;
        // Entry i is in the middle when the content has moved down by i spacings, hence the
        // negative snap index.
        _scrollController->scrollToSnapPosition(-int(i));
        return;
    }
    // An unknown id goes to the last entry: with four entries that is snap position -3.
    // equipAccessoryItem, in contrast, leaves the roll where it is.
    _scrollController->scrollToSnapPosition(1 - int(_items.size()));
}

void WeaponSelectionRoll::equipAccessoryItem(AccessoryIds id) {
    if (!_scrollController) return;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i]->accessoryId != id) continue;
        _scrollController->scrollToSnapPosition(-int(i));
        return;
    }
}

EquipmentIds WeaponSelectionRoll::selectedEquipment() const {
    return _equipmentRecord ? EquipmentIds(_equipmentRecord->equipmentId) : WeaponSelectionItem::kNoEquipment;
}

// Asks the game data each time instead of the entry's flags, which are set when the entry is built
// and would miss a later purchase.
bool WeaponSelectionRoll::_isOwned(const WeaponSelectionItem& item) const {
    auto game = GameData::sharedData();
    if (item.isEquipmentEntry) {
        auto record = game->equipmentDataWithId(item.equipmentId);
        return record && record->isOwned;
    }
    auto record = game->accessoryDataWithId(item.accessoryId);
    return record && record->isOwned;
}

// Gives the selected weapon if it is owned, else the owned one with the highest index, else
// nothing. A selected none entry gives nothing, with no fallback to another weapon.
std::shared_ptr<GameDataForEquipment> WeaponSelectionRoll::gamedataForUsableItem() const {
    if (!_selectedItem || !_selectedItem->isEquipmentEntry || _selectedItem->isNoneEntry()) return {};
    auto game = GameData::sharedData();
    if (_isOwned(*_selectedItem)) return game->equipmentDataWithId(_selectedItem->equipmentId);
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
        if ((*it)->isEquipmentEntry && !(*it)->isNoneEntry() && _isOwned(**it))
            return game->equipmentDataWithId((*it)->equipmentId);
    return {};
}

std::shared_ptr<GameDataForAccessory> WeaponSelectionRoll::accessoryDataForUsableItem() const {
    if (!_selectedItem || _selectedItem->accessoryId == AccessoryIdNone) return {};
    auto game = GameData::sharedData();
    if (_isOwned(*_selectedItem)) return game->accessoryDataWithId(_selectedItem->accessoryId);
    // Searches from the top like the weapon version. The entry-type test skips the none entry,
    // which would otherwise be looked up as equipment.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it)
        if (!(*it)->isEquipmentEntry && (*it)->accessoryId != AccessoryIdNone && _isOwned(**it))
            return game->accessoryDataWithId((*it)->accessoryId);
    return {};
}

int WeaponSelectionRoll::_middleIndex() const {
    // An empty list must leave here, since the clamp below would get an upper bound of -1.
    if (_items.empty() || !_content) return 0;
    // A content y of -2.4 spacings rounds to entry 2, and -2.6 to entry 3. The clamp holds the
    // index on the last entry when the content is pulled beyond it.
    const int k = int(std::round(std::fabs(_content->position().y / kItemSpacing)));
    return std::clamp(k, 0, int(_items.size()) - 1);
}

void WeaponSelectionRoll::update(float) {
    if (!_active || _hidden || _items.empty() || !_content) return;
    // The timer works from time stamps, so running it only on some frames loses no restock time.
    if (GameState::sharedState()->matchesFrameNumber(kTimerFrames)) updateTimer();

    const float contentY = _content->position().y;
    for (const auto& item : _items) {
        const float d = std::fabs(item->position().y + contentY);
        // At 100 points the angle is 45 degrees, so the flattening is 1 - cos = 0.29 and the
        // entry's vertical scale about 0.94. The cosine makes the change slow near the middle and
        // faster further out.
        const float turn = std::min(d / kFlattenDistance, 1.0f) * kPi / 2; // flattest from 200 points on
        item->updateAppearanceWithFadeRatio(d / kFadeDistance, 1 - std::cos(turn));
    }

    const int k = _middleIndex();
    if (_items[k] != _selectedItem) updateSelectedItem(_items[k]);
    if (!_selectedItem) return; // a listener of the selection may have stopped the roll

    // How far the middle entry is from rest: 0 still, 1 moving. Content pulled past an end counts as still.
    float rest = std::min(std::fabs(_items[k]->position().y + contentY) / kRestDistance, 1.0f);
    // Content y normally runs from -contentHeight() to 0. Beyond either end the end entry stays
    // selected, and its controls should not flicker during the pull.
    if (contentY > 0 || contentY < -contentHeight()) rest = 0;
    const bool still = rest <= kAtRest;

    // An unusable entry must stay at rest for kSettleFrames updates in a row before the roll moves
    // on; any movement or a usable entry starts the count again. The pause lets the player read
    // why the item cannot be chosen.
    if (rest < kAtRest && !_selectedItem->usable) {
        if (_settleCounter >= kSettleFrames) {
            _settleCounter = 0;
            switchToUsableItem();
        } else {
            ++_settleCounter;
        }
    } else {
        _settleCounter = 0;
    }

    // With nothing to restock, the stock controls and timer scale need no handling; the upgrade
    // button alone follows the movement.
    if (_allUnlimited) {
        if (still)
            showUpgradeButton();
        else
            hideUpgradeButton();
        return;
    }
    const bool bought = _selectedItem->boughtEquipment;
    // The circle shrinks as the entry leaves the middle and is gone for weapons that are not
    // bought.
    if (_circleTimer) _circleTimer->setScale(bought ? 1 - rest : 0);
    if (!still || !bought) {
        _showStockControls(false, true);
        hideUpgradeButton();
        return;
    }
    if (_stockOffered) {
        _showStockControls(true, !stepwiseRestock());
        // Updated on a change only, as this line is reached every frame while the roll rests.
        if (_stockButton && _stockButton->price != _stockPrice) _stockButton->updatePrice(_stockPrice);
    } else {
        _showStockControls(false, true);
    }
    showUpgradeButton();
}

void WeaponSelectionRoll::_showStockControls(bool shown, bool withText) {
    show(_stockButton.get(), shown);
    show(_offerButton.get(), shown);
    show(_stockText.get(), shown && withText);
}

void WeaponSelectionRoll::updateSelectedItem(const std::shared_ptr<WeaponSelectionItem>& item) {
    _selectedItem = item;
    if (!item || item->isNoneEntry()) {
        _equipmentRecord.reset();
        _equipmentInfo.reset();
    } else if (!isAccessoryRoll()) {
        _equipmentInfo = ItemsInfo::infoWithEquipmentId(item->equipmentId);
        _equipmentRecord = GameData::sharedData()->equipmentDataWithId(item->equipmentId);
        // Forgets the earlier timer pass, so units gained while another weapon was selected are
        // booked without a restock pop-up.
        _timerRunOnce = false;
        updateEquipmentUpgradeButton();
    }
    updateTimer();
    // Sent last because listeners may query the roll or stop it from inside this call; update
    // checks the selection again afterwards.
    GNUtils::dispatchCustomEvent("WEAPON_ROLL_ITEM_UPDATED", this);
}

// Looks above the middle for the nearest owned entry and falls back to the none entry. With entry
// 0 selected, 1 not owned, 2 owned and 3 none, the target is 2; if 2 were not owned either, it
// would be 3. Owned entries below the middle are not considered, and without a target the roll
// stays put.
void WeaponSelectionRoll::switchToUsableItem() {
    if (!_scrollController || _items.empty()) return;
    const int middle = _middleIndex();
    int target = -1;
    for (int i = 0; i < int(_items.size()); ++i) {
        const WeaponSelectionItem& item = *_items[i];
        if (_items[i] == _selectedItem) {
            if (target >= 0) break;
        } else if (item.isNoneEntry()) {
            if (target < 0) target = i;
        } else if (i > middle && _isOwned(item)) {
            target = i;
            break;
        }
    }
    if (target >= 0) _scrollController->tweenToSnapPosition(-target);
}

// Brings the selected weapon's record up to date with the clock and redraws the timer. It writes
// ammoCount and refillStartTime straight into the shared record. Accessory and none selections
// have no record and return at once.
void WeaponSelectionRoll::updateTimer() {
    if (!_equipmentRecord || !_equipmentInfo) return;
    GameDataForEquipment& record = *_equipmentRecord;
    const ItemsInfo& info = *_equipmentInfo;
    const bool stepwise = stepwiseRestock();
    const EquipmentIds id = EquipmentIds(record.equipmentId);

    if (info.unlimited) {
        if (_circleTimer) _circleTimer->updateAsInfinite();
        _stockOffered = false;
        _timerRunOnce = true;
        return;
    }
    // Base 5 with 2 per level at level 3 gives a capacity of 11.
    const int capacity = info.baseAmmo + info.ammoPerLevel * record.generalLevel1;
    const int missing = capacity - record.ammoCount;
    if (missing <= 0) {
        if (_circleTimer) _circleTimer->updateAsFull();
        _stockOffered = false;
        if (record.isOwned && _selectedItem) _selectedItem->updateAppearanceAsUsable();
    } else {
        _stockOffered = true;
        const double interval = ItemsInfo::refillIntervalForItemId(id, record.generalLevel2); // seconds
        const double now = TimerController::currentTimeStamp();
        double elapsed = now - record.refillStartTime;
        // Four missing units at 0.5 each cost 2; rounding up and the minimum of 1 keep the offer
        // from being free.
        _stockPrice = stepwise ? 1 : std::max(int(std::ceil(info.refillNowPrice * float(missing))), 1);
        bool belowCapacity = true;
        if (elapsed >= interval) {
            const int restocked = std::max(int(std::floor(elapsed / interval)), 1);
            // Moves the start by whole intervals instead of setting it to now, so the started
            // interval is kept. With a 60 s interval and 150 s elapsed, two intervals are booked
            // and 30 s still count towards the next.
            record.refillStartTime += interval * restocked;
            if (record.ammoCount == 0 && _selectedItem) _selectedItem->updateAppearanceAsUsable();
            if (stepwise) {
                record.ammoCount += restocked;
                if (_timerRunOnce && _refillIndicator) _refillIndicator->ammoStockedWithId(id);
                belowCapacity = record.ammoCount < capacity;
            } else {
                belowCapacity = false;
            }
            if (!belowCapacity) {
                // Several intervals can overshoot: 4 units plus 3 with a capacity of 5 become 7
                // and are cut back to 5.
                record.ammoCount = capacity;
                if (_circleTimer) _circleTimer->updateAsFull();
                _stockOffered = false;
            }
        }
        if (belowCapacity) {
            // Computed again because the start may just have moved; the old value would show a
            // finished interval.
            elapsed = now - record.refillStartTime;
            const double ratio = elapsed / interval;
            if (_circleTimer) {
                _circleTimer->updateTimeLeft(int(std::ceil(interval - elapsed)));
                _circleTimer->updateProgressBarWithRatio(float(ratio));
            }
            // The price of the next unit falls as its interval runs: at a full price of 5 and half
            // the time gone, 2.5 is rounded up to 3. It does not drop below 1.
            if (stepwise) _stockPrice = std::max(int(std::ceil((1 - ratio) * info.refillNowPrice)), 1);
        }
    }
    if (_circleTimer) _circleTimer->updateNumber(record.ammoCount);
    _timerRunOnce = true;
}

// Adds no ammunition itself, so the record must already hold the new amount. The stock controls go
// off at once, and the next update brings them back if units are still missing.
void WeaponSelectionRoll::itemAmmoStocked() {
    updateTimer();
    if (_equipmentRecord && _refillIndicator)
        _refillIndicator->ammoStockedWithId(EquipmentIds(_equipmentRecord->equipmentId));
    _showStockControls(false, true);
    if (_selectedItem) _selectedItem->updateAppearanceAsUsable();
}

void WeaponSelectionRoll::showAndEnable() {
    if (_scrollController) _scrollController->enableTouch();
    setVisible(true);
    show(_title.get(), true);
    if (!_timerHidden) show(_circleTimer.get(), true);
    show(_background.get(), true);
    _hidden = false;
    // update does nothing while the roll is hidden, so the time that passed is booked here before
    // the player sees the numbers.
    updateTimer();
}

void WeaponSelectionRoll::hideAndDisable() {
    if (_scrollController) _scrollController->disableTouch();
    setVisible(false);
    show(_title.get(), false);
    show(_circleTimer.get(), false);
    show(_background.get(), false);
    // The stock controls are not children added by this roll, so they are switched off separately.
    // _hidden then keeps update from showing them again.
    _showStockControls(false, true);
    _hidden = true;
}

// For weapons the stars count upgrade levels, for accessories the owned ones out of the total.
// Levels 2 and 3 with maxima of 5 and 5 show 5 golden stars out of 10.
void WeaponSelectionRoll::updateEquipmentUpgradeButton() {
    if (!_upgradeButton) return;
    if (isAccessoryRoll()) {
        auto game = GameData::sharedData();
        _upgradeButton->updateMaxStarsCount(game->totalNumberOfAccessories());
        _upgradeButton->updateGoldenStarsToCount(game->numberOfBoughtAccessories());
        return;
    }
    if (!_equipmentInfo || !_equipmentRecord) return;
    _upgradeButton->updateMaxStarsCount(_equipmentInfo->upgrade1Max + _equipmentInfo->upgrade2Max);
    _upgradeButton->updateGoldenStarsToCount(_equipmentRecord->generalLevel1 + _equipmentRecord->generalLevel2);
}

void WeaponSelectionRoll::showUpgradeButton() {
    if (!_upgradeHiddenForTutorial) show(_upgradeButton.get(), true);
}

// In an accessory roll the button stays visible while the entries move.
void WeaponSelectionRoll::hideUpgradeButton() {
    if (!isAccessoryRoll()) show(_upgradeButton.get(), false);
}

void WeaponSelectionRoll::hideUpgradeButtonForTutorial() {
    // Hiding alone would not last, because update shows the button again at rest; the flag makes
    // showUpgradeButton do nothing.
    _upgradeHiddenForTutorial = true;
    show(_upgradeButton.get(), false);
}

void WeaponSelectionRoll::removeAllItems() {
    for (const auto& item : _items) item->removeFromParent();
    _items.clear();
    // Without a controller and entries, the equip calls and update return early.
    _scrollController.reset();
}

void WeaponSelectionRoll::animatedOut() {
    // Clearing the selection is also the signal for an update in progress: if a selection listener
    // calls this, update sees the empty pointer and stops before using it.
    _selectedItem.reset();
    _equipmentRecord.reset();
    _equipmentInfo.reset();
    _active = false;
    stopFrameUpdate();
}
