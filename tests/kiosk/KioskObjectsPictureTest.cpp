#include "content/LevelProgressionInfo.h"
#include "engine/debugdraw/DebugPicture.h"
#include "kiosk/KioskAnimatedCoin.h"
#include "kiosk/KioskCashAnimation.h"
#include "kiosk/KioskGraphics.h"
#include "kiosk/KioskVehicle.h"
#include "kiosk/LevelUpMissions.h"
#include "kiosk/ProductOnCounter.h"
#include "tests/kiosk/KioskObjectsFixture.h"
#include "tests/support/Pictures.h"
#include "ui/ProgressBarController.h"

namespace {

// The kiosk's objects side by side, left as build/pictures/kiosk-objects.png for a person to look at: the building
// at stages 3, 9 (winter) and 14 (winter, inviting to level up) with products on the counters, a row of cars, coins
// and a cash badge, and the full and compact missions boards with ghost bars.
class KioskObjectsPictureTest : public KioskObjectsTest {
protected:
    void SetUp() override {
        KioskObjectsTest::SetUp();
        std::srand(42);
        buildings = {building(3, false, 170), building(9, true, 450), building(14, true, 730)};
        buildings[2]->showLevelUpGraphics();
        for (const auto& kiosk : buildings)
            for (int id : {500, 551})
                kiosk->addProductToCounter(ProductOnCounter::createWithProductId(ProductIds(id)));

        CustomerIds ahead = CustomerIdNone;
        for (int i = 0; i < 4; ++i) {
            auto car = show(KioskVehicle::createWithRandomVehicleAndCustomer(ahead), {110.0f + 150 * i, 480});
            car->setScale(0.8f);
            ahead = car->customerId();
            cars.push_back(car);
        }
        for (int i = 0; i < 3; ++i)
            show(KioskAnimatedCoin::create(), {660.0f + 45 * i, 560})->animateIn();
        badge = show(KioskCashAnimation::createWithCashAmount(1250), {720, 640});

        setLevel(81);
        LevelProgressionInfo::sharedInfo()->updateCurrentMissions();
        LevelProgressionInfo::sharedInfo()->productSold(ProductIds(4101), 8);
        full = show(LevelUpMissions::createWithMissionGraphicsType(LevelUpMissionGraphicsTypeFull), {1100, 640});
        compact = show(LevelUpMissions::createWithMissionGraphicsType(LevelUpMissionGraphicsTypeCompact), {930, 230});
        for (const auto& board : {full, compact}) {
            board->updateTotalProductCountInProduction(900);
            board->updateProductsInProductionWithType(ProductTypes(470), 12);
        }
        harness.stepSeconds(1);
    }

    std::shared_ptr<KioskGraphics> building(int level, bool winter, float x) {
        setLevel(level);
        switches().winterEvent = winter;
        auto kiosk = show(KioskGraphics::create(), {x, 120});
        kiosk->setScale(0.6f);
        return kiosk;
    }

    std::vector<std::shared_ptr<KioskGraphics>> buildings;
    std::vector<std::shared_ptr<KioskVehicle>> cars;
    std::shared_ptr<KioskCashAnimation> badge;
    std::shared_ptr<LevelUpMissions> full, compact;
};

TEST_F(KioskObjectsPictureTest, TheKioskObjectsLeaveAPictureWhoseTreeMatchesTheLayout) {
    ASSERT_TRUE(harness.renderPNG(picturePath("kiosk-objects")));
    EXPECT_TRUE(missingFrames().empty());

    // The tree: stages, the invitation, counter products, cars, the badge, the boards' rows.
    EXPECT_EQ(buildings[0]->frontSprite()->frameName(), "kiosk_front_1.png");
    EXPECT_EQ(buildings[1]->signSprite()->frameName(), "kiosk_sign_2_snow.png");
    EXPECT_TRUE(buildings[2]->topRightSprite());
    EXPECT_TRUE(buildings[2]->levelUpGlow()->isVisible());
    const engine::Vec2 front = buildings[0]->frontSprite()->toWorld({160, 65});
    EXPECT_NEAR(front.x, 170, 0.01f);
    EXPECT_NEAR(front.y, 120 + 0.6f * 76, 0.01f);
    // Pieces, the mascot's holder, the register and two products.
    const std::size_t parts[] = {3 + 2 + 2, 3 + 2 + 2, 7 + 2 + 2};
    for (std::size_t i = 0; i < buildings.size(); ++i)
        EXPECT_EQ(buildings[i]->buildingNode()->childCount(), parts[i]) << i;
    for (std::size_t i = 1; i < cars.size(); ++i)
        EXPECT_NE(cars[i]->customerId(), cars[i - 1]->customerId());
    EXPECT_EQ(badge->amountLabel()->text(), "1250");
    ASSERT_EQ(full->missionItems().size(), 3u);
    EXPECT_EQ(full->missionItems()[1]->toWorld({}), engine::Vec2(1100, 640 - 138));
    EXPECT_EQ(compact->missionItems()[2]->toWorld({}), engine::Vec2(930 + 146, 230 - 124));
    EXPECT_GT(full->missionItems()[1]->ghostBar()->currentWidthRatio(),
              full->missionItems()[1]->normalBar()->currentWidthRatio());

    // Pixels: the fronts, a car body and a mission row are drawn; the sky above the first building is dark.
    const engine::Image image = engine::renderPicture();
    ASSERT_EQ(image.width(), 1280);
    for (const auto& kiosk : buildings) {
        const engine::Vec2 front = kiosk->frontSprite()->toWorld({160, 65});
        EXPECT_TRUE(litNear(image, static_cast<int>(front.x), static_cast<int>(front.y)));
    }
    const engine::Vec2 body = cars[0]->bodyContainer()->toWorld({});
    EXPECT_TRUE(litNear(image, static_cast<int>(body.x), static_cast<int>(body.y)));
    const engine::Vec2 rowCentre = full->missionItems()[0]->toWorld({});
    EXPECT_TRUE(litNear(image, static_cast<int>(rowCentre.x), static_cast<int>(rowCentre.y)));
    EXPECT_FALSE(litNear(image, 170, 700));
}

} // namespace
