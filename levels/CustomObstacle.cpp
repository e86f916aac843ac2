/*
 * Builds a level obstacle from a table of kinds and keeps its pictures aligned with its Box2D
 * bodies. Initialisation picks the pictures and the mirroring, creates a kinematic body from the
 * kind's fixtures and, for the hanging container, a second dynamic body joined to the first.
 * Afterwards the bodies lead: every frame the pictures copy their places and angles. Floating
 * kinds run a tween that feeds a phase through updateTweenAction, and the frame update turns that
 * phase into the body's height. Both bodies carry the same handle to the obstacle, and the
 * fixtures point at data nodes that the obstacle owns as children.
 */
#include "levels/CustomObstacle.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/PropPictures.h"
#include "levels/LevelFixtureData.h"

#include <vector>

namespace {
// The tween and updateTweenAction must use the same key; a value under another key is ignored and
// the obstacle would stop floating.
constexpr const char* kFloatingKey = "_floatingPhase";
constexpr float kDegreesPerRadian = 57.29578f;
// The two drops differ because the body is placed by its origin, while the pictures are placed by
// an anchor near their top edge.
constexpr float kContainerDrop = 208;        // pixels from the lifted position to the container body
constexpr float kContainerPictureDrop = 30;  // pixels from the lifted position to the container pictures
constexpr float kContainerMass = 70;
constexpr int kChainLinks = 10;

// One convex piece of an outline, in metres around the body's origin. Box2D polygons cannot be
// concave, so shapes such as the boats are put together from several pieces. Points beyond
// b2_maxPolygonVertices are dropped when the body is built.
struct Fixture {
    LevelMaterialTypes material;
    std::vector<b2Vec2> vertices;
};

// A kind's pictures, motion and fixtures.
struct Kind {
    const char* main;
    const char* front; // null: none
    // The phase runs from 0 to 1, so the body rises by up to this much above its base and does not
    // sink below it.
    float amplitude;   // pixels; 0: does not float
    // Added to the requested height: a position at y 100 with a lift of 280 puts the body at y
    // 380.
    float lift;        // pixels
    // False keeps the picture the way it was drawn, whatever the random choice says.
    bool mayMirror;
    std::vector<engine::Vec2> flames; // in the main picture's own coordinates
    std::vector<Fixture> fixtures;
};

constexpr LevelMaterialTypes G = LevelMaterialGround;
constexpr LevelMaterialTypes W = LevelMaterialWood;
constexpr LevelMaterialTypes R = LevelMaterialRock;
constexpr LevelMaterialTypes M = LevelMaterialMetal;

// The id is used directly as an index, so the rows must stay in the order of
// CustomObstacleItemIds. The table is built on the first call and lives until the program ends, so
// callers may keep the reference.
const Kind& kindOf(int kind) {
    static const Kind kinds[] = {
        {"city_flying_obstacle_bilboard_ad_2.png",
         "city_flying_obstacle_bilboard_ad_2_front.png",
         20,
         280,
         false,
         {{65, 123.5f}, {437.5f, 123.5f}},
         {{M, {{5.15625f, -3.8125f}, {5.15625f, -3.5f}, {4.90625f, -3.25f}, {-4.96875f, -3.25f}, {-5.21875f, -3.5f},
               {-5.21875f, -3.8125f}}}}},
        {"city_flying_obstacle_bilboard_ad_1.png",
         "city_flying_obstacle_bilboard_ad_1_front.png",
         20,
         200,
         false,
         {{123.5f, 52}},
         {{M, {{3.125f, -2}, {3.125f, -1.625f}, {2.6875f, -1.375f}, {-2.90625f, -1.375f}, {-3.21875f, -1.6875f},
               {-3.21875f, -2}}},
          {R, {{0.84375f, -1.6875f}, {1.21875f, 2}, {1, 2.75f}, {0.3125f, 3.125f}, {-0.59375f, 3.125f},
               {-1.21875f, 2.75f}, {-1.4375f, 2.0625f}, {-1, -1.6875f}}},
          {M, {{-0.875f, -1.8125f}, {-0.875f, -2.1875f}, {-0.40625f, -2.3125f}, {0.5f, -2.3125f},
               {0.90625f, -2.15625f}, {0.90625f, -1.8125f}}}}},
        {"city_game_water_tower.png",
         nullptr,
         20,
         270,
         true,
         {{127, 53}, {107, 53}, {147, 53}},
         {{M, {{-2.8125f, -1.5f}, {-2.25f, -1.90625f}, {0.78125f, -1.90625f}, {1.375f, -1.5f}, {1.5f, 2.28125f},
               {1.03125f, 2.65625f}, {-2.59375f, 2.65625f}, {-3.03125f, 2.25f}}},
          {M, {{3.1875f, -1.3125f}, {3.03125f, -0.6875f}, {2.6875f, -0.4375f}, {1.1875f, -0.28125f},
               {1.15625f, -1.09375f}}},
          {M, {{2.3125f, -1.0625f}, {2.375f, -2.0625f}, {3.15625f, -2.09375f}, {3.1875f, -1.3125f}}},
          {M, {{-2.09375f, -1.6875f}, {-1.9375f, -2.25f}, {-0.75f, -2.375f}, {0.40625f, -2.21875f},
               {0.78125f, -1.6875f}}}}},
        {"city_game_container_chain_ball.png",
         nullptr,
         0,
         430,
         false,
         {},
         {{M, {{0.125f, 0}, {0.40625f, 0.5625f}, {0.40625f, 1.03125f}, {-0.375f, 1.03125f}, {-0.375f, 0.46875f},
               {-0.0625f, 0}}},
          {M, {{0.125f, 0}, {-0.0625f, 0}, {-0.15625f, -0.53125f}, {-0.15625f, -1.0625f}, {0.1875f, -1.0625f},
               {0.1875f, -0.53125f}}}}},
        {"lagoon_game_boat_1.png",
         "lagoon_game_boat_1_front.png",
         5,
         63,
         false,
         {},
         {{M, {{-5.5f, 4.5f}, {7.84375f, 3.84375f}, {7.84375f, 4.46875f}, {7.53125f, 4.8125f}, {-5.4375f, 5.59375f},
               {-5.96875f, 5.34375f}, {-6.0625f, 4.875f}}},
          {M, {{5.96875f, -4.0625f}, {7.5f, -3.15625f}, {8.1875f, -0.40625f}, {7.96875f, -0.03125f},
               {7.65625f, -0.03125f}, {2.90625f, -4.75f}}},
          {M, {{0.4375f, -5.96875f}, {2.25f, -5.84375f}, {3.5f, -5.25f}, {4.28125f, -4.15625f}, {-1.8125f, -4.59375f},
               {-0.71875f, -5.6875f}}},
          {M, {{-6.90625f, 0.78125f}, {-7.34375f, 1}, {-8, 1.0625f}, {-6.96875f, -2.03125f}, {-5.375f, -3.875f},
               {-3.5625f, -4.71875f}, {-1.46875f, -5.0625f}, {-0.28125f, -4.8125f}}},
          {M, {{7.25f, -0.9375f}, {0.34375f, -0.9375f}, {0.34375f, -4.8125f}, {5.09375f, -4.125f}}},
          {M, {{0.34375f, -0.9375f}, {-6.75f, -0.125f}, {-3.3125f, -4.125f}, {0.34375f, -4.84375f}}},
          {M, {{-8, 1.0625f}, {-8.125f, 0.53125f}, {-7.40625f, 0.28125f}}}}},
        {"lagoon_game_boat_2.png",
         nullptr,
         5,
         30,
         false,
         {},
         {{M, {{1.75f, -2.5625f}, {2.15625f, -2.15625f}, {2.25f, -0.75f}, {1.65625f, 0.6875f}, {-1.28125f, 0.59375f},
               {-2.34375f, -0.34375f}, {-2.3125f, -2.1875f}, {-1.5f, -2.5625f}}},
          {G, {{2.0625f, 0.75f}, {0.28125f, 2.59375f}, {-1.78125f, 0.9375f}, {-0.84375f, 0.34375f},
               {1.53125f, 0.3125f}}}}},
        {"lagoon_game_boat_3.png",
         "lagoon_game_boat_3_front.png",
         5,
         63,
         false,
         {},
         {{M, {{1.1875f, -4.34375f}, {3.125f, -4.125f}, {5.03125f, -3.6875f}, {5.125f, -2.5625f}, {-4.125f, -2.375f},
               {-2.96875f, -3.53125f}, {-1.3125f, -4.15625f}}},
          {W, {{-3.25f, -2.84375f}, {-1.59375f, -2.84375f}, {-4.46875f, -1.3125f}, {-5.46875f, -1.25f},
               {-5.1875f, -1.9375f}}},
          {W, {{4.875f, -2.75f}, {5.46875f, -2.59375f}, {5.46875f, -1.875f}, {5.25f, -1.875f}, {4.5f, -2.75f}}},
          {M, {{4.78125f, 3.625f}, {4.65625f, 4.125f}, {0.84375f, 3.9375f}, {0.84375f, 3.28125f}}},
          {M, {{0.84375f, 3.9375f}, {-3.25f, 4.15625f}, {-3.25f, 3.71875f}, {0.84375f, 3.28125f}}}}},
    };
    static const Kind fallback{"empty.png", nullptr, 0, 0, true, {}, {}};
    // The seven rows answer to 0 through 6. Any other number, negative ones included, gets the
    // fallback, whose body has no fixtures and so collides with nothing.
    return kind >= 0 && kind < static_cast<int>(std::size(kinds)) ? kinds[kind] : fallback;
}

// The outline is copied into an array of b2_maxPolygonVertices without clamping, so it must not
// grow beyond that size.
const std::vector<b2Vec2> kContainerBody{{2.875f, -1.65625f}, {3.15625f, 1.40625f}, {3.03125f, 1.65625f},
                                         {-2.96875f, 1.65625f}, {-3.125f, 1.40625f}, {-3, -1.59375f}};
// Where the chain holds the container (its local points) and where it meets the chain ball (the ball's).
const b2Vec2 kContainerLeftHook(-2.8125f, 1.4375f);
const b2Vec2 kContainerRightHook(2.8125f, 1.4375f);
// Both joints end at this single point, so the container hangs in a triangle below the ball.
const b2Vec2 kChainBallHook(0, -0.9375f);

using prop_pictures::unitRandom;
} // namespace

