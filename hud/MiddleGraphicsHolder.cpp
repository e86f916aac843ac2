/*
 * Keeps the layer's nodes under one batch node and builds the physical rope between a harpoon and
 * its shooter. A shot enters the layer as a Bullet; addLongRopeToBullet later takes that bullet,
 * has it set up its rope records and gives the records a Box2D body each. The chain runs from
 * harpoon to shooter, five short pieces first and long ones after them. A piece's positive x end
 * faces the harpoon and its negative x end faces the shooter.
 */
#include "hud/MiddleGraphicsHolder.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "weapons/Bullet.h"
#include "weapons/RopeDrawData.h"

#include <algorithm>

namespace {

constexpr float kPi = 3.14159265358979f;
// Metres: pieces start this far above the anchor; short pieces' half sizes and joint offset; the rope joints'
// length; the harpoon's pin sits this far behind its body (50 px).
constexpr float kStartAbove = 0.46875f;
constexpr float kShortHalfWidth = 0.5f;
constexpr float kHalfHeight = 0.05f;
constexpr float kShortOffset = 0.25f;
constexpr float kLinkLength = 0.6f;
constexpr float kHarpoonPinX = -1.5625f;
constexpr float kFifthPieceAnchor = -0.45f;
constexpr int kShortPieces = 5;
constexpr float kPieceMass = 0.085f; // kg, whatever the piece's size
constexpr float kPieceGravityScale = 0.5f;
// Drawn pieces are this part of a long piece's length.
constexpr float kDrawnLengthFactor = 0.7f;

} // namespace

std::shared_ptr<MiddleGraphicsHolder> MiddleGraphicsHolder::create() {
    auto holder = gn_vantic_allocator<MiddleGraphicsHolder>::alloc();
    if (!holder->init()) return {};
    return holder;
}

bool MiddleGraphicsHolder::init() {
    if (!Node::init()) return false;
    _batchNode = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    if (!_batchNode) return false;
    addChild(_batchNode);
    // A missing sprite does not fail init; the pointer then stays empty.
    _ropeContainerParent = GNUtils::createSprite("empty.png", engine::Vec2(0, 0), 1, engine::Vec2(0, 0));
    if (_ropeContainerParent) _batchNode->addChild(_ropeContainerParent.get(), kBulletZ);
    return true;
}

void MiddleGraphicsHolder::addBatchNodeItem(const std::shared_ptr<engine::Node>& node, int z) {
    if (node) _batchNode->addChild(node.get(), z);
}

void MiddleGraphicsHolder::reorderBatchNodeItem(const std::shared_ptr<engine::Node>& node, int z) {
    // The parent check leaves a node that hangs elsewhere with the z it has there.
    if (node && node->parent() == _batchNode.get()) _batchNode->setChildZ(node.get(), z);
}

void MiddleGraphicsHolder::removeBatchItem(const std::shared_ptr<engine::Node>& node) {
    if (node) node->removeFromParent(true);
}

std::shared_ptr<Bullet> MiddleGraphicsHolder::shootBulletType(int weaponId, float charge, const engine::Vec2& position,
                                                              float angle, const std::shared_ptr<Actor>& shooter,
                                                              b2World* world, bool waterFlag, float waterLine) {
    auto bullet = Bullet::createWithWorld(world, weaponId, charge, position, angle, shooter, waterFlag, waterLine);
    // A failed creation adds nothing, and the empty pointer goes back to the caller.
    if (bullet) _batchNode->addChild(bullet.get(), kBulletZ);
    return bullet;
}

