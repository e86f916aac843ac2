// The ragdoll that replaces the walking rig, its joints and holds, death, the dead body's removal and baking.
#include "actors/ActorBodyPart.h"
#include "actors/AnimationPoint.h"
#include "gameplay/IKSystem.h"
#include "tests/actors/HitsFixture.h"
#include "tests/actors/LimbSprites.h"
#include "weapons/CapturingNet.h"

#include <cmath>

namespace {

// Box2D keeps its joints in a linked list, and the type checked first is what makes the downcast
// valid. The pointers belong to the world and dangle once a joint or one of its bodies is
// destroyed.
std::vector<b2RevoluteJoint*> revoluteJoints(b2World& world) {
    std::vector<b2RevoluteJoint*> joints;
    for (b2Joint* j = world.GetJointList(); j; j = j->GetNext())
        if (j->GetType() == e_revoluteJoint) joints.push_back(static_cast<b2RevoluteJoint*>(j));
    return joints;
}

// Counts over the whole world, so a caller compares with a count taken before the switch instead
// of expecting an absolute number.
int jointsOfType(b2World& world, b2JointType type) {
    int n = 0;
    for (b2Joint* j = world.GetJointList(); j; j = j->GetNext()) n += j->GetType() == type;
    return n;
}

// The joint between the two bodies, either way round.
b2RevoluteJoint* jointOf(b2World& world, b2Body* a, b2Body* b) {
    for (b2RevoluteJoint* j : revoluteJoints(world))
        if ((j->GetBodyA() == a && j->GetBodyB() == b) || (j->GetBodyA() == b && j->GetBodyB() == a)) return j;
    // Null means that the two bodies are not joined, so a caller has to check it before reading
    // limits.
    return nullptr;
}

} // namespace

class HumanoidRagdoll : public HitsTest {
protected:
    // A zombie with every limb sprite, as the body builders dress it.
    std::shared_ptr<RecordingHumanoid> dressed(const engine::Vec2& at = engine::Vec2(0, 300)) {
        auto h = target(5);
        h->setPosition(at);
        h->teleportToPosition(at);
        dressInLimbs(*h);
        return h;
    }
    int bodyCount() const { return world.GetBodyCount(); }
};

TEST_F(HumanoidRagdoll, EveryVisibleLimbGetsABodyAndAJoint) {
    auto h = dressed();
    b2Body* oldBody = h->_body;
    // A tilt other than zero, so that finding 12 again afterwards shows the rotation was restored
    // and not just reset.
    h->_upperBodyContainer->setRotation(12);
    const int before = bodyCount();
    h->switchBodyToRagdollAndApplyRecentBulletForces();

    // The walking rig gives up two bodies and the ragdoll brings ten: a world of 3 bodies would
    // end with 11.
    EXPECT_EQ(bodyCount(), before - 2 + 10);
    EXPECT_NE(h->_body, oldBody);
    EXPECT_EQ(h->_body, h->_torsoBody);
    EXPECT_EQ(h->_bodyJoint, nullptr);
    ASSERT_EQ(h->_bodyParts.size(), 10u);
    // The link has to hold both ways: the body table finds the part from its body, and the part
    // leads back to its owner.
    for (const auto& part : h->_bodyParts) {
        EXPECT_EQ(bodies.find<ActorBodyPart>(part->_partBody), part.get());
        EXPECT_EQ(part->getOwner(), h);
    }
    EXPECT_EQ(h->_bodyParts[0]->_partKind, ActorBodyPart::KindRoot);
    EXPECT_EQ(h->_bodyParts[1]->_partKind, ActorBodyPart::KindHead);
    // Ten bodies joined as a tree need nine joints. One more would close a loop, one fewer would
    // leave a limb loose.
    EXPECT_EQ(revoluteJoints(world).size(), 9u);
    EXPECT_NEAR(h->_body->GetMass(), 1.5f, 1e-4);
    EXPECT_EQ(h->_ragdollBody1->GetFixtureList()->GetFilterData().maskBits, 0x2600);
    // The upper body is put back as it was.
    EXPECT_FLOAT_EQ(h->_upperBodyContainer->rotation(), 12);
    EXPECT_EQ(h->_upperBodyContainer->position(), engine::Vec2(0, h->_bodyOffsetY));
    EXPECT_EQ(h->z(), 7);

    // Only the head's swing is limited, to 18 degrees either way; the limbs flop.
    b2RevoluteJoint* neck = jointOf(world, h->_ragdollBody1, h->_body);
    ASSERT_TRUE(neck);
    EXPECT_TRUE(neck->IsLimitEnabled());
    // Box2D takes joint limits in radians: 18 / 180 of pi is 0.31415927.
    EXPECT_NEAR(neck->GetUpperLimit(), 0.31415927f, 1e-6);
    EXPECT_NEAR(neck->GetLowerLimit(), -0.31415927f, 1e-6);
    b2RevoluteJoint* ankle = jointOf(world, h->_ragdollLimbBody1, h->_ragdollBody2);
    ASSERT_TRUE(ankle);
    EXPECT_FALSE(ankle->IsLimitEnabled());
    EXPECT_TRUE(jointOf(world, h->_ragdollLimbBody6, h->_ragdollLimbBody5));
}

