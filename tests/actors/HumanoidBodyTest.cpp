// The humanoid's two bodies for every template: sizes, masses, filters, the joint and its height control.

#include "ActorFixture.h"

#include "actors/ActorTemplates.h"
#include "actors/HumanoidTemplates.h"
#include "app/GNUtils.h"
#include "state/GameData.h"
#include "state/GameDataForMiscData.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Builds humanoids from the template table and compares their Box2D bodies, fixtures, filters and
// joint with the geometry the table gives. A humanoid is a lower body and a torso body tied by a
// vertical joint, and its height ratio works by moving that joint's limits. Sizes in the table are
// pixels while Box2D works in metres, so 32 px to the metre runs through the expected values.
// Later tests cover height tweens, mass changes and the extra bodies made from sprites for a
// ragdoll.
class HumanoidBody : public ActorTest {
protected:
    // Box2D puts a new fixture at the head of a body's list, so inserting each one at the front
    // gives back the order of creation. The tests index into the result and depend on that order.
    static std::vector<b2Fixture*> fixtures(b2Body* body) {
        std::vector<b2Fixture*> list;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) list.insert(list.begin(), f);
        return list;
    }
    // Follows Box2D's rule for fixtures without a shared nonzero group index: each side's mask
    // must accept the other's category, so one refusal is enough to prevent contact.
    static bool collide(const b2Fixture* a, const b2Fixture* b) {
        const b2Filter& fa = a->GetFilterData();
        const b2Filter& fb = b->GetFilterData();
        return (fa.maskBits & fb.categoryBits) != 0 && (fb.maskBits & fa.categoryBits) != 0;
    }
};

} // namespace

