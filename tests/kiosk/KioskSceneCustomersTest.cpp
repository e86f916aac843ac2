/*
 * Follows a sale from the product put on the counter, through the car it calls, to the cash
 * credited and the coins and counter that show it, and also covers the queue and its honking.
 * addProductToKiosk starts this chain and the car buys after a delay, so one test steps through
 * the wait while others call sellCurrentProductsToCustomer directly. Cash is shared game state, so
 * the tests compare it with a reading taken just before the sale.
 */
#include "app/DebugVariables.h"
#include "content/ProductsInfo.h"
#include "engine/audio/Audio.h"
#include "kiosk/KioskVehicle.h"
#include "kiosk/ProductOnCounter.h"
#include "kiosk/ZombieMachine.h"
#include "state/GameDataForMachine.h"
#include "state/GameDataForGeneralInfo.h"
#include "tests/kiosk/KioskSceneFixture.h"
#include "ui/CurrencyIndicator.h"

namespace {

using KioskCustomersTest = KioskSceneTest;

// One product serves all the tests, so expected earnings are simply the number sold times value().
constexpr ProductIds kProduct = ProductIdFirst;

int cash() {
    return GameData::sharedData()->getGeneralInfo()->cashAmount;
}
int value() {
    return ProductsInfo::infoWithProductId(kProduct)->value;
}

TEST_F(KioskCustomersTest, FiveCarsQueueWithNoTwoNeighboursCarryingTheSameCustomer) {
    ASSERT_TRUE(open());
    const auto& cars = kiosk->vehicles();
    ASSERT_EQ(cars.size(), 5u);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        // Puts the five cars at 280, 430, 580, 730 and 880.
        EXPECT_EQ(cars[i]->position(), engine::Vec2(280 + 150.0f * float(i), 0)) << i;
        if (i > 0) {
            EXPECT_NE(cars[i]->customerId(), cars[i - 1]->customerId()) << i;
        }
    }
}

TEST_F(KioskCustomersTest, AProductOnTheCounterCallsTheFrontCarWhichBuysAndPays) {
    ASSERT_TRUE(open());
    // Kept as an address to compare with; the car leaves the queue once it is called, so it is not
    // dereferenced afterwards.
    const KioskVehicle* front = kiosk->vehicles().front().get();
    const int before = cash();
    kiosk->addProductToKiosk(kProduct, false);
    EXPECT_TRUE(kiosk->carAtCounter());
    ASSERT_EQ(kiosk->vehicles().size(), 5u) << "the queue is topped up at once";
    EXPECT_NE(kiosk->vehicles().front().get(), front);
    // The car that tops up the queue takes the fifth place, 280 + 4 * 150.
    EXPECT_EQ(kiosk->vehicles().back()->position(), engine::Vec2(880, 0));

    kiosk->addProductToKiosk(kProduct, false); // waits: a car is already on its way
    harness.stepSeconds(1.6f);
    EXPECT_EQ(kiosk->productsOnCounter().size(), 2u) << "served 1.7 s after it was sent";
    harness.stepSeconds(0.2f);
    EXPECT_EQ(kiosk->productsOnCounter().size(), 1u);
    EXPECT_EQ(cash(), before + value());
    EXPECT_TRUE(kiosk->carAtCounter()) << "what is left calls the next car";
    // The first sale, at 1.7 s, sends the next car at once, which serves at about 3.4 s. This step
    // reaches 3.8 s, when both products are paid for.
    harness.stepSeconds(2);
    EXPECT_TRUE(kiosk->productsOnCounter().empty());
    EXPECT_EQ(cash(), before + 2 * value());
    EXPECT_FALSE(kiosk->carAtCounter());
}

TEST_F(KioskCustomersTest, TheCashCounterCountsASaleUpAsItsCoinsArrive) {
    ASSERT_TRUE(open());
    auto counter = kiosk->currencyIndicator();
    ASSERT_TRUE(counter);
    kiosk->addProductToKiosk(kProduct, false);
    kiosk->sellCurrentProductsToCustomer(false);
    EXPECT_EQ(counter->currentDelayedCashAmount(), value()) << "credited, not yet shown";
    // The checks fall at 0.9, 1.25 and 1.65 s: before the count, halfway through its run from 1 to
    // 1.5 s, and after it. The car called by the product would serve at 1.7 s, later than all of
    // them.
    harness.stepSeconds(0.9f);
    EXPECT_EQ(counter->currentDelayedCashAmount(), value()) << "the count starts after 1 s";
    harness.stepSeconds(0.35f);
    const int midway = counter->currentDelayedCashAmount();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, value()) << "and runs for 0.5 s";
    harness.stepSeconds(0.4f);
    EXPECT_EQ(counter->currentDelayedCashAmount(), 0);
}

