/*
 * Assembles the cage ship from a kinematic body, a hook on a rope joint and two separate sprite
 * trees. The cage back, hook and rope are children of this node; the ship's base, with driver,
 * motor, door and a second rope picture, hangs in the parent layer at its own z order. Whatever
 * has to reach the whole ship must therefore handle both trees, as pausing and the destructor do.
 * initWithWorld() makes the body first, because the fixtures and the hook's joint attach to it.
 */
#include "actors/CageShip.h"

#include "actors/AreaForShipToAvoid.h"
#include "actors/CageHook.h"
#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "content/AccessoryInfo.h"
#include "engine/nodes/FrameCache.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "levels/LevelInfo.h"
#include "state/GameData.h"
#include "state/GameDataForMiscData.h"
#include "weapons/CatchDataNode.h"

#include <box2d/box2d.h>

#include <array>

namespace {
using engine::Vec2;

// Takes pixels relative to the ship's origin at 32 px a metre: m(195, -179) is about (6.09,
// -5.59). Negative y lies below the ship.
b2Vec2 m(float x, float y) { return b2Vec2(x / 32, y / 32); }

template <std::size_t N> b2Fixture* addPolygon(b2Body* body, const std::array<b2Vec2, N>& points, float friction,
                                               const CollisionFilter& filter) {
    b2PolygonShape shape;
    // Null when the points give no valid polygon, so the stored fixture pointers may be null. The
    // local shape may go out of scope afterwards, as CreateFixture clones it.
    if (!Box2dHelper::setPolygon(shape, points.data(), static_cast<int>(N))) return nullptr;
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = friction;
    def.filter.categoryBits = filter.categoryBits;
    def.filter.maskBits = filter.maskBits;
    return body->CreateFixture(&def);
}

// Which of the three ships: 3, 2 or 1 by the selected ship accessory.
int shipNumber(int selectedShip) {
    if (selectedShip == AccessoryIdShip3) return 3;
    if (selectedShip == AccessoryIdShip) return 2;
    // Also the result for id 0, which is passed when there is no misc data.
    return 1;
}

std::string numbered(const std::string& stem, int ship) {
    // The first ship's files carry no number: stem "ship_door" gives ship_door.png for ship 1 and
    // ship_door_3.png for ship 3.
    return ship == 1 ? stem + ".png" : stem + "_" + std::to_string(ship) + ".png";
}
} // namespace

std::shared_ptr<CageShip> CageShip::create() {
    auto ship = gn_vantic_allocator<CageShip>::alloc();
    if (!ship->init()) return {};
    return ship;
}

std::shared_ptr<CageShip> CageShip::createWithWorld(b2World* world, const Vec2& position,
                                                    const std::shared_ptr<engine::Node>& parentLayer, int frontZOrder,
                                                    const Vec2& leftBound, const Vec2& rightBound) {
    auto ship = gn_vantic_allocator<CageShip>::alloc();
    if (!ship->initWithWorld(world, position, parentLayer, frontZOrder, leftBound, rightBound)) return {};
    return ship;
}

CageShip::~CageShip() {
    BodyTable* table = _world ? BodyTable::ofWorld(_world) : nullptr;
    if (table && _body) table->remove(BodyHandle::of(_body));
    // The base belongs to another parent, so it would stay on screen after this node is gone.
    if (_baseSprite && _baseSprite->parent()) _baseSprite->parent()->removeChild(_baseSprite.get());
}

bool CageShip::init() {
    engine::Frame* frame = engine::FrameCache::shared().frame("empty.png");
    if (!frame || !engine::Sprite::init()) return false;
    setFrame(frame);
    setAnchorPoint(Vec2(0, 0));
    _hookIsIdle = true;
    scheduleFrameUpdate(-2);
    return true;
}