TEST_F(HumanoidBody, EveryTemplateBuildsTwoBodiesOfOneKilogramEach) {
    for (int t = 0; t <= 52; ++t) {
        for (int team : {1, 2}) {
            auto h = humanoid(ActorTemplates(t), team, engine::Vec2(64.0f * t, 320), 8);
            // The expected sizes come from the same table the humanoid is built from, so this test
            // shows that the bodies follow the table. The numbers in the rows are checked on their
            // own in the next test.
            const HumanoidTemplateGeometry g = humanoidTemplateGeometry(ActorTemplates(t), 0);
            ASSERT_NE(h->_body, nullptr) << t;
            ASSERT_NE(h->_torsoBody, nullptr) << t;
            EXPECT_NEAR(h->_body->GetMass(), 1, 1e-4f) << t;
            EXPECT_NEAR(h->_torsoBody->GetMass(), 1, 1e-4f) << t;
            EXPECT_TRUE(h->_body->IsFixedRotation() && h->_torsoBody->IsFixedRotation()) << t;
            EXPECT_FLOAT_EQ(h->_bodyHalfWidth, g.halfWidth) << t;
            // The 8 is the last argument passed to the builder above; it raises the body's height
            // but leaves the table's torso height alone.
            EXPECT_FLOAT_EQ(h->_bodyHeight, g.torsoHeight + 8) << t;
            // The bottom of the feet lies half a half width under the foot centre: a half width of
            // 10 and a centre of -30 give -35.
            EXPECT_FLOAT_EQ(h->_feetBottomOffset, g.footCenterY - g.halfWidth / 2) << t;
            // The rectangle starts at the bottom of the feet, so its height is the body's top
            // minus that offset. With a height of 38, a body offset of 0 and feet at -35 it is 73
            // px tall.
            EXPECT_EQ(h->_hitRect, engine::Rect(-g.halfWidth, h->_feetBottomOffset, 2 * g.halfWidth,
                                                h->_bodyHeight + h->_bodyOffsetY - h->_feetBottomOffset))
                << t;

            // Lower body: foot circle and box; upper body: torso box, the extra circle, the head, the big circle.
            const auto lower = fixtures(h->_body);
            const auto upper = fixtures(h->_torsoBody);
            ASSERT_EQ(lower.size(), 2u) << t;
            const size_t expected = 2u + (g.hasExtraCircle ? 1 : 0) + (t == ActorTemplateBigBoss ? 1 : 0);
            ASSERT_EQ(upper.size(), expected) << t;
            EXPECT_EQ(lower[0], h->_footFixture);
            // The foot circle is 1 px wider than the half width: 10 px gives 11 / 32 = 0.34375 m.
            EXPECT_FLOAT_EQ(lower[0]->GetShape()->m_radius, (g.halfWidth + 1) / 32) << t;
            EXPECT_FLOAT_EQ(lower[0]->GetFriction(), 0.8f);
            EXPECT_EQ(upper[0], h->_torsoFixture);

            // Neither team's frame mask holds the bit of the other team's frame category or of its
            // own, which keeps lower bodies from touching one another. The torso masks below do
            // accept both torso categories.
            const uint16_t frameCategory = team == 1 ? 0x0002 : 0x0008;
            const uint16_t frameMask = team == 1 ? 0x6AA4 : 0x2A45;
            for (b2Fixture* f : {lower[0], lower[1], upper[1]}) {
                EXPECT_EQ(f->GetFilterData().categoryBits, frameCategory) << t;
                EXPECT_EQ(f->GetFilterData().maskBits, frameMask) << t;
                EXPECT_EQ(f->GetFilterData().groupIndex, 0);
            }
            EXPECT_EQ(upper[0]->GetFilterData().categoryBits, team == 1 ? 0x0001 : 0x0004) << t;
            EXPECT_EQ(upper[0]->GetFilterData().maskBits, team == 1 ? 0x6EAD : 0x6E47) << t;
            if (t == ActorTemplateBigBoss) {
                EXPECT_EQ(h->_bigBossCircleFixture, upper.back());
                // A zero mask accepts no category, so the category test fails against every other
                // fixture.
                EXPECT_EQ(h->_bigBossCircleFixture->GetFilterData().maskBits, 0);
                EXPECT_FLOAT_EQ(h->_bigBossCircleFixture->GetShape()->m_radius, 1.25f);
            }

            // The joint: torso to lower body, vertical, no give at full height.
            ASSERT_NE(h->_bodyJoint, nullptr);
            EXPECT_EQ(h->_bodyJoint->GetBodyA(), h->_torsoBody);
            EXPECT_EQ(h->_bodyJoint->GetBodyB(), h->_body);
            EXPECT_EQ(h->_bodyJoint->GetLocalAxisA(), b2Vec2(0, 1));
            EXPECT_TRUE(h->_bodyJoint->IsLimitEnabled());
            // The joint stores a bare address, which keeps nothing alive; the humanoid's own
            // pointer has to hold the data for as long as the joint refers to it.
            EXPECT_EQ(h->_bodyJoint->GetUserData().pointer, reinterpret_cast<uintptr_t>(h->_bodyJointData.get()));
        }
    }
}

