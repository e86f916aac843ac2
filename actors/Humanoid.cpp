/*
 * Builds a humanoid from two physics bodies, a lower one with the foot and a torso one with the
 * head, and sinks the torso along the prismatic joint between them. initWithWorld first works out
 * the measurements, then makes the bodies and the joint, and ends in init, which hangs the sprite
 * containers and foot points by those measurements. A height change runs from bodyHeight through a
 * tween into currentHeightRatio, and updateBodyHeight turns that ratio into joint limits, a torso
 * position and a sprite offset. The last functions are the ragdoll's steps: a body from a sprite,
 * a joint between two bodies, and an ActorBodyPart registered for a body.
 */
#include "actors/Humanoid.h"

#include "actors/ActorBodyPart.h"
#include "actors/AnimationPoint.h"
#include "actors/ActorTemplates.h"
#include "actors/HumanoidTemplates.h"
#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "levels/LevelHazard.h"
#include "platform/GNLOG.h"
#include "state/GameData.h"
#include "state/GameDataForMiscData.h"
#include "weapons/Bullet.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace {

constexpr float kGroundSinkDepthPx = 70;
constexpr float kPolygonRadius = 0.01f; // m
// The joint's limit window above its lower limit, m; a limit closer to 0 than kFlatLimit is a fixed point.
constexpr float kLimitWindow = 0.015625f;
constexpr float kFlatLimit = 0.1f;
// A single bit, so the tag fits the bit masks of stopActionsByIdSum; bodyHeight uses it to find
// its own earlier tween.
constexpr int kHeightTweenTag = 0x8000;
constexpr int kStunStarsZ = 100;
constexpr float kStunStarsAboveBodyPx = 25;
constexpr std::string_view kHeightTweenKey = "currentHeightRatio";

// The torso box carries the first filter, every other fixture of both bodies the second; group 0.
struct TeamFilters {
    CollisionFilter torsoBox;
    CollisionFilter frame;
};
// Box2D lets two fixtures collide only if each mask holds the other's category. The player's torso
// box meets the other team's frame, as 0x6EAD contains 0x0008 and 0x2A45 contains 0x0001. The two
// frames pass through each other: 0x6AA4 lacks 0x0008 and 0x2A45 lacks 0x0002.
constexpr TeamFilters kPlayerFilters{{0x0001, 0x6EAD}, {0x0002, 0x6AA4}};
constexpr TeamFilters kOtherFilters{{0x0004, 0x6E47}, {0x0008, 0x2A45}};

b2Fixture* addFixture(b2Body* body, const b2Shape& shape, float friction, float restitution, float density,
                      const CollisionFilter& filter) {
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = friction;
    def.restitution = restitution;
    def.density = density;
    def.filter.categoryBits = filter.categoryBits;
    def.filter.maskBits = filter.maskBits;
    def.filter.groupIndex = 0;
    // Box2D clones the shape here, so callers may pass a local or a temporary one.
    return body->CreateFixture(&def);
}

// A box between two corners in pixels, with the rounded polygon radius.
bool boxShape(b2PolygonShape& shape, float x0, float y0, float x1, float y1) {
    const b2Vec2 centre((x0 + x1) * 0.5f * kMetersPerPixel, (y0 + y1) * 0.5f * kMetersPerPixel);
    if (!Box2dHelper::setAsBox(shape, (x1 - x0) * 0.5f * kMetersPerPixel, (y1 - y0) * 0.5f * kMetersPerPixel, centre,
                               0)) {
        // Callers then leave out this fixture and carry on with the rest of the body.
        return false;
    }
    shape.m_radius = kPolygonRadius;
    return true;
}

b2CircleShape circleShape(float radius, const b2Vec2& centre) {
    b2CircleShape shape;
    shape.m_radius = radius;
    shape.m_p = centre;
    return shape;
}

// Divides every density by the body's mass so that the body weighs 1.
void normaliseMass(b2Body* body) {
    const float mass = body->GetMass();
    // Without mass there is nothing to scale, and the division below would be by zero.
    if (mass <= 0) return;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(f->GetDensity() / mass);
    // SetDensity leaves the body's mass alone until this call. For a body of mass 0.4, a density
    // of 0.1 becomes 0.25 and one of 0.5 becomes 1.25: the total is 1 and the fixtures keep their
    // shares.
    body->ResetMassData();
}