// Allocation comes before initialisation because bodyUserData calls shared_from_this, which needs
// a shared pointer that already owns the obstacle. A failed initialisation gives an empty pointer.
std::shared_ptr<CustomObstacle> CustomObstacle::createWithWorld(b2World* world, CustomObstacleItemIds kind,
                                                                const engine::Vec2& position,
                                                                const std::shared_ptr<engine::Node>& containerParent) {
    auto obstacle = gn_vantic_allocator<CustomObstacle>::alloc();
    if (!obstacle->initWithWorld(world, kind, position, containerParent)) return {};
    return obstacle;
}

bool CustomObstacle::init() {
    return GNBase<engine::Sprite>::init();
}

bool CustomObstacle::initWithWorld(b2World* world, CustomObstacleItemIds kind, const engine::Vec2& position,
                                   const std::shared_ptr<engine::Node>& containerParent) {
    if (!world || !init()) return false;
    namespace act = engine::act;
    const Kind& spec = kindOf(kind);
    // Drawn for every kind and cancelled further down for those that may not mirror. The value
    // must be final before the bodies are created, since fixtures and pictures both follow it.
    bool mirrored = unitRandom() < 0.5f;

    std::string mainName = spec.main;
    // About half of the two-flame billboards show another picture; front, flames and fixtures stay
    // those of the table row.
    if (kind == CustomObstacleBillboardTwoFlames && unitRandom() >= 0.5f)
        mainName = "city_flying_obstacle_bilboard_ad_3.png";
    auto main = GNUtils::createSpriteOrBlank(mainName);
    if (spec.front) _frontSprite = GNUtils::createSpriteOrBlank(spec.front);
    _isFloating = spec.amplitude > 0;
    _floatingAmplitude = spec.amplitude;
    for (const engine::Vec2& at : spec.flames) {
        auto flame = createFlameSprite();
        flame->setPosition(at);
        // Flames hang on the main picture, so mirroring that picture moves them to the other side
        // as well.
        main->addChild(flame.get(), -1);
    }
    if (kind == CustomObstacleHangingContainer) {
        for (int i = 0; i < kChainLinks; ++i) {
            auto link = GNUtils::createSpriteOrBlank("city_game_container_chain.png");
            // The links climb from the ball: the first sits at y 106, the second at 250 and the
            // tenth at 1402.
            link->setPosition(engine::Vec2(0, 106 + 144.0f * i));
            link->setColour(engine::Color3B{200, 200, 200});
            addChild(link);
        }
        // While this is set, updatePosition turns the container pictures but leaves their position
        // alone; once it is cleared they follow the dynamic body.
        _isHanging = true;
        _containerSprite = GNUtils::createSpriteOrBlank("city_game_container_box.png");
        if (containerParent) containerParent->addChild(_containerSprite.get());
        _containerFrontSprite = GNUtils::createSpriteOrBlank("city_game_container_box_front.png");
        if (auto front = FrontGraphicsHolder::sharedHolder()) front->addBatchNodeItem(_containerFrontSprite);
        for (const auto& sprite : {_containerSprite, _containerFrontSprite})
            sprite->setAnchorPoint(engine::Vec2(0.5f, 185.0f / 192));
    }
    if (kind == CustomObstacleBoatOne && _frontSprite) {
        auto propeller = GNUtils::createSpriteOrBlank("lagoon_game_boat_1_propeller.png");
        propeller->setPosition(engine::Vec2(459, 242));
        // One turn takes between 1 and 5 seconds, chosen once per boat.
        propeller->run(act::forever(act::rotateBy(1 + 4 * unitRandom(), 360)));
        _frontSprite->addChild(propeller.get(), -1);
    }
    if (!spec.mayMirror) mirrored = false;

    const engine::Vec2 lifted = position + engine::Vec2(0, spec.lift);
    _body = b2BodyToWorld(world, kind, lifted, mirrored);
    _dynamicBody = dynamicB2BodyToWorld(world, kind, lifted, mirrored);
    if (kind == CustomObstacleHangingContainer && _dynamicBody) {
        // Needs both bodies at their starting places, because the joint lengths are measured from
        // them.
        hangContainer(world);
        const engine::Vec2 at = lifted - engine::Vec2(0, kContainerPictureDrop);
        _containerSprite->setPosition(at);
        _containerFrontSprite->setPosition(at);
    }
    if (_isFloating) {
        // A full cycle lasts 4.1 seconds: two up, a short rest, two down and another rest.
        run(act::forever(act::sequence({act::sineInOut(act::tween(2, kFloatingKey, 0, 1)), act::delay(0.05f),
                                        act::sineInOut(act::tween(2, kFloatingKey, 1, 0)), act::delay(0.05f)})));
    }
    // The frame update computes the float height from this point, so it has to be set before
    // updates are scheduled.
    _basePosition = lifted;
    if (mirrored) main->setScaleX(-1);
    addChild(main);
    if (_frontSprite) {
        if (mirrored) _frontSprite->setScaleX(-1);
        // The front picture belongs to a shared holder and is not a child of the obstacle, so it
        // does not move along by itself; updatePosition copies the position to it.
        if (auto front = FrontGraphicsHolder::sharedHolder()) front->addLevelBatchNodeItem(_frontSprite, 1);
    }
    updatePosition();
    scheduleFrameUpdate();
    return true;
}