TEST_F(HumanoidRagdoll, AFrozenBodyKeepsItsPoseMirroredForTheLeft) {
    for (bool right : {true, false}) {
        // The rounds share one world, so the two ragdolls are kept 800 px apart and cannot touch.
        auto h = dressed(engine::Vec2(right ? -400 : 400, 300));
        h->updateMovingDirectionInstantlyToRight(right);
        // The facing has to be set before the switch, because the switch creates the joints and
        // their limits depend on it.
        h->_wasFrozen = true;
        h->switchBodyToRagdollAndApplyRecentBulletForces();
        EXPECT_FLOAT_EQ(h->scaleX(), right ? 1 : -1);
        b2RevoluteJoint* neck = jointOf(world, h->_ragdollBody1, h->_body);
        // A frozen neck has 0.0001 rad of play where an ordinary one has 0.314, so it is as good
        // as rigid.
        EXPECT_NEAR(neck->GetUpperLimit(), 0.0001f, 1e-7);
        b2RevoluteJoint* ankle = jointOf(world, h->_ragdollLimbBody2, h->_ragdollBody3);
        ASSERT_TRUE(ankle && ankle->IsLimitEnabled());
        // Mirroring changes the sign and swaps the ends: 0 to 0.0001 facing right becomes -0.0001
        // to 0 facing left. Negating without the swap would put the lower limit above the upper
        // one.
        EXPECT_NEAR(ankle->GetLowerLimit(), right ? 0 : -0.0001f, 1e-7);
        EXPECT_NEAR(ankle->GetUpperLimit(), right ? 0.0001f : 0, 1e-7);
        b2RevoluteJoint* elbow = jointOf(world, h->_ragdollLimbBody4, h->_ragdollLimbBody3);
        ASSERT_TRUE(elbow && elbow->IsLimitEnabled());
        // Just the width of the range is compared, which is the same for both facings.
        EXPECT_NEAR(elbow->GetUpperLimit() - elbow->GetLowerLimit(), 0.0002f, 1e-7);
    }
}

TEST_F(HumanoidRagdoll, AStiffHeadAndHiddenArms) {
    auto h = dressed();
    // The flag does not keep the ragdoll from being built. What it changes here is the neck, whose
    // limit drops from 0.314 to 0.0001.
    h->_canSwitchToRagdoll = false;
    for (const auto& arm : {h->_upperArmSprite1, h->_forearmSprite1, h->_upperArmSprite2, h->_forearmSprite2})
        arm->setVisible(false);
    h->switchBodyToRagdollAndApplyRecentBulletForces();
    EXPECT_EQ(h->_bodyParts.size(), 6u) << "torso, head, legs and feet";
    // A hidden limb gets no body and its pointer stays null, so code that walks the limb bodies
    // has to allow for gaps.
    EXPECT_EQ(h->_ragdollLimbBody3, nullptr);
    // Six bodies in a tree leave five joints, so nothing was joined to the missing arms.
    EXPECT_EQ(revoluteJoints(world).size(), 5u);
    EXPECT_NEAR(jointOf(world, h->_ragdollBody1, h->_body)->GetUpperLimit(), 0.0001f, 1e-7);
}

