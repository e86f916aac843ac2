/*
 * Builds level hazards in two steps: a static create function allocates an empty hazard through
 * made, then the matching init function picks type and movement, attaches the sprites, creates the
 * Box2D body and sets the speeds. An init that returns false makes the create function return an
 * empty pointer. The wolf and the pig boss share initRunner, and the flying hazards share
 * initFlyer; neither helper calls init, so their callers do that first. Positions and sprite
 * offsets are in pixels, while circle sizes go through px to become metres.
 */
#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "levels/LevelHazard.h"
#include "levels/LevelHazardSteps.h"
#include "levels/LevelInfo.h"

#include <box2d/box2d.h>

namespace {
using level_hazard::random01;

// Centred on the node's origin, so the rectangle can be placed by adding position(), as cliffAhead
// does. centredRect(30, 30) runs from -15 to 15 on both axes.
engine::Rect centredRect(float w, float h) {
    return engine::Rect(-w / 2, -h / 2, w, h);
}

// A picture added to a parent, anchored at the centre unless told.
std::shared_ptr<engine::Sprite> addSprite(engine::Node& parent, const char* frame) {
    auto sprite = GNUtils::createSprite(frame);
    // A missing picture is not an error here: the caller gets an empty pointer and must test it
    // before using the sprite as a parent.
    if (sprite) parent.addChild(sprite.get());
    return sprite;
}

std::shared_ptr<engine::Sprite> addSprite(engine::Node& parent, const char* frame, const engine::Vec2& anchor,
                                          const engine::Vec2& position = engine::Vec2()) {
    auto sprite = addSprite(parent, frame);
    if (sprite) {
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(position);
    }
    return sprite;
}

// Metres from the hazard's pixels.
constexpr float px(float pixels) {
    // 32 pixels make one metre, so px(20) is 0.625 and px(16) is 0.5.
    return pixels / 32.0f;
}

// Callers write the argument types out because deduction would conflict: the member pointer gives
// a const reference where the plain argument gives a value type. It also passes positions and
// cliff lists on by reference.
template <typename... Args>
std::shared_ptr<LevelHazard> made(bool (LevelHazard::*second)(Args...), Args... args) {
    auto hazard = gn_vantic_allocator<LevelHazard>::alloc();
    // Returning an empty pointer lets go of the half-built hazard, so callers never see one whose
    // init failed.
    if (!((*hazard).*second)(args...)) return {};
    return hazard;
}
} // namespace

// --- factories -------------------------------------------------------------------------------------------------

std::shared_ptr<LevelHazard> LevelHazard::createCrawlingHazardWithWorld(b2World* world, const engine::Vec2& position,
                                                                        WorldThemes theme, const CliffList& cliffs) {
    return made<b2World*, const engine::Vec2&, WorldThemes, const CliffList&>(
        &LevelHazard::initCrawlingHazardWithWorld, world, position, theme, cliffs);
}
std::shared_ptr<LevelHazard> LevelHazard::createJellyFishHazardWithWorld(b2World* world, const engine::Vec2& position,
                                                                         WorldThemes theme, float waterLevel) {
    return made<b2World*, const engine::Vec2&, WorldThemes, float>(&LevelHazard::initJellyFishHazardWithWorld, world,
                                                                   position, theme, waterLevel);
}
std::shared_ptr<LevelHazard> LevelHazard::createSharkHazardWithWorld(b2World* world, const engine::Vec2& position,
                                                                     WorldThemes theme, float waterLevel) {
    return made<b2World*, const engine::Vec2&, WorldThemes, float>(&LevelHazard::initSharkHazardWithWorld, world,
                                                                   position, theme, waterLevel);
}
std::shared_ptr<LevelHazard> LevelHazard::createHostileHazardWithWorld(b2World* world, const engine::Vec2& position,
                                                                       WorldThemes theme, const CliffList& cliffs) {
    return made<b2World*, const engine::Vec2&, WorldThemes, const CliffList&>(
        &LevelHazard::initHostileHazardWithWorld, world, position, theme, cliffs);
}
std::shared_ptr<LevelHazard> LevelHazard::createHostileBossHazardWithWorld(b2World* world,
                                                                           const engine::Vec2& position,
                                                                           WorldThemes theme, const CliffList& cliffs) {
    return made<b2World*, const engine::Vec2&, WorldThemes, const CliffList&>(
        &LevelHazard::initHostileBossHazardWithWorld, world, position, theme, cliffs);
}
std::shared_ptr<LevelHazard> LevelHazard::createCirclingFlyingHazardWithWorld(b2World* world,
                                                                              const engine::Rect& area,
                                                                              WorldThemes theme) {
    return made<b2World*, const engine::Rect&, WorldThemes>(&LevelHazard::initCirclingFlyingHazardWithWorld, world,
                                                            area, theme);
}
std::shared_ptr<LevelHazard> LevelHazard::createPassingByFlyingHazardWithWorld(b2World* world,
                                                                               const engine::Vec2& start,
                                                                               const engine::Vec2& end,
                                                                               WorldThemes theme, bool flag) {
    return made<b2World*, const engine::Vec2&, const engine::Vec2&, WorldThemes, bool>(
        &LevelHazard::initPassingByFlyingHazardWithWorld, world, start, end, theme, flag);
}
std::shared_ptr<LevelHazard> LevelHazard::createFlyingHazardWithWorld(b2World* world, const engine::Vec2& position,
                                                                      WorldThemes theme) {
    return made<b2World*, const engine::Vec2&, WorldThemes>(&LevelHazard::initFlyingHazardWithWorld, world, position,
                                                            theme);
}

