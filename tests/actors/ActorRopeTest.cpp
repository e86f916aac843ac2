// The harpooned actor's rope: shortening the active joint, handing over to a shorter piece and dropping pieces
// while the harpoon reels in; and loose body parts turned into items after a step.

#include "ActorFixture.h"

#include "actors/DetachedBodyPartData.h"
#include "app/GNUtils.h"
#include "weapons/RopeDrawData.h"
#include "gameplay/HarpoonRopeJointData.h"
#include "weapons/Bullet.h"
#include "weapons/GraphicItem.h"

namespace {

class ActorRope : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        world.SetGravity(b2Vec2(0, 0));
        z = humanoid(ActorTemplates(12), 2, engine::Vec2(0, 0));
    }

    // A rope link body at a point in metres, drawn through a `RopeDrawData`.
    b2Body* link(const b2Vec2& at) {
        auto data = gn_vantic_allocator<RopeDrawData>::alloc();
        data->jointCount = 2;
        draws.push_back(data);
        b2BodyDef def;
        def.position = at;
        def.userData.pointer = bodies.add(data).bits();
        return world.CreateBody(&def);
    }

    // A piece joining two bodies with a rope of the given maximum length.
    void piece(b2Body* a, b2Body* b, float maxLength) {
        b2DistanceJointDef def;
        def.Initialize(a, b, a->GetPosition(), b->GetPosition());
        def.minLength = 0;
        def.maxLength = maxLength;
        def.stiffness = 0;
        auto p = gn_vantic_allocator<HarpoonRopeJointData>::alloc();
        p->joint = static_cast<b2DistanceJoint*>(world.CreateJoint(&def));
        z->_ropePieces.push_back(p);
    }

    std::shared_ptr<Humanoid> z;
    std::vector<std::shared_ptr<RopeDrawData>> draws;
};

} // namespace

TEST_F(ActorRope, WithoutAHarpoonTheRopeShortensToItsShortest) {
    piece(link(b2Vec2(0, 0)), link(b2Vec2(0, 0.3f)), 0.3f);
    z->_activeRopeJoint = z->_ropePieces[0]->joint;
    frames(2);
    EXPECT_NEAR(z->_activeRopeJoint->GetMaxLength(), 0.2f, 1e-5f);
    frames(5);
    EXPECT_NEAR(z->_activeRopeJoint->GetMaxLength(), 0.15f, 1e-5f);
}

TEST_F(ActorRope, AShorterPieceFurtherOnTakesOver) {
    b2Body* a = link(b2Vec2(0, 0));
    b2Body* b = link(b2Vec2(0, 2));
    b2Body* c = link(b2Vec2(0, 2.5f));
    piece(a, b, 2);
    piece(b, c, 0.5f);
    z->_harpoon = gn_vantic_allocator<Bullet>::alloc();
    z->_activeRopeJoint = z->_ropePieces[0]->joint;
    frames(1);
    EXPECT_EQ(z->_activeRopeJoint, z->_ropePieces[1]->joint);
    EXPECT_FLOAT_EQ(z->_ropePieces[0]->joint->GetMaxLength(), 15.625f);
    EXPECT_FLOAT_EQ(z->_ropePieces[1]->joint->GetMaxLength(), 1.25f);
}

TEST_F(ActorRope, ReelingInDropsPiecesUntilNoneIsLeft) {
    b2Body* a = link(b2Vec2(0, 0));
    b2Body* b = link(b2Vec2(0, 1));
    b2Body* c = link(b2Vec2(0, 1.2f));
    b2Body* d = link(b2Vec2(0, 3.2f));
    piece(a, b, 1);
    piece(b, c, 0.2f);
    piece(c, d, 2);
    z->_harpoon = gn_vantic_allocator<Bullet>::alloc();
    z->_harpoon->_reelIn = true;
    z->_activeRopeJoint = z->_ropePieces[0]->joint;

    // The second piece is shorter: it takes over and the one after it goes at once.
    frames(1);
    ASSERT_EQ(z->_ropePieces.size(), 2u);
    EXPECT_EQ(z->_activeRopeJoint, z->_ropePieces[1]->joint);
    EXPECT_EQ(draws[2]->jointCount, 1);
    EXPECT_EQ(draws[3]->jointCount, 1);

    // Reeled 0.05 m a frame down to 0.15 m, the active piece goes and the one before it carries on, at most
    // 1.25 m long.
    EXPECT_NEAR(z->_activeRopeJoint->GetMaxLength(), 1.2f, 1e-5f);
    frames(20);
    EXPECT_EQ(z->_ropePieces.size(), 2u);
    frames(3);
    ASSERT_EQ(z->_ropePieces.size(), 1u);
    EXPECT_EQ(z->_activeRopeJoint, z->_ropePieces[0]->joint);
    EXPECT_FLOAT_EQ(z->_activeRopeJoint->GetMaxLength(), 1);
    EXPECT_EQ(world.GetJointCount(), 2);

    // The last piece reels in too, down to 0.15 m, and stays: there is no piece before it to take over.
    frames(40);
    ASSERT_EQ(z->_ropePieces.size(), 1u);
    EXPECT_EQ(z->_activeRopeJoint, z->_ropePieces[0]->joint);
    EXPECT_NEAR(z->_activeRopeJoint->GetMaxLength(), 0.15f, 1e-5f);
    z->liftedToCage();
    EXPECT_EQ(z->_activeRopeJoint, nullptr);
}

TEST_F(ActorRope, ALooseBodyPartBecomesAnItemOfTheFrontLayer) {
    auto sprite = GNUtils::createSprite("hand.png");
    auto data = DetachedBodyPartData::createWithSprite(sprite, engine::Vec2(64, 96), engine::Vec2(1, 2), 90,
                                                       b2Vec2(3, 4), 2);
    const int bodies = world.GetBodyCount();
    data->createBodyPartToWorld(&world);
    EXPECT_EQ(world.GetBodyCount(), bodies + 1);
    auto* item = dynamic_cast<GraphicItem*>(front->_batchNode->children().back());
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->_graphic);
    EXPECT_EQ(item->_graphic->frame(), sprite->frame()) << "it shows a copy of the sprite";
    EXPECT_EQ(item->_body->GetPosition(), b2Vec2(2, 3));
    EXPECT_EQ(item->_body->GetLinearVelocity(), b2Vec2(3, 4));
    EXPECT_FLOAT_EQ(item->_body->GetAngularVelocity(), 2);
    EXPECT_NEAR(item->_body->GetAngle(), -3.14159265f / 2, 1e-5f);
    EXPECT_EQ(item->_body->GetFixtureList()->GetFilterData().categoryBits, 0x0100);
}
