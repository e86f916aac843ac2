/*
 * Builds one screen of progress bars, number plates, currency and part counters, a scroll bar and
 * inventory slots, saves it as a PNG and checks the same scene in three ways. The fixture's SetUp
 * sets the game amounts, creates and places the widgets, and puts them into chosen states. The
 * test then reads the node tree for texts, frames and visibility, compares a few world positions
 * with hand-worked numbers, and samples pixels of the rendered image. The checks use indices and
 * coordinates fixed in SetUp, so moving or reordering a widget there means changing the numbers in
 * the test.
 */
#include "app/Allocators.h"
#include "app/TextContainer.h"
#include "engine/debugdraw/DebugPicture.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "tests/support/Pictures.h"
#include "tests/ui/BarsFixture.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GameplayProgressBar.h"
#include "ui/InventoryItem.h"
#include "ui/KioskScrollBar.h"
#include "ui/MachinePartsIndicator.h"
#include "ui/NumberBackground.h"
#include "ui/PerfectHuntModule.h"
#include "ui/ProgressBarController.h"
#include "ui/RankProgressBar.h"

namespace {

// Every bar, plate and counter in a few states on one screen, left as build/pictures/ui-bars.png.
class BarsPictureTest : public BarsTest {
protected:
    // The base SetUp has to run first, as the amounts, the game object and the placing helper used
    // below come from it.
    void SetUp() override {
        BarsTest::SetUp();
        setAmounts(48250, 125);
        setParts(7, 120, 0);
        // A score of 3 is what the rank bar later shows as "3/5".
        game()->getGeneralInfo()->rankScore = 3;

        currency = place(CurrencyIndicator::createWithCashPosition({330, 680}, {520, 680}, {900, 680}, 10));
        parts = place(MachinePartsIndicator::create(), 600, 700);

        // The four counters stand at x = 160, 460, 760 and 1060. The first keeps its starting
        // state, the others are changed below through their index.
        for (int i = 0; i < 4; ++i)
            counters.push_back(
                place(GameplayProgressBar::createZombieProgressbarWithMaxAmount(10), 160 + 300 * i, 570));
        counters[1]->updateCurrentAmount(6, 10);
        counters[2]->updateCurrentAmount(10, 10);
        // The escape is reported before the amount changes, and the test expects the colourless
        // head icon to be there still after the update to 3 of 9.
        counters[3]->zombieEscaped();
        counters[3]->updateCurrentAmount(3, 9);

        const int states[] = {ChallengeStateNew, ChallengeStateInProgress, ChallengeStateSuccess, ChallengeStateFailed};
        for (int i = 0; i < 4; ++i) {
            // The amounts run 2, 4, 6 and 8 of 10, one for each state, so index 0 is the new
            // challenge, 2 the successful one and 3 the failed one.
            auto data = challenge(states[i], 2 + 2 * i, 10);
            challenges.push_back(place(
                GameplayProgressBar::createWithChallengeData(data, ProgressbarSizeDefault, false), 160 + 300 * i, 450));
        }
        mapBar = place(GameplayProgressBar::createWithChallengeData(challenge(ChallengeStateInProgress, 1, 4),
                                                                    ProgressbarSizeWorldMap, false),
                       140, 320);
        card = place(GameplayProgressBar::createWithChallengeData(challenge(ChallengeStateInProgress, 7, 12),
                                                                  ProgressbarSizeChallengeCard, false),
                     440, 320);
        rank = place(RankProgressBar::create(), 860, 320);
        rank->updateStatus(false);

        const NumberBackgroundTypes styles[] = {
            NumberBackgroundTypeHud,        NumberBackgroundTypeSmall,           NumberBackgroundTypeMediumWithCaps,
            NumberBackgroundTypePopupSmall, NumberBackgroundTypeMachineCapacity, NumberBackgroundTypeMachineMedium};
        for (int i = 0; i < 6; ++i) {
            // Widths grow from 60 to 110 in steps of 10 and centres from x = 90 in steps of 120,
            // so plates[1] is 70 wide at x = 210.
            auto plate = place(NumberBackground::createWithType(styles[i], NumberBackground::kAlignCentre, 60 + 10 * i),
                               90 + 120 * i, 190);
            plate->updateOpacity(0.9f);
            plates.push_back(plate);
        }
        scrollBar = place(KioskScrollBar::create(), 1220, 270);
        scrollBar->buttonDataForHandleWithId(9);
        scrollBar->updateAppearanceWithTotalCount(6, 0, 180);
        scrollBar->updateHandlePositionWithRatio(0.4f);

        const EquipmentIds slotIds[] = {EquipmentIdBait, EquipmentIdTrap, EquipmentIdTeslaTrap};
        for (int i = 0; i < 3; ++i)
            slots.push_back(place(InventoryItem::createWithItemId(slotIds[i], 3), 780 + 90 * i, 150));
        slots[0]->selectItem();
        module = place(PerfectHuntModule::create(), 1000, 200);
        seconds(1);
    }

