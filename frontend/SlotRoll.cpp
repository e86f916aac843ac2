/*
 * Builds a reel's strip of symbols and moves it frame by frame. After startRolling, update speeds
 * the strip up and loops it over a stretch of blurred symbols; stopRolling lets it run past the
 * wrap point and slow down until _settle hands the last swing to actions on the strip. Those end
 * in rollEnded, which freezes the symbols' looks and turns on the lock light. The mini game's reel
 * reuses all of this and replaces only how symbols and their records are made.
 */
#include "frontend/SlotRoll.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "frontend/PopupMiniGameSlotMachine.h"
#include "frontend/PopupSlotMachine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using namespace engine;

constexpr int kSymbolsBeyondCount = 12; // symbols on a strip: the count + 12
// The prize sits second from the top, which leaves one symbol to show above it when the reel
// rests.
constexpr int kPrizeIndexBeyondCount = 10;

} // namespace

std::shared_ptr<SlotRoll> SlotRoll::createWithPrize(const std::shared_ptr<SlotPrizeInfo>& prize,
                                                    const std::shared_ptr<SlotMachineLight>& lockLight) {
    auto roll = gn_vantic_allocator<SlotRoll>::alloc();
    if (!roll->initWithPrize(prize, lockLight)) return {};
    return roll;
}

// Kept out of the constructor because it calls _createItem, _fillerRecord and _displayPrize, whose
// overrides in MiniGameSlotRoll would not be reached from there.
bool SlotRoll::initWithPrize(const std::shared_ptr<SlotPrizeInfo>& prize,
                             const std::shared_ptr<SlotMachineLight>& lockLight) {
    if (!engine::Node::init() || !prize) return false;
    _lockLight = lockLight;
    _strip = gn_vantic_allocator<Node>::wrap(Node::create());
    if (!_strip) return false;
    addChild(_strip);
    _symbolCount = int(DravikMathUtil::randomNumberFrom(8, 8));
    const int n = _symbolCount;
    _items.clear();
    // With n = 8 the prize is symbol 18, the start symbol 1 lies between blanks, 4 to 11 are
    // blurred, and 3, 12 to 17 and 19 show display prizes.
    for (int i = 0; i < n + kSymbolsBeyondCount; ++i) {
        std::shared_ptr<SlotPrizeInfo> record;
        if (i == n + kPrizeIndexBeyondCount)
            record = prize;
        else if (i == 0 || i == 2)
            record = _fillerRecord(SlotPrizeTypeBlank);
        else if (i == 1)
            record = _fillerRecord(SlotPrizeTypeStart);
        else if (i >= 4 && i <= 11)
            record = _fillerRecord(SlotPrizeTypeBlurred);
        else
            record = _displayPrize();
        auto item = _createItem(record);
        if (!item) return false;
        _strip->addChild(item.get());
        // One spacing lower than the index suggests, so that symbol 1, the start, is at the centre
        // while the strip is at 0.
        item->setPosition(0, kSpacing * float(i) - kSpacing);
        _items.push_back(item);
        // Compares pointers, not contents: a display prize of the same kind and amount must not be
        // taken for the real one.
        if (record == prize) _prizeItem = item;
    }
    // Strip positions from -360 to -810 centre symbols 5 to 10, whose neighbours are 4 and 11 at
    // the furthest. Moving either limit means moving the blurred range above as well.
    _wrapPoint = -9 * kSpacing;
    _wrapJump = -4 * kSpacing;
    // Cancels the prize's own height: for n = 8 symbol 18 is at 1530 and the strip stops at -1530.
    // The 9 is kPrizeIndexBeyondCount less one and must change with it.
    _stopPoint = -float(n + 9) * kSpacing;
    // The extra distance at the slowest speed: 10 symbols would give 180 / 3 / 60 = 1 second.
    _addedSpinTime = kSpacing * float(n - 8) / kMinSpeed / 60;
    // Comes last because update uses _strip without a null test.
    scheduleFrameUpdate();
    return true;
}

std::shared_ptr<SlotItem> SlotRoll::_createItem(const std::shared_ptr<SlotPrizeInfo>& prize) const {
    return SlotItem::createWithPrizeInfo(prize);
}

std::shared_ptr<SlotPrizeInfo> SlotRoll::_fillerRecord(int type) const {
    auto record = gn_managed_allocator<SlotPrizeInfo>::alloc();
    record->type = type;
    return record;
}

std::shared_ptr<SlotPrizeInfo> SlotRoll::_displayPrize() const {
    return PopupSlotMachine::randomPrize(true);
}

std::shared_ptr<SlotPrizeInfo> SlotRoll::getPrizeInfo() const {
    return _prizeItem ? _prizeItem->prizeInfo() : nullptr;
}

void SlotRoll::highlightPrize() {
    if (_prizeItem && _prizeItem->prizeType() != SlotPrizeTypeEmpty) _prizeItem->startHighlight();
}

