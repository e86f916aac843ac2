/*
 * Turns a spawn type number into pictures, distances and collision polygons, and builds from them
 * a prop that can be broken once. `initWithWorld` looks up the kind, makes both pictures, the
 * static body and its fixtures, then hangs a rocking icon in the front layer. Node and body are
 * placed separately, so offset, mirroring and tilt are applied to the node and again to the
 * vertices. The first zombie put inside starts a wobble that renews itself until the break.
 * `breakObjectAndDestroyBody` swaps the pictures and gives up the body, leaving `_zombiesInside`
 * as it is.
 */
#include "levels/BreakableSpawnObject.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/PropPictures.h"

#include <cmath>

namespace {
constexpr float kDefaultTriggerDistance = 300;
constexpr float kTriggerDistanceX = 250;
constexpr float kIndicatorDrop = 46;
constexpr float kDegreesToRadians = 3.14159265358979f / 180;

struct Polygon {
    const b2Vec2* vertices;
    int count;
};

// Outlines in metres around the point that `Kind::offset` shifts, corners running
// counterclockwise. Each must be convex and have at most `b2_maxPolygonVertices` corners, the size
// of the buffer `initWithWorld` copies it into.
const b2Vec2 kSandCastle[] = {{1.5f, -1.8125f}, {0.78125f, 1.34375f}, {-0.75f, 1.34375f}, {-1.34375f, -1.8125f}};
// Two pieces, because the narrow tower on its wide base makes a stepped outline that one convex
// polygon cannot follow.
const b2Vec2 kSnowCastleTop[] = {
    {0.78125f, -0.59375f}, {0.78125f, 1.46875f}, {-0.625f, 1.46875f}, {-0.625f, -0.59375f}};
const b2Vec2 kSnowCastleBase[] = {
    {1.71875f, -2.1875f}, {1.90625f, 0.15625f}, {0.03125f, 0.3125f}, {-1.71875f, 0.15625f}, {-1.625f, -2.1875f}};
const b2Vec2 kSnowman[] = {{1.0625f, -2.125f}, {0.71875f, 1.1875f}, {0.3125f, 1.625f},
                               {-0.5f, 1.53125f},  {-0.75f, 0.96875f},  {-1.09375f, -2.125f}};
const b2Vec2 kCityBox[] = {{1.15625f, -1.65625f}, {1.0f, 1.1875f}, {-1.03125f, 1.1875f}, {-1.1875f, -1.65625f}};
const b2Vec2 kLagoonBox[] = {
    {1.78125f, -1.65625f}, {1.1875f, 1.21875f}, {-0.53125f, 1.375f}, {-1.8125f, -1.65625f}};
const b2Vec2 kUnderwaterBox[] = {
    {1.0625f, -2.21875f}, {0.96875f, 0.9375f}, {-0.78125f, 1.1875f}, {-1.71875f, -2.21875f}};
const b2Vec2 kPumpkin[] = {{-0.96875f, -2.3125f}, {0.8125f, -2.3125f},  {1.375f, -0.15625f},
                               {0.96875f, 1.21875f},  {-0.8125f, 1.21875f}, {-1.3125f, -0.0625f}};
const b2Vec2 kCoffin[] = {{-0.3125f, -2.0625f}, {0.375f, -2.0625f}, {0.90625f, 0.78125f},
                              {0.25f, 1.71875f},    {-0.5f, 1.5625f},   {-0.96875f, 0.625f}};
const b2Vec2 kBucket[] = {
    {-0.75f, -1.84375f}, {0.71875f, -1.84375f}, {1.15625f, 1.25f}, {-0.03125f, 1.78125f}, {-1.15625f, 1.15625f}};

// Takes the corner count from the array's type, so the two cannot drift apart. The result only
// points at the array, which therefore has to outlive it.
template <std::size_t N> Polygon polygon(const b2Vec2 (&v)[N]) {
    return {v, static_cast<int>(N)};
}

// A kind's pictures, where they stand and its fixtures.
struct Kind {
    const char* whole;
    const char* broken;
    float triggerDistance;
    engine::Vec2 offset; // pixels; x is also the node's shift
    float pictureY;      // pixels
    float anchorY;       // share of the picture's height
    // Slots left out of an initialiser are zeroed, and a count of 0 makes `initWithWorld` skip
    // them.
    Polygon fixtures[2];
};

const Kind kSandCastleKind{"beach_game_sand_castle.png",
                           "beach_game_sand_castle_broken.png",
                           300,
                           {50, 44},
                           -20,
                           1.0f / 11,
                           {polygon(kSandCastle)}};
// Has no fixtures: a type without an entry gets a body that touches nothing and pictures centred
// on the given position.
const Kind kFallbackKind{"beach_game_sand_castle.png", "beach_game_sand_castle_broken.png", 300, {0, 0}, 0, 0.5f, {}};

// The seasonal props: one picture pair for four kinds that differ only in their trigger distance.
const float kSeasonalTriggerDistances[] = {300, 450, 400, 400};

// `variant` indexes the distances unchecked, so it must be 0 to 3, which the four-wide type ranges
// in `kindOf` ensure. Type 5715, for example, is pumpkin variant 1 and triggers at 450 pixels.
Kind seasonal(const char* whole, const char* broken, int variant, const engine::Vec2& offset, float y, float anchor,
              Polygon fixture) {
    return {whole, broken, kSeasonalTriggerDistances[variant], offset, y, anchor, {fixture}};
}

Kind kindOf(int type) {
    switch (type) {
    case 5707:
        return kSandCastleKind;
    case 5708:
        return {"snow_game_snow_castle.png",   "snow_game_snow_castle_broken.png", 450, {50, 44}, -20, 1.0f / 11,
                {polygon(kSnowCastleTop), polygon(kSnowCastleBase)}};
    case 5709:
        return {"snow_game_snowman.png", "snow_game_snowman_broken.png", 450, {50, 44}, -10, 1.0f / 11,
                {polygon(kSnowman)}};
    case 5710:
        return {"city_breakable_spawn_item_box.png", "city_breakable_spawn_item_box_broken.png", 400, {60, 48}, 0, 0.2f,
                {polygon(kCityBox)}};
    case 5711:
        return {"lagoon_breakable_spawn_item_box.png", "lagoon_breakable_spawn_item_box_broken.png", 400, {60, 44}, 8,
                49.0f / 162, {polygon(kLagoonBox)}};
    case 5712:
        return {"lagoon_breakable_spawn_item_underwater_box.png",
                "lagoon_breakable_spawn_item_underwater_box_broken.png",
                400,
                {60, 48},
                0,
                1.0f / 6,
                {polygon(kUnderwaterBox)}};
    default:
        break;
    }
    if (type >= 5714 && type <= 5717)
        return seasonal("halloween_game_pumpkin.png", "halloween_game_pumpkin_broken.png", type - 5714, {56, 44}, 6,
                        7.0f / 30, polygon(kPumpkin));
    if (type >= 5718 && type <= 5721)
        return seasonal("halloween_game_coffin.png", "halloween_game_coffin_broken.png", type - 5718, {50, 44}, 0,
                        29.0f / 150, polygon(kCoffin));
    if (type >= 5722 && type <= 5725)
        return seasonal("halloween_game_bucket.png", "halloween_game_bucket_broken.png", type - 5722, {50, 44}, 0,
                        0.22f, polygon(kBucket));
    return kFallbackKind;
}

using prop_pictures::unitRandom;
} // namespace