// --- second phases ---------------------------------------------------------------------------------------------

bool LevelHazard::initCrawlingHazardWithWorld(b2World* world, const engine::Vec2& position, WorldThemes theme,
                                              const CliffList& cliffs) {
    if (!init()) return false;
    _type = theme == WorldThemeSwamp ? Snake : Crab;
    challengeIconStep();
    // makeBody gets no world argument, so the world is stored before it is called; the other inits
    // keep the same order.
    _world = world;
    _cliffAreas = cliffs;
    _movementType = Crawling;
    _lastProgressX = position.x;
    if (_type == Snake) {
        _bodySprite = addSprite(*this, "level_hazard_swamp_snake.png", engine::Vec2(0.5f, 0.225f), engine::Vec2(0, -20));
    } else {
        _bodySprite =
            addSprite(*this, "level_hazard_beach_crab.png", engine::Vec2(0.5f, 2.0f / 7), engine::Vec2(0, -6));
    }
    _maxSpeed = 2 + 0.5f * random01();
    _acceleration = 1.0f;
    _hitRect = centredRect(30, 30);
    _body = makeBody(position);
    addCircle(_body, px(20), b2Vec2(0, 0), 0.1f, 1.0f);
    // The smaller circle sits 16 px above the first, so the shape reaches from 20 px below the
    // body's centre to 30 px above it.
    addCircle(_body, px(14), b2Vec2(0, px(16)), 0.1f, 1.0f);
    setPosition(position);
    return true;
}

bool LevelHazard::initJellyFishHazardWithWorld(b2World* world, const engine::Vec2& position, WorldThemes,
                                               float waterLevel) {
    if (!init()) return false;
    _type = JellyFish;
    _movementType = Drifting;
    challengeIconStep();
    _world = world;
    _waterLevel = waterLevel;
    _acceleration = 0.02f;
    _maxSpeed = 0.8f + 0.3f * random01();

    const engine::Vec2 corner(0, 0);
    _bodySprite = addSprite(*this, "empty.png", corner);
    // The tail, holders and body are attached to this sprite through a reference, so a null one
    // has to end the init here.
    if (!_bodySprite) return false;
    _jellyfishTail = addSprite(*_bodySprite, "level_hazard_lagoon_jellyfish_tail.png", engine::Vec2(0.5f, 0.86f));
    struct Holder {
        float x, scaleX, scaleY;
    };
    // Negative x scales mirror the two left tentacles. The scale sits on the holder, so the
    // tentacle sprite's own scale stays untouched.
    static constexpr Holder kHolders[4] = {{-9, -1, 1}, {-3, -0.9f, 0.95f}, {4, 0.9f, 1.05f}, {9, 1, 1}};
    for (int i = 0; i < 4; ++i) {
        _tentacleHolders[i] = addSprite(*_bodySprite, "empty.png", corner, engine::Vec2(kHolders[i].x, 0));
        if (!_tentacleHolders[i]) return false;
        _tentacleHolders[i]->setScaleX(kHolders[i].scaleX);
        _tentacleHolders[i]->setScaleY(kHolders[i].scaleY);
        _tentacles[i] = addSprite(*_tentacleHolders[i], _tentacleFrameNames[0].c_str(), engine::Vec2(0.5f, 47.0f / 58));
    }
    _jellyfishBody = addSprite(*_bodySprite, "level_hazard_lagoon_jellyfish_body.png", engine::Vec2(0.5f, 3.0f / 11));
    _overlaySprite = addSprite(*this, "level_hazard_lagoon_jellyfish_membrane.png");

    _body = makeBody(position);
    // Two circles, 12 px above and below the centre, form an upright shape 64 px high and 40 px
    // wide, close to the 32 by 66 hit rectangle.
    addCircle(_body, px(20), b2Vec2(0, px(12)), 0.02f, 0.5f);
    addCircle(_body, px(20), b2Vec2(0, -px(12)), 0.02f, 0.5f);
    _hitRect = centredRect(32, 66);
    _groundProbeDepth = 32;
    _levelInfo = LevelInfo::levelInfoForLevelNumber(
        static_cast<LevelNumbers>(GameState::sharedState()->currentLevelNumber));
    // Runs after the water level, hit rectangle, probe depth and level info are stored and the
    // body exists; keep it behind them when adding setup.
    calculateSwimTargets(false);
    GNUtils::setCascadeColorEnabledForAllChildren(this, true);
    setPosition(position);
    return true;
}

