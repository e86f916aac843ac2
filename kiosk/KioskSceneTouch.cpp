/*
 * Turns fingers on the kiosk into machine taps, button presses, list scrolling and vertical
 * scrolling of the world. onTouchBegan records each finger and gives it at most one role,
 * onTouchMoved may turn a press into a world scroll, and removeTouchPoint finishes the role and
 * drops the record. Only one finger at a time scrolls the world; when it lifts, tweenBgToOffset
 * glides to one of the stops in _snapPositions. The scroll bar is coupled both ways: a held handle
 * pulls the world, otherwise the world moves the handle.
 */
#include "kiosk/KioskScene.h"

#include "app/HardwareDetection.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "kiosk/ZombieListItem.h"
#include "kiosk/ZombieMachine.h"
#include "state/GameData.h"
#include "ui/GNButtonData.h"
#include "ui/KioskScrollBar.h"
#include "ui/ScrollController.h"
#include "ui/TouchPointInfo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kGlideSeconds = 0.5f;
constexpr float kGlideFullDistance = 200;
// Share of a drag that still counts once the world is past its first or last stop.
constexpr float kPastEndFactor = 0.2f;
// Share of the remaining gap that the world closes on each update while the handle is held.
constexpr float kHandleFollow = 0.4f;

float distance(const engine::Vec2& a, const engine::Vec2& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Halves away from zero.
int nearestStop(float ratio) {
    return int(std::round(ratio));
}

} // namespace

// The result points into _touchPoints, so don't hold on to it across a change of the list. Null
// means that the touch was never accepted or has already been removed.
KioskTouch* KioskScene::touchRecordFor(engine::Touch* touch) {
    for (auto& record : _touchPoints)
        if (record.point->engineTouch == touch) return &record;
    return nullptr;
}

bool KioskScene::anyTouchHasTarget() const {
    return std::any_of(_touchPoints.begin(), _touchPoints.end(), [](const KioskTouch& t) { return t.hasTarget(); });
}

bool KioskScene::anyTouchTargetsButton() const {
    return std::any_of(_touchPoints.begin(), _touchPoints.end(),
                       [](const KioskTouch& t) { return static_cast<bool>(t.button); });
}

// Hands the world to one finger; callers check first that no other finger has it. Clearing
// _worldTouchMoved makes the dead zone apply afresh to this drag.
void KioskScene::startWorldScroll(const std::shared_ptr<TouchPointInfo>& record) {
    _worldTouchMoved = false;
    _worldScrollTouch = record;
    // This also drops the call to bgTweenComplete at the end of the glide, so an interrupted glide
    // never reports completion.
    _worldNode->stopAllActions(); // a running glide ends where it is
}

bool KioskScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Refused while the interface is locked, for instance under a popup. Nothing is recorded, so
    // later events for the finger find no record and do nothing.
    if (!_uiTouchEnabled || !touch) return false;
    const engine::Vec2 p = touch->point();
    auto point = TouchPointInfo::create(p);
    if (!point) return false;
    point->engineTouch = touch;
    _touchPoints.push_back(KioskTouch{point, nullptr, nullptr});

    const bool inList = _zombieListNode && _zombieListArea.contains(_zombieListNode->toLocal(p));
    // The new finger is already in the list, so a size of one means that it is the only one down.
    // The list therefore can't be grabbed with a second finger.
    if (_zombieListReachable && _touchPoints.size() <= 1 && inList) {
        _listScrollTouch = point;
        _pressedListItem = zombieListItemAtTouchPosition(p);
        if (_pressedListItem) _pressedListItem->hover();
    }

    // A machine wins over a button at the same point; buttons are not even looked up then.
    auto machine = touchableZombieMachineAtTouchPoint(p);
    auto button = machine ? nullptr : buttonAtTouchPosition(p);
    KioskTouch& record = _touchPoints.back();
    // Tests for any running list scroll, not just one by this finger. A further finger put down
    // meanwhile gets no machine, no button and no world scroll.
    if (_listScrollTouch) {
        if (_scrollController) _scrollController->addTouchPointForScrolling(_listScrollTouch);
    } else if (machine) {
        // Several fingers may hold machines at the same time; only a held button or a world scroll
        // refuses another one. A button is stricter and needs every other finger to be without a
        // target.
        if (!anyTouchTargetsButton() && !_worldScrollTouch) {
            record.machine = machine;
            machine->touchedAtWorldPosition(p);
        }
    } else if (button) {
        if (!anyTouchHasTarget() && !_worldScrollTouch) {
            record.button = button;
            record.point->touchButton = button;
            if (button->buttonId == kScrollBarHandleId && _scrollBar) _scrollBar->handlePressed();
        }
    } else if (!_worldScrollTouch && !anyTouchHasTarget() && _bgTouchEnabled) {
        startWorldScroll(point);
    }
    // Accepted even without a role, because the finger still counts in _touchPoints, and
    // removeTouchPoint uses that number to tell whether a tap was made with one finger.
    return true;
}

void KioskScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
    KioskTouch* record = touchRecordFor(touch);
    if (!record) return;
    const engine::Vec2 p = touch->point();
    const std::shared_ptr<TouchPointInfo> point = record->point;
    if (point == _worldScrollTouch) {
        updateWorldPositionWithTouchPointForMovingMapAndNewPosition(p);
        return;
    }
    // Noted before the target can be dropped below, so that currentPoint is still updated on the
    // very move that hands the press over to a world scroll.
    const bool hadTarget = record->hasTarget();
    if (record->machine) {
        record->machine->touchMovedAtWorldPosition(p);
        // Past the slop the press is no longer a tap: the machine is released and taken off the
        // record, so lifting the finger won't click it. If the world can't be scrolled just now,
        // the finger is left without a role.
        if (distance(point->startPoint, p) > kPressSlop) {
            record->machine->touchEnded();
            record->machine.reset();
            if (!_worldScrollTouch && !anyTouchHasTarget() && _bgTouchEnabled) startWorldScroll(point);
        }
    }
    if (record->button) {
        if (record->button->buttonId == kScrollBarHandleId) {
            if (_scrollBar) _scrollBar->dragPositionUpdated(p);
        } else {
            // Only build and upgrade buttons give way to a drag. Other buttons keep the finger
            // however far it moves.
            const int kind = record->button->buttonKind;
            if (distance(point->startPoint, p) > kPressSlop && (kind == kBuildButtonKind || kind == kUpgradeButtonKind) &&
                _bgTouchEnabled && !_worldScrollTouch) {
                // The drag takes the press over: releasing the finger must not press the button after all.
                record->button->cancelPress();
                record->button.reset();
                point->touchButton.reset();
                startWorldScroll(point);
            }
        }
    }
    if (hadTarget) {
        point->currentPoint = p;
    } else if (point == _listScrollTouch) {
        point->saveLastPoint();
        point->currentPoint = p;
    }
}

void KioskScene::onTouchCancelled(engine::Touch* touch, engine::Event*) {
    removeTouchPoint(touch);
}

void KioskScene::onTouchEnded(engine::Touch* touch, engine::Event*) {
    removeTouchPoint(touch);
}

// Closes whatever role the finger had. The record itself is erased last, because the steps before
// still count it.
void KioskScene::removeTouchPoint(engine::Touch* touch) {
    KioskTouch* found = touchRecordFor(touch);
    if (!found) return;
    const KioskTouch record = *found; // the list may change below
    if (record.machine) {
        record.machine->touchEnded();
        // The finger being lifted is still in the list, so a size of one means that no other
        // finger is down. With a second one down, the machine is released but not clicked.
        if (_touchPoints.size() == 1) machineClicked(record.machine);
        updateMissionGhostValues();
    }
    if (record.point == _listScrollTouch) {
        if (_scrollController) _scrollController->removeCurrentTouchPoint();
        _listScrollTouch.reset();
        if (_pressedListItem) _pressedListItem->hoverOut();
        _pressedListItem.reset();
    }
    if (record.button && record.button->buttonId == kScrollBarHandleId) {
        if (_scrollBar) _scrollBar->handleReleased();
        // Letting go of the handle brings the world to the nearest stop, so a ratio of 1.4 goes to
        // stop 1 and 1.5 to stop 2.
        tweenBgToOffset(nearestStop(currentSnapRatio()), false);
    }
    if (record.point == _worldScrollTouch) {
        // The last position is applied first, so that the ratio and the speed below include it.
        updateWorldPositionWithTouchPointForMovingMapAndNewPosition(touch->point());
        const float r = currentSnapRatio();
        const float v = _worldScrollTouch->differenceFromOldPoints(4).y;
        // A flick goes to the next stop in its direction, a slow release to the nearest. At ratio
        // 1.3, a fast move towards higher y ends at stop 2, while a fast one the other way or a
        // slow release ends at stop 1.
        const int stop = v < -kFlickSpeed ? int(std::floor(r)) : v > kFlickSpeed ? int(std::ceil(r)) : nearestStop(r);
        tweenBgToOffset(stop, false);
        _worldScrollTouch.reset();
    }
    _touchPoints.erase(std::remove_if(_touchPoints.begin(), _touchPoints.end(),
                                      [&](const KioskTouch& t) { return t.point == record.point; }),
                       _touchPoints.end());
}

