#pragma once

#include "levels/CatchLevel.h"

#include <memory>
#include <string>

class DecorationItemInfo;

// The swamp world: the first levels and the tutorial. Every background band lives in `_groundNode` (the swamp has
// no ground detail container): sky, tree line, hills with the solid fill, ground face, band, grass, background
// detail objects, a drifting fog and the first tutorial level's arrow.
class Catch_swamp : public CatchLevel {
public:
    static std::shared_ptr<Catch_swamp>
    createWithWorld(b2World* world, const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics, BodyTable* bodies);

    void createLevelBackground() override;
    void createLevelObjectsToLevelWithLevelNumber(int level) override;
    // Ratio and world position as the hunt scene passes them every frame after the camera moved.
    void updateLayerPositionsWithRatio(const engine::Vec2& ratio, const engine::Vec2& worldPosition) override;
    void createDecorationObjects() override;
    void createRandomBranches() override;
    void levelTick(float dt) override;
    void updateDebugVariables() override;

    // One of the six ground decorations that fits the width, placed at random inside it; empty when none fits.
    std::shared_ptr<engine::Sprite> randomDecorationItemWithAreaPosition(const engine::Vec2& position, float width);
    // A decoration picture of the layout, anchored at its left middle (its right middle when mirrored).
    void addDecorationItemToPosition(const engine::Vec2& position, const std::string& frameName, bool mirror);
    void addDecorationItemToPosition(const engine::Vec2& position, const std::string& frameName);

    // Ground block 1, the flat bank piece, or 2, the slope rising to the right (falling when mirrored), both 200 px
    // wide with their tops at pos.y + the ground block height. Other ids leave only an empty picture.
    void addGroundBlockWithId(int id, const engine::Vec2& position, bool mirror);

    // A prop standing on the ground: rocks, stumps, a mushroom, a grill, a log, hills and houses, with their
    // polygons, springy scenery, fronts drawn over the actors and areas the ship flies over. pos is the bottom-left
    // corner of its footprint. Id 31 is a house, or none at all half of the time; the houses 32, 34 and 35 choose
    // their own flip. Unknown ids leave only an empty picture.
    void addGameElementWithId(int id, const engine::Vec2& position, bool mirror);
    void addGameElementWithId(int id, const engine::Vec2& position);
    // A random prop of the type, flipped half of the time, up to `spread` px right of pos.
    void addGameElementWithType(LevelElementTypes type, const engine::Vec2& position, float spread) override;
    // Where a house was left out, the holes near it let their zombies leap out.
    void houseRemovedFromPosition(const engine::Vec2& position);
    // Id 1: a small loose object with a body of its own; other ids nothing.
    void addDetailItemWithItemId(int id, const engine::Vec2& position);
    void addBushToPosition(const engine::Vec2&) {}

    // The forest at a level end (mirror: the left end) with two bushes zombies can hide in.
    void addWallToPosition(const engine::Vec2& position, bool mirror) override;
    // The spawn hole, then its pool picture for the hole types 5700 to 5703.
    std::vector<std::shared_ptr<SpawnPoint>> addSwampToPosition(const engine::Vec2& position, int type,
                                                                int variant) override;
    using CatchLevel::addSwampToPosition;

    // The tutorials of levels 186 (jump and harpoon) and 187 (baits), and the jump area 8212.
    void customActionAreaHit(const std::shared_ptr<LevelActionArea>& area,
                             const std::shared_ptr<Actor>& actor) override;
    void customActionAreaHitEnded(const std::shared_ptr<LevelActionArea>& area,
                                  const std::shared_ptr<Actor>& actor) override;
    void tutorialCharacterHidden() override;
    void actorUsedEquipment(const std::shared_ptr<Actor>& actor, EquipmentIds id) override;
    using CatchLevel::actorUsedEquipment;
    void zombieCaught(const std::shared_ptr<Actor>& actor) override;
    // A glowing, bobbing bait the player picks up by walking into it: 10000 baits.
    void addPickableBaitsToPosition(const engine::Vec2& position);

    std::string typeName() const override { return "Catch_swamp"; }

    std::shared_ptr<engine::Sprite> _skyHolder;
    std::shared_ptr<engine::Sprite> _groundPatternHolder;
    std::shared_ptr<engine::Sprite> _groundBandHolder;
    std::shared_ptr<engine::Sprite> _grassHolder;
    std::shared_ptr<engine::Sprite> _detailObjectHolder;
    std::shared_ptr<engine::Sprite> _fogHolder;
    std::shared_ptr<engine::Sprite> _tutorialArrowHolder;
    bool _useWideSky = true;
    float _fogOffset = 0; // px, in [-512, 0]
    // The tutorials' arrows and the bait pick-up; `_baitAreaArrow` and the goal arrows are cleared when removed.
    std::shared_ptr<engine::Sprite> _startArrow;
    std::shared_ptr<engine::Sprite> _jumpArrow;
    std::shared_ptr<engine::Sprite> _baitPickupArrow;
    std::shared_ptr<engine::Sprite> _baitAreaArrow;
    std::shared_ptr<engine::Sprite> _leftGoalArrow;
    std::shared_ptr<engine::Sprite> _rightGoalArrow;
    std::shared_ptr<engine::Sprite> _baitPickup;
    bool _baitThrownOnce = false;
    bool _goalAreaReached = false;
    // While set (and the play's bait focus is on) the camera turns to the first lying bait at once; nothing sets it.
    bool _baitFocus = false;
    // Moved by `updateDebugVariables` when set; nothing sets it.
    engine::Node* _debugMarker = nullptr;

private:
    bool _isBossLevel() const;
    void _addSky();
    void _addTreeLine(float left, float width);
    void _addHills(float left, float width);
    void _addGround(float left, float width);
    void _addDetailObjects(float left, float width);
    void _addFog(float left, float width);
    void _addProp(int id, const engine::Vec2& position, bool mirror);
    // The tutorial steps, given the controls of the player they are for (null: no task, no button, no baits).
    void _baitPickedUp(Controls* controls);
    void _goalAreaEntered(Controls* controls);
    void _showArrow(std::shared_ptr<engine::Sprite>& arrow, const engine::Vec2& position);
    void _removeArrow(std::shared_ptr<engine::Sprite>& arrow, bool clear);
};