TEST_F(HumanoidBody, TemplateRowsAndTheirExtras) {
    struct Case {
        int actorTemplate;
        float halfWidth, footCenterY, length, torsoHeight;
    };
    const Case cases[] = {
        {1, 7, -14, 23, 44}, {4, 20, -14, 34, 42},  {10, 9, -30, 23, 34}, {16, 11, -18, 38, 57},
        {21, 20, -14, 34, 42}, {39, 12, -16, 28, 57}, {48, 15, -9, 50, 84}, {51, 15, -32, 40, 63},
        {0, 10, -30, 23, 30}, {52, 10, -30, 23, 30},
    };
    for (const auto& c : cases) {
        const auto g = humanoidTemplateGeometry(ActorTemplates(c.actorTemplate), 0);
        EXPECT_FLOAT_EQ(g.halfWidth, c.halfWidth) << c.actorTemplate;
        EXPECT_FLOAT_EQ(g.footCenterY, c.footCenterY) << c.actorTemplate;
        EXPECT_FLOAT_EQ(g.length, c.length) << c.actorTemplate;
        EXPECT_FLOAT_EQ(g.torsoHeight, c.torsoHeight) << c.actorTemplate;
    }
    // The alien player's torso follows the worn accessory.
    const struct {
        // An accessory need not change the torso: 5 gives the same 26 as 0.
        int accessory;
        float torso;
    } alien[] = {{0, 26}, {1, 31}, {5, 26}, {7, 43}, {13, 41}, {11, 28}, {16, 44}, {17, 38}, {14, 34}};
    for (const auto& a : alien) {
        EXPECT_FLOAT_EQ(humanoidTemplateGeometry(ActorTemplateAlienPlayer, a.accessory).torsoHeight, a.torso)
            << a.accessory;
    }
    // The worn accessory is shared state that is read while the humanoid is built. It is put back
    // straight after the build, so neither the checks below nor later humanoids see the borrowed
    // value.
    const int worn = GameData::sharedData()->getMiscData()->selectedAccessoryId;
    GameData::sharedData()->getMiscData()->selectedAccessoryId = 16;
    auto alienPlayer = humanoid(ActorTemplateAlienPlayer, 1, engine::Vec2(0, 0));
    GameData::sharedData()->getMiscData()->selectedAccessoryId = worn;
    EXPECT_FLOAT_EQ(alienPlayer->_bodyHeight, 44);
    EXPECT_EQ(alienPlayer->_frontFootDefaultPosition, engine::Vec2(3, -38));

    // The robot's torso and containers sit 1 px higher.
    auto robot = humanoid(ActorTemplateRobotPlayer, 1, engine::Vec2(320, 320));
    // The humanoid is placed at 320 px, which is 10 m, so what remains after the subtraction is
    // the torso's own offset.
    EXPECT_FLOAT_EQ(robot->_torsoBody->GetPosition().y * 32 - 320, 1);
    EXPECT_FLOAT_EQ(robot->_upperBodyContainer->position().y, 1);
    EXPECT_EQ(robot->_frontFootDefaultPosition, engine::Vec2(5, -38));
    EXPECT_EQ(humanoid(ActorTemplates(12), 2, engine::Vec2(0, 0))->_backFootDefaultPosition, engine::Vec2(-13, -40));

    // Three bosses carry one more torso circle.
    const auto boss = humanoidTemplateGeometry(ActorTemplates(50), 0);
    EXPECT_TRUE(boss.hasExtraCircle);
    EXPECT_FLOAT_EQ(boss.extraCircleRadius, 0.75f);
    // The circle is given in metres: its centre lies 16 px across and 46 px up, and its radius of
    // 0.75 is 24 px.
    EXPECT_EQ(boss.extraCircleCentre, b2Vec2(0.5f, 1.4375f));
    EXPECT_FALSE(humanoidTemplateGeometry(ActorTemplates(48), 0).hasExtraCircle);
}

TEST_F(HumanoidBody, LowerBodiesNeverMeetButTorsosDo) {
    auto player = humanoid(ActorTemplateAlienPlayer, 1, engine::Vec2(0, 0));
    auto zombie = humanoid(ActorTemplates(12), 2, engine::Vec2(0, 0));
    auto other = humanoid(ActorTemplates(12), 2, engine::Vec2(0, 0));
    for (b2Fixture* a : fixtures(player->_body)) {
        for (b2Fixture* b : fixtures(zombie->_body)) EXPECT_FALSE(collide(a, b));
    }
    for (b2Fixture* a : fixtures(zombie->_body)) {
        for (b2Fixture* b : fixtures(other->_body)) EXPECT_FALSE(collide(a, b));
    }
    EXPECT_TRUE(collide(player->_torsoFixture, zombie->_torsoFixture));
    EXPECT_TRUE(collide(zombie->_torsoFixture, other->_torsoFixture));
}