TEST_F(HumanoidRagdoll, TheNetHoldsTheRagdollAndCarriesItOn) {
    auto net = CapturingNet::createWithWorld(&world, engine::Vec2(0, 500), 0, 10, false, 0);
    ASSERT_TRUE(net);
    auto h = dressed();
    // Both the hub and the net are set here, and the ragdoll is held by two distance joints. The
    // trap below sets the body alone and gets a weld.
    h->_catchingBody = net->_hubBody;
    h->_capturingNet = net.get();
    // The actor was never given this velocity, so finding (3, 4) on the torso shows that it came
    // from the hub.
    net->_hubBody->SetLinearVelocity(b2Vec2(3, 4));
    const int ropes = jointsOfType(world, e_distanceJoint);
    h->switchBodyToRagdollAndApplyRecentBulletForces();
    EXPECT_EQ(jointsOfType(world, e_distanceJoint), ropes + 2);
    EXPECT_EQ(h->_body->GetLinearVelocity(), b2Vec2(3, 4));
    EXPECT_FLOAT_EQ(h->_maxSpeedFactor, 5);

    // A trap's body alone welds the ragdoll to it.
    auto trapped = dressed(engine::Vec2(400, 300));
    // At 32 px to the metre, (12.5, 9) is (400, 288) in pixels, just below where the actor was
    // placed.
    b2Body* trap = body(b2Vec2(12.5f, 9), b2_staticBody);
    trapped->_catchingBody = trap;
    const int welds = jointsOfType(world, e_weldJoint);
    trapped->switchBodyToRagdollAndApplyRecentBulletForces();
    EXPECT_EQ(jointsOfType(world, e_weldJoint), welds + 1);
}

// --- death and the dead body ---------------------------------------------------------------------------------------------

namespace {

// Reads the body parts behind every contact that ends, as the hunt's listener does.
class PartReader : public b2ContactListener {
public:
    // The table is held by reference, so it has to outlive the reader.
    explicit PartReader(BodyTable& table) : _table(table) {}
    // Box2D also calls this from within the destruction of a body, for its touching contacts. At
    // that moment the table must still lead to a part that knows this body and has an owner, so
    // parts have to outlive their bodies' contacts.
    void EndContact(b2Contact* contact) override {
        for (b2Fixture* f : {contact->GetFixtureA(), contact->GetFixtureB()}) {
            ActorBodyPart* part = _table.find<ActorBodyPart>(f->GetBody());
            // Bodies that are no limb, such as the ground, yield no part and are passed over.
            if (!part) continue;
            ++partsRead;
            if (part->_partBody != f->GetBody() || !part->getOwner()) ++stale;
        }
    }
    // Shows that the listener had something to read: without it, a stale count of 0 could simply
    // mean that no contact ended.
    int partsRead = 0;
    int stale = 0;

private:
    BodyTable& _table;
};

} // namespace

TEST_F(HumanoidRagdoll, TheDeadBodyLeavesNoPhysicsAndNoStalePart) {
    PartReader reader(bodies);
    world.SetContactListener(&reader);
    ground(9.0f);
    auto h = dressed(engine::Vec2(0, 330));
    h->switchBodyToRagdollAndApplyRecentBulletForces();
    frames(30);
    // Without touching contacts the removal would end none, and the listener would have nothing to
    // see.
    ASSERT_TRUE(h->_ragdollLimbBody1->GetContactList()) << "the ragdoll lies on the ground";
    // Reads from the fall are dropped so that the count covers the removal alone. The stale count
    // is not reset, so it covers the fall too.
    reader.partsRead = 0;
    // The level's ground is the one body that may remain. From here on this name hides the
    // ground() called above.
    const int ground = 1;
    h->removeDeadBody();
    // The reader lives on this test's stack, so the world has to let go of it before later
    // contacts end during teardown.
    world.SetContactListener(nullptr);
    EXPECT_GT(reader.partsRead, 0);
    EXPECT_EQ(reader.stale, 0);
    EXPECT_EQ(world.GetBodyCount(), ground);
    EXPECT_TRUE(h->_bodyParts.empty());
    EXPECT_EQ(h->_body, nullptr);
    EXPECT_EQ(h->_ragdollLimbBody6, nullptr);
    EXPECT_EQ(bodies.size(), 1u) << "only the level's entry";
}