std::shared_ptr<BreakableSpawnObject> BreakableSpawnObject::createWithWorld(b2World* world, SpawnPositionTypes kind,
                                                                            const engine::Vec2& position,
                                                                            bool mirrored, float angle) {
    // `initWithWorld` calls `shared_from_this`, which needs a shared owner to exist already; it
    // could not run from a constructor.
    auto object = gn_vantic_allocator<BreakableSpawnObject>::alloc();
    if (!object->initWithWorld(world, kind, position, mirrored, angle)) return {};
    return object;
}

bool BreakableSpawnObject::initWithWorld(b2World* world, SpawnPositionTypes kind, const engine::Vec2& position,
                                         bool mirrored, float angle) {
    const Kind spec = kindOf(kind);
    _world = world;
    _spawnType = kind;
    _triggerDistance = kDefaultTriggerDistance;
    _triggerDistanceX = kTriggerDistanceX;
    _triggerDistance = spec.triggerDistance;
    if (!world || !init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _zombiesInside.clear();

    _wholeSprite = GNUtils::createSpriteOrBlank(spec.whole);
    _brokenSprite = GNUtils::createSpriteOrBlank(spec.broken);
    addChild(_wholeSprite);
    addChild(_brokenSprite);
    _brokenSprite->setVisible(false);
    // Flips the pictures only; the body knows nothing of the node's scale, so the vertices are
    // mirrored on their own.
    if (mirrored) setScaleX(-1);

    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = Box2dHelper::toMeters(position);
    // The body stays upright and the tilt is worked into the vertices, since the turn is about the
    // node's position and not the body's origin.
    def.angle = 0;
    def.allowSleep = true;
    def.awake = true;
    def.enabled = true;
    def.gravityScale = 1;
    // The handle has to be in the definition before `CreateBody`, which copies the user data into
    // the new body.
    if (BodyTable* table = BodyTable::ofWorld(world)) {
        _bodyHandle = table->add(shared_from_this());
        def.userData.pointer = _bodyHandle.bits();
    }
    _body = world->CreateBody(&def);
    for (const Polygon& fixture : spec.fixtures) {
        if (fixture.count == 0) continue;
        // A copy, as the call below rewrites its input and the tables serve every prop of the
        // kind.
        b2Vec2 vertices[b2_maxPolygonVertices];
        std::copy(fixture.vertices, fixture.vertices + fixture.count, vertices);
        createItemFixtureWithVerts(vertices, fixture.count, spec.offset, mirrored, angle);
    }

    // The node takes the x offset but not the y offset, which only raises the fixtures. An
    // untilted sand castle placed at (400, 100) has its node at (450, 100) and its outline around
    // (450, 144).
    setPosition(position + engine::Vec2(spec.offset.x, 0));
    // Both pictures get the same placement, so the swap on breaking does not move the anchor
    // point.
    for (const auto& sprite : {_wholeSprite, _brokenSprite}) {
        sprite->setPosition(engine::Vec2(0, spec.pictureY));
        sprite->setAnchorPoint(engine::Vec2(0.5f, spec.anchorY));
    }
    setRotation(angle);

    _indicatorHolder = GNUtils::createSpriteOrBlank("empty.png");
    _indicatorHolder->setAnchorPoint(engine::Vec2(0, 0));
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addFrontUIItem(_indicatorHolder);
    // The holder is not a child of this node, so it copies the position, which must be final by
    // now. Neither mirroring nor tilt reaches it.
    _indicatorHolder->setPosition(Node::position() - engine::Vec2(0, kIndicatorDrop));
    namespace act = engine::act;
    // One full rock takes 1 s: 0.4 s each way and two rests of 0.1 s.
    _indicatorHolder->run(act::forever(act::sequence({act::sineInOut(act::rotateTo(0.4f, -5)), act::delay(0.1f),
                                                      act::sineInOut(act::rotateTo(0.4f, 5)), act::delay(0.1f)})));
    _zombieIcon = GNUtils::createSpriteOrBlank("zombie_swamp_icon.png");
    _indicatorHolder->addChild(_zombieIcon.get());
    return true;
}

void BreakableSpawnObject::createItemFixtureWithVerts(b2Vec2* vertices, int count, const engine::Vec2& offset,
                                                      bool mirrored, float angle) {
    if (!_body || !vertices) return;
    // A positive `angle` turns the outline clockwise, hence the minus sign ahead of the usual
    // counterclockwise formulas.
    const float turn = -angle * kDegreesToRadians;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    for (int i = 0; i < count; ++i) {
        b2Vec2& v = vertices[i];
        // Mirroring comes before the turn; the other way round, the tilt would be reversed as
        // well. It also makes the corners run clockwise.
        if (mirrored) v.x = -v.x;
        if (angle != 0) {
            // About (0, -dy) in pixels: the node's own position once the offset is added.
            const float x = v.x * kPixelsPerMeter;
            const float y = v.y * kPixelsPerMeter + offset.y;
            // With offset (50, 44) and angle 90, a vertex at (0, 0) starts 44 pixels above the
            // pivot, becomes (44, -44) and, once the offset is added, lies at (94, 0): level with
            // the node and 44 pixels to its right.
            v.Set((x * c - y * s) * kMetersPerPixel, (x * s + y * c - offset.y) * kMetersPerPixel);
        }
        // The x offset keeps its sign when mirrored, matching the node's shift in `initWithWorld`.
        v += b2Vec2(offset.x * kMetersPerPixel, offset.y * kMetersPerPixel);
    }
    b2PolygonShape shape;
    // A rejected outline costs just this fixture; the body stays.
    if (!Box2dHelper::setPolygon(shape, vertices, count)) return;
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 0.5f;
    fixture.friction = 0.95f;
    fixture.restitution = 0;
    fixture.isSensor = false;
    fixture.filter.categoryBits = CollisionFilters::breakableSpawnObject.categoryBits;
    fixture.filter.maskBits = CollisionFilters::breakableSpawnObject.maskBits;
    fixture.filter.groupIndex = 0;
    _body->CreateFixture(&fixture);
}

void BreakableSpawnObject::addZombieInsideWithZombieInfo(const std::shared_ptr<ZombieInfoForGameplay>& zombie) {
    // A second start would run two wobble loops on one picture. The test has to precede the push,
    // after which the list is no longer empty.
    if (_zombiesInside.empty()) skewTween();
    _zombiesInside.push_back(zombie);
}

void BreakableSpawnObject::skewTween() {
    // A zombie added after the break therefore starts nothing.
    if (_isBroken || !_wholeSprite) return;
    // For draws from 0 to 1, the skew takes 0.1 to 0.3 s out and 0.8 to 1.2 s back, and reaches 5
    // to 10 degrees to either side. Draws of 0.5 give 0.2 s, 1 s and 7.5 degrees.
    const float skewOut = 0.1f + 0.2f * unitRandom();
    const float back = 0.8f + 0.4f * unitRandom();
    float skew = 5 + 5 * unitRandom();
    if (unitRandom() < 0.5f) skew = -skew;
    float pause = 0.3f + 0.5f * unitRandom();
    // About three wobbles in ten start without a pause; the others wait 0.3 to 0.8 s.
    if (unitRandom() < 0.3f) pause = 0;
    namespace act = engine::act;
    // The closing call draws new values for the next round, where a repeated action would replay
    // the same ones.
    _wholeSprite->run(act::sequence({act::delay(pause), act::skewTo(skewOut, skew, 0),
                                     act::elasticOut(act::skewTo(back, 0, 0), 0.3f),
                                     act::call([this] { skewTween(); })}));
}

void BreakableSpawnObject::breakObjectAndDestroyBody() {
    if (_isBroken) return;
    _isBroken = true;
    _breakRequested = false;
    _wholeSprite->setVisible(false);
    _brokenSprite->setVisible(true);
    // Ends the wobble together with its pending call to `skewTween`.
    _wholeSprite->stopAllActions();
    stopAllActions();
    setSkewX(0);
    namespace act = engine::act;
    _zombieIcon->run(act::together({act::sineInOut(act::scaleTo(0.2f, 0)), act::sineInOut(act::fadeTo(0.2f, 0))}));
    // Box2D forbids destroying a body while the world is stepping, so this belongs between steps,
    // and a contact can only request the break.
    if (_body && _world) BodyTable::destroyBody(_body);
    _body = nullptr;
    // Last: the table may hold the only other reference to this object.
    if (BodyTable* table = BodyTable::ofWorld(_world)) table->remove(_bodyHandle);
    _bodyHandle = {};
}