// Makes the part its body's user data through the world's table; a world without one keeps no user data.
void registerBodyPartIn(b2World* world, b2Body* body, const std::shared_ptr<ActorBodyPart>& part) {
    BodyTable* table = BodyTable::ofWorld(world);
    if (!table) {
        GNLOG::LOG("Humanoid: the world has no body table; the body part is not its body's user data");
        return;
    }
    body->GetUserData().pointer = table->add(part).bits();
}

b2Body* makeBody(b2World* world, const b2Vec2& position) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = position;
    def.fixedRotation = true;
    return world->CreateBody(&def);
}

std::shared_ptr<engine::Sprite> container(int z, engine::Node* parent) {
    // A null result makes init fail.
    auto sprite = GNUtils::createSprite("empty.png");
    if (!sprite) return {};
    parent->addChild(sprite.get(), z);
    return sprite;
}

} // namespace

// Makes no bodies or joint; those come from initWithWorld, which calls init itself, so running it
// on a humanoid from here would build the containers twice.
std::shared_ptr<Humanoid> Humanoid::create() {
    auto humanoid = gn_vantic_allocator<Humanoid>::alloc();
    if (!humanoid->init()) return {};
    return humanoid;
}

bool Humanoid::initWithWorld(b2World* world, const engine::Vec2& position, int team, ActorTemplates actorTemplate,
                             ActorSubTypes subType, int headHeight) {
    if (!world) return false;
    _actorSubType = subType;
    _world = world;
    _team = team;
    _actorTemplate = actorTemplate;
    const bool smallFeet = actorTemplate == ActorTemplateAlienPlayer || actorTemplate == ActorTemplateRobotPlayer;
    _backFootDefaultPosition = smallFeet ? engine::Vec2(-3, -38) : engine::Vec2(-13, -40);
    _frontFootDefaultPosition = smallFeet ? engine::Vec2(actorTemplate == ActorTemplateAlienPlayer ? 3.0f : 5.0f, -38)
                                          : engine::Vec2(3, -40);

    const int accessory = GameData::sharedData()->getMiscData()->selectedAccessoryId;
    const HumanoidTemplateGeometry g = humanoidTemplateGeometry(actorTemplate, accessory);
    const float w = g.halfWidth;
    _bodyHalfWidth = w;
    _footCenterY = g.footCenterY;
    _templateLength = g.length;
    _bodyOffsetY = actorTemplate == ActorTemplateRobotPlayer ? 1.0f : 0.0f;
    _feetBottomOffset = _footCenterY - w / 2;
    _bodyHeight = g.torsoHeight + static_cast<float>(headHeight);
    // Hits above the lower edge of the head circle (built below on the torso body, which itself sits _bodyOffsetY
    // up) count as head hits.
    _headHeight = _bodyOffsetY + _bodyHeight + _bodyOffsetY - w;
    // Relative to the position: with a half width of 12, feet bottom at -36, body height 50 and no
    // offset, it is 24 px wide and runs from -36 up to 50, the centre of the head circle.
    _hitRect = engine::Rect(-w, _feetBottomOffset, 2 * w, _bodyHeight + _bodyOffsetY - _feetBottomOffset);
    // The level's action areas and touch tests measure the actor by this rectangle: without a width it would pass
    // an area that is a line (a tutorial's start mark) without ever touching it.
    _bodyRect = _hitRect;
    setPosition(position);

    const TeamFilters& filters = team == 1 ? kPlayerFilters : kOtherFilters;
    const b2Vec2 at = Box2dHelper::toMeters(position);

    _body = makeBody(world, at);
    // The lower box starts at this circle's centre, so on flat ground only the circle touches. It
    // carries the friction of 0.8, while the box has none.
    const b2CircleShape foot = circleShape((w + 1) * kMetersPerPixel, b2Vec2(0, _footCenterY * kMetersPerPixel));
    _footFixture = addFixture(_body, foot, 0.8f, 0, 0.1f, filters.frame);
    b2PolygonShape lowerBox;
    if (boxShape(lowerBox, -w, _footCenterY, w, _bodyOffsetY)) addFixture(_body, lowerBox, 0, 0.1f, 0.5f, filters.frame);
    normaliseMass(_body);

    _torsoBody = makeBody(world, Box2dHelper::toMeters(engine::Vec2(position.x, position.y + _bodyOffsetY)));
    b2PolygonShape torso;
    // At least 1 px high, so that a template with little or no height still gives a box. If the
    // box is refused, _torsoFixture stays null.
    if (boxShape(torso, -w, 0, w, std::max(_bodyHeight, 1.0f))) {
        _torsoFixture = addFixture(_torsoBody, torso, 0, 0.1f, 0.1f, filters.torsoBox);
    }
    // This radius and centre are passed on unscaled, so they are already in metres, unlike the
    // pixel lengths of the same geometry.
    if (g.hasExtraCircle) {
        addFixture(_torsoBody, circleShape(g.extraCircleRadius, g.extraCircleCentre), 0, 0.1f, 0.1f, filters.frame);
    }
    const b2CircleShape head =
        circleShape(w * kMetersPerPixel, b2Vec2(0, (_bodyHeight + _bodyOffsetY) * kMetersPerPixel));
    addFixture(_torsoBody, head, 0, 0.1f, 0.1f, filters.frame);
    normaliseMass(_torsoBody);

    _bodyJointData = std::make_shared<BodyJointData>();
    b2PrismaticJointDef joint;
    // The torso is body A, so a positive translation means the lower body has come up towards it,
    // that is, the torso has sunk. The pose at this moment counts as 0, with the torso
    // _bodyOffsetY higher. Joined bodies do not collide with each other by default, which lets
    // them overlap when the torso sinks.
    joint.Initialize(_torsoBody, _body, at, b2Vec2(0, 1));
    joint.enableLimit = true;
    // Equal limits lock the torso at standing height until updateBodyHeight moves them.
    joint.lowerTranslation = 0;
    joint.upperTranslation = 0;
    // The joint keeps only the raw address; _bodyJointData owns the object and must not be
    // replaced or released while the joint exists.
    joint.userData.pointer = reinterpret_cast<uintptr_t>(_bodyJointData.get());
    _bodyJoint = static_cast<b2PrismaticJoint*>(world->CreateJoint(&joint));

    if (actorTemplate == ActorTemplateBigBoss) {
        // Added after normaliseMass with density 0, so the torso body still weighs 1.
        const b2CircleShape big = circleShape(1.25f, b2Vec2(0, 0.1875f));
        // The ball takes the torso box's category and collides only while the zombie rolls.
        _bigBossCircleFixture =
            addFixture(_torsoBody, big, 0, 0.1f, 0, CollisionFilter{filters.torsoBox.categoryBits, 0});
    }
    // Must come last: init reads _bodyOffsetY, _bodyHeight and the default foot positions, and an
    // override finds the bodies and the joint in place.
    return init();
}

