/*
 * Gives layout code a narrow way into the level: most calls go straight on to the object behind
 * _level, with plain integers turned into enum values and returned objects dropped. A few go
 * elsewhere, namely to the shared debug variables, the front graphics or the tutorial tracking.
 * Scenery is created here directly from the level's own world and body list.
 */
#include "levels/CatchLevelLayoutBuilder.h"

#include "app/DebugVariables.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/CatchLevel.h"
#include "levels/SceneryItem.h"
#include "services/AnalyticsHelper.h"
#include "services/TutorialIds.h"

// The cast does not check the number, so the caller must pass a valid LevelElementTypes value.
void CatchLevelLayoutBuilder::addGameElementWithType(int type, const engine::Vec2& position, float spread) {
    _level.addGameElementWithType(LevelElementTypes(type), position, spread);
}

void CatchLevelLayoutBuilder::addRoofJumpAreaToPosition(const engine::Vec2& position, float width, bool toRight,
                                                        bool farOnly) {
    _level.addRoofJumpAreaToPosition(position, width, toRight, farOnly);
}

void CatchLevelLayoutBuilder::addRoofLandingAreaToPosition(const engine::Vec2& position, float width, bool near) {
    _level.addRoofLandingAreaToPosition(position, width, near);
}

void CatchLevelLayoutBuilder::addRoofEscapePointToPosition(const engine::Vec2& position, bool exact) {
    _level.addRoofEscapePointToPosition(position, exact);
}

// Records an area only. It can bring a hazard if createRandomHazards runs afterwards and picks it.
void CatchLevelLayoutBuilder::addCrawlingHazardArea(const engine::Rect& area) {
    _level.addCrawlingHazardArea(area);
}

void CatchLevelLayoutBuilder::addFlyingHazardArea(const engine::Rect& area) {
    _level.addFlyingHazardArea(area);
}

void CatchLevelLayoutBuilder::addAreaForDecorationObjectsToPosition(const engine::Vec2& position, float width,
                                                                    bool allowBranch) {
    _level.addAreaForDecorationObjectsToPosition(position, width, allowBranch);
}

void CatchLevelLayoutBuilder::addCustomActionAreaWithId(int id, const engine::Rect& area, bool flagA, bool flagB,
                                                        bool oneShot) {
    _level.addCustomActionAreaWithId(id, area, flagA, flagB, oneShot);
}

// Writes to a shared object and not to this level, so the value stays until something sets it
// again.
void CatchLevelLayoutBuilder::setHuntCompletionCheck(bool on) {
    DebugVariables::sharedVariables()->levelStepOption = on;
}

// Without a graphics holder the line is silently left out.
void CatchLevelLayoutBuilder::addDebugLineFromPosition(const engine::Vec2& from, const engine::Vec2& to) {
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addDebugLineFromPosition(from, to);
}

void CatchLevelLayoutBuilder::addSceneryItem(int id, const engine::Vec2& position) {
    // The item is created before _levelObjectsNode is looked at; without that node it is not
    // attached to the scene. No pointer to it is kept here.
    auto item = SceneryItem::createSceneryItemToWorld(_level._world, _level._bodies, _level._groundBody, position, id, 0);
    if (item && _level._levelObjectsNode) _level._levelObjectsNode->addChild(item.get());
}

void CatchLevelLayoutBuilder::trackTutorialStart(int tutorialId) {
    AnalyticsHelper::trackTutorialStartEventWithTutorialId(TutorialIds(tutorialId));
}

// Creates the hazard at once without raising _hazardCount. It therefore takes nothing from the
// limit for passing flyers, but it does fill a place in _hazards, whose size can hold those flyers
// back.
void CatchLevelLayoutBuilder::addCrawlingHazardToPosition(const engine::Vec2& position) {
    _level.addCrawlingHazardToPosition(position);
}

// The last argument is fixed to true, so layouts cannot choose it.
void CatchLevelLayoutBuilder::addAreaForShipToAvoid(const engine::Vec2& from, const engine::Vec2& to) {
    _level.addAreaForShipToAvoid(from, to, true);
}

// Uses the overload with variant 0, so enemies from this hole may jump. The spawn points are not
// returned to the layout.
void CatchLevelLayoutBuilder::addSwampToPosition(const engine::Vec2& position, int type) {
    _level.addSwampToPosition(position, type);
}

void CatchLevelLayoutBuilder::addCirclingHazardToArea(const engine::Rect& area) {
    _level.addCirclingHazardToArea(area);
}

void CatchLevelLayoutBuilder::addHostileHazardToPosition(const engine::Vec2& position) {
    _level.addHostileHazardToPosition(position);
}

// The position is used as given, with no slope and no search for the surface, and no
// SpawnPositionInfo is linked to the object. The layout has to supply the right height itself.
void CatchLevelLayoutBuilder::addBreakableSpawnObjectWithId(int type, const engine::Vec2& position, bool mirrored) {
    _level.addBreakableSpawnObjectWithId(SpawnPositionTypes(type), position, mirrored, 0);
}

// Sets a shared flag and creates no hazard itself; like the other debug switch, it outlasts this
// builder.
void CatchLevelLayoutBuilder::setTenHazardsPerLevel(bool on) {
    DebugVariables::sharedVariables()->levelHazardsPresent = on;
}

void CatchLevelLayoutBuilder::addJellyFishHazardArea(const engine::Rect& area) {
    _level.addJellyFishHazardArea(area);
}

void CatchLevelLayoutBuilder::addSharkHazardArea(const engine::Rect& area) {
    _level.addSharkHazardArea(area);
}

// Goes to the separate bottom fish list, which createRandomHazards does not walk.
void CatchLevelLayoutBuilder::addBottomFishArea(const engine::Rect& area) {
    _level.addBottomFishArea(area);
}

// Bypasses the limit of two to four jellyfish, which applies to randomly chosen areas alone.
void CatchLevelLayoutBuilder::addJellyFishHazardToPosition(const engine::Vec2& position) {
    _level.addJellyFishHazardToPosition(position);
}
