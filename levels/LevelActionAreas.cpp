/*
 * Makes rectangles of the level act on the actors that overlap them. In a physics step
 * `testActionAreasWithActor` finds the overlaps, `actionAreaHit` applies the effect by area type
 * and notes the area in the actor's current list, and `allActionAreasTestedWithActor` compares
 * that list with the previous step's to undo the effects of areas left behind. One-shot areas skip
 * those lists: they are queued when hit and taken out by `removeObsoleteActionAreas` after the
 * step, so the area list does not shrink while it is walked.
 */
#include "actors/Actor.h"
#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "levels/Level.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelInfo.h"
#include "levels/LevelItemBush.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kBushSpeedFactor = 0.7f;
// A bush swings by a share of the actor's speed (m/s), up to a limit in degrees; snow and lagoon bushes are stiff.
constexpr float kBushSwingShare = 2.0f;
constexpr float kBushSwingLimit = 10;
constexpr float kStiffBushSwingShare = 0.3f;
constexpr float kStiffBushSwingLimit = 2;
// Escape areas reach this far from their position, from y -1000 up 3000 px.
constexpr float kEscapeWidth = 2000;
constexpr float kEscapeBottom = -1000;
constexpr float kEscapeHeight = 3000;
// The debug sprite's frame is 12.5 px square.
constexpr float kDebugSpriteSize = 12.5f;
constexpr uint8_t kDebugSpriteOpacity = 51;

template <typename List, typename Item> bool contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

// Players trigger the area by default, so `othersTrigger` false makes it react to players only.
// Ids are not checked for duplicates.
void Level::addCustomActionAreaWithId(int id, const engine::Rect& rect, bool othersTrigger, bool, bool removeOnHit) {
    auto area = LevelActionArea::create();
    if (!area) return;
    area->_actionRectangle = rect;
    area->_othersTrigger = othersTrigger;
    area->_removeOnHit = removeOnHit;
    area->_areaId = id;
    _actionAreas.push_back(area);
}

void Level::addBushActionArea(const engine::Rect& rect, const std::shared_ptr<LevelItemBush>& bush, float) {
    auto area = ActionAreaBush::create();
    // Without a bush no area is added, so there is no slowing spot with nothing to see.
    if (!area || !bush) return;
    area->_actionRectangle = rect;
    area->_bush = bush;
    // As a child of the level the bush gets its per-frame update.
    addChild(bush);
    _actionAreas.push_back(area);
}

void Level::addLevelEscapeActionAreaToPosition(const engine::Vec2& position, bool toLeft) {
    auto area = LevelActionArea::create();
    if (!area) return;
    area->_areaType = ActionAreaTypeLevelEscape;
    // From x 500 the area spans -1500 to 500 to the left, or 500 to 2500 to the right.
    const float x = toLeft ? position.x - kEscapeWidth : position.x;
    area->_actionRectangle = engine::Rect(x, kEscapeBottom, kEscapeWidth, kEscapeHeight);
    _actionAreas.push_back(area);
}

void Level::testActionAreasWithActor(const std::shared_ptr<Actor>& actor, const engine::Rect& actorRect,
                                     bool isPlayer) {
    if (!actor) return;
    // Walked by index with the size read anew: an area added by a handler is tested in this same
    // pass, and a reallocation of the list does no harm.
    for (std::size_t i = 0; i < _actionAreas.size(); ++i) {
        const LevelActionArea& tested = *_actionAreas[i];
        const bool triggers = isPlayer ? tested._playerTriggers : tested._othersTrigger;
        if (!triggers || !actorRect.intersects(tested._actionRectangle)) continue;
        // Held for the hit: a handler may add areas while the list is walked.
        const std::shared_ptr<LevelActionArea> area = _actionAreas[i];
        actionAreaHit(area, actor);
    }
    // Needed also when only the previous list has entries: the actor has then just left its last
    // area, whose effect must end.
    if (!actor->_currentAreas.empty() || !actor->_previousAreas.empty()) allActionAreasTestedWithActor(actor);
}

