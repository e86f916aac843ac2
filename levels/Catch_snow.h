#pragma once

#include "levels/CatchLevel.h"

#include <memory>
#include <vector>

class Box2dParticle;
class LevelBgItem;

// The snow world: a sky with a moon, drifting clouds, mountains and a row of trees behind the actors, a row of
// foreground items in front of them, snow ground strewn with snow balls, snow that keeps falling, and gusts of wind
// that cross the level and push the flakes, trees and foreground items in their band. The wind moves pictures only.
class Catch_snow : public CatchLevel {
public:
    static std::shared_ptr<Catch_snow>
    createWithWorld(b2World* world, const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics, BodyTable* bodies);
    ~Catch_snow() override;

    // The catching level's record, then the snow's chances: branch areas, the first gust, the cloud direction.
    bool init() override;
    void createLevelBackground() override;
    // Ratio as the hunt scene passes it every frame; the world position is not used.
    void updateLayerPositionsWithRatio(const engine::Vec2& ratio, const engine::Vec2& worldPosition) override;
    void updateDebugVariables() override;
    // The catching level's tick, then the wind, the snowfall and the flakes' clean-up.
    void levelTick(float dt) override;
    void customActionAreaHit(const std::shared_ptr<LevelActionArea>& area,
                             const std::shared_ptr<Actor>& actor) override;

    // The level's layout (Catch_snowLayouts.cpp).
    void createLevelObjectsToLevelWithLevelNumber(int level) override;

    // --- wind (Catch_snowWind.cpp) -----------------------------------------------------------------------------
    // Nothing while a gust blows; else a gust of a new strength and width enters at a border.
    void startRandomWindGust();

    // --- background (Catch_snowBackground.cpp) -----------------------------------------------------------------
    // A snow ball of a random picture and size in the ground detail container; the caller places it.
    std::shared_ptr<engine::Sprite> createGroundDetailSprite();

    // --- ground (Catch_snowGround.cpp) -------------------------------------------------------------------------
    // A sloped block of ids 1 and 3 to 16; any other id builds nothing.
    void addGroundBlockWithId(int id, const engine::Vec2& position, bool mirror);
    void addGroundBlockWithId(int id, const engine::Vec2& position) { addGroundBlockWithId(id, position, false); }
    void addFlatGroundToPosition(const engine::Vec2& position, float width);
    // Facing: the left bank of a drop (ground to the left of the top corner), else the right bank.
    void addCliffToPosition(const engine::Vec2& position, bool facing);
    // The forest at a level end (mirror: the left end) with two bushes zombies can hide in.
    void addWallToPosition(const engine::Vec2& position, bool mirror) override;
    // The spawn hole, then its picture for the hole types 5700 to 5703.
    std::vector<std::shared_ptr<SpawnPoint>> addSwampToPosition(const engine::Vec2& position, int type,
                                                                int variant) override;
    using CatchLevel::addSwampToPosition;

    // --- props (Catch_snowProps.cpp) ---------------------------------------------------------------------------
    // A prop whose footprint starts at position; ids outside the table only an invisible placeholder.
    void addGameElementWithId(int id, const engine::Vec2& position, bool mirror);
    void addGameElementWithId(int id, const engine::Vec2& position) { addGameElementWithId(id, position, false); }
    // A random prop of the class, mirrored at random and moved right by up to the spread.
    void addGameElementWithType(LevelElementTypes type, const engine::Vec2& position, float spread) override;
    // Skis or sticks stuck in the snow, one per branch area.
    void createRandomBranches() override;

    std::string typeName() const override { return "Catch_snow"; }

    // --- members -----------------------------------------------------------------------------------------------
    std::shared_ptr<engine::Sprite> _cloudHolder;
    std::shared_ptr<engine::Sprite> _mountainHolder;
    engine::Size _screenSize; // design units, when the background was built
    float _cloudDriftOffset = 0; // px, within one period below 0
    float _cloudPeriod = 0;      // px, twice the cloud spacing
    bool _cloudsDriftRight = false;
    float _surfaceLift = 0; // px the surface pictures stand above the ground line

    bool _gustActive = false;
    float _framesToNextGust = 0; // ratio units
    float _gustStrength = 0;     // [0.5, 1), also the band's speed factor
    float _gustWidth = 0;        // px
    float _gustPosition = 0;     // px, the band's left edge
    bool _gustToRight = false;
    bool _windSoundPlayed = false;
    std::vector<std::shared_ptr<Box2dParticle>> _snowFlakes;
    // The foreground items, then the background trees.
    std::vector<std::shared_ptr<LevelBgItem>> _windItems;
    float _snowFlakeTimer = 0;        // ratio units
    float _snowFlakeCleanupTimer = 0; // ratio units
    // Moved by `updateDebugVariables` when set; nothing sets it.
    engine::Node* _debugMarker = nullptr;

private:
    bool _isBossLevel() const;
    bool _hasDeepFloor() const;
    void _addClouds(float left, float width);
    void _addSky();
    void _addMountains(float left, float width);
    void _addForegroundItems(float left, float right, float bottom);
    void _addBackgroundTrees(float left, float right);
    void _addGroundColour(float left, float width);
    void _addInitialSnowFlakes(float left, float width, float top);
    // The gust's band moves, ends past the far border, sounds once near the player and pushes every 5th frame.
    void _moveGust();
    void _pushWithGust();
    void _letSnowFall();
    void _cleanUpSnowFlakes();
};