bool CageShip::initWithWorld(b2World* world, const Vec2& position, const std::shared_ptr<engine::Node>& parentLayer,
                             int frontZOrder, const Vec2& leftBound, const Vec2& rightBound) {
    if (!world || !init()) return false;
    _hookIsIdle = _isInForeground = true;
    _cageFloorOffsetY = -170;
    _world = world;
    setPosition(position);
    _startPosition = position;
    _isFirstMoveOut = true;
    _catchQueue.clear();
    _noHoverAreas.clear();
    _flyOverAreas.clear();
    _leftBound = leftBound;
    _rightBound = rightBound;
    _flightAngle = 0;

    b2BodyDef def;
    // A kinematic body ignores gravity, forces and contacts, so neither the hook nor a load in the
    // cage can pull the ship off its course.
    def.type = b2_kinematicBody;
    def.allowSleep = true;
    def.awake = true;
    def.enabled = true;
    def.gravityScale = 1;
    def.position = Box2dHelper::toMeters(position);
    def.angle = 0;
    if (BodyTable* table = BodyTable::ofWorld(world)) def.userData.pointer = table->add(shared_from_this()).bits();
    _body = world->CreateBody(&def);

    // Counter-clockwise, so that the chain's colliding side faces into the cage.
    const std::array<b2Vec2, 8> hull{m(195, -179), m(195, -24), m(-73, -32), m(-73, -179),
                                     m(-52, -179), m(-52, -46), m(74, -46),  m(74, -179)};
    b2ChainShape chain;
    // The loop is an upside-down U: a left wall from x = -73 to -52, a roof, and a right block
    // from 74 to 195. The space between is 126 px wide and open below. CreateLoop joins the last
    // point to the first, so the first must not be repeated.
    chain.CreateLoop(hull.data(), static_cast<int>(hull.size()));
    chain.m_radius = 0.01f;
    b2FixtureDef hullDef;
    hullDef.shape = &chain;
    hullDef.friction = 0;
    hullDef.filter.categoryBits = CollisionFilters::shipCageCreated.categoryBits;
    hullDef.filter.maskBits = CollisionFilters::shipCageCreated.maskBits;
    _hullFixture = _body->CreateFixture(&hullDef);
    // Closes the opening under the hull, its top level with the walls' lower ends at y = -179. As
    // a fixture of its own it can have grip while the hull has none.
    _cageFloorFixture = addPolygon(_body, std::array<b2Vec2, 4>{m(95, -179), m(-73, -179), m(-73, -188), m(95, -188)},
                                   0.7f, CollisionFilters::shipCageCreated);
    // Box2D mixes friction as the square root of the product, so 0 here lets things slide off the
    // wings whatever their own friction is.
    _leftWingFixture = addPolygon(_body, std::array<b2Vec2, 3>{m(-52, -179), m(-198, -179), m(-132, -218)}, 0,
                                  CollisionFilters::shipCageCreated);
    _rightWingFixture = addPolygon(_body, std::array<b2Vec2, 3>{m(168, -218), m(228, -179), m(74, -179)}, 0,
                                   CollisionFilters::shipCageCreated);
    // Unlike the other parts, this one uses the ship hull's filter and not the cage's.
    _bumperFixture = addPolygon(_body, std::array<b2Vec2, 4>{m(124, -192), m(81, -188), m(77, -196), m(124, -199)},
                                0.9f, CollisionFilters::shipHull);

    _cageBackSprite = GNUtils::createSprite("ship_cage_back.png");
    if (_cageBackSprite) {
        _cageBackSprite->setAnchorPoint(Vec2(0, 0));
        _cageBackSprite->setPosition(Vec2(-61, -187));
        addChild(_cageBackSprite);
    }
    createHook();
    _ropeSprite = GNUtils::createSprite("ship_rope.png");
    if (_ropeSprite) {
        _ropeSprite->setAnchorPoint(Vec2(0.5f, 0));
        addChild(_ropeSprite);
    }

    auto state = GameState::sharedState();
    if (auto level = LevelInfo::levelInfoForLevelNumber(LevelNumbers(state->currentLevelNumber));
        level && level->hasWater) {
        _levelHasWater = level->hasWater;
        _waterLevel = level->waterLevel;
    }

    auto misc = GameData::sharedData()->getMiscData();
    const int ship = shipNumber(misc ? misc->selectedShipId : 0);
    // The special driver picture is left out on boss levels, even with its accessory selected.
    const bool dobb = misc && misc->selectedAccessoryId == AccessoryIdDobb && !state->isBossLevel;
    _baseSprite = GNUtils::createSprite(numbered("ship_base", ship));
    // Still a success: body, cage and hook exist without the base. The sprites made below then
    // stay null, so later code has to test them.
    if (!_baseSprite) return true;
    if (parentLayer) parentLayer->addChild(_baseSprite.get(), frontZOrder);
    // Turns a pixel point into an anchor fraction for a 300 by 250 picture, so that this point
    // lands on the base's position. Children of the base are placed in its own coordinates, which
    // is why their offsets are added to _baseReferencePoint. A picture of another size would shift
    // the pivot against the fixtures.
    _baseSprite->setAnchorPoint(Vec2(_baseReferencePoint.x / 300, _baseReferencePoint.y / 250));

    _driverSprite = GNUtils::createSprite(numbered(dobb ? "ship_driver_quix" : "ship_driver", ship));
    if (_driverSprite) {
        _driverSprite->setAnchorPoint(Vec2(0, 0));
        _baseSprite->addChild(_driverSprite.get(), -1);
    }
    _motorSprite = GNUtils::createSprite("ship_motor.png");
    if (_motorSprite) {
        _motorSprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        _motorSprite->setPosition(_baseReferencePoint + Vec2(78, -214));
        _baseSprite->addChild(_motorSprite.get());
        using namespace engine::act;
        // The motor's and the flame's loops both take 0.6 s with the same split, so they pulse in
        // step. The flame is the motor's child and takes on its squeeze as well.
        _motorSprite->run(forever(sequence({sineInOut(scaleTo(0.25f, 1, 1)), sineInOut(scaleTo(0.35f, 0.92f, 1))})));
        _motorFlameSprite = GNUtils::createSprite("ship_motor_flame.png");
        if (_motorFlameSprite) {
            _motorFlameSprite->setAnchorPoint(Vec2(0.5f, 0.8f));
            _motorFlameSprite->setPosition(Vec2(12, 20));
            _motorFlameSprite->setRotation(90);
            _motorSprite->addChild(_motorFlameSprite.get(), -1);
            _motorFlameSprite->run(
                forever(sequence({sineInOut(scaleTo(0.25f, 1, 1)), sineInOut(scaleTo(0.35f, 0.8f, 0.8f))})));
        }
    }
    // Returns an empty pointer for a missing picture, leaving that member null while the rest of
    // the ship is still built.
    auto child = [&](const std::string& name, const Vec2& anchor, const Vec2& position) {
        auto sprite = GNUtils::createSprite(name);
        if (sprite) {
            sprite->setAnchorPoint(anchor);
            sprite->setPosition(position);
            _baseSprite->addChild(sprite.get());
        }
        return sprite;
    };
    _baseRopeSprite = child("ship_rope.png", Vec2(0.5f, 0), _baseReferencePoint);
    _ropeMotorSprite = child("ship_rope_motor.png", Vec2(0, 0), _baseReferencePoint + Vec2(-12, -39));
    _ropeMaskSprite = child("ship_rope_mask.png", Vec2(0, 0), _baseReferencePoint + Vec2(-24, -59));
    _doorSprite = child(numbered("ship_door", ship), Vec2(0, 0), _baseReferencePoint + Vec2(34, -174));
    // The closed door sits at the reference point + 34, so opening moves it 45 px to the right.
    _doorOpenX = _baseReferencePoint.x + 79;
    // The door starts open unless the debug switch or bait focus keeps it closed; only its x
    // changes.
    if (_doorSprite && !DebugVariables::sharedVariables()->shipDoorStartsClosed && !state->baitFocus)
        _doorSprite->setPosition(Vec2(_doorOpenX, _doorSprite->position().y));
    return true;
}