std::shared_ptr<engine::Sprite> CustomObstacle::createFlameSprite() {
    namespace act = engine::act;
    auto flame = GNUtils::createSpriteOrBlank("city_game_rocket_flame.png");
    // Anchored near its top, the flame stretches mostly downwards as it pulses and stays attached
    // at its upper end.
    flame->setAnchorPoint(engine::Vec2(0.5f, 11.0f / 12));
    flame->run(act::forever(
        act::sequence({act::sineInOut(act::scaleTo(0.2f, 1.15f)), act::sineInOut(act::scaleTo(0.3f, 1))})));
    return flame;
}

// The first call registers the obstacle and later calls reuse the handle, so the kinematic and
// dynamic bodies lead back to one table entry. Without a table the handle stays empty and the next
// call tries again.
uintptr_t CustomObstacle::bodyUserData(b2World* world) {
    if (_bodyHandle.empty()) {
        if (BodyTable* table = BodyTable::ofWorld(world)) _bodyHandle = table->add(shared_from_this());
    }
    return _bodyHandle.bits();
}

b2Body* CustomObstacle::b2BodyToWorld(b2World* world, CustomObstacleItemIds kind, const engine::Vec2& position,
                                      bool mirrored) {
    if (!world) return nullptr;
    b2BodyDef def;
    // A kinematic body ignores gravity and is not pushed by contacts, so the obstacle stays in the
    // air and moves when update places it.
    def.type = b2_kinematicBody;
    def.position = Box2dHelper::toMeters(position);
    def.angle = 0;
    def.allowSleep = true;
    def.awake = true;
    def.enabled = true;
    def.gravityScale = 1;
    def.userData.pointer = bodyUserData(world);
    b2Body* body = world->CreateBody(&def);
    for (const Fixture& fixture : kindOf(kind).fixtures) {
        // A local copy is needed because createFixtureWithVerts mirrors the points in place, and
        // the table is shared by all obstacles of the kind.
        b2Vec2 vertices[b2_maxPolygonVertices];
        const int count = static_cast<int>(std::min<std::size_t>(fixture.vertices.size(), b2_maxPolygonVertices));
        std::copy(fixture.vertices.begin(), fixture.vertices.begin() + count, vertices);
        createFixtureWithVerts(vertices, count, body, fixture.material, mirrored);
    }
    return body;
}