bool LevelHazard::initSharkHazardWithWorld(b2World* world, const engine::Vec2& position, WorldThemes,
                                           float waterLevel) {
    if (!init()) return false;
    _type = Shark;
    _movementType = Swimming;
    challengeIconStep();
    _waterLevel = waterLevel;
    _world = world;
    _acceleration = 0.3f;
    _maxSpeed = 3 + 0.5f * random01();
    const engine::Vec2 anchor(0.5f, 0.44f);
    _bodySprite = addSprite(*this, "lagoon_shark_00.png", anchor);
    _overlaySprite = addSprite(*this, "lagoon_shark_head_normal.png", anchor);
    _body = makeBody(position);
    _body->SetGravityScale(0);
    _hitRect = centredRect(110, 30);
    _groundProbeDepth = 20;
    // Circles 30 px apart with a 20 px radius overlap by 10 px, making one gapless row from -65 to
    // 65 px. The body is thus 130 px long, while the hit rectangle spans 110.
    for (float x : {-45.0f, -15.0f, 15.0f, 45.0f}) addCircle(_body, px(20), b2Vec2(px(x), 0), 0, 0.5f);
    _levelInfo = LevelInfo::levelInfoForLevelNumber(
        static_cast<LevelNumbers>(GameState::sharedState()->currentLevelNumber));
    calculateSwimTargets(false);
    GNUtils::setCascadeColorEnabledForAllChildren(this, true);
    setPosition(position);
    return true;
}

// Shared by the wolf and the pig boss. Type, sprites, top speed, hit rectangle and facing are left
// to the caller, which must have run init successfully before.
bool LevelHazard::initRunner(b2World* world, const engine::Vec2& position, const CliffList& cliffs) {
    // Puts the player far to the left until a real position arrives: a wolf that starts to run
    // before then goes left without a rider and right with one.
    _playerPosition = engine::Vec2(-10000, 0);
    _playerVelocity = engine::Vec2(0, 0);
    _world = world;
    _cliffAreas = cliffs;
    _movementType = Hostile;
    _lastProgressX = position.x;
    _removeWhenOutside = true;
    _body = makeBody(position);
    addCircle(_body, px(30), b2Vec2(0, 0), 0.05f, 1.0f);
    // At 1.5 times the world's gravity, a given take-off speed yields two thirds of the height and
    // air time.
    _body->SetGravityScale(1.5f);
    _groundProbeDepth = 30;
    _acceleration = 0.5f;
    return true;
}

bool LevelHazard::initHostileHazardWithWorld(b2World* world, const engine::Vec2& position, WorldThemes,
                                             const CliffList& cliffs) {
    if (!init()) return false;
    _type = Wolf;
    challengeIconStep();
    const float roll = random01();
    // Splits the roll into near thirds: 0.2 gives 4, 0.5 gives 5 and 0.8 gives 6. The boss has a
    // fixed 5.
    _chaseProfile = roll < 0.33f ? 4 : roll < 0.66f ? 5 : 6;
    initRunner(world, position, cliffs);
    _overlaySprite = addSprite(*this, "empty.png");
    _bodySprite = addSprite(*this, "empty.png", engine::Vec2(0.5f, 0.5f), engine::Vec2(0, 7));
    if (!_overlaySprite || !_bodySprite) return false;
    _overlaySprite->setAnchorPoint(_bodySprite->anchorPoint());
    _overlaySprite->setPosition(_bodySprite->position());
    _spriteBasePosition = engine::Vec2(0, 7);
    // riderPosition adds this to the hazard's y and spawningFromGroundWithZombiePosition subtracts
    // it, so both must work from the same value.
    _riderOffsetY = 23;
    _maxSpeed = 10;
    _hitRect = centredRect(80, 50);
    // Facing, x scale and sprite side describe one direction and are set together; the wolf starts
    // out looking left.
    _facingRight = false;
    setScaleX(-1);
    _spriteFacingRight = false;
    setPosition(position);
    return true;
}