    // GoogleTest makes a new fixture object for each test, so the vectors start empty and SetUp
    // can simply append to them.
    std::shared_ptr<CurrencyIndicator> currency;
    std::shared_ptr<MachinePartsIndicator> parts;
    std::vector<std::shared_ptr<GameplayProgressBar>> counters, challenges;
    std::shared_ptr<GameplayProgressBar> mapBar, card;
    std::shared_ptr<RankProgressBar> rank;
    std::vector<std::shared_ptr<NumberBackground>> plates;
    std::shared_ptr<KioskScrollBar> scrollBar;
    std::vector<std::shared_ptr<InventoryItem>> slots;
    std::shared_ptr<PerfectHuntModule> module;
};

TEST_F(BarsPictureTest, ABoardOfBarsPlatesAndCountersLeavesAPictureWhoseTreeMatchesTheLayout) {
    ASSERT_TRUE(harness.renderPNG(picturePath("ui-bars")));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(missingFrames().empty()) << missingFrames().front();

    // Counters and fills as the states ask.
    EXPECT_EQ(currency->cashLabel()->text(), "48,250");
    EXPECT_EQ(parts->label(1)->text(), "120");
    EXPECT_FLOAT_EQ(counters[1]->progressBarController()->currentWidthRatio(), 0.6f);
    EXPECT_TRUE(counters[2]->isGlowing());
    EXPECT_FALSE(counters[3]->isGlowing());
    EXPECT_EQ(counters[3]->iconNode()->frameName(), "gameplay_mission_zombie_head_no_color.png");
    EXPECT_TRUE(challenges[0]->isHighlighted());
    EXPECT_TRUE(challenges[2]->checkMark()->isVisible());
    EXPECT_TRUE(challenges[3]->nextChallengeTimeText()->isVisible());
    EXPECT_EQ(rank->amountLabel()->text(), "3/5");
    // Five steps of 30 give 150 points of travel. The ratio of 0.4 therefore puts the handle at y
    // = -60, below its starting point.
    EXPECT_FLOAT_EQ(scrollBar->handleNode()->position().y, -std::round(0.4f * 5 * 30));

    // Rectangles: the full counter's fill ends at its bar's right end, 30 + 75 points right of its origin.
    const engine::Node* full = counters[2]->progressBar().get();
    // The right end comes to x = 160 + 600 + 30 + 75 = 865 in world coordinates.
    EXPECT_EQ(full->toWorld(engine::Vec2(75, 0)), engine::Vec2(160 + 600 + 30 + 75, 570));
    const engine::Rect plate = engine::boundingBoxWithChildren(plates[1].get());
    EXPECT_NEAR(plate.size.width, 70 + 28, 1); // the slice of 70 and its two caps, centred on the plate's origin
    EXPECT_NEAR(plate.midX(), 210, 1);

    // Pixels: the full golden fill and the plate are drawn, the gap below the counters is dark.
    const engine::Image image = engine::renderPicture();
    // The pixel checks use fixed screen coordinates, so another image width stops the test here.
    ASSERT_EQ(image.width(), 1280);
    // x = 820 lies inside the fill, which ends at 865.
    EXPECT_TRUE(litNear(image, 160 + 600 + 60, 570));
    EXPECT_TRUE(litNear(image, 210, 190));
    // y = 510 lies halfway between the counters at 570 and the challenge bars at 450.
    EXPECT_FALSE(litNear(image, 640, 510));
}

} // namespace
