#pragma once

#include "levels/CatchLevel.h"

#include <memory>

// The beach world: a sandy shore under a sky with drifting clouds, a sea with rocking islands (and now and then a
// castaway ship sailing across it), swaying palms behind the actors and swaying plants in front of them. Its layouts
// shape the sand from flat stretches, slopes and cliff edges and furnish it with props.
class Catch_beach : public CatchLevel {
public:
    static std::shared_ptr<Catch_beach>
    createWithWorld(b2World* world, const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics, BodyTable* bodies);

    // --- background, parallax and castaway (Catch_beachBackground.cpp) -------------------------------------------
    void createLevelBackground() override;
    // The world position is not used: every band follows the ratio.
    void updateLayerPositionsWithRatio(const engine::Vec2& ratio, const engine::Vec2& worldPosition) override;
    // A sand pebble, round or flat, on the ground detail container; the caller places it.
    std::shared_ptr<engine::Sprite> createSandDetailSprite();
    // The ship sails once across the sea at 30 px a second and stays where it ends.
    void createCastAway();

    // --- the level's own rules (Catch_beach.cpp) -----------------------------------------------------------------
    void levelTick(float dt) override;
    void updateDebugVariables() override;
    // Area 7666 wakes the zombies that enter it.
    void customActionAreaHit(const std::shared_ptr<LevelActionArea>& area,
                             const std::shared_ptr<Actor>& actor) override;

    // The level's layout (Catch_beachLayouts.cpp).
    void createLevelObjectsToLevelWithLevelNumber(int level) override;

    // --- ground, cliffs, walls and holes (Catch_beachGround.cpp, Catch_beachEnds.cpp) ----------------------------
    // A slope of sand of a fixed size rising to the right (falling when mirrored), with the sand below it.
    void addGroundBlockWithId(int id, const engine::Vec2& position, bool mirror);
    void addGroundBlockWithId(int id, const engine::Vec2& position);
    // A strip of ground whose top edge runs from the position to the right by the width.
    void addFlatGroundToPosition(const engine::Vec2& position, float width);
    // The top corner of a cliff edge; facing: the left bank of a drop (the ground lies left of the position).
    void addCliffToPosition(const engine::Vec2& position, bool facing);
    // The forest at a level end (mirror: the left end) with two bushes zombies can hide in.
    void addWallToPosition(const engine::Vec2& position, bool mirror) override;
    // The spawn hole, then its picture for the hole types 5700 to 5703.
    std::vector<std::shared_ptr<SpawnPoint>> addSwampToPosition(const engine::Vec2& position, int type,
                                                                int variant) override;
    using CatchLevel::addSwampToPosition;

    // --- props (Catch_beachProps.cpp) ----------------------------------------------------------------------------
    // pos is the bottom-left corner of the prop's footprint (the centre line for ids 29 to 32).
    void addGameElementWithId(int id, const engine::Vec2& position, bool mirror);
    void addGameElementWithId(int id, const engine::Vec2& position);
    // A random prop of the size class, mirrored at random, moved right by up to the spread.
    void addGameElementWithType(LevelElementTypes type, const engine::Vec2& position, float spread) override;

    std::string typeName() const override { return "Catch_beach"; }

    // Sky, clouds, sea, islands and the castaway; a child of `_groundNode`.
    std::shared_ptr<engine::Sprite> _skyHolder;
    // The cloud tiles; a child of `_skyHolder` placed at the drift offset.
    std::shared_ptr<engine::Sprite> _cloudHolder;
    float _cloudDriftOffset = 0; // px, in [-1024, 0]
    // Moved by `updateDebugVariables` when set; nothing sets it.
    engine::Node* _debugMarker = nullptr;

private:
    bool _hasDeepFloor() const;
    // The level record's bottom border (the level's copy differs under the one-flat-ground switch).
    float _recordBottom() const;
    void _addSky(float left, float width);
    void _addIslands(float left, float right);
    void _addFrontPlants(float left, float right);
    void _addPalms(float left, float right);
    void _addSandColour(float left, float width);
};