// Hands the symbol over once; a second call returns empty, and getPrizeInfo and highlightPrize
// then find nothing. The symbol also stays in _items.
std::shared_ptr<SlotItem> SlotRoll::getAndPreparePrizeItemForTween() {
    if (!_prizeItem || _prizeItem->prizeType() == SlotPrizeTypeEmpty) return {};
    _prizeItem->prepareForTween();
    return std::exchange(_prizeItem, nullptr);
}

// Cuts a running settle short: its pending calls, rollEnded among them, do not run.
void SlotRoll::stopAnimations() {
    if (_strip) _strip->stopAllActions();
}

void SlotRoll::playStopSound() {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("_slotmachine_slot_lock.aifc", 1.0f);
}

void SlotRoll::rollEnded() {
    // Stops _updateItems, so later frames no longer change the symbols' looks.
    _ended = true;
    if (_prizeItem) _prizeItem->showBgGlow();
    if (_lockLight) _lockLight->turnOnLight();
}

void SlotRoll::update(float) {
    float y = _strip->position().y;
    if (_rolling) {
        // Full speed takes 20 frames and 315 pixels, so the reel has it well before the first wrap
        // at 810.
        if (_speed < kMaxSpeed) _speed = std::min(_speed + kAcceleration, kMaxSpeed);
        y -= _speed;
        // At full speed -795 becomes -825, which wraps to -375 before it is set, so the strip is
        // not shown beyond the wrap point while it loops.
        if (y < _wrapPoint) {
            // No jump this time: the strip runs on from here through the display prizes towards
            // the stop point.
            if (_stopRequested) {
                _rolling = false;
                _decelerating = true;
            } else {
                // Five symbols up: only blurred fillers show while the reel spins.
                y = y - _wrapPoint + _wrapJump;
                for (const auto& item : _items) item->newRandomAppearance();
            }
        }
        _strip->setPositionY(y);
    } else if (_decelerating) {
        // With n = 8 there are 690 to 720 pixels left, so the reel arrives after 26 to 28 frames
        // at a speed of about 23, still above kMinSpeed.
        if (_speed > kMinSpeed) _speed = std::max(_speed - kDeceleration, kMinSpeed);
        y -= _speed;
        _strip->setPositionY(y);
        if (y <= _stopPoint) _settle();
    }
    // Runs after the move so that looks match the new position, and goes on during the settling
    // actions.
    if (!_ended) _updateItems();
}

// Overshoots, swings back past the prize and comes to rest on it.
void SlotRoll::_settle() {
    _decelerating = false;
    const float v = _speed, y = _strip->position().y, stop = _stopPoint;
    // Covering 20 pixels in 0.5 / v seconds with sineOut starts at about v pixels per frame, so
    // the actions take over without a visible jerk. v must be read before _speed is cleared below.
    _strip->run(act::sequence({act::sineOut(act::moveTo(0.5f / v, Vec2(0, y - 20))),
                               act::sineInOut(act::moveTo(0.3f, Vec2(0, stop + 10))),
                               act::call([this] { playStopSound(); }),
                               act::sineInOut(act::moveTo(0.2f, Vec2(0, stop - 5))),
                               act::sineInOut(act::moveTo(0.1f, Vec2(0, stop))), act::call([this] { rollEnded(); })}));
    _speed = 0;
}

void SlotRoll::_updateItems() {
    const float ratio = _speed / kMaxSpeed, stripY = _strip->position().y;
    for (const auto& item : _items) {
        item->updateAppearanceWithSpeedRatio(ratio);
        // Distance from the centre in symbols, capped at 1: a symbol 45 pixels away gets a ratio
        // of 0.5, one 90 or more away gets 0.
        const float d = std::clamp(std::fabs(item->position().y + stripY) / kSpacing, 0.0f, 1.0f);
        item->updateAppearanceWithPositionRatio(1 - d);
    }
}

std::shared_ptr<MiniGameSlotRoll> MiniGameSlotRoll::createWithPrize(
    const std::shared_ptr<MiniGameSlotPrizeInfo>& prize, const std::shared_ptr<MiniGameSlotMachineLight>& lockLight) {
    auto roll = gn_vantic_allocator<MiniGameSlotRoll>::alloc();
    if (!roll->initWithPrize(prize, lockLight)) return {};
    return roll;
}

std::shared_ptr<SlotItem> MiniGameSlotRoll::_createItem(const std::shared_ptr<SlotPrizeInfo>& prize) const {
    // Every record of a mini-game reel is a mini-game record (its own prize, fillers and display draws).
    return MiniGameSlotItem::createWithPrizeInfo(std::static_pointer_cast<MiniGameSlotPrizeInfo>(prize));
}

std::shared_ptr<SlotPrizeInfo> MiniGameSlotRoll::_fillerRecord(int type) const {
    // Must be the mini game's record class, because _createItem casts to it without a check.
    auto record = gn_managed_allocator<MiniGameSlotPrizeInfo>::alloc();
    record->type = type;
    return record;
}

std::shared_ptr<SlotPrizeInfo> MiniGameSlotRoll::_displayPrize() const {
    return PopupMiniGameSlotMachine::randomPrize(true);
}