b2Joint* MiddleGraphicsHolder::addLongRopeToBullet(const std::shared_ptr<Bullet>& bullet, b2Body* anchorBody,
                                                   bool flip) {
    if (!bullet || !bullet->_body || !anchorBody) return nullptr;
    auto debug = DebugVariables::sharedVariables();
    // The short pieces are the minimum: a setting of 3 still gives 5 pieces, a setting of 12 gives
    // 5 short and 7 long ones.
    const int n = std::max(debug->harpoonRopeSegments, kShortPieces);
    const float h = debug->harpoonRopeSegmentLength;
    const CollisionFilter filter =
        debug->harpoonRopeSolid ? CollisionFilters::harpoonRopeLinkSolid : CollisionFilters::harpoonRopeLink;
    // The bullet's rope setup comes before the loop, because the loop walks _ropeDrawData and ends
    // early if that holds fewer than n records.
    bullet->configureRopeContainer(_ropeContainerParent.get());
    bullet->configureRopeWithTotalRopePieceCount(n, h * kDrawnLengthFactor * kPixelsPerMeter);

    b2World* world = bullet->_body->GetWorld();
    BodyTable* table = BodyTable::ofWorld(world);
    const b2Vec2 anchor = anchorBody->GetPosition();
    b2Body* previous = nullptr;
    for (int i = 0; i < n && static_cast<std::size_t>(i) < bullet->_ropeDrawData.size(); ++i) {
        const bool shortPiece = i < kShortPieces;
        const float halfWidth = shortPiece ? kShortHalfWidth : h;
        const float offset = shortPiece ? kShortOffset : h * 0.5f;
        const auto& record = bullet->_ropeDrawData[static_cast<std::size_t>(i)];
        b2BodyDef def;
        def.type = b2_dynamicBody;
        // All pieces start on one spot; the joints pull them out into a chain once the world
        // steps.
        def.position = anchor + b2Vec2(0, kStartAbove);
        def.angle = i == 0 ? kPi / 2 : (flip ? kPi : 0);
        // The body carries the bits of a table handle, not a pointer to the record. Without a
        // table the user data keeps its default.
        if (table) def.userData.pointer = table->add(record).bits();
        b2Body* body = world->CreateBody(&def);
        b2PolygonShape box;
        Box2dHelper::setAsBox(box, halfWidth, kHalfHeight);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.density = shortPiece ? 80.0f : 40.0f;
        fixture.friction = 0;
        fixture.restitution = 0;
        fixture.filter.categoryBits = filter.categoryBits;
        fixture.filter.maskBits = filter.maskBits;
        b2Fixture* f = body->CreateFixture(&fixture);
        body->SetGravityScale(kPieceGravityScale);
        // Continuous collision keeps such a thin body from jumping through what it may collide
        // with in a single step.
        body->SetBullet(true);
        // Scales the density so that the mass becomes kPieceMass. A short piece of 1 by 0.1 m at
        // density 80 weighs 8 kg; 80 * 0.085 / 8 gives density 0.85 and so 0.085 kg. SetDensity
        // alone leaves the body's mass as it was, hence the ResetMassData after it.
        f->SetDensity(f->GetDensity() * kPieceMass / body->GetMass());
        body->ResetMassData();
        record->_ropeBody = body;
        if (previous) {
            b2RevoluteJointDef link;
            link.Initialize(previous, body, body->GetWorldCenter());
            // Replaces the anchors that Initialize took from the world point. Piece 5 is the first
            // long one, but the piece before it is short, so its anchor is the short -1.8 * 0.25 =
            // -0.45 and not one measured with the long offset.
            link.localAnchorA = b2Vec2(i == kShortPieces ? kFifthPieceAnchor : -1.8f * offset, 0);
            link.localAnchorB = b2Vec2(1.8f * offset, 0);
            link.collideConnected = false;
            record->_joint = world->CreateJoint(&link);
            for (int r = 0; r < 2; ++r) {
                // With no stiffness and a minimum below the maximum, the joint acts as a slack
                // rope: the two anchors may come together but not move more than kLinkLength
                // apart. These joints are not recorded; Box2D destroys them along with either of
                // their bodies.
                b2DistanceJointDef rope;
                rope.bodyA = previous;
                rope.bodyB = body;
                rope.localAnchorA = b2Vec2(-0.6f * offset, 0);
                rope.localAnchorB = b2Vec2(0.6f * offset, 0);
                rope.length = kLinkLength;
                rope.minLength = 0;
                rope.maxLength = kLinkLength;
                rope.stiffness = 0;
                rope.damping = 0;
                rope.collideConnected = false;
                world->CreateJoint(&rope);
            }
        }
        previous = body;
    }
    // No record means no piece, and front() below needs at least one.
    if (!previous) return nullptr;

    b2RevoluteJointDef shooterPin;
    shooterPin.Initialize(anchorBody, previous, anchorBody->GetWorldCenter());
    shooterPin.localAnchorA = b2Vec2(0, 0);
    // The last piece is held on its negative x side, the end left free by the chain.
    shooterPin.localAnchorB = b2Vec2(-0.5f * h, 0);
    shooterPin.collideConnected = false;
    b2Joint* pin = world->CreateJoint(&shooterPin);

    b2Body* first = bullet->_ropeDrawData.front()->_ropeBody;
    b2RevoluteJointDef harpoonPin;
    harpoonPin.Initialize(bullet->_body, first, bullet->_body->GetWorldCenter());
    harpoonPin.localAnchorA = b2Vec2(kHarpoonPinX, 0);
    // The first piece's positive x end, half its 1 m length from the centre, is held behind the
    // harpoon. This joint is not returned, as the caller gets the shooter's pin.
    harpoonPin.localAnchorB = b2Vec2(0.5f, 0);
    harpoonPin.collideConnected = false;
    world->CreateJoint(&harpoonPin);
    return pin;
}