TEST_F(HumanoidBody, TheLightningContainerDrawsOverTheUpperBody) {
    auto z = humanoid(ActorTemplates(12), 2, engine::Vec2(0, 0));
    EXPECT_EQ(z->_backLayerContainer->z(), -10);
    EXPECT_EQ(z->_upperBodyContainer->z(), 2);
    EXPECT_EQ(z->_effectsContainer->z(), 2);
    // Same z: the later arrival draws on top.
    const auto& children = z->children();
    const auto at = [&](const engine::Node* n) { return std::find(children.begin(), children.end(), n); };
    EXPECT_LT(at(z->_upperBodyContainer.get()), at(z->_effectsContainer.get()));
}

TEST_F(HumanoidBody, TheTorsoSinksAndRisesWithTheHeightRatio) {
    ground();
    auto z = humanoid(ActorTemplates(12), 2, engine::Vec2(100, 32));
    frames(30);
    const float standing = z->_torsoBody->GetPosition().y;

    // With a duration of 0 the torso is moved within the call, so the checks below hold before a
    // frame is stepped.
    z->bodyHeight(0, 0);
    EXPECT_NEAR(standing - z->_torsoBody->GetPosition().y, 70.0f / 32, 0.02f);
    EXPECT_FLOAT_EQ(z->_bodyJointData->translation, 70.0f / 32);
    // The torso is the joint's body A, so the translation grows as the torso sinks: 70 px down is
    // 2.1875 m.
    EXPECT_FLOAT_EQ(z->_bodyJoint->GetLowerLimit(), 70.0f / 32);
    // When lowered, the joint keeps a give of 1/64 m, or half a pixel; at full height both limits
    // are 0.
    EXPECT_FLOAT_EQ(z->_bodyJoint->GetUpperLimit(), 70.0f / 32 + 0.015625f);
    EXPECT_FLOAT_EQ(z->spriteOffsetY(), -70);
    frames(30);
    EXPECT_NEAR(z->_bodyJoint->GetJointTranslation(), 70.0f / 32, 0.02f);

    // Tweened back over 0.5 s.
    z->bodyHeight(1, 0.5f);
    // 15 frames are 0.25 s, half of the tween. The 20 that follow carry it past its 30th frame, so
    // the ratio must then be exactly 1.
    frames(15);
    EXPECT_GT(z->currentHeightRatio, 0.3f);
    EXPECT_LT(z->currentHeightRatio, 0.7f);
    frames(20);
    EXPECT_FLOAT_EQ(z->currentHeightRatio, 1);
    EXPECT_FLOAT_EQ(z->_bodyJoint->GetLowerLimit(), 0);
    EXPECT_FLOAT_EQ(z->_bodyJoint->GetUpperLimit(), 0);
    // The limits are back at 0 before the bodies are; the solver needs some frames to pull the
    // torso up to them.
    frames(30);
    EXPECT_NEAR(z->_bodyJoint->GetJointTranslation(), 0, 0.02f);
}

// A height tween only sets the ratio; the humanoid step applies it, and not to a frozen or harpooned body.
TEST_F(HumanoidBody, AHeightTweenLeavesAFrozenOrHarpoonedBodyWhereItIs) {
    ground();
    for (const bool harpooned : {false, true}) {
        SCOPED_TRACE(harpooned ? "harpooned" : "frozen");
        // The bool counts as 0 or 1, which puts the two zombies at 100 and 300 px so that they do
        // not share a place.
        auto z = humanoid(ActorTemplates(12), 2, engine::Vec2(100 + 200 * harpooned, 32));
        frames(30);
        (harpooned ? z->_isHarpooned : z->_isFrozen) = true;
        const float standing = z->_torsoBody->GetPosition().y;
        z->bodyHeight(0, 0.5f);
        // 40 frames outlast the 30-frame tween, so the ratio has reached 0 while the joint limit
        // still shows the standing height.
        frames(40);
        EXPECT_FLOAT_EQ(z->currentHeightRatio, 0);
        EXPECT_FLOAT_EQ(z->_bodyJoint->GetLowerLimit(), 0);
        EXPECT_NEAR(z->_torsoBody->GetPosition().y, standing, 0.02f);
        (harpooned ? z->_isHarpooned : z->_isFrozen) = false;
        frames(1);
        EXPECT_FLOAT_EQ(z->_bodyJoint->GetLowerLimit(), 70.0f / 32) << "applied once free";
    }
}

