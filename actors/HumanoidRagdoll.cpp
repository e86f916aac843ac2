// After death or a catch: the ragdoll that replaces the walking rig, the end of the limb animation, the removal of
// the dead body's physics and what stays painted in the level.
#include "actors/ActorBodyPart.h"
#include "actors/AnimationPoint.h"
#include "actors/Humanoid.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/IKSystem.h"
#include "weapons/CapturingNet.h"

#include <initializer_list>

namespace {

// These kinds go to setupChildActorBodyPartWithOwner: the head gets 3, while legs, feet, upper
// arms and forearms get 2. The torso is the root and is registered through a separate call without
// a kind.
constexpr int kKindHead = 3;
constexpr int kKindLimb = 2;
constexpr int kShapeCircle = 1, kShapeBox = 2, kShapeRoundedBox = 3;
constexpr float kLimbDensity = 2, kLimbDamping = 5;
constexpr float kTorsoDensity = 0.2f, kTorsoDamping = 15;
// Raises _bodyMass when the ragdoll is built; the root's density is then rescaled to match.
constexpr float kRootMassFactor = 1.5f;
constexpr uint16_t kHeadMask = 0x2600;
// The head swings this far either way (radians); a frozen body keeps its pose.
constexpr float kHeadSwing = 0.31415927f;
// An angle limit so close to zero (radians) that a joint given it on both sides practically can't
// turn.
constexpr float kStiff = 0.0001f;
// Rope holds to a net or trap (m).
constexpr float kHoldLength = 0.001f;
constexpr float kCatchAnchorX = 1.5625f;
constexpr int kRagdollZ = 7;

// A template because IK systems, plain nodes and animation points are all removed through it. Null
// is accepted, as a humanoid may lack some of them.
template <typename T> void removeNode(const std::shared_ptr<T>& node) {
    if (node) node->removeFromParent(true);
}

bool visible(const std::shared_ptr<engine::Sprite>& sprite) {
    return sprite && sprite->isVisible();
}

void restIKs(std::initializer_list<IKSystem*> systems, bool offScreen) {
    for (IKSystem* ik : systems) {
        if (ik) ik->setOffScreen(offScreen);
    }
}

} // namespace

// --- the ragdoll ---------------------------------------------------------------------------------------------------------

