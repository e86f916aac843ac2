#pragma once

#include "levels/CatchLevel.h"
#include "levels/RoofTypes.h"

#include <memory>
#include <vector>

class BuildingInfo;
class GroundInfo;

// The city world, played on a row of rooftops at night. The layout first records the buildings and roof kinds as
// x spans, then lays the roof piece by piece; every piece looks up its roof kind and facade colour at its own x and
// records a ground segment, which the surface queries answer from so that props, hatches, windows and breakable
// boxes stand on the roof. `_groundNode` holds the sky, the background bands and the facades; `_groundDetailNode`
// the roof surface art. City levels have no end walls (the base `addWallToPosition` is kept).
class Catch_city : public CatchLevel {
public:
    static std::shared_ptr<Catch_city>
    createWithWorld(b2World* world, const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics, BodyTable* bodies);

    // The catching level's first phase, then more branch areas and empty span and segment lists.
    bool init() override;
    void customActionAreaHit(const std::shared_ptr<LevelActionArea>& area,
                             const std::shared_ptr<Actor>& actor) override;
    void updateDebugVariables() override;
    // The rooftops of the level number (Catch_cityLayouts.cpp).
    void createLevelObjectsToLevelWithLevelNumber(int level) override;

    // --- background and parallax (Catch_cityBackground.cpp) --------------------------------------------------
    void createLevelBackground() override;
    void updateLayerPositionsWithRatio(const engine::Vec2& ratio, const engine::Vec2& worldPosition) override;

    // --- spans and the roof surface (Catch_city.cpp) -----------------------------------------------------------
    // A building from x, width px wide, with a random facade colour (drawn first) and window style.
    void addBuildingIdAreaToPositionX(float x, float width);
    // A stretch of roof of one kind; the random kind is settled here.
    void addRoofType(RoofTypes type, float x, float width);
    // The first recorded roof span that covers x; brick where none does.
    RoofTypes rooftypeWithPositionX(float x) const;
    // The first recorded building that covers x; (80, 40, 80) outside every building.
    engine::Color3B buildingColorAtPositionX(float x) const;
    // Some building starts or ends exactly at x.
    bool isEndOfTheBuildingAtPositionX(float x) const;
    // One of the nine facade colours.
    static engine::Color3B randomBuildingColor();
    // The roof under (or over) the point: the first segment covering its x; (x, 0) where none does.
    engine::Vec2 surfacePointAtPosition(const engine::Vec2& position) override;
    // Degrees, clockwise positive; 0 where no segment covers x.
    float surfaceAngleAtPosition(const engine::Vec2& position) override;

    // --- roof pieces (Catch_cityRoofs.cpp) ---------------------------------------------------------------------
    // Ids 1 (narrow) and 2 (wide) are building edges, 3 to 9 slopes rising left to right (falling when mirrored);
    // any other id places nothing.
    void addGroundBlockWithId(int id, const engine::Vec2& position, bool mirror);
    void addGroundBlockWithId(int id, const engine::Vec2& position);
    // A flat roof from position.x, width px long.
    void addFlatGroundToPosition(const engine::Vec2& position, float width);
    // Hole types 5700 to 5703 get the common hatches, 5704 the city's own roof hatch; other types build nothing.
    std::vector<std::shared_ptr<SpawnPoint>> addSwampToPosition(const engine::Vec2& position, int type,
                                                                int variant) override;
    using CatchLevel::addSwampToPosition;
    // A cliff edge (mirror: the ground lies to its left).
    void addCliffToPosition(const engine::Vec2& position, bool mirror);

    // --- props (Catch_cityProps.cpp) -----------------------------------------------------------------------------
    // A prop standing on the roof under it; position is the bottom left of its footprint.
    void addGameElementWithId(int id, const engine::Vec2& position, bool mirror);
    void addGameElementWithId(int id, const engine::Vec2& position);
    void addGameElementWithType(LevelElementTypes type, const engine::Vec2& position, float spread) override;
    // The construction crane's mast in the middle background band.
    void addCraneToPositionX(float x);
    // The catching level's build, then the ship areas over the empty spaces and the house decoration.
    void addLevelObjectsAndShipToLevel() override;
    void createRandomBranches() override;

    // --- house decoration (Catch_cityHouses.cpp) ---------------------------------------------------------------
    // Loose bricks, windows, at most one neon sign and maybe an ambience sound per building.
    void decorateHouses();

    std::string typeName() const override { return "Catch_city"; }

    std::shared_ptr<engine::Sprite> _horizonLayer;
    std::shared_ptr<engine::Sprite> _mistLayer; // a child of `_backgroundObjectLayer`
    std::shared_ptr<engine::Sprite> _backgroundObjectLayer;
    std::shared_ptr<engine::Sprite> _lanternLayer;
    std::shared_ptr<engine::Sprite> _frontLayer; // over the actors
    engine::Size _winSize;
    std::vector<std::shared_ptr<BuildingInfo>> _roofTypes;
    std::vector<std::shared_ptr<BuildingInfo>> _buildings;
    std::vector<std::shared_ptr<GroundInfo>> _groundInfos;
    float _mistTileWidth = 2230; // px
    engine::Vec2 _mistBasePosition;
    float _mistScrollOffset = 0; // px, in [-2230, -1] once placed
    // Moved by `updateDebugVariables` when set; nothing sets it.
    engine::Node* _debugMarker = nullptr;

private:
    bool isBossLevel() const;
    // The first segment covering x, or null.
    const GroundInfo* groundInfoAtPositionX(float x) const;
    void addSky();
    void addStars();
    void addHorizon(float left, float right);
    void addFrontBand(float left, float right, float bottom);
    void addMiddleBand(float left, float right);
    void addMist(float left, float right);
    void addLanterns(float left, float right);
    void addBuildingEdge(int id, const engine::Vec2& position, bool mirror);
    void addSlope(int id, const engine::Vec2& position, bool mirror);
    std::vector<std::shared_ptr<SpawnPoint>> addRoofHatch(const engine::Vec2& position, int variant);
    void addLargeObstacle(int id, const engine::Vec2& position);
    void decorateHouse(const BuildingInfo& building);
};
