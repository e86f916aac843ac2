// Pickables: their records and type codes, the hovering drops of the city world, spent darts, and the catching
// level dropping and collecting them.

#include "tests/weapons/WeaponsFixture.h"

#include "engine/nodes/Frame.h"
#include "levels/CatchLevel.h"
#include "weapons/PickableCoin.h"
#include "weapons/PickableFreezerGunAmmo.h"
#include "weapons/PickableItemsInfo.h"
#include "weapons/PickableMachinePart.h"
#include "weapons/PickableNet.h"
#include "weapons/PickablePlutonium.h"
#include "weapons/PickableTeslaAmmo.h"
#include "weapons/PickableTranquilizerArrow.h"
#include "weapons/ZombieBubble.h"

namespace {
// Checks how pickables are built from their records, how they move in a real Box2D world, and how
// the catching level adds and collects them. SetUp makes a CatchLevel that shares the fixture's
// world, body table and middle layer, and puts the front layer into the running scene. The
// movement tests add an item to the middle layer themselves and advance it with huntFrame, while
// the last two tests go through the level's own add methods, which put the nodes into the front
// layer's batch.
class Pickables : public WeaponsTest {
protected:
    void SetUp() override {
        // The base call comes first because it creates middle and front and starts the scene, and
        // the lines below use all of these.
        WeaponsTest::SetUp();
        hunt = testing_support::makeNode<CatchLevel>();
        // Only the world and layers: the pickables need no built level.
        hunt->Level::initWithWorld(&world, middle, &bodies);
        // The effects layer runs in the scene, as in a hunt.
        middle->addChild(front.get());
    }

    // Steps the world first, so the item's physics step sees this frame's position and velocity,
    // and updates the nodes last. Unlike the fixture's frame(), it calls runPhysicsStep on the
    // item directly and does not run the contact listener's removals.
    template <typename T> void huntFrame(const std::shared_ptr<T>& item, int count = 1) {
        for (int i = 0; i < count; ++i) {
            step();
            item->runPhysicsStep(hunt.get());
            harness.step();
        }
    }