void Humanoid::switchBodyToRagdollAndApplyRecentBulletForces() {
    // lock() gives null when no shared pointer owns the humanoid. The parts below are registered
    // with that owner, so without it nothing is touched and the walking rig stays.
    std::shared_ptr<Actor> self = weak_from_this().lock();
    if (!self || !_world) return;
    spriteOffsetYFromBodyHeight = 0;
    spriteOffsetYFromRunning = 0;
    setScaleX(_facingRight ? _baseScaleX : -_baseScaleX);
    abortMeleeAttack();

    // The walking rig's bodies go first (the prismatic joint with them).
    while (!_bodyParts.empty()) destroyPartBody(_bodyParts.front());
    // Box2D frees a body's fixtures and joints with the body, so these cached pointers would
    // dangle if they weren't cleared before the new root is made.
    _body = _torsoBody = nullptr;
    _bodyJoint = nullptr;
    _torsoFixture = _footFixture = _bigBossCircleFixture = nullptr;

    // Limbs are measured in an unrotated upper body.
    const float upperBodyRotation = _upperBodyContainer ? _upperBodyContainer->rotation() : 0;
    if (_upperBodyContainer) {
        _upperBodyContainer->setRotation(0);
        _upperBodyContainer->setPosition(0, 0);
    }

    b2Body* root = createBodyFromSprite(_torsoSprite, kShapeRoundedBox, engine::Vec2(1, 1), kTorsoDensity,
                                        kTorsoDamping);
    if (root) {
        // _body must point to the new root before any child is made: the head, addRagdollPart and
        // the joints all take it as the body to hang from.
        _body = _torsoBody = root;
        setupRootActorBodyPartWithOwner(self, root, self);
        _bodyMass *= kRootMassFactor;
        // Mass grows linearly with density, so for a one-fixture root this makes it weigh
        // _bodyMass. With _bodyMass raised from 6 to 9 and a root of mass 3 at density 0.2, the
        // density becomes 0.2 * 9 / 3 = 0.6. SetDensity alone doesn't change the body's mass;
        // ResetMassData recomputes it. The mass test avoids a division by zero.
        if (b2Fixture* first = root->GetFixtureList(); first && root->GetMass() > 0) {
            first->SetDensity(first->GetDensity() * _bodyMass / root->GetMass());
            root->ResetMassData();
        }
        // The head's shape is cut from the holder's first child, but the registered part carries
        // the holder itself, so whatever hangs in the holder belongs to the part.
        if (_headHolder && _headHolder->isVisible()) {
            _ragdollBody1 = createBodyFromSprite(ragdollHeadSprite(), kShapeCircle, engine::Vec2(1, 1), kLimbDensity,
                                                 kLimbDamping);
            if (_ragdollBody1) {
                setupChildActorBodyPartWithOwner(self, kKindHead, _ragdollBody1, _body, _headHolder);
                Box2dHelper::changeBodyMaskBits(_ragdollBody1, kHeadMask);
            }
        }
        // Bodies 2 and 3 are the legs and limb bodies 1 and 2 their feet. Limb bodies 3 and 4 are
        // the upper arm and forearm of one arm, 5 and 6 those of the other. jointRagdollParts and
        // electrocutionEffect rely on this numbering.
        _ragdollBody2 = addRagdollPart(self, _legSprite1, kShapeBox, kKindLimb);
        _ragdollBody3 = addRagdollPart(self, _legSprite2, kShapeBox, kKindLimb);
        _ragdollLimbBody1 = addRagdollPart(self, _footSprite1, kShapeCircle, kKindLimb);
        _ragdollLimbBody2 = addRagdollPart(self, _footSprite2, kShapeCircle, kKindLimb);
        _ragdollLimbBody3 = addRagdollPart(self, _upperArmSprite1, kShapeBox, kKindLimb);
        _ragdollLimbBody4 = addRagdollPart(self, _forearmSprite1, kShapeCircle, kKindLimb);
        _ragdollLimbBody5 = addRagdollPart(self, _upperArmSprite2, kShapeBox, kKindLimb);
        _ragdollLimbBody6 = addRagdollPart(self, _forearmSprite2, kShapeCircle, kKindLimb);
        // Joints need both of their bodies, so they come after the last part; holdRagdoll then
        // ties the finished chain to whatever caught it.
        jointRagdollParts();
        holdRagdoll();
    }

    // The rotation saved above comes back, but the position becomes the standard offset (0,
    // _bodyOffsetY), not the one the container had before.
    if (_upperBodyContainer) {
        _upperBodyContainer->setPosition(0, _bodyOffsetY);
        _upperBodyContainer->setRotation(upperBodyRotation);
    }
    if (parent()) parent()->setChildZ(this, kRagdollZ);
}

// The pointer is borrowed from the holder's child list. Null means there is no holder or it is
// empty.
engine::Node* Humanoid::ragdollHeadSprite() const {
    if (!_headHolder || _headHolder->children().empty()) return nullptr;
    return _headHolder->children().front();
}

b2Body* Humanoid::addRagdollPart(const std::shared_ptr<Actor>& self, const std::shared_ptr<engine::Sprite>& sprite,
                                 int shapeKind, int partKind) {
    // A hidden or absent sprite gives no body. The caller stores the null, and jointRagdollParts
    // skips it.
    if (!visible(sprite)) return nullptr;
    b2Body* body = createBodyFromSprite(sprite, shapeKind, engine::Vec2(1, 1), kLimbDensity, kLimbDamping);
    if (body) setupChildActorBodyPartWithOwner(self, partKind, body, _body, sprite);
    return body;
}

void Humanoid::jointRagdollParts() {
    // The head may swing about 18 degrees either way only when _canSwitchToRagdoll is set and the
    // body wasn't frozen; otherwise it is held at the stiff limit.
    const float head = _canSwitchToRagdoll && !_wasFrozen ? kHeadSwing : kStiff;
    if (_ragdollBody1) createRevoluteJointBetweenBodyA(_ragdollBody1, _body, nullptr, true, -head, head);
    struct Limb {
        b2Body* body;
        b2Body* joinedTo;
        bool foot;
    };
    // Legs and upper arms hang from the torso, feet from their legs and forearms from their upper
    // arms. A foot's lower limit is 0, the other limbs' is -kStiff. The flag before the limits is
    // set for limbs only if the body was frozen, but for the head in both cases.
    const Limb limbs[] = {{_ragdollBody2, _body, false},           {_ragdollBody3, _body, false},
                          {_ragdollLimbBody1, _ragdollBody2, true}, {_ragdollLimbBody2, _ragdollBody3, true},
                          {_ragdollLimbBody3, _body, false},        {_ragdollLimbBody4, _ragdollLimbBody3, false},
                          {_ragdollLimbBody5, _body, false},        {_ragdollLimbBody6, _ragdollLimbBody5, false}};
    for (const Limb& limb : limbs) {
        // A foot or forearm whose leg or upper arm is hidden has nothing to hang on.
        if (!limb.body || !limb.joinedTo) continue;
        createRevoluteJointBetweenBodyA(limb.body, limb.joinedTo, nullptr, _wasFrozen, limb.foot ? 0 : -kStiff, kStiff);
    }
}