void Level::actionAreaHit(const std::shared_ptr<LevelActionArea>& area, const std::shared_ptr<Actor>& actor) {
    if (!area || !actor) return;
    // A one-shot area stays out of the list, so it never gets an `actionAreaHitEnded`.
    if (!area->_removeOnHit && !contains(actor->_currentAreas, area)) actor->_currentAreas.push_back(area);
    switch (area->_areaType) {
    case ActionAreaTypeBush:
        // The type tag alone is not enough: an area of another class answers null here and has no
        // bush effect.
        if (ActionAreaBush* bush = area->asBush()) {
            actor->_isInBush = true;
            actor->_speedFactor = kBushSpeedFactor;
            const b2Body* body = actor->_body;
            const float vx = body ? body->GetLinearVelocity().x : 0;
            const float r = DravikMathUtil::randomFloatFrom(0, 1);
            // Without level info the bush swings as in the swamp, which is not stiff.
            const int theme = _levelInfo ? _levelInfo->theme : WorldThemeSwamp;
            const bool stiff = theme == WorldThemeSnow || theme == WorldThemeLagoon;
            const float limit = stiff ? kStiffBushSwingLimit : kBushSwingLimit;
            // The sign follows the direction of movement. At 8 m/s with r = 1 an ordinary bush
            // gets 16, cut to 10, and a stiff one 2.4, rounded to 2; without a body the speed and
            // the swing are 0.
            const float swing = std::round((stiff ? kStiffBushSwingShare : kBushSwingShare) * vx * r);
            if (bush->_bush) bush->_bush->swingWithSpeed(static_cast<int>(std::clamp(swing, -limit, limit)));
        }
        break;
    case ActionAreaTypeCliff:
        if (ActionAreaCliff* cliff = area->asCliff()) {
            actor->_isAtCliff = true;
            actor->_cliffFacesRight = cliff->_facesRight;
        }
        break;
    case ActionAreaTypeLevelEscape:
        actor->touchedEscapeArea();
        break;
    case ActionAreaTypeRoof:
        if (ActionAreaRoofArea* roof = area->asRoofArea()) {
            if (roof->_isLandingArea) {
                actor->_isOnLandingArea = true;
            } else if (!roof->_longJumpOnly || actor->_canMakeLongJumps) {
                // Reached by actors able to make long jumps, or by anyone if the area does not
                // demand them.
                actor->_isInJumpArea = true;
                actor->_jumpAreaFacesRight = roof->_facesRight;
                const engine::Vec2 origin = roof->areaPosition();
                // The jump starts at the edge the area faces: with origin (400, 300) and width 96
                // that is (496, 300) to the right and (400, 300) to the left. The width comes from
                // `_areaWidth`, not from the rectangle.
                actor->_jumpPoint = roof->_facesRight ? engine::Vec2(origin.x + roof->_areaWidth, origin.y) : origin;
                actor->_roofEdgeX = actor->_jumpPoint.x;
            }
        }
        break;
    default:
        // Wall bushes and unknown type values end up here too.
        customActionAreaHit(area, actor);
        break;
    }
    // Several actors can hit the area before the step ends, so it is queued once only.
    if (area->_removeOnHit && !contains(_obsoleteActionAreas, area)) _obsoleteActionAreas.push_back(area);
}

void Level::actionAreaHitEnded(const std::shared_ptr<LevelActionArea>& area, const std::shared_ptr<Actor>& actor) {
    if (!area || !actor) return;
    // Undoes what `actionAreaHit` set for the same type; a new effect that lasts needs a case in
    // both.
    switch (area->_areaType) {
    case ActionAreaTypeBush:
        if (area->asBush()) {
            actor->_speedFactor = 1.0f;
            actor->_isInBush = false;
        }
        break;
    case ActionAreaTypeCliff:
        if (area->asCliff()) actor->_isAtCliff = false;
        break;
    case ActionAreaTypeLevelEscape:
        break;
    case ActionAreaTypeRoof:
        if (ActionAreaRoofArea* roof = area->asRoofArea()) {
            if (roof->_isLandingArea) {
                actor->_isOnLandingArea = false;
            } else {
                // Only the flag is cleared; the jump point and roof edge keep their last values.
                actor->_isInJumpArea = false;
            }
        }
        break;
    default:
        customActionAreaHitEnded(area, actor);
        break;
    }
}

void Level::customActionAreaHit(const std::shared_ptr<LevelActionArea>&, const std::shared_ptr<Actor>&) {}

void Level::customActionAreaHitEnded(const std::shared_ptr<LevelActionArea>&, const std::shared_ptr<Actor>&) {}

void Level::allActionAreasTestedWithActor(const std::shared_ptr<Actor>& actor) {
    if (!actor) return;
    // With A and B in the previous list and B and C in the current one, A ends, and B and C become
    // the previous list. Roll once per step: a second roll would find the current list empty and
    // end B and C too.
    for (std::size_t i = 0; i < actor->_previousAreas.size(); ++i) {
        // A copy of the pointer keeps the area alive while its end is handled.
        const std::shared_ptr<LevelActionArea> area = actor->_previousAreas[i];
        if (!contains(actor->_currentAreas, area)) actionAreaHitEnded(area, actor);
    }
    // Swapped, then emptied: both lists keep their room, so the roll allocates nothing.
    actor->_previousAreas.swap(actor->_currentAreas);
    actor->_currentAreas.clear();
}

void Level::removeObsoleteActionAreas() {
    for (const auto& area : _obsoleteActionAreas) {
        auto at = std::find(_actionAreas.begin(), _actionAreas.end(), area);
        // Erasing keeps the order of the remaining areas, which is the order they are tested in.
        if (at != _actionAreas.end()) _actionAreas.erase(at);
    }
    _obsoleteActionAreas.clear();
}

std::shared_ptr<LevelActionArea> Level::getActionAreaById(int id) const {
    // The first match wins when ids repeat. Areas without an id all carry -1, so asking for -1
    // answers the first of them.
    for (const auto& area : _actionAreas)
        if (area->_areaId == id) return area;
    return {};
}

void Level::drawActionAreas(bool show) {
    if (!_debugLayer) return;
    // Sprites are built once, even by a call that hides them; after that only the visibility
    // changes.
    if (_debugLayer->childCount() == 0) {
        for (const auto& area : _actionAreas) {
            auto sprite = GNUtils::createSprite("actionAreaDebug.png");
            if (!sprite) continue;
            const engine::Rect& rect = area->_actionRectangle;
            _debugLayer->addChild(sprite.get());
            sprite->setAnchorPoint(engine::Vec2(0.5f, 0));
            // The anchor is the bottom centre, so x is the left edge plus half the width, rounded:
            // 100 with width 75 gives 138.
            sprite->setPosition(rect.origin.x + std::round(rect.size.width * 0.5f), rect.origin.y);
            // A 200 px wide area stretches the sprite by 16.
            sprite->setScale(rect.size.width / kDebugSpriteSize, rect.size.height / kDebugSpriteSize);
            sprite->setOpacity(kDebugSpriteOpacity);
        }
    }
    _debugLayer->setVisible(show);
}
