/*
 * Declares the calls that lay out a level, so that one script can run against a game world or a
 * recorder. `LayoutScript::run` turns each entry of a listing into one of these calls, in listing
 * order and with its x offset already added. The calls are pure virtual, so an implementer has to
 * answer even those its own levels do not use.
 */
#pragma once

#include "engine/base/Types.h"

#include <string>

// What a layout script calls: the world's builders and the catching level's recorders. Each world class drives its
// own through a builder of this interface; tests record the calls instead.
class LayoutBuilder {
public:
    // Virtual, so that deleting a builder through this interface also destroys the implementing
    // class.
    virtual ~LayoutBuilder() = default;
    virtual void addFlatGroundToPosition(const engine::Vec2& position, float width) = 0;
    virtual void addGroundBlockWithId(int id, const engine::Vec2& position, bool mirrored) = 0;
    virtual void addGameElementWithId(int id, const engine::Vec2& position, bool mirrored) = 0;
    // `spread` is the number behind the ~ in the notation, which travels in the call's width
    // field.
    virtual void addGameElementWithType(int type, const engine::Vec2& position, float spread) = 0;
    virtual void addBuildingIdAreaToPositionX(float x, float width) = 0;
    virtual void addRoofType(int type, float x, float width) = 0;
    virtual void addRoofJumpAreaToPosition(const engine::Vec2& position, float width, bool toRight, bool farOnly) = 0;
    virtual void addRoofLandingAreaToPosition(const engine::Vec2& position, float width, bool near) = 0;
    virtual void addRoofEscapePointToPosition(const engine::Vec2& position, bool exact) = 0;
    // The script passes height 0, as a stretch has only a width: "H 100,20/300" arrives as (100,
    // 20, 300, 0) when the offset is 0.
    virtual void addCrawlingHazardArea(const engine::Rect& area) = 0;
    virtual void addFlyingHazardArea(const engine::Rect& area) = 0;
    virtual void addAreaForDecorationObjectsToPosition(const engine::Vec2& position, float width, bool allowBranch) = 0;
    virtual void addCustomActionAreaWithId(int id, const engine::Rect& area, bool flagA, bool flagB, bool oneShot) = 0;
    virtual void setHuntCompletionCheck(bool on) = 0;
    virtual void addDebugLineFromPosition(const engine::Vec2& from, const engine::Vec2& to) = 0;
    virtual void addDecorationItemToPosition(const engine::Vec2& position, const std::string& frame, bool mirrored) = 0;
    virtual void addSceneryItem(int id, const engine::Vec2& position) = 0;
    virtual void trackTutorialStart(int tutorialId) = 0;
    virtual void addCrawlingHazardToPosition(const engine::Vec2& position) = 0;
    // The two points arrive in the order they were written; the script does not sort them by x.
    virtual void addAreaForShipToAvoid(const engine::Vec2& from, const engine::Vec2& to) = 0;
    virtual void addSwampToPosition(const engine::Vec2& position, int type) = 0;
    // leftBank: the pit lies to the right of the position.
    virtual void addCliffToPosition(const engine::Vec2& position, bool leftBank) = 0;
    virtual void addCirclingHazardToArea(const engine::Rect& area) = 0;
    virtual void addHostileHazardToPosition(const engine::Vec2& position) = 0;
    virtual void addBreakableSpawnObjectWithId(int type, const engine::Vec2& position, bool mirrored) = 0;
    virtual void setTenHazardsPerLevel(bool on) = 0;
    virtual void addDockArea(const engine::Rect& area) = 0;
    virtual void addHazardArea(const engine::Rect& area) = 0;
    virtual void addJellyFishHazardArea(const engine::Rect& area) = 0;
    virtual void addSharkHazardArea(const engine::Rect& area) = 0;
    virtual void addBottomFishArea(const engine::Rect& area) = 0;
    virtual void addJellyFishHazardToPosition(const engine::Vec2& position) = 0;
    // Carries no position or offset, so the result can depend only on what the builder already
    // holds when the script reaches this entry.
    virtual void addWaterAreasToLevel() = 0;
    virtual void addDocksToLevel() = 0;
};