void Humanoid::holdRagdoll() {
    const float height = _bodyHeight * kMetersPerPixel;
    if (_catchingBody && _capturingNet) {
        // A rope: a distance joint that only limits the length.
        auto rope = [this](const b2Vec2& own, b2Body* other, const b2Vec2& at) {
            b2DistanceJointDef def;
            def.bodyA = _body;
            def.bodyB = other;
            def.localAnchorA = own;
            def.localAnchorB = at;
            // minLength must stay below maxLength: Box2D treats equal values as a rigid rod. With
            // the default zero stiffness there is no spring, so the anchors may move freely within
            // the millimetre.
            def.length = def.maxLength = kHoldLength;
            def.minLength = 0;
            _world->CreateJoint(&def);
        };
        // Two ropes at different heights keep the body from hanging on one point. For a height of
        // 2 m they sit 1.2 m and 0.6 m above the torso's origin; the lower one needs the net's end
        // body.
        rope(b2Vec2(0, height * 0.6f), _catchingBody, b2Vec2(kCatchAnchorX, 0));
        if (_capturingNet->_endBody) rope(b2Vec2(0, height * 0.3f), _capturingNet->_endBody, b2Vec2(0, 0));
    } else if (_catchingBody) {
        b2WeldJointDef def;
        // Initialize derives both local anchors from the torso's centre of mass. Copying the
        // catching body's x into the torso's anchor then lines up the two origins: with an offset
        // of 0.3 m both anchors have x = 0.3, so for unrotated bodies the joint pulls the origins
        // to the same x.
        def.Initialize(_body, _catchingBody, _body->GetWorldCenter());
        def.localAnchorA.x = def.localAnchorB.x;
        _world->CreateJoint(&def);
    }
    // The torso takes over the speed of the net's hub, so a catch in flight carries on smoothly.
    // The speed's length also becomes _maxSpeedFactor: (3, 4) gives 5.
    if (_capturingNet && _capturingNet->_hubBody) {
        const b2Vec2 v = _capturingNet->_hubBody->GetLinearVelocity();
        _body->SetLinearVelocity(v);
        _maxSpeedFactor = v.Length();
    }
}

// --- death and the dead body ---------------------------------------------------------------------------------------------

void Humanoid::actorDied() {
    if (_isDead) return;
    _humanoidTickEnabled = false;
    Actor::actorDied();
    if (_headHolder) _headHolder->stopAllActions();
    if (_upperBodyContainer) _upperBodyContainer->stopAllActions();
    removeLimbIKs();
}

void Humanoid::removeLimbIKs() {
    // The flag makes a second call harmless.
    if (_limbIKsRemoved) return;
    _limbIKsRemoved = true;
    for (const auto& ik : {_legIK1, _legIK2, _armIK1, _armIK2}) {
        if (ik) ik->stopCalculation();
    }
    // A separate pass, so all four systems have stopped calculating before the first leaves the
    // node tree. The braced list holds copies of the shared pointers, which is why the members
    // themselves are reset afterwards.
    for (const auto& ik : {_legIK1, _legIK2, _armIK1, _armIK2}) removeNode(ik);
    // Nothing drives a limb from here on.
    _legIK1.reset(), _legIK2.reset(), _armIK1.reset(), _armIK2.reset();
    for (const auto& node : {_ikExtraNode1, _ikExtraNode2, _ikExtraNode3, _ikExtraNode4}) removeNode(node);
    for (const auto& point : {_backFootPoint, _frontFootPoint, _armSwingPoint1, _armSwingPoint2}) removeNode(point);
}

