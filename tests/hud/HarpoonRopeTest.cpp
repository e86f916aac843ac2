// The harpoon rope the middle layer ties between a flying harpoon and its shooter, in a real world.
#include "tests/hud/LayersFixture.h"

#include "app/DebugVariables.h"
#include "content/EquipmentIds.h"
#include "gameplay/BodyHandle.h"
#include "weapons/Bullet.h"
#include "weapons/RopeDrawData.h"

#include <cmath>

// Ties ropes in a Box2D world and checks the bodies, joints and filters that the middle layer
// built, mostly through the harpoon's own draw records. tie() fires a harpoon, makes a box as the
// shooter's end and keeps the harpoon in shots, so that TearDown can take its bodies out before
// the base fixture detaches the body table. The first test sets the shared tuning values before
// each tie; the second flips the rope and lets the world run.
class HarpoonRope : public LayersTest {
protected:
    struct Rope {
        std::shared_ptr<Bullet> harpoon;
        b2Body* anchor;
        b2Joint* pin;
    };
    Rope tie(bool flip = false) {
        auto harpoon =
            middle->shootBulletType(EquipmentIdHarpoon1, 1, engine::Vec2(320, 200), 0.2f, nullptr, &world, false, 0);
        b2Body* anchor = body(b2Vec2(8, 4));
        box(anchor, 0.3f, 0.3f, CollisionFilters::levelGround);
        // Stored before the rope is tied, so the harpoon is still cleaned up when a failed ASSERT
        // ends the test early.
        shots.push_back(harpoon);
        return {harpoon, anchor, middle->addLongRopeToBullet(harpoon, anchor, flip)};
    }
    void TearDown() override {
        for (auto& shot : shots) shot->removeBodies();
        LayersTest::TearDown();
    }
    // Box2D's SetAsBox puts the corner (hx, -hy) at index 1, so its x is half the width. This
    // holds only for a centred box in the body's first fixture.
    static float halfWidth(b2Body* piece) {
        const auto* shape = static_cast<const b2PolygonShape*>(piece->GetFixtureList()->GetShape());
        return shape->m_vertices[1].x;
    }
    std::vector<std::shared_ptr<Bullet>> shots;
};