void CageShip::createHook() {
    if (!_world || !_body) return;
    const Vec2 at = position();
    _hook = CageHook::createWithWorld(_world, Vec2(at.x, at.y - 60));
    if (!_hook) return;
    addChild(_hook);
    b2DistanceJointDef def;
    def.bodyA = _body;
    def.bodyB = _hook->_body;
    def.localAnchorA.SetZero();
    def.localAnchorB.SetZero();
    def.collideConnected = false;
    // Both anchors are the bodies' origins, so their distance is the rope's length: 60 px, or
    // 1.875 m at 32 px a metre.
    _ropeStartLength = (_hook->_body->GetPosition() - _body->GetPosition()).Length();
    def.length = _ropeStartLength;
    def.minLength = 0;
    def.maxLength = _ropeStartLength;
    // With no stiffness and a minimum below the maximum, Box2D enforces just the two limits. The
    // joint then acts as a rope that may go slack but not stretch; equal limits would make it a
    // rigid rod.
    def.stiffness = 0;
    def.damping = 0;
    // Box2D destroys a joint together with either of its bodies, so this pointer is valid only
    // while both the ship's and the hook's body exist.
    _ropeJoint = static_cast<b2DistanceJoint*>(_world->CreateJoint(&def));
    // Slack up to the full length, so that the hook hangs free.
    _ropeJoint->SetMaxLength(_ropeMaxLength);
}

