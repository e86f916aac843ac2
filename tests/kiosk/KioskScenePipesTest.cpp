/*
 * Checks how the kiosk lays its pipes and moves products through them. The first tests compare
 * point lists with fixed coordinates and count the children of the pipe layer. The others send a
 * machine's ready event, step the harness clock and follow the product from the tube list to the
 * counter list and, when the scene is left, into cash. Each test opens the scene first, because
 * machines, pipes and product lists are reached through it.
 */
#include "content/ProductsInfo.h"
#include "kiosk/KioskGraphics.h"
#include "kiosk/ProductInTube.h"
#include "kiosk/ProductOnCounter.h"
#include "kiosk/ZombieMachine.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMachine.h"
#include "tests/kiosk/KioskSceneFixture.h"

#include <cmath>

namespace {

using KioskPipesTest = KioskSceneTest;

// A size mismatch ends this helper but not the calling test, since ASSERT returns from the
// function it stands in. That keeps the loop from reading past the shorter list.
void expectPath(const std::vector<engine::Vec2>& path, const std::vector<engine::Vec2>& expected, int id) {
    ASSERT_EQ(path.size(), expected.size()) << "machine " << id;
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_NEAR(path[i].x, expected[i].x, 1e-3f) << "machine " << id << " point " << i;
        EXPECT_NEAR(path[i].y, expected[i].y, 1e-3f) << "machine " << id << " point " << i;
    }
}

TEST_F(KioskPipesTest, ProductsClimbFromTheOutletAlongTheirRowToTheTrunk) {
    ASSERT_TRUE(open());
    const float d = KioskScene::columnOffset();
    expectPath(kiosk->movePointArrayWithMachineId(MachineIds(2)),
               {{-88, -316}, {-88, -170}, {-58, -140}, {50, -140}, {50, -15}}, 2);
    // The right-hand machine of row 1 runs left along the top collector.
    expectPath(kiosk->movePointArrayWithMachineId(MachineIds(3)),
               {{d - 88, -316}, {d - 88, -140}, {d - 118, -140}, {50, -140}, {50, -15}}, 3);
    // Lower rows go right to the riser and up.
    const float pipeY = -140 - 596 * 4; // row 5
    // For row 5, pipeY is -140 - 2384 = -2524 and the outlet lies at -440 - 2384 - 100 + 224 =
    // -2700. Corners are cut diagonally by 30 points: the path leaves the vertical at -2554 and
    // joins the row pipe 30 further right.
    expectPath(kiosk->movePointArrayWithMachineId(MachineIds(13)),
               {{-d - 88, -440 - 596 * 4 - 100 + 224},
                {-d - 88, pipeY - 30},
                {-d - 58, pipeY},
                {456, pipeY},
                {486, pipeY + 30},
                {486, -170},
                {456, -140},
                {50, -140},
                {50, -15}},
               13);
}

TEST_F(KioskPipesTest, TheFirstMachineOfARowBuildsTheRowPipesAndTheNextOnlyItsOwn) {
    ASSERT_TRUE(open());
    engine::Node* pipes = kiosk->pipeLayer();
    ASSERT_TRUE(pipes);
    // A new game owns machine 1: its hole, pipe (back and front) and turn, then the trunk of row 1, and the
    // products' own layer.
    ASSERT_TRUE(kiosk->machineWithId(MachineIdFirst)->machineData()->isBought);
    EXPECT_EQ(pipes->childCount(), 1u + 4u + (2u + 2u + 1u + 1u + 2u));

    const std::size_t before = pipes->childCount();
    kiosk->createPipesForMachine(MachineIds(13));
    EXPECT_EQ(pipes->childCount(), before + 4u + 3u) << "its pieces, the row pipe and the T junction";
    bool junction = false;
    // The junction sits where the row pipe at y -2524 meets the riser at x 486. The search goes by
    // place and turn, so the order of building does not matter.
    for (engine::Node* child : pipes->children())
        junction |= child->position() == engine::Vec2(486, -2524) && std::fabs(child->rotation() - 90) < 1e-3f;
    EXPECT_TRUE(junction);
    kiosk->createPipesForMachine(MachineIds(14));
    // Machine 14 shares the row of 13, so it adds its own 4 pieces but no second row pipe or
    // junction.
    EXPECT_EQ(pipes->childCount(), before + 7u + 4u);
}