TEST_F(HarpoonRope, PiecesMassesFiltersAndJointsByTheTuningValues) {
    struct Case {
        int count;
        float longHalf;
        bool solid;
        int pieces;
        uint16_t category, mask;
    };
    // A count of 3 still gives five pieces. Only the last case has a long half width other than
    // 0.5, so only it can tell long pieces from short ones.
    const Case cases[] = {
        {10, 0.5f, true, 10, 0x0080, 0x2600},
        {3, 0.5f, false, 5, 0x0100, 0x0200},
        {12, 0.8f, true, 12, 0x0080, 0x2600},
    };
    for (const Case& c : cases) {
        auto debug = DebugVariables::sharedVariables();
        debug->harpoonRopeSegments = c.count;
        debug->harpoonRopeSegmentLength = c.longHalf;
        debug->harpoonRopeSolid = c.solid;
        // Ropes of earlier cases are still in the world, so only the difference counts: ten pieces
        // add 3 * 9 + 2 = 29 joints.
        const int jointsBefore = world.GetJointCount();
        const Rope rope = tie();
        ASSERT_TRUE(rope.pin) << c.count;
        const auto& records = rope.harpoon->_ropeDrawData;
        ASSERT_EQ(records.size(), size_t(c.pieces + 1)) << c.count;
        // The extra last record has no body, so the loop below stops at c.pieces.
        EXPECT_FALSE(records.back()->_ropeBody);
        EXPECT_EQ(rope.harpoon->_ropeContainer->parent(), middle->_ropeContainerParent.get());
        // One link joint and two rope joints per link, and the two pins.
        EXPECT_EQ(world.GetJointCount() - jointsBefore, 3 * (c.pieces - 1) + 2) << c.count;
        for (int i = 0; i < c.pieces; ++i) {
            b2Body* piece = records[size_t(i)]->_ropeBody;
            ASSERT_TRUE(piece) << i;
            EXPECT_NEAR(piece->GetMass(), 0.085f, 1e-5f) << i;
            EXPECT_TRUE(piece->IsBullet());
            EXPECT_EQ(piece->GetGravityScale(), 0.5f);
            EXPECT_EQ(BodyHandle::of(piece).kind, BodyKind::RopeDrawData);
            // Pieces 0 to 4, at the harpoon's end, keep the short size whatever the tuning says.
            EXPECT_NEAR(halfWidth(piece), i < 5 ? 0.5f : c.longHalf, 1e-5f) << i;
            const b2Filter& filter = piece->GetFixtureList()->GetFilterData();
            EXPECT_EQ(filter.categoryBits, c.category);
            EXPECT_EQ(filter.maskBits, c.mask);
            b2Joint* link = records[size_t(i)]->_joint;
            // A record's joint leads back to the piece before it, so the first record has none.
            if (i == 0) {
                EXPECT_FALSE(link);
                continue;
            }
            ASSERT_TRUE(link);
            EXPECT_EQ(link->GetType(), e_revoluteJoint);
            EXPECT_EQ(link->GetBodyA(), records[size_t(i - 1)]->_ropeBody);
            EXPECT_EQ(link->GetBodyB(), piece);
            const float offset = i < 5 ? 0.25f : c.longHalf * 0.5f;
            // The anchor lies on the previous piece. Piece 5 is long but hangs on short piece 4,
            // so it keeps -1.8 * 0.25 = -0.45; with a half width of 0.8, piece 6 gets -1.8 * 0.4 =
            // -0.72.
            const float anchorA = i == 5 ? -0.45f : -1.8f * offset;
            EXPECT_NEAR(static_cast<b2RevoluteJoint*>(link)->GetLocalAnchorA().x, anchorA, 1e-5f) << i;
        }
        // The result is the shooter's pin.
        EXPECT_EQ(rope.pin->GetBodyA(), rope.anchor);
        EXPECT_EQ(rope.pin->GetBodyB(), records[size_t(c.pieces - 1)]->_ropeBody);
        EXPECT_NEAR(static_cast<b2RevoluteJoint*>(rope.pin)->GetLocalAnchorB().x, -0.5f * c.longHalf, 1e-5f);
    }
}

TEST_F(HarpoonRope, TheChainPullsItselfTogetherAndHangsBetweenItsPins) {
    const Rope rope = tie(true);
    const auto& records = rope.harpoon->_ropeDrawData;
    EXPECT_NEAR(records[0]->_ropeBody->GetAngle(), 3.14159265f / 2, 1e-5f);
    EXPECT_NEAR(records[1]->_ropeBody->GetAngle(), 3.14159265f, 1e-5f);
    // Every piece starts at one point above the anchor.
    EXPECT_NEAR(records[3]->_ropeBody->GetPosition().y, 4 + 0.46875f, 1e-5f);

    // With both ends static only the pieces move, so the rope hangs between fixed points.
    rope.anchor->SetType(b2_staticBody);
    rope.harpoon->_body->SetType(b2_staticBody);
    frames(120);
    // The bound leaves out the record without a body: with eleven records i ends at 8, which
    // compares pieces 8 and 9.
    for (std::size_t i = 0; i + 1 < records.size() - 1; ++i) {
        const b2Vec2 a = records[i]->_ropeBody->GetPosition(), b = records[i + 1]->_ropeBody->GetPosition();
        EXPECT_TRUE(std::isfinite(a.x) && std::isfinite(a.y)) << i;
        // Neighbours stay linked: centres at most a piece apart.
        EXPECT_LT((a - b).Length(), 1.2f) << i;
    }
}