// Call this once for a ship, since a further call would add another gun picture to the base. The
// boss flag is set even when there is no base to carry the gun.
void CageShip::updateToBossShip() {
    _isBossShip = true;
    if (_baseSprite) {
        _bossGunSprite = GNUtils::createSprite("harpoon_gun_boss_base.png");
        if (_bossGunSprite) {
            _bossGunSprite->setPosition(_baseReferencePoint + Vec2(114, -184));
            _baseSprite->addChild(_bossGunSprite.get());
        }
    }
    moveToBackground();
}

void CageShip::updateTweenAction(float value, const std::string& key) {
    // Other keys are ignored, so a tween has to use exactly this name to move the offset.
    if (key == "_positionOffsetYFromDepth") _positionOffsetYFromDepth = value;
}

namespace {
void pauseTree(engine::Node* node, bool paused) {
    // The base sprite may be missing, so null is accepted. Resuming reaches the whole tree,
    // including nodes that were paused for another reason beforehand.
    if (!node) return;
    paused ? node->pause() : node->resume();
    for (engine::Node* child : node->children())
        pauseTree(child, paused);
}

void runOnVisibleDescendants(engine::Node* node, engine::FiniteTimeAction* action, int depth) {
    for (engine::Node* child : node->children()) {
        // A hidden node is skipped together with everything below it, even if its children are
        // marked visible.
        if (!child->isVisible()) continue;
        // Each node gets a clone, because a running action holds the state of one target.
        child->run(action->clone());
        // The caller starts at depth 1, so the action reaches four levels: children at depth 1
        // down to depth 4.
        if (depth < 4) runOnVisibleDescendants(child, action, depth + 1);
    }
}
} // namespace

void CageShip::gamePaused() {
    pauseTree(this, true);
    pauseTree(_baseSprite.get(), true);
}

void CageShip::gameResumed() {
    pauseTree(this, false);
    pauseTree(_baseSprite.get(), false);
}

void CageShip::runActionToAllSpritesInsideSprite(const std::shared_ptr<engine::Node>& sprite,
                                                 engine::FiniteTimeAction* action) {
    // The given sprite itself gets no action, only its descendants do. The passed action is merely
    // the pattern for the clones and is not run.
    if (sprite && action) runOnVisibleDescendants(sprite.get(), action, 1);
}