b2Body* CustomObstacle::dynamicB2BodyToWorld(b2World* world, CustomObstacleItemIds kind, const engine::Vec2& position,
                                             bool mirrored) {
    // Null is the ordinary result for every kind but the hanging container, and the callers test
    // for it.
    if (!world || kind != CustomObstacleHangingContainer) return nullptr;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = Box2dHelper::toMeters(position - engine::Vec2(0, kContainerDrop));
    def.userData.pointer = bodyUserData(world);
    b2Body* body = world->CreateBody(&def);
    b2Vec2 vertices[b2_maxPolygonVertices];
    std::copy(kContainerBody.begin(), kContainerBody.end(), vertices);
    createFixtureWithVerts(vertices, static_cast<int>(kContainerBody.size()), body, LevelMaterialMetal, mirrored);
    // Must follow the fixture: creating one with a density makes Box2D recompute the mass, which
    // would overwrite this value.
    Box2dHelper::changeBodyMass(body, kContainerMass);
    body->SetLinearDamping(0.5f);
    return body;
}

void CustomObstacle::hangContainer(b2World* world) {
    // Rigid links: a distance joint made by Initialize keeps its length (minimum = maximum, no spring).
    for (const b2Vec2& hook : {kContainerLeftHook, kContainerRightHook}) {
        b2DistanceJointDef joint;
        // Initialize takes world points and stores their present distance as the length. The world
        // owns the joints, and Box2D destroys them together with either body.
        joint.Initialize(_dynamicBody, _body, _dynamicBody->GetWorldPoint(hook), _body->GetWorldPoint(kChainBallHook));
        joint.collideConnected = false;
        world->CreateJoint(&joint);
    }
}