// Moves the world by the finger's latest travel. Until the finger has once left the dead zone
// nothing moves; after that, coming back near the start still scrolls.
void KioskScene::updateWorldPositionWithTouchPointForMovingMapAndNewPosition(const engine::Vec2& point) {
    if (!_worldScrollTouch || _snapPositions.empty()) return;
    _worldScrollTouch->saveLastPoint();
    _worldScrollTouch->currentPoint = point;
    float dy = _worldScrollTouch->differenceFromOldPoints(2).y;
    if (distance(_worldScrollTouch->startPoint, point) > kDragDeadZone)
        _worldTouchMoved = true;
    else if (!_worldTouchMoved)
        dy = 0;

    const float first = _snapPositions.front(), last = _snapPositions.back();
    const float y = _worldNode->position().y;
    // The damping applies only when moving further out, so past an end a travel of 10 counts as 2,
    // while the way back runs at full speed. The clamp below sets the furthest overscroll.
    if (y < first && dy < 0) dy *= kPastEndFactor;
    if (y > last && dy > 0) dy *= kPastEndFactor;
    _worldNode->setPositionY(std::clamp(y + dy, first - kOverscrollLimit, last + kOverscrollLimit));
}

float KioskScene::currentSnapRatio() const {
    return snapRatioWithPosY(_worldNode->position().y);
}

void KioskScene::tweenBgToOffset(int index, bool) {
    if (_snapPositions.empty()) return;
    // Rounding a flick up or down can give an index outside the list, as after overscrolling, so
    // it is limited to the existing stops.
    _snapIndex = std::clamp(index, 0, int(_snapPositions.size()) - 1);
    _worldNode->stopAllActions();
    const engine::Vec2 present = _worldNode->position();
    const float target = _snapPositions[std::size_t(_snapIndex)];
    const float d = std::fabs(target - present.y);
    // Short ways take proportionally less time: 100 units take 0.25 s, and 200 or more take the
    // full 0.5 s.
    const float seconds = d < kGlideFullDistance ? d / kGlideFullDistance * kGlideSeconds : kGlideSeconds;
    _worldNode->run(engine::act::sequence({engine::act::sineOut(engine::act::moveTo(seconds, {present.x, target})),
                                           engine::act::call([this] { bgTweenComplete(); })}));
}

// The point is converted into each machine's own space, since the machines move with the world.
// Where areas overlap, the first in the list wins.
std::shared_ptr<ZombieMachine> KioskScene::touchableZombieMachineAtTouchPoint(const engine::Vec2& point) const {
    for (const auto& machine : _machines)
        if (machine->isTouchable() && machine->touchArea().contains(machine->toLocal(point))) return machine;
    return nullptr;
}

// Buttons without a container, disabled or hidden are passed over, so one lying beneath them can
// still be hit. The first match in the list wins.
std::shared_ptr<GNButtonData> KioskScene::buttonAtTouchPosition(const engine::Vec2& point) const {
    for (const auto& button : _buttons) {
        const auto& container = button->getContainerNode();
        if (!container || button->isDisabled() || !container->isVisible()) continue;
        if (button->touchRect.contains(container->toLocal(point))) return button;
    }
    return nullptr;
}

std::shared_ptr<ZombieListItem> KioskScene::zombieListItemAtTouchPosition(const engine::Vec2& point) const {
    for (const auto& item : _zombieListItems)
        if (item->pressRect().contains(item->toLocal(point))) return item;
    return nullptr;
}