TEST_F(KioskCustomersTest, TheCleanViewHidesTheCoins) {
    for (bool clean : {false, true}) {
        DebugVariables::sharedVariables()->kioskDebugOption = clean;
        ASSERT_TRUE(open());
        kiosk->addProductToKiosk(kProduct, false);
        kiosk->sellCurrentProductsToCustomer(false);
        // The sale adds its coins in both views; what differs is the visibility of the layer that
        // holds them.
        EXPECT_EQ(kiosk->coinLayer()->childCount(), 1u) << clean;
        EXPECT_EQ(kiosk->coinLayer()->isVisible(), !clean);
    }
}

TEST_F(KioskCustomersTest, ACustomerTakesOneOrTheExcessOverTenAndASaveSellsEverything) {
    // Pairs of products waiting and products bought. Up to ten waiting, a customer takes one if
    // there is one; above that, the excess: 15 - 10 = 5.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {10, 1}, {11, 1}, {15, 5}};
    ASSERT_TRUE(open());
    // Sells what the previous case left, before the cash is read, so those sales do not count. No
    // time is stepped, so a called car cannot buy in between.
    for (const auto& [waiting, bought] : cases) {
        while (!kiosk->productsOnCounter().empty()) kiosk->sellCurrentProductsToCustomer(true);
        for (int i = 0; i < waiting; ++i) kiosk->addProductToKiosk(kProduct, false);
        const int before = cash();
        kiosk->sellCurrentProductsToCustomer(false);
        EXPECT_EQ(int(kiosk->productsOnCounter().size()), waiting - bought) << waiting;
        EXPECT_EQ(cash(), before + bought * value()) << waiting;
    }
    const int before = cash();
    // The last case leaves 15 - 5 = 10 products, and leaving the scene has to pay for all of them.
    const int left = int(kiosk->productsOnCounter().size());
    ASSERT_GT(left, 0);
    kiosk->leftScene();
    EXPECT_TRUE(kiosk->productsOnCounter().empty());
    EXPECT_EQ(cash(), before + left * value());
}

TEST_F(KioskCustomersTest, SalesDuringTheFirstVisitIntroPayNothing) {
    data()->setPlayerLevel(1);
    ASSERT_TRUE(open());
    ASSERT_TRUE(kiosk->kioskIntroMode());
    const int before = cash();
    kiosk->addProductToKiosk(kProduct, false);
    kiosk->sellCurrentProductsToCustomer(false);
    // The product still leaves the counter as in a normal sale; the payment alone is withheld.
    EXPECT_TRUE(kiosk->productsOnCounter().empty());
    EXPECT_EQ(cash(), before);
}

// Customers honk only at an idle kiosk, quieter once the view has left the kiosk.
TEST_F(KioskCustomersTest, CustomersHonkOnlyAtAnIdleKioskAndQuieterBelowIt) {
    // In the lower view both volume bounds are 0.15 times those at the kiosk: 0.1 becomes 0.015
    // and 0.5 becomes 0.075. A high of 0 marks a case where no honk is expected.
    const struct Case {
        const char* name;
        bool running, onCounter;
        int stop; // snap position in view
        float low, high;
    } cases[] = {{"idle, kiosk in view", false, false, 0, 0.1f, 0.5f},
                 {"idle, first row in view", false, false, 1, 0.015f, 0.075f},
                 {"a machine runs", true, false, 0, 0, 0},
                 {"a product waits", false, true, 0, 0, 0}};
    auto honks = [] {
        std::vector<float> volumes;
        for (const auto& call : engine::Audio::calls())
            if (call.call == engine::Audio::Call::Play &&
                (call.file == "vehicle_honk_01.ogg" || call.file == "vehicle_honk_03.ogg"))
                volumes.push_back(call.volume);
        return volumes;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(open());
        kiosk->worldNode()->setPositionY(kiosk->snapPositions()[std::size_t(c.stop)]);
        // Written in each case, also when false, so a machine set running by one case does not
        // silence a later one.
        kiosk->machineWithId(MachineIdFirst)->machineData()->isRunning = c.running;
        if (c.onCounter) kiosk->addProductToKiosk(kProduct, false);
        // The audio log keeps the calls of earlier cases, so new honks are those past this count.
        const std::size_t before = honks().size();
        for (int check = 0; check < 20; ++check) kiosk->customersHonkCheck();
        const std::vector<float> volumes = honks();
        if (c.high == 0) {
            EXPECT_EQ(volumes.size(), before);
            continue;
        }
        // Each of the 20 checks at an idle kiosk gives one honk, which makes 20 samples of the
        // volume to hold against the bounds.
        ASSERT_EQ(volumes.size(), before + 20);
        for (std::size_t i = before; i < volumes.size(); ++i) {
            EXPECT_GE(volumes[i], c.low);
            EXPECT_LE(volumes[i], c.high);
        }
    }
}

} // namespace
