/*
 * These tests check a build button that carries a row of upgrade stars, an optional arrow, a buy
 * text and a lock plate. The star limit decides the row's spacing and narrowing, the arrow's place
 * and the size of the button's face; the golden star count just changes which full stars are
 * visible. Three update methods switch the button between its looks by showing and hiding whole
 * layers. Several tests reuse one button through a series of updates, so leftovers from an earlier
 * state would show up.
 */
#include "ui/MachineBuildButton.h"
#include "app/TextContainer.h"
#include "tests/ui/UiFixture.h"
#include "ui/ScalableBgSprite.h"

#include <vector>

namespace {

using MachineBuildButtonTest = UiTest;

// Takes the type as a plain number. In these tests 9 and 10 get an arrow beside the stars and 11
// does not; the second argument is the star limit, not the number of golden stars.
std::shared_ptr<MachineBuildButton> machineButton(int type, int stars) {
    return MachineBuildButton::createWithUpgradeButtonType(static_cast<ButtonGraphicTypes>(type), stars);
}

// Collects the x positions so that a whole row can be compared at once.
std::vector<float> starXs(const std::vector<std::shared_ptr<engine::Sprite>>& stars) {
    std::vector<float> xs;
    for (const auto& star : stars)
        xs.push_back(star->position().x);
    return xs;
}

TEST_F(MachineBuildButtonTest, StarRowsAreCentredOnTheirOffsetWithTheArrowBesideThem) {
    auto machine = machineButton(9, 5);
    ASSERT_TRUE(machine);
    // Star i stands at 13 x i - 13 x (count - 1) / 2 plus an offset. For five stars and an offset
    // of 15 the first is at -26 + 15 = -11. Full and empty stars share the same places, so a full
    // one covers its empty twin.
    EXPECT_EQ(starXs(machine->emptyStars()), (std::vector<float>{-11, 2, 15, 28, 41}));
    EXPECT_EQ(starXs(machine->fullStars()), (std::vector<float>{-11, 2, 15, 28, 41}));
    EXPECT_EQ(machine->fullStars()[0]->frameName(), "small_upgrade_star_full.png");
    EXPECT_EQ(machine->emptyStars()[0]->frameName(), "small_upgrade_star_empty.png");
    EXPECT_FLOAT_EQ(machine->fullStars()[0]->scaleX(), 0.8f);
    ASSERT_TRUE(machine->upgradeIcon());
    EXPECT_EQ(machine->upgradeIcon()->position(), engine::Vec2(-37, 0));
    EXPECT_EQ(machine->upgradeIcon()->parent(), machine->iconLayer().get());

    auto accessories = machineButton(11, 3);
    // Type 11 uses no offset: with no arrow to make room for, three stars are centred on 0.
    EXPECT_EQ(starXs(accessories->fullStars()), (std::vector<float>{-13, 0, 13}));
    EXPECT_FALSE(accessories->upgradeIcon());
    EXPECT_TRUE(missingFrames().empty());
}

TEST_F(MachineBuildButtonTest, GoldenStarsShowUpToTheCount) {
    auto machine = machineButton(9, 5);
    struct Case {
        int count, shown;
    };
    // A count above the limit is capped, so 9 shows 5. The empty stars stay visible throughout,
    // since they form the background of the row.
    for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{9, 5}}) {
        machine->updateGoldenStarsToCount(c.count);
        int shown = 0;
        for (const auto& star : machine->fullStars())
            shown += star->isVisible();
        EXPECT_EQ(shown, c.shown) << c.count;
        for (const auto& star : machine->emptyStars())
            EXPECT_TRUE(star->isVisible());
    }
}

