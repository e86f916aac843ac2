// The map under the fingers: taps on droids and icons, dragging the strip with elastic ends, the glide to a world,
// the back key.
#include "app/GameState.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventListener.h"
#include "engine/io/KeyValueStore.h"
#include "services/AdjustHelper.h"
#include "state/GameData.h"
#include "ui/TouchPointInfo.h"
#include "worldmap/BossZombiesOnMap.h"
#include "worldmap/Droid.h"
#include "worldmap/WorldMap.h"
#include "worldmap/ZombiesOnMap.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace {
// Distance from the point where the finger went down, in any direction, that it must pass before
// the map follows.
constexpr float kDragThreshold = 25;
constexpr float kElasticFactor = 0.12f;
constexpr float kSwipeThreshold = 15;
constexpr float kGlideSeconds = 0.5f;
// Glides shorter than this take proportionally less time than kGlideSeconds.
constexpr float kGlideFullDistance = 200;
constexpr float kEdgePiece = 256;
} // namespace

// The result points into _touchPoints, so it must not be kept across a push or an erase on that
// list.
WorldMap::MapTouch* WorldMap::mapTouchFor(engine::Touch* touch) {
    for (MapTouch& t : _touchPoints)
        if (t.info->engineTouch == touch) return &t;
    return nullptr;
}

// Makes this finger the one that drags. Stopping the container's actions ends a running glide,
// which would otherwise keep pulling the map away from the finger.
void WorldMap::startMovingTouch(const std::shared_ptr<TouchPointInfo>& info) {
    _movingTouch = info;
    _dragStarted = false;
    _mapContainer->stopAllActions();
}

bool WorldMap::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!_mapTouching) return false;
    const Vec2 p = touch->point();
    auto info = TouchPointInfo::create(p);
    if (!info) return false;
    // The key by which the later touch calls find this entry again.
    info->engineTouch = touch;
    removeAllHintBubbles();
    auto [kind, target] = tapTargetAt(p);
    MapTouch entry{info, TapTarget::None, nullptr};
    if (target) {
        if (!_movingTouch) { // a second finger cannot tap while another drags
            entry.kind = kind;
            entry.target = std::move(target);
        }
    } else if (!_movingTouch && !_mapIntroStarted) {
        // A drag starts at once only on bare map, with no other finger dragging and the intro not
        // begun.
        startMovingTouch(info);
    }
    // Stored even when the finger neither taps nor drags, so that its later moves and its end find
    // an entry.
    _touchPoints.push_back(std::move(entry));
    return true;
}

void WorldMap::touchMoved(engine::Touch* touch, engine::Event*) {
    MapTouch* t = mapTouchFor(touch);
    if (!t) return;
    const Vec2 p = touch->point();
    // Tests only the kind the finger began on, so another kind of icon overlapping this one does
    // not break the tap.
    if (t->target && tapTargetOfKindAt(t->kind, p) != t->target) {
        // Sliding off the droid or icon turns the tap into a drag.
        t->drop();
        if (!_movingTouch) {
            startMovingTouch(t->info);
            // Brings the record up to the finger before the update below uses it. The start point
            // stays where the finger went down, so the drag threshold is still measured from
            // there.
            t->info->currentPoint = p;
        }
    }
    if (_movingTouch == t->info) updateWorldPositionWithTouchPointForMovingMapAndNewPosition(p);
}

// Turns a finger position into a map position: no movement until the threshold is passed, then the
// step in x, damped beyond the ends and finally clamped.
void WorldMap::updateWorldPositionWithTouchPointForMovingMapAndNewPosition(const Vec2& p) {
    if (!_movingTouch) return;
    TouchPointInfo& moving = *_movingTouch;
    moving.saveLastPoint();
    moving.currentPoint = p;
    float dx = moving.differenceFromOldPoints(2).x;
    if (moving.startPoint.distance(p) > kDragThreshold) {
        if (!_dragStarted) {
            // The step that crosses the threshold does not move the map.
            moving.saveLastPoint();
            dx = 0;
        }
        // Stays set until the next drag begins, so a finger that returns close to its start still
        // moves the map.
        _dragStarted = true;
    } else if (!_dragStarted) {
        dx = 0;
    }
    const float x = _mapContainer->position().x;
    // The container moves left as the world number rises. With an origin of 0, a world width of
    // 1000 and 3 as the last scrollable world, the strip runs from 0 down to -3000.
    const float minX = _mapOriginX - _worldWidth * float(_lastScrollableWorld);
    // Only a step further outwards is damped: 50 units become 6. A step back towards the strip
    // keeps its full length.
    if ((x > _mapOriginX && dx > 0) || (x < minX && dx < 0)) dx *= kElasticFactor;
    // How far the strip may be pulled past an end. At scale 1 an origin of 100 leaves 156 units;
    // an origin of 256 or more leaves none, and the ends are then hard stops.
    const float margin = std::max(0.0f, kEdgePiece * mapScale() - _mapOriginX);
    _mapContainer->setPositionX(std::min(std::max(x + dx, minX - margin), _mapOriginX + margin));
}

void WorldMap::touchEnded(engine::Touch* touch, engine::Event*) {
    MapTouch* t = _mapTouching ? mapTouchFor(touch) : nullptr;
    // A target still present means the finger has not slid off it, since touchMoved drops it
    // otherwise. The tap comes before the removal because the target is passed by reference out of
    // the list entry.
    if (t && t->target) tapped(t->kind, t->target);
    removeTouchPoint(touch);
}