void Humanoid::removeDeadBody() {
    while (!_bodyParts.empty()) destroyPartBody(_bodyParts.front());
    _body = _torsoBody = nullptr;
    _bodyJoint = nullptr;
    _torsoFixture = _footFixture = _bigBossCircleFixture = nullptr;
    // electrocutionEffect tests these pointers for null before it pushes the limbs, so none may
    // outlive its body.
    _ragdollBody1 = _ragdollBody2 = _ragdollBody3 = nullptr;
    _ragdollLimbBody1 = _ragdollLimbBody2 = _ragdollLimbBody3 = nullptr;
    _ragdollLimbBody4 = _ragdollLimbBody5 = _ragdollLimbBody6 = nullptr;
}

void Humanoid::destroyPartBody(const std::shared_ptr<ActorBodyPart>& entry) {
    // The part stays alive while its body goes: the world may still report the body's contacts.
    std::shared_ptr<ActorBodyPart> part = entry;
    // Erases the first entry whatever was passed in, so callers must pass _bodyParts.front(). The
    // parameter refers into the container and is invalid from here on; the copy above is used
    // instead. Erasing before the early return also lets the callers' loops end when a part has no
    // body.
    _bodyParts.erase(_bodyParts.begin());
    b2Body* body = part ? part->_partBody : nullptr;
    if (!body || !_world) return;
    // The handle is read from the body, so it has to be taken while the body still exists; the
    // table entry is removed afterwards.
    const BodyHandle handle = BodyHandle::of(body);
    BodyTable::destroyBody(body);
    if (BodyTable* table = BodyTable::ofWorld(_world)) table->remove(handle);
    part->_partBody = nullptr;
}

// --- baking --------------------------------------------------------------------------------------------------------------

std::vector<std::shared_ptr<engine::Sprite>> Humanoid::spritesToBakeWholeBodyToLevel() {
    std::vector<std::shared_ptr<engine::Sprite>> baked;
    auto bake = [&](const std::shared_ptr<engine::Sprite>& sprite) {
        if (visible(sprite)) baked.push_back(modifySpriteForBaking(sprite));
    };
    // Legs, feet and the second arm come before the torso, the head and the first arm after it. A
    // caller drawing in list order gets the first arm on top. The sprites are the live ones, moved
    // in place, not copies.
    for (const auto& sprite : {_legSprite1, _footSprite1, _legSprite2, _footSprite2, _upperArmSprite2, _forearmSprite2})
        bake(sprite);
    // The torso takes the actor's own position and rotation directly and is listed without a
    // visibility test.
    if (_torsoSprite) {
        _torsoSprite->setPosition(position());
        _torsoSprite->setRotation(rotation());
        baked.push_back(_torsoSprite);
    }
    for (const auto& sprite : {_headHolder, _upperArmSprite1, _forearmSprite1}) bake(sprite);
    return baked;
}

std::shared_ptr<engine::Sprite> Humanoid::modifySpriteForBaking(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite) return sprite;
    // Where the sprite is drawn, in the game layer's space.
    const engine::Node* holder = sprite->parent();
    // A sprite's position is relative to its parent, so it passes through the parent's transform;
    // without a parent it is taken as a world position already.
    const engine::Vec2 world = holder ? holder->toWorld(sprite->position()) : sprite->position();
    sprite->setPosition(convertToGameSpace(world));
    // The actor's rotation is added to the sprite's own: 30 and 10 degrees give 40.
    sprite->setRotation(rotation() + sprite->rotation());
    return sprite;
}

// --- the rest ------------------------------------------------------------------------------------------------------------

std::vector<engine::Vec2> Humanoid::pointsToTestExplosionHit() {
    return {engine::Vec2(0, 0), engine::Vec2(0, _footCenterY), engine::Vec2(0, _headHeight)};
}

void Humanoid::enteredScreen() {
    // Once dead, the IK systems are gone for good, so coming back on screen must not try to wake
    // them.
    if (!_isDead) restIKs({_armIK1.get(), _armIK2.get(), _legIK1.get(), _legIK2.get()}, false);
}

void Humanoid::leftScreen() {
    if (!_isDead) restIKs({_armIK1.get(), _armIK2.get(), _legIK1.get(), _legIK2.get()}, true);
}

void Humanoid::liftedToCage() {
    Actor::liftedToCage();
    updateGravityScale(1.5f);
}

void Humanoid::gameEnded() {
    Actor::gameEnded();
    // Keeps a melee recovery that is still pending from firing after the game has ended.
    cancelTimer(kMeleeRecoveryTimer);
}