bool Humanoid::init() {
    if (!Actor::init()) return false;
    _upperBodyContainer = container(2, this);
    _backLayerContainer = container(-10, this);
    // The lightning shows over the upper body.
    _effectsContainer = container(2, this);
    if (!_upperBodyContainer || !_backLayerContainer || !_effectsContainer) return false;
    _upperBodyContainer->setAnchorPoint(engine::Vec2(0, 0));
    _upperBodyContainer->setPosition(0, _bodyOffsetY);
    // The stun stars circle over the head and lean with the upper body.
    _upperBodyContainer->addChild(_stunStarHolder.get(), kStunStarsZ);
    // Measured inside the upper body container, so a body height of 50 puts the stars 75 px above
    // its origin. init does not create the holder; it must exist by now.
    _stunStarHolder->setPosition(0, _bodyHeight + kStunStarsAboveBodyPx);
    _groundSinkDepth = kGroundSinkDepthPx;
    // The feet start opposite in the walk cycle.
    _backFootPoint = AnimationPoint::createWithDefaultPosition(_backFootDefaultPosition, false, 0);
    _frontFootPoint = AnimationPoint::createWithDefaultPosition(_frontFootDefaultPosition, false, 0.5f);
    if (_backFootPoint) addChild(_backFootPoint.get());
    if (_frontFootPoint) addChild(_frontFootPoint.get());
    _humanoidTickEnabled = true;
    return true;
}

void Humanoid::update(float dt) {
    Actor::update(dt);
    if (_humanoidTickEnabled) humanoidTick(dt);
}

// --- height ----------------------------------------------------------------------------------------------------------

