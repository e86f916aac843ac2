#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <memory>

class ActionAreaBush;
class ActionAreaCliff;
class ActionAreaRoofArea;
class LevelItemBush;

// What a level does when an actor overlaps an action area. Other values count as custom.
enum ActionAreaTypes : int {
    ActionAreaTypeCustom = 0,
    ActionAreaTypeBush = 8,
    ActionAreaTypeCliff = 9,
    ActionAreaTypeWallBush = 10,
    ActionAreaTypeLevelEscape = 11,
    ActionAreaTypeRoof = 12,
};

// A rectangle of the level that reacts while actors overlap it; the level dispatches its hits by `_areaType`.
class LevelActionArea : public GNBase<engine::Node> {
public:
    static std::shared_ptr<LevelActionArea> create();
    bool init() override;

    // The rectangle's origin, its lower-left corner.
    engine::Vec2 areaPosition() const { return _actionRectangle.origin; }
    // The area as its own class, for the types whose hits need that class's fields; null for any other class.
    virtual ActionAreaBush* asBush() { return nullptr; }
    virtual ActionAreaCliff* asCliff() { return nullptr; }
    virtual ActionAreaRoofArea* asRoofArea() { return nullptr; }

    // Level pixels.
    engine::Rect _actionRectangle;
    // Removed after the step in which it is first hit; never enters an actor's area lists.
    bool _removeOnHit = false;
    bool _playerTriggers = true;
    bool _othersTrigger = true;
    // -1: none.
    int32_t _areaId = -1;
    int32_t _areaType = ActionAreaTypeCustom;

    std::string typeName() const override { return "LevelActionArea"; }
};

// Slows actors down and swings its bush.
class ActionAreaBush : public LevelActionArea {
public:
    static std::shared_ptr<ActionAreaBush> create();
    ActionAreaBush* asBush() override { return this; }
    std::shared_ptr<LevelItemBush> _bush;
    std::string typeName() const override { return "ActionAreaBush"; }
};

// A cliff edge; actors inside are marked with the cliff's direction.
class ActionAreaCliff : public LevelActionArea {
public:
    static std::shared_ptr<ActionAreaCliff> create();
    ActionAreaCliff* asCliff() override { return this; }
    bool _facesRight = false;
    std::string typeName() const override { return "ActionAreaCliff"; }
};

// A bush on a wall; the catching level handles it as a custom area.
class ActionAreaWallBush : public LevelActionArea {
public:
    static std::shared_ptr<ActionAreaWallBush> create();
    bool _facesRight = false;
    std::string typeName() const override { return "ActionAreaWallBush"; }
};

// A place on a roof where zombies jump off or land.
class ActionAreaRoofArea : public LevelActionArea {
public:
    static std::shared_ptr<ActionAreaRoofArea> create();
    ActionAreaRoofArea* asRoofArea() override { return this; }
    // A jump from here goes to the right.
    bool _facesRight = false;
    // Landing area when true, jump-off area when false.
    bool _isLandingArea = false;
    // Read by zombies choosing where to land.
    bool _landingFlag = false;
    // Only actors that can make long jumps jump from here.
    bool _longJumpOnly = false;
    float _areaWidth = 0; // pixels
    std::string typeName() const override { return "ActionAreaRoofArea"; }
};