TEST_F(MachineBuildButtonTest, ALongRowIsNarrowedToFitAndTheFaceResizedAroundIt) {
    auto roll = machineButton(10, 8);
    // Twelve stars at 13 points need 156, more than the 142 available, so the row shrinks by 142 /
    // 156 and the spacing 11.83 becomes 12. The stars get narrower but keep their height.
    roll->updateMaxStarsCount(12); // f = 142 / 156, spacing 12
    ASSERT_EQ(roll->fullStars().size(), 12u);
    ASSERT_EQ(roll->emptyStars().size(), 12u);
    EXPECT_FLOAT_EQ(roll->fullStars()[0]->scaleX(), 142.0f / 156 * 0.8f);
    EXPECT_FLOAT_EQ(roll->fullStars()[0]->scaleY(), 0.8f);
    EXPECT_EQ(roll->fullStars()[0]->position().x, std::ceil(-66.0f + 15)); // 12 x 0 - 11 x 0.5 x 12 + 15
    EXPECT_EQ(roll->fullStars()[11]->position().x, std::ceil(12 * 11 - 66.0f + 15));
    // The arrow moves left by half a spacing for each star beyond five: 12 x -7 / 2 - 37 = -79.
    EXPECT_EQ(roll->upgradeIcon()->position(), engine::Vec2(12 * (5 - 12) * 0.5f - 37, 0));
    // The face: 12 x 12 + 58 wide, 52 high, plus the generic margin of 12 (evened).
    EXPECT_EQ(roll->background()->getPositionFrom(2), engine::Vec2(std::round(214 / 2.0f - 24), 8));

    roll->updateMaxStarsCount(0);
    EXPECT_TRUE(roll->fullStars().empty());
    // Counting the layer's children shows that the star sprites were really detached, not merely
    // dropped from the lists.
    EXPECT_EQ(roll->iconLayer()->childCount(), 1u); // the arrow alone
    // With no stars the width is 58 + 12 = 70. The type without an arrow comes to 38 below, 32
    // less.
    EXPECT_EQ(roll->background()->getPositionFrom(2).x, std::round(70 / 2.0f - 24));

    auto accessories = machineButton(11, 3);
    accessories->updateMaxStarsCount(0);
    EXPECT_EQ(accessories->background()->getPositionFrom(2).x, std::round(38 / 2.0f - 24));
}

TEST_F(MachineBuildButtonTest, TheThreeLooksOfAMachineSlot) {
    auto machine = machineButton(9, 5);
    // Just built: everything shows until a look is chosen.
    EXPECT_TRUE(machine->lockPlate()->isVisible());
    EXPECT_TRUE(machine->buyText()->isVisible());
    EXPECT_TRUE(machine->iconLayer()->isVisible());
    EXPECT_EQ(machine->buyText()->text(), "BUY");
    EXPECT_EQ(machine->buyText()->parent(), machine->textLayer().get());
    EXPECT_EQ(machine->lockPlate()->piece(4)->opacity(), 76); // 0.3 of 255
    EXPECT_EQ(machine->lockPlate()->piece(4)->colour(), engine::Color3B(0, 0, 0));

    // The looks are applied to one button in turn, so each must undo what the previous one hid.
    machine->updateAsNotBought();
    EXPECT_TRUE(machine->buttonNode->isVisible());
    EXPECT_TRUE(machine->buyText()->isVisible());
    EXPECT_FALSE(machine->iconLayer()->isVisible());
    EXPECT_FALSE(machine->lockPlate()->isVisible());

    machine->updateAsUnlockedAtLevel(7);
    // The whole button node is hidden here while the plate and its text stay visible.
    EXPECT_FALSE(machine->buttonNode->isVisible());
    EXPECT_FALSE(machine->textLayer()->isVisible());
    EXPECT_TRUE(machine->lockPlate()->isVisible());
    EXPECT_TRUE(machine->unlockText()->isVisible());
    EXPECT_EQ(machine->unlockText()->text(), "UNLOCKS AT LEVEL 7");

    machine->updateAsNormal();
    // Both the button node, hidden by the locked look, and the icon layer, hidden by the
    // not-bought look, have to come back.
    EXPECT_TRUE(machine->buttonNode->isVisible());
    EXPECT_TRUE(machine->iconLayer()->isVisible());
    EXPECT_FALSE(machine->buyText()->isVisible());
    EXPECT_FALSE(machine->unlockText()->isVisible());
}

} // namespace