TEST_F(KioskPipesTest, AReadyProductTravelsAtConstantSpeedAndStandsOnTheCounter) {
    ASSERT_TRUE(open());
    auto machine = kiosk->machineWithId(MachineIds(2));
    GNUtils::dispatchCustomEvent("PRODUCT_READY2", machine.get());
    ASSERT_EQ(kiosk->productsInTubes().size(), 1u);
    auto product = kiosk->productsInTubes().front();
    EXPECT_EQ(product->position(), engine::Vec2(-88, -316));

    // At 400 points a second, half of the 146-point rise takes 0.1825 s and covers 73 points.
    harness.stepSeconds(146.0f / 400 / 2); // half the first rise
    EXPECT_NEAR(product->position().x, -88, 1e-3f);
    EXPECT_NEAR(product->position().y, -316 + 73, 3);

    // The way is 146 up, about 42.4 across the corner, 108 along and 125 up, 421.4 points in all.
    // With the step before, 1.18 s have passed.
    harness.stepSeconds(1.0f); // the whole way is about 1.05 s
    EXPECT_TRUE(kiosk->productsInTubes().empty());
    ASSERT_EQ(kiosk->productsOnCounter().size(), 1u);
    EXPECT_EQ(kiosk->productsOnCounter().front()->_productId, product->_productId);
    EXPECT_FALSE(product->parent());
}

TEST_F(KioskPipesTest, WithoutTheBlankFrameAReadyProductStillReachesTheCounterAndSells) {
    ASSERT_TRUE(open());
    // The frame has to go before the event, because the product is made while the event is
    // dispatched.
    engine::FrameCache::shared().removeFrame("empty_kiosk.png");
    auto machine = kiosk->machineWithId(MachineIds(2));
    GNUtils::dispatchCustomEvent("PRODUCT_READY2", machine.get());
    ASSERT_EQ(kiosk->productsInTubes().size(), 1u);
    const ProductIds id = kiosk->productsInTubes().front()->_productId;
    harness.stepSeconds(1.2f);
    ASSERT_EQ(kiosk->productsOnCounter().size(), 1u);
    const int before = data()->getGeneralInfo()->cashAmount;
    kiosk->leftScene();
    EXPECT_EQ(data()->getGeneralInfo()->cashAmount, before + ProductsInfo::infoWithProductId(id)->value);
}

TEST_F(KioskPipesTest, SavingPutsTravellingProductsOnTheCounterOnceAndALeftSceneMakesNoMore) {
    ASSERT_TRUE(open());
    auto machine = kiosk->machineWithId(MachineIds(2));
    GNUtils::dispatchCustomEvent("PRODUCT_READY2", machine.get());
    // 0.2 s is 80 points into the first rise of 146, so the product is still in its tube when the
    // scene is left.
    harness.stepSeconds(0.2f);
    const ProductIds id = kiosk->productsInTubes().front()->_productId;
    const int before = data()->getGeneralInfo()->cashAmount;
    kiosk->leftScene();
    EXPECT_TRUE(kiosk->productsInTubes().empty());
    EXPECT_TRUE(kiosk->productsOnCounter().empty()) << "put on the counter and sold";
    const int paid = ProductsInfo::infoWithProductId(id)->value;
    EXPECT_EQ(data()->getGeneralInfo()->cashAmount, before + paid);

    // Longer than the whole way, so an arrival still pending would show up here.
    harness.stepSeconds(1.5f);
    EXPECT_TRUE(kiosk->productsOnCounter().empty()) << "the stopped product does not arrive a second time";
    EXPECT_EQ(data()->getGeneralInfo()->cashAmount, before + paid);
    GNUtils::dispatchCustomEvent("PRODUCT_READY2", machine.get());
    EXPECT_TRUE(kiosk->productsInTubes().empty());
}

} // namespace