TEST_F(HumanoidRagdoll, DeathStopsTheLimbAnimationOnce) {
    auto h = dressed();
    // The local pointers keep both nodes alive after the actor drops its own, so their parents can
    // still be read. The leg's IK hangs from the actor and the arm's from the upper body
    // container, so two different parents are covered.
    auto leg = IKSystem::create();
    auto arm = IKSystem::create();
    h->_legIK1 = leg;
    h->_armIK1 = arm;
    h->addChild(leg.get());
    h->_upperBodyContainer->addChild(arm.get());
    h->_ikExtraNode1 = testing_support::makeNode<engine::Node>();
    h->addChild(h->_ikExtraNode1.get());
    h->actorDied();
    EXPECT_TRUE(h->_isDead);
    EXPECT_FALSE(h->_humanoidTickEnabled);
    EXPECT_TRUE(h->_limbIKsRemoved);
    EXPECT_FALSE(h->_legIK1 || h->_armIK1);
    EXPECT_EQ(leg->parent(), nullptr);
    EXPECT_EQ(arm->parent(), nullptr);
    EXPECT_FALSE(leg->isCalculating());
    EXPECT_EQ(h->_ikExtraNode1->parent(), nullptr);
    EXPECT_EQ(h->_backFootPoint->parent(), nullptr);
    // A second removal does nothing.
    h->_legIK2 = IKSystem::create();
    // This IK arrives after the first removal. That it stays attached is how the test sees the
    // second call do nothing.
    h->addChild(h->_legIK2.get());
    h->removeLimbIKs();
    EXPECT_EQ(h->_legIK2->parent(), h.get());
    // Off screen no more matters to a dead actor's IK.
    h->leftScreen();
    EXPECT_FALSE(h->_legIK2->isOffScreen());
}

TEST_F(HumanoidRagdoll, TheIKRestsOffScreen) {
    auto h = dressed();
    h->_legIK2 = IKSystem::create();
    h->_armIK2 = IKSystem::create();
    // Unlike the dead actor in the test before, a living one passes both changes on to its IK.
    h->leftScreen();
    EXPECT_TRUE(h->_legIK2->isOffScreen() && h->_armIK2->isOffScreen());
    h->enteredScreen();
    EXPECT_FALSE(h->_legIK2->isOffScreen() || h->_armIK2->isOffScreen());
}

TEST_F(HumanoidRagdoll, TenSpritesAreBakedTorsoSeventh) {
    auto h = dressed(engine::Vec2(100, 300));
    // With the actor turned, a foot placed by adding offsets alone would land in the wrong spot.
    h->setRotation(10);
    // Has to be taken before the bake, which repositions the actor's own sprites: baked[1] is
    // _footSprite1 itself, afterwards placed in the layer's coordinates.
    const engine::Vec2 footOnScreen = h->toWorld(h->_footSprite1->position());
    auto baked = h->spritesToBakeWholeBodyToLevel();
    ASSERT_EQ(baked.size(), 10u);
    EXPECT_EQ(baked[6], h->_torsoSprite);
    EXPECT_EQ(baked[6]->position(), h->position());
    EXPECT_EQ(baked[1], h->_footSprite1);
    // Placed where it was drawn, in the game layer, turned with the actor.
    const engine::Vec2 inLayer = layer->toLocal(footOnScreen);
    EXPECT_NEAR(baked[1]->position().x, inLayer.x, 1e-3);
    EXPECT_NEAR(baked[1]->position().y, inLayer.y, 1e-3);
    EXPECT_FLOAT_EQ(baked[1]->rotation(), 10);

    // A hidden sprite is left out of the list, so the torso's index of 6 holds for a fully visible
    // actor and must not be relied on otherwise.
    h->_upperArmSprite2->setVisible(false);
    EXPECT_EQ(h->spritesToBakeWholeBodyToLevel().size(), 9u);
}

TEST_F(HumanoidRagdoll, SmallOverrides) {
    auto h = dressed();
    const auto points = h->pointsToTestExplosionHit();
    // The third at the head circle's lower edge: template 1's torso of 44 px less its half width of 7.
    EXPECT_EQ(points, (std::vector<engine::Vec2>{{0, 0}, {0, h->_footCenterY}, {0, 37}}));
    // This container carries the lightning drawn over the limbs, which has to keep its own
    // colours.
    EXPECT_FALSE(h->allowSpriteTint(h->_effectsContainer.get()));
    EXPECT_TRUE(h->allowSpriteTint(h->_torsoSprite.get()));
    h->liftedToCage();
    EXPECT_FLOAT_EQ(h->_body->GetGravityScale(), 1.5f);
}