// The order decides overlaps: a droid wins over free zombies, and these win over a boss.
std::pair<WorldMap::TapTarget, std::shared_ptr<engine::Node>> WorldMap::tapTargetAt(const Vec2& p) const {
    if (auto droid = droidAtTouchPosition(p)) return {TapTarget::Droid, droid};
    if (auto icon = zombieAtTouchPosition(p)) return {TapTarget::FreeZombies, icon};
    if (auto icon = bossZombieAtTouchPosition(p)) return {TapTarget::Boss, icon};
    return {TapTarget::None, nullptr};
}

std::shared_ptr<engine::Node> WorldMap::tapTargetOfKindAt(TapTarget kind, const Vec2& p) const {
    switch (kind) {
    case TapTarget::Droid: return droidAtTouchPosition(p);
    case TapTarget::FreeZombies: return zombieAtTouchPosition(p);
    case TapTarget::Boss: return bossZombieAtTouchPosition(p);
    case TapTarget::None: break;
    }
    return nullptr;
}

// The kind and the target were set together by tapTargetAt, which is what makes the static casts
// valid. A tap is ignored while the popup of its own kind is held.
void WorldMap::tapped(TapTarget kind, const std::shared_ptr<engine::Node>& target) {
    if (kind == TapTarget::Droid) {
        if (heldPopup(HeldPopup::Droid)) return;
        auto droid = std::static_pointer_cast<Droid>(target);
        const auto& record = droid->getDroidData();
        if (!record) return;
        engine::KeyValueStore& store = engine::KeyValueStore::shared();
        // The stored flag limits this event to the first droid tap that gets here.
        if (!store.getBool("tiwbox")) {
            store.setBool("tiwbox", true);
            AdjustHelper::sharedHelper()->trackEvent("tiwbox");
        }
        openDroidPopupWithDroidData(record, droid);
    } else if (kind == TapTarget::FreeZombies) {
        if (heldPopup(HeldPopup::FreeZombies)) return;
        auto icon = std::static_pointer_cast<ZombiesOnMap>(target);
        openZombiePopupWithTheme(icon->theme(), icon);
    } else if (kind == TapTarget::Boss) {
        auto icon = std::static_pointer_cast<BossZombiesOnMap>(target);
        if (heldPopup(HeldPopup::Boss) ||
            GameData::sharedData()->playerLevel() < GameData::sharedData()->levelWhenBossLevelForThemeUnlocks(icon->theme()))
            return;
        openBossZombiePopupWithTheme(icon->theme(), icon);
    }
}

// A cancelled touch never counts as a tap, but if it was dragging, the map still settles on a
// world.
void WorldMap::touchCancelled(engine::Touch* touch, engine::Event*) {
    removeTouchPoint(touch);
}

void WorldMap::removeTouchPoint(engine::Touch* touch) {
    auto it = std::find_if(_touchPoints.begin(), _touchPoints.end(),
                           [touch](const MapTouch& t) { return t.info->engineTouch == touch; });
    if (it == _touchPoints.end()) return;
    if (_movingTouch == it->info) {
        updateWorldPositionWithTouchPointForMovingMapAndNewPosition(touch->point());
        // Position in worlds, for example 1.3 at x -1300 with origin 0 and width 1000. A leftward
        // swipe beyond the threshold then goes to world 2, a rightward one to world 1, and a slow
        // release to the nearest, world 1. Results outside the strip are clamped in
        // tweenMapTopOffset.
        const float offset = (_mapOriginX - _mapContainer->position().x) / _worldWidth;
        const float v = _movingTouch->differenceFromOldPoints(4).x;
        const float world = v < -kSwipeThreshold ? std::ceil(offset)
                            : v > kSwipeThreshold ? std::floor(offset)
                                                  : std::round(offset);
        tweenMapTopOffset(int(world), false);
        _movingTouch.reset();
    }
    _touchPoints.erase(it);
}

void WorldMap::tweenMapTopOffset(int world, bool) {
    world = std::min(std::max(world, 0), _lastScrollableWorld);
    // Names the destination as soon as the glide starts, not when it arrives.
    _currentWorld = world;
    _mapContainer->stopAllActions();
    const float targetX = _mapOriginX - _worldWidth * float(world);
    const float distance = std::fabs(targetX - _mapContainer->position().x);
    // A distance of 100 takes 0.25 seconds; from 200 upwards it is 0.5 seconds whatever the
    // distance.
    const float seconds = distance >= kGlideFullDistance ? kGlideSeconds : kGlideSeconds * distance / kGlideFullDistance;
    _mapContainer->run(
        engine::act::sineOut(engine::act::moveTo(seconds, Vec2(targetX, _mapContainer->position().y))));
}

// Ends a scripted move of the map: touches work again and the world reached becomes the current
// one.
void WorldMap::mapMoveActionFinishedWithOffset(int world) {
    _mapTouching = true;
    _currentWorld = world;
}

void WorldMap::onKeyReleased(engine::KeyCode key, engine::Event* event) {
    if (key != engine::KeyCode::Back) return;
    // Stops the event so that it is not handled a second time by a listener further on.
    if (event) event->stop();
    openMainMenu();
}