void Humanoid::bodyHeight(float ratio, float duration) {
    // Stopped first, or an older tween would go on overwriting the ratio set below.
    stopActionsWithTag(kHeightTweenTag);
    if (duration <= 0) {
        currentHeightRatio = ratio;
        updateBodyHeight();
        return;
    }
    // Starts from the current ratio, so a change of direction does not jump: a sinking stopped at
    // 0.6 rises again from 0.6.
    engine::Action* tween = engine::act::tween(duration, std::string(kHeightTweenKey), currentHeightRatio, ratio);
    tween->setTag(kHeightTweenTag);
    run(tween);
}

void Humanoid::updateBodyHeight() {
    // Both ratios start at 1, matching the joint's initial limits of 0, so a standing actor of
    // another team needs no work. For team 1 the torso is placed again at every call.
    if (currentHeightRatio == _previousHeightRatio && _team != 1) return;
    _previousHeightRatio = currentHeightRatio;
    const float depth = _groundSinkDepth;
    // With a depth of 70 and a ratio of 0.5 the sprites drop by 35 px and t is the same 35 px in
    // metres; at ratio 1 both are 0.
    spriteOffsetYFromBodyHeight = currentHeightRatio * depth - depth;
    const float t = (depth - currentHeightRatio * depth) * kMetersPerPixel;
    // A t of 0.05 gives the limits 0.05 and 0.05, a rigid hold; a t of 0.5 gives 0.5 to 0.515625,
    // a little play.
    if (_bodyJoint) _bodyJoint->SetLimits(t, std::fabs(t) < kFlatLimit ? t : t + kLimitWindow);
    if (_torsoBody && _body) {
        // The joint holds the torso _bodyOffsetY above the lower body at translation 0: a target without that offset
        // would have the joint push the torso back every frame and the body would never come to rest.
        const b2Vec2 lower = _body->GetPosition();
        // Puts the torso straight at the new lower limit, so the joint has no gap to close. Box2D
        // does not allow SetTransform during a world step.
        _torsoBody->SetTransform(b2Vec2(lower.x, lower.y - t + _bodyOffsetY * kMetersPerPixel), _torsoBody->GetAngle());
    }
    if (_bodyJointData) _bodyJointData->translation = t;
}

// Only stores the value in the field of the key's name, and ignores other keys, so a newly tweened
// field needs its own branch here.
void Humanoid::updateTweenAction(float value, const std::string& key) {
    // Every running tween reports each frame: keys of known length compare by length first.
    const std::string_view k = key;
    // The height is applied by the humanoid step, which leaves a frozen or harpooned body where it is.
    if (k == kHeightTweenKey) {
        currentHeightRatio = value;
    } else if (k == std::string_view("upperBodyScaleOffset")) {
        upperBodyScaleOffset = value;
    } else if (k == std::string_view("legOffsetYFromLanding")) {
        legOffsetYFromLanding = value;
    } else if (k == std::string_view("spriteOffsetYFromRunning")) {
        spriteOffsetYFromRunning = value;
    } else if (k == std::string_view("upperBodyRotationFromMeleeAttack")) {
        upperBodyRotationFromMeleeAttack = value;
    } else if (k == std::string_view("spriteOffsetYFromJumpingAndLanding")) {
        spriteOffsetYFromJumpingAndLanding = value;
    }
}

void Humanoid::changeMass(float mass) {
    for (b2Body* body : {_body, _torsoBody}) {
        if (!body) continue;
        b2MassData data;
        body->GetMassData(&data);
        // Box2D gives the inertia about the body's origin, which includes mass times squared
        // distance to the centre. That share is taken out with the old mass and put back with the
        // new one. With mass 1, centre 0.5 m away and inertia 0.35, the centre's own inertia is
        // 0.1; changeMass(3) gives this body mass 1.5 and inertia 0.1 + 1.5 * 0.25 = 0.475.
        const float centreInertia = data.I - data.mass * b2Dot(data.center, data.center);
        data.mass = mass / 2;
        data.I = centreInertia + data.mass * b2Dot(data.center, data.center);
        body->SetMassData(&data);
    }
}

// --- ragdoll building blocks -----------------------------------------------------------------------------------------