// Works out every button's look afresh from the recorded fingers. A button looks pressed only
// while the finger that took it is over it: sliding off releases the look and sliding back
// restores it. During a world scroll, or with the background locked, none looks pressed.
void KioskScene::updateButtonPressLooks() {
    const bool scrolling = static_cast<bool>(_worldScrollTouch);
    for (const auto& button : _buttons) {
        bool held = false;
        if (_bgTouchEnabled && !scrolling)
            for (const auto& record : _touchPoints)
                if (record.button == button && buttonAtTouchPosition(record.point->currentPoint) == button) held = true;
        button->pressed(held);
    }
}

void KioskScene::updateScrollBar() {
    if (!_scrollBar || !_mapButton.data) return;
    // Starting at 1 gives at least two stops. Ids 1 to 3 give two, 4 to 6 give three, 7 to 9 give
    // four, up to the limit. The last match in the loop counts, so this is the highest id as long
    // as _machines is in ascending order.
    int buildable = 1;
    const int level = GameData::sharedData()->playerLevel();
    for (const auto& machine : _machines)
        if (int(machine->machineId()) <= 38 && level >= machine->levelWhenCanBuild()) buildable = int(machine->machineId());
    // One stop for the kiosk and one per row of three holding a buildable machine, with every row above it.
    _snapCount = std::min(2 + std::max(buildable - 1, 0) / 3, kSnapPositionCount);

    const float mapHeight = _mapButton.data->touchRect.size.height;
    const float offset =
        _currencyButton.data ? std::round((mapHeight - _currencyButton.data->touchRect.size.height) * 0.5f) : 0;
    const auto margins = HardwareDetection::UIMargins();
    const float m = (margins[3] - margins[2]) * 0.5f;
    const float H = HardwareDetection::realWinSize().height;
    // Has to come before the position is computed, because currentHeight() is read just below.
    _scrollBar->updateAppearanceWithTotalCount(_snapCount, _snapCount, H - (_uiMarginUnit + 40 + 2 * mapHeight) - m);
    _scrollBarBasePosition.y = m + offset + std::round(H * 0.5f + _scrollBar->currentHeight() * 0.5f);
    _scrollBar->setPositionY(_scrollBarBasePosition.y);
}

// Only one side leads at a time: the handle while it is held, otherwise the world. Otherwise each
// would keep correcting the other.
void KioskScene::updateScrollBarFromWorld() {
    if (!_scrollBar || _snapPositions.empty()) return;
    // Only the stops counted by updateScrollBar are spanned by the bar. At least one is assumed,
    // which keeps n - 1 from wrapping around.
    const std::size_t n = std::min(std::size_t(std::max(_snapCount, 1)), _snapPositions.size());
    const float y = _worldNode->position().y;
    if (_scrollBar->isHandlePressed) {
        const float ratio = _scrollBar->ratioFromHandlePosition();
        // Runs straight from the first stop at ratio 0 to the last counted one at ratio 1.
        const float target = _snapPositions[0] - (_snapPositions[0] - _snapPositions[n - 1]) * ratio;
        // Closes the gap step by step instead of jumping: a gap of 100 shrinks to 60, then to 36.
        _worldNode->setPositionY(y + (target - y) * kHandleFollow);
        return;
    }
    float ratio = 0;
    // At or below the first stop the handle stays at its start, including during overscroll.
    if (y > _snapPositions[0]) {
        std::size_t k = 0;
        while (k + 1 < n && _snapPositions[k + 1] < y) ++k;
        // The ratio counts stops, not distance, so unevenly spaced stops still lie evenly on the
        // bar. With four stops, halfway between the second and third gives k = 1 and f = 0.5, so
        // 1.5 / 3 = 0.5. Beyond the last stop f is 0 and k alone gives 1.
        const float f = k + 1 < n ? std::clamp((y - _snapPositions[k]) / (_snapPositions[k + 1] - _snapPositions[k]), 0.0f, 1.0f) : 0;
        ratio = (float(k) + f) / float(std::max<std::size_t>(n - 1, 1));
    }
    _scrollBar->updateHandlePositionWithRatio(std::min(ratio, 1.0f));
}