b2Fixture* CustomObstacle::createFixtureWithVerts(b2Vec2* vertices, int count, b2Body* body,
                                                  LevelMaterialTypes material, bool mirrored) {
    if (!body || !vertices) return nullptr;
    if (mirrored) {
        // Flipping x also reverses the winding order of the points, so setPolygon has to cope with
        // both directions.
        for (int i = 0; i < count; ++i) vertices[i].x = -vertices[i].x;
    }
    b2PolygonShape shape;
    // A rejected outline returns before any data node is made. The body builders ignore the
    // result, so the remaining pieces are still added.
    if (!Box2dHelper::setPolygon(shape, vertices, count)) return nullptr;
    _fixtureData = LevelFixtureData::createWithMaterialType(material);
    _fixtureData->setVisible(false);
    // The member remembers just the latest node, while the child list keeps the earlier ones
    // alive. That matters because each fixture stores a raw pointer to its node.
    addChild(_fixtureData);
    b2FixtureDef def;
    // The shape may be a local variable, since CreateFixture clones it.
    def.shape = &shape;
    def.friction = 1.2f;
    def.restitution = 0;
    def.density = 1;
    def.isSensor = false;
    def.filter.categoryBits = CollisionFilters::customObstacle.categoryBits;
    def.filter.maskBits = CollisionFilters::customObstacle.maskBits;
    def.filter.groupIndex = 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(_fixtureData.get());
    return body->CreateFixture(&def);
}

void CustomObstacle::updatePosition() {
    if (!_body) return;
    setPosition(Box2dHelper::toPixels(_body->GetPosition()));
    if (_frontSprite) _frontSprite->setPosition(position());
    if (!_dynamicBody || !_containerSprite) return;
    if (!_isHanging) _containerSprite->setPosition(Box2dHelper::toPixels(_dynamicBody->GetPosition()));
    // Box2D angles are radians growing counter-clockwise, whereas the sprite's are degrees growing
    // clockwise: 0.1 becomes about -5.73.
    _containerSprite->setRotation(-_dynamicBody->GetAngle() * kDegreesPerRadian);
    if (_containerFrontSprite) {
        _containerFrontSprite->setRotation(_containerSprite->rotation());
        if (!_isHanging) _containerFrontSprite->setPosition(_containerSprite->position());
    }
}

// Pictures are aligned first and the body is moved afterwards, so a new float height reaches the
// pictures in the next update.
void CustomObstacle::update(float) {
    updatePosition();
    if (_isFloating && _body) {
        // With a base of 380, an amplitude of 20 and a phase of 0.5 the body goes to 390 pixels,
        // converted to metres. Its x is kept from the body and its angle held at 0.
        const float y = (_basePosition.y + _floatingPhase * _floatingAmplitude) * kMetersPerPixel;
        _body->SetTransform(b2Vec2(_body->GetPosition().x, y), 0);
    }
}

void CustomObstacle::updateTweenAction(float value, const std::string& key) {
    if (key == kFloatingKey) _floatingPhase = value;
}