b2Body* Humanoid::createBodyFromSprite(const engine::Node* sprite, int shapeKind, const engine::Vec2& sizeFactor,
                                       float density, float angularDamping) {
    if (!sprite || !_world) return nullptr;
    // The sprite's place in the game layer (the actor's parent).
    engine::Vec2 place = sprite->parent() ? sprite->parent()->toWorld(sprite->position()) : sprite->position();
    // Goes through world space because the sprite may hang several nodes deep in the actor.
    if (parent()) place = parent()->toLocal(place);
    const engine::Size size = sprite->contentSize();
    // The absolute value handles mirrored sprites, whose scale is negative: width 40, scale -0.5
    // and factor 0.8 give 8 px. The floor of 1 px keeps tiny pictures from giving an empty shape.
    const float halfWidth = std::max(size.width * std::fabs(sprite->scaleX()) * sizeFactor.x * 0.5f, 1.0f);
    const float halfHeight = std::max(size.height * std::fabs(sprite->scaleY()) * sizeFactor.y * 0.5f, 1.0f);

    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = Box2dHelper::toMeters(place);
    def.angle = sprite->rotation() / kRadiansToEngineDegrees;
    def.angularDamping = angularDamping;
    b2Body* body = _world->CreateBody(&def);
    const CollisionFilter limb = CollisionFilters::ragdollLimb;
    if (shapeKind == 1) {
        addFixture(body, circleShape(std::min(halfWidth, halfHeight) * kMetersPerPixel, b2Vec2(0, 0)), 0.5f, 0.1f,
                   density, limb);
    } else {
        b2PolygonShape box;
        if (boxShape(box, -halfWidth, -halfHeight, halfWidth, halfHeight)) {
            // A polygon's radius is a skin around it, so the box grows as its corners round: half
            // sizes of 16 and 8 px get a radius of 2 px and reach 18 and 10.
            if (shapeKind == 3) box.m_radius = std::min(halfWidth, halfHeight) * 0.25f * kMetersPerPixel;
            addFixture(body, box, 0.5f, 0.1f, density, limb);
        }
    }
    return body;
}

b2RevoluteJoint* Humanoid::createRevoluteJointBetweenBodyA(b2Body* bodyA, b2Body* bodyB,
                                                           const std::shared_ptr<engine::Sprite>&, bool enableLimit,
                                                           float lower, float upper) {
    if (!_world || !bodyA || !bodyB) return nullptr;
    b2RevoluteJointDef def;
    // The bodies' relative angle at this moment becomes the joint's zero, so they must already be
    // in their pose; the limits count from there.
    def.Initialize(bodyA, bodyB, bodyA->GetPosition());
    def.enableMotor = false;
    def.enableLimit = enableLimit;
    // Facing left, the limits are swapped as well as negated to keep the lower one below the
    // upper: -0.2 to 1.0 becomes -1.0 to 0.2.
    def.lowerAngle = _facingRight ? lower : -upper;
    def.upperAngle = _facingRight ? upper : -lower;
    return static_cast<b2RevoluteJoint*>(_world->CreateJoint(&def));
}

std::shared_ptr<ActorBodyPart>
Humanoid::setupRootActorBodyPartWithOwner(const std::shared_ptr<Actor>& owner, b2Body* body,
                                          const std::shared_ptr<engine::Node>& container) {
    // createBodyFromSprite returns null for a missing sprite, and the joint function accepts a
    // null body too, so an absent limb can pass through all the steps without effect.
    if (!body) return {};
    auto part = ActorBodyPart::createActorBodyPartRootWithOwner(owner, body, container);
    if (!part) return {};
    registerBodyPart(body, part);
    return part;
}

std::shared_ptr<ActorBodyPart>
Humanoid::setupChildActorBodyPartWithOwner(const std::shared_ptr<Actor>& owner, int kind, b2Body* body,
                                           b2Body* rootBody, const std::shared_ptr<engine::Node>& container) {
    // A null body is passed over as for the root; rootBody goes to the new part unchecked.
    if (!body) return {};
    auto part = ActorBodyPart::createActorBodyPartChildWithOwner(owner, body, rootBody, container, kind);
    if (!part) return {};
    registerBodyPart(body, part);
    return part;
}

void Humanoid::registerBodyPart(b2Body* body, const std::shared_ptr<ActorBodyPart>& part) {
    registerBodyPartIn(_world ? _world : body->GetWorld(), body, part);
    // The part is listed here even when the world has no body table and the user data stayed
    // unset.
    _bodyParts.push_back(part);
}