TEST_F(HumanoidBody, ChangingMassSplitsItKeepingTheCentres) {
    auto z = humanoid(ActorTemplates(12), 2, engine::Vec2(0, 0));
    // Box2D sets mass and centre together, so a mass change has to carry the old centre over or
    // the torso would balance about another point.
    const b2Vec2 centre = z->_torsoBody->GetLocalCenter();
    z->changeMass(5);
    EXPECT_FLOAT_EQ(z->_body->GetMass(), 2.5f);
    EXPECT_FLOAT_EQ(z->_torsoBody->GetMass(), 2.5f);
    EXPECT_EQ(z->_torsoBody->GetLocalCenter(), centre);
}

TEST_F(HumanoidBody, RagdollBodiesComeFromSpritesAndJoinMirroredWhenFacingLeft) {
    auto z = humanoid(ActorTemplates(12), 2, engine::Vec2(320, 320));
    auto limb = GNUtils::createSprite("limb.png");
    limb->setPosition(16, 32);
    z->_upperBodyContainer->addChild(limb.get());
    b2Body* body = z->createBodyFromSprite(limb, 2, engine::Vec2(1, 1), 2, 5);
    ASSERT_NE(body, nullptr);
    // The sprite's position is local to the upper body container, so the body must land at the
    // humanoid's 320 px plus that offset, converted to metres.
    EXPECT_NEAR(body->GetPosition().x, (320 + 16) / 32.0f, 1e-4f);
    EXPECT_NEAR(body->GetPosition().y, (320 + 32) / 32.0f, 1e-4f);
    EXPECT_FLOAT_EQ(body->GetAngularDamping(), 5);
    EXPECT_EQ(body->GetFixtureList()->GetFilterData().categoryBits, 0x0020);
    // This mask holds neither the part's own category nor any of the four humanoid categories, so
    // a part passes through other parts and through standing humanoids.
    EXPECT_EQ(body->GetFixtureList()->GetFilterData().maskBits, 0x2600);
    EXPECT_EQ(z->createBodyFromSprite(limb, 1, engine::Vec2(1, 1), 2, 5)->GetFixtureList()->GetType(),
              b2Shape::e_circle);

    z->updateMovingDirectionInstantlyToRight(false);
    b2RevoluteJoint* joint = z->createRevoluteJointBetweenBodyA(z->_torsoBody, body, limb, true, -0.2f, 0.5f);
    ASSERT_NE(joint, nullptr);
    // Facing left mirrors the angles: -0.2 to 0.5 is negated and swapped into -0.5 to 0.2.
    // Negating alone would leave the lower limit above the upper one.
    EXPECT_FLOAT_EQ(joint->GetLowerLimit(), -0.5f);
    EXPECT_FLOAT_EQ(joint->GetUpperLimit(), 0.2f);
    EXPECT_FALSE(joint->IsMotorEnabled());

    auto part = z->setupChildActorBodyPartWithOwner(z, ActorBodyPart::KindLimb, body, z->_body, limb);
    EXPECT_EQ(z->_bodyParts.back(), part);
    // Once it is registered as a part, the limb's fixture leads back to the humanoid, so a hit on
    // the limb can be traced to its owner.
    EXPECT_EQ(Actor::actorFromFixture(body->GetFixtureList()), z);
}