bool LevelHazard::initHostileBossHazardWithWorld(b2World* world, const engine::Vec2& position, WorldThemes,
                                                 const CliffList& cliffs) {
    if (!init()) return false;
    _type = PigBoss;
    removeChallengeIndicator();
    _chaseProfile = 5;
    initRunner(world, position, cliffs);
    _frontSprite = addSprite(*this, "empty.png", engine::Vec2(0, 0));
    _bodySprite = addSprite(*this, "empty.png", engine::Vec2(0.5f, 1.0f / 3), engine::Vec2(0, 0));
    if (!_frontSprite || !_bodySprite) return false;
    // Attached to the front sprite, not to the hazard, so it moves with that sprite; _frontSprite
    // therefore has to be tested first.
    _overlaySprite = addSprite(*_frontSprite, "empty.png", _bodySprite->anchorPoint(), _bodySprite->position());
    _spriteBasePosition = engine::Vec2(0, 0);
    _riderOffsetY = 42;
    _maxSpeed = 20;
    _hitRect = centredRect(1, 1);
    _facingRight = true;
    setScaleX(1);
    _spriteFacingRight = true;
    setPosition(position);
    return true;
}

// Common setup for the flyers. Path points and movement type are not touched here, so the circling
// and passing-by inits set them before the call.
bool LevelHazard::initFlyer(b2World* world, const engine::Vec2& position, WorldThemes theme) {
    switch (theme) {
    case WorldThemeSwamp:
        _type = Bat;
        break;
    case WorldThemeBeach:
        _type = Pelican;
        break;
    case WorldThemeSnow:
        _type = Owl;
        break;
    default:
        _type = Pigeon;
        break;
    }
    challengeIconStep();
    _world = world;
    _maxSpeed = 3.5f + random01();
    _acceleration = 0.05f;
    const engine::Vec2 centre(0.5f, 0.5f);
    const engine::Vec2 bird(8, 6);
    switch (_type) {
    case Bat:
        _bodySprite = addSprite(*this, "level_hazard_swamp_bat_00.png", centre);
        break;
    case Owl:
        _bodySprite = addSprite(*this, "level_hazard_snow_owl_00.png", centre, bird);
        break;
    case Pelican:
        _bodySprite = addSprite(*this, "level_hazard_beach_pelican_00.png", centre, bird);
        break;
    default:
        _bodySprite = addSprite(*this, "level_hazard_city_pigeon_00.png", centre, bird);
        break;
    }
    _hitRect = centredRect(30, 30);
    _body = makeBody(position);
    addCircle(_body, px(20), b2Vec2(0, 0), 0, 0.5f);
    _body->SetGravityScale(0);
    // A second body of the same size: updateFlyer steers _body and moves this one to the bobbing
    // picture. Without gravity it doesn't fall between those updates.
    _bobBody = makeBody(position);
    addCircle(_bobBody, px(20), b2Vec2(0, 0), 0, 1.0f);
    _bobBody->SetGravityScale(0);
    setPosition(position);
    return true;
}

bool LevelHazard::initFlyingHazardWithWorld(b2World* world, const engine::Vec2& position, WorldThemes theme) {
    return init() && initFlyer(world, position, theme);
}

bool LevelHazard::initCirclingFlyingHazardWithWorld(b2World* world, const engine::Rect& area, WorldThemes theme) {
    if (!init()) return false;
    // The path is level, along the origin's y: an area at (100, 50) and 300 wide gives (100, 50)
    // to (400, 50). The flyer begins at the first point and heads for the second; updateFlyer
    // swaps the target near either end.
    _pathStart = area.origin;
    _pathEnd = engine::Vec2(area.origin.x + area.size.width, area.origin.y);
    _pathTarget = _pathEnd;
    _movementType = Circling;
    return initFlyer(world, area.origin, theme);
}

bool LevelHazard::initPassingByFlyingHazardWithWorld(b2World* world, const engine::Vec2& start,
                                                     const engine::Vec2& end, WorldThemes theme, bool) {
    if (!init()) return false;
    // Only the end point is kept, as the flyer is created at the start; updateFlyer marks it for
    // removal once it is within 10 px of end.x.
    _pathTarget = end;
    _movementType = PassingBy;
    return initFlyer(world, start, theme);
}