    std::shared_ptr<CatchLevel> hunt;
};

TEST_F(Pickables, RecordsCarryTheirTypeCodes) {
    using I = PickableItemsInfo;
    const struct {
        std::shared_ptr<I> info;
        int type;
        const char* sprite;
    } cases[] = {
        {I::createWithPickableMachinePart(MachinePart2), 13, "empty.png"},
        {I::createWithPickableNet(), 7, "net_compressed.png"},
        {I::createWithPickableCoin(25), 9, "empty.png"},
        {I::createWithPickablePlutonium(), 15, "empty.png"},
        {I::createWithPickableTranquilizerArrow(), 11, "empty.png"},
        {I::createWithPickableBossTranquilizerArrow(), 16, "empty.png"},
        {I::createWithPickableFreezerAmmo(), 14, "empty.png"},
        {I::createWithPickableTeslaAmmo(), 12, "empty.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.info->type, c.type);
        // The streamed type tells which row failed, since all rows share these checks.
        EXPECT_EQ(c.info->spriteName, c.sprite) << c.type;
        EXPECT_EQ(c.info->equipmentId, -2);
        EXPECT_EQ(c.info->gadgetId, -2);
    }
    // The indices follow the table above: row 0 was made with MachinePart2 and row 2 with a coin
    // value of 25. Reordering the rows means changing these lines too.
    EXPECT_EQ(cases[0].info->machinePartId, 2);
    EXPECT_EQ(cases[2].info->coinValue, 25);
    // A plain record has type 0, which none of the eight kinds in the table uses.
    EXPECT_EQ(I::create()->type, 0);
}

TEST_F(Pickables, ACityCoinLandsFortyPointsBelowItsDropAndRisesNoFasterThanFifteen) {
    auto coin = PickableCoin::createWithWorld(&world, PickableItemsInfo::createWithPickableCoin(5),
                                              engine::Vec2(0, 400), b2Vec2(0, 0), true);
    ASSERT_TRUE(coin && coin->_body);
    middle->addChild(coin.get());
    EXPECT_TRUE(coin->_body->IsFixedRotation());
    EXPECT_EQ(coin->_body->GetFixtureList()->GetFilterData().categoryBits, 0x0100);
    EXPECT_EQ(BodyHandle::of(coin->_body).kind, BodyKind::Pickable);
    EXPECT_FLOAT_EQ(coin->_body->GetMass(), 1) << "a point body still falls";
    ASSERT_TRUE(harness.runUntil([&] {
        huntFrame(coin);
        return coin->_isFinished;
    }));
    // A drop from 400 should land 40 lower, at 360. The landing is noticed only once per frame, so
    // the coin may already have passed that height, and anything down to 340 is accepted.
    EXPECT_LT(coin->position().y, 400 - 40);
    EXPECT_GT(coin->position().y, 400 - 60);
    // One more frame runs before the body is checked, so the body may outlive the frame that sets
    // _isFinished.
    huntFrame(coin);
    EXPECT_EQ(coin->_body, nullptr);
    EXPECT_NE(coin->parent(), nullptr) << "a landed pickable stays where it lies";

    // Both plutonium items start upwards at 30 and run one frame; apart from where they start,
    // they differ only in the last argument. The second must still be faster than 15, which shows
    // that one frame of gravity is not what slows the first.
    auto flung = PickablePlutonium::createWithWorld(&world, PickableItemsInfo::createWithPickablePlutonium(),
                                                    engine::Vec2(0, 0), b2Vec2(0, 30), true);
    middle->addChild(flung.get());
    huntFrame(flung);
    EXPECT_LE(flung->_body->GetLinearVelocity().y, 15.0f);
    auto elsewhere = PickablePlutonium::createWithWorld(&world, PickableItemsInfo::createWithPickablePlutonium(),
                                                        engine::Vec2(500, 0), b2Vec2(0, 30), false);
    middle->addChild(elsewhere.get());
    huntFrame(elsewhere);
    EXPECT_GT(elsewhere->_body->GetLinearVelocity().y, 15.0f) << "only the city world holds it";
}

TEST_F(Pickables, AMachinePartShowsItsIconAndAnyOtherIdThePartThreeIcon) {
    const struct {
        int id;
        const char* icon;
    } cases[] = {{1, "machine_part_1_amount_icon_gameplay.png"},
                 {2, "machine_part_2_amount_icon_gameplay.png"},
                 {0, "machine_part_3_amount_icon_gameplay.png"},
                 {4, "machine_part_3_amount_icon_gameplay.png"}};
    for (const auto& c : cases) {
        // The cast lets plain numbers through, so 0 and 4 reach the icon choice and must take the
        // part three icon instead of failing.
        auto part = PickableMachinePart::createWithWorld(
            &world, PickableItemsInfo::createWithPickableMachinePart(static_cast<MachinePartIds>(c.id)),
            engine::Vec2(0, 0), b2Vec2(0, 0), false);
        ASSERT_TRUE(part);
        // The icon is found by child order: the holder is the first child of _graphic and the icon
        // is the last child of the holder. A child added in either place would make these
        // unchecked casts pick another node.
        auto* holder = static_cast<engine::Sprite*>(part->_graphic->children().front());
        auto* icon = static_cast<engine::Sprite*>(holder->children().back());
        EXPECT_EQ(icon->frame()->name(), c.icon) << c.id;
    }
}

TEST_F(Pickables, AStuckDartStaysWhereItStuckAndALooseOneTumbles) {
    b2Body* g = ground();
    auto stuck = PickableTranquilizerArrow::createWithWorld(
        &world, PickableItemsInfo::createWithPickableTranquilizerArrow(), engine::Vec2(0, 64), b2Vec2(5, 5), 0.5f,
        true, g, false, 0);
    ASSERT_TRUE(stuck->_body);
    middle->addChild(stuck.get());
    // Box2D does not move a disabled body, so neither gravity nor the (5, 5) passed at creation
    // can shift the dart. That is why the positions can be compared exactly after 20 frames.
    EXPECT_FALSE(stuck->_body->IsEnabled());
    EXPECT_TRUE(stuck->_splashesInWater);
    const b2Vec2 at = stuck->_body->GetPosition();
    huntFrame(stuck, 20);
    EXPECT_EQ(stuck->_body->GetPosition(), at);

    auto loose = PickableFreezerGunAmmo::createWithWorld(&world, PickableItemsInfo::createWithPickableFreezerAmmo(),
                                                         engine::Vec2(200, 64), b2Vec2(0, 0), 0, false, g, false, 0);
    EXPECT_TRUE(loose->_body->IsEnabled());
    // The spin may go either way, so its size is what is bounded.
    EXPECT_LE(std::fabs(loose->_body->GetAngularVelocity()), 30);
    EXPECT_EQ(loose->_body->GetFixtureList()->GetFilterData().categoryBits, 0x4000);
}

TEST_F(Pickables, TheCatchingLevelDropsThemAndCollectsAllButPlutoniumIntoThePlayer) {
    hunt->addPickableCoinWithInfo(PickableItemsInfo::createWithPickableCoin(3), engine::Vec2(0, 50), b2Vec2(0, 0));
    hunt->addPickablePlutoniumWithInfo(PickableItemsInfo::createWithPickablePlutonium(), engine::Vec2(100, 50),
                                       b2Vec2(0, 0));
    hunt->addPickableNetWithInfo(PickableItemsInfo::createWithPickableNet(), engine::Vec2(200, 50), b2Vec2(0, 0));
    hunt->addPickableTeslaAmmoWithInfo(PickableItemsInfo::createWithPickableTeslaAmmo(), engine::Vec2(300, 50),
                                       b2Vec2(0, 0));
    ASSERT_EQ(hunt->_pickableItems.size(), 4u);
    for (const auto& item : hunt->_pickableItems) EXPECT_EQ(item->parent(), front->_batchNode.get());
    // The list keeps the order of the calls above, so index 0 is the coin and index 1 the
    // plutonium. The shared pointers are taken before the pick-ups because these shrink the list
    // from four items to two, and the items are still examined afterwards.
    auto coin = std::static_pointer_cast<GraphicItem>(hunt->_pickableItems[0]);
    auto plutonium = std::static_pointer_cast<GraphicItem>(hunt->_pickableItems[1]);
    hunt->pickUpItem(coin);
    hunt->pickUpItem(plutonium);
    EXPECT_TRUE(coin->_isFinished);
    EXPECT_TRUE(plutonium->_isFinished);
    EXPECT_EQ(hunt->_pickableItems.size(), 2u);
    // Only the nodes are stepped here, not the world. Ten frames are enough for the coin's flight
    // to end and the coin to leave its parent.
    for (int i = 0; i < 10; ++i) harness.step();
    EXPECT_EQ(coin->parent(), nullptr) << "flown into the player";
    EXPECT_NE(plutonium->parent(), nullptr) << "plutonium goes to the counter instead";
}

TEST_F(Pickables, AThrownBubbleGoesToTheEffectsLayersBatch) {
    auto bubble = hunt->addThrownBubble(engine::Vec2(0, -500), engine::Vec2(100, -500));
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->parent(), front->_batchNode.get());
    EXPECT_EQ(bubble->z(), 10);
}
} // namespace
