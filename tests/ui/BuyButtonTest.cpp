/*
 * Follows a buy button through the things it can show in place of a face with a price: a free
 * text, a lock, a maximum level, a running machine, a price string and a loader. The tests create
 * buttons by type and price, call the update methods in sequence and check which labels are
 * visible and whether the button is blocked. The order of calls matters within a test, because
 * each step starts from the state the previous one left. Layout tests compare the price label with
 * hand-worked positions and widths.
 */
#include "ui/BuyButton.h"
#include "app/TextContainer.h"
#include "content/MachineInfo.h"
#include "engine/labels/Label.h"
#include "tests/ui/UiFixture.h"
#include "ui/ScalableBgSprite.h"

namespace {

using BuyButtonTest = UiTest;

// The last argument is left empty throughout, so the tests depend only on type and price.
std::shared_ptr<BuyButton> buyButton(int type, int price) {
    return BuyButton::createWithBuyButtonType(static_cast<ButtonGraphicTypes>(type), price, "");
}

TEST_F(BuyButtonTest, EachTypePlacesItsPriceLeftOfItsCurrencyIcon) {
    struct Case {
        int type;
        int currency;
        float scale;
        engine::Vec2 at;
        float maxWidth;
    };
    // For type 48 the label's right end is at x = 50 and the left edge at -108. That leaves 158
    // points, and 142 after the margin of 16.
    const Case cases[] = {
        {48, 0, 0.75f, {50, 0}, 142}, // 216 wide: 108 - 58; -58 + 216 - 16
        {49, 0, 0.5f, {25, 0}, 84},   {52, 0, 0.6f, {35, 0}, 112}, {53, 1, 0.5f, {35, 0}, 112},
        {54, 1, 0.6f, {22, 0}, 86},   {58, 1, 0.4f, {8, 0}, 42},   {59, 1, 0.65f, {13, 0}, 78},
        {60, 2, 0.5f, {0, 0}, 154},   {50, 1, 0.5f, {25, 0}, 84}, // any other type
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto button = buyButton(c.type, 7);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->currencyType, c.currency);
        EXPECT_FLOAT_EQ(button->priceScale(), c.scale);
        EXPECT_EQ(button->priceLabel()->position(), c.at);
        // The right end of the price is fixed beside the icon and longer prices grow to the left.
        // Type 60 is centred instead.
        EXPECT_EQ(button->priceLabel()->anchorPoint(), c.type == 60 ? engine::Vec2(0.5f, 0.4f) : engine::Vec2(1, 0.4f));
        EXPECT_FLOAT_EQ(button->priceMaxWidth(), c.maxWidth);
        EXPECT_EQ(button->priceLabel()->text(), "7");
        EXPECT_TRUE(button->playsPurchaseSound);
        EXPECT_FALSE(button->isBlocked);
    }
}

TEST_F(BuyButtonTest, ALongPriceIsGroupedAndShrunkUntilItFits) {
    auto wide = buyButton(48, 25000);
    EXPECT_EQ(wide->priceLabel()->text(), "25,000");
    EXPECT_FLOAT_EQ(wide->priceLabel()->scale(), 0.75f); // 6 x 20 x 0.75 = 90 fits 142

    auto narrow = buyButton(58, 25000); // 42 of room: 0.4 gives 48, 0.34 gives 40.8
    // The unscaled text is 120 points wide. A scale of 0.36 would still need 43.2 points, more
    // than the 42 available.
    EXPECT_NEAR(narrow->priceLabel()->scale(), 0.34f, 1e-4);
    // Tests the rule itself, apart from the exact scale above, so it holds even if the shrinking
    // moves in other steps.
    EXPECT_LE(narrow->priceLabel()->contentSize().width * narrow->priceLabel()->scale(), 42);
}

TEST_F(BuyButtonTest, FreeTypesShowTheFreeTextUntilAPriceIsSet) {
    for (int type : {142, 143}) {
        SCOPED_TRACE(type);
        // The price of 50 is passed on purpose: these two types start free in spite of it.
        auto button = buyButton(type, 50);
        EXPECT_TRUE(button->isFree());
        EXPECT_FALSE(button->priceLabel()->isVisible());
        EXPECT_EQ(button->priceLabel()->text(), "");
        EXPECT_FALSE(button->iconLayer()->isVisible());
        EXPECT_TRUE(button->freeLabel()->isVisible());
    }
    auto button = buyButton(49, 10);
    button->updateAsFreeWithText("FREE");
    EXPECT_EQ(button->freeLabel()->text(), "FREE");
    // A price of zero means free and keeps the free label, while the next price above zero brings
    // back the number and the icon.
    button->updatePrice(0);
    EXPECT_TRUE(button->isFree());
    EXPECT_TRUE(button->freeLabel()->isVisible());
    button->updatePrice(5);
    EXPECT_FALSE(button->isFree());
    EXPECT_EQ(button->priceLabel()->text(), "5");
    EXPECT_FALSE(button->freeLabel()->isVisible());
    EXPECT_TRUE(button->iconLayer()->isVisible());
}

// Each state shows its own marks, hides the price and the face, and blocks the button until the price returns.
TEST_F(BuyButtonTest, StatesSwapTheirMarksAndBlockUntilThePriceReturns) {
    auto button = buyButton(48, 300);
    scene->addChild(button.get());

    button->updateToUnlockedAtLevel(12);
    EXPECT_TRUE(button->isBlocked);
    EXPECT_EQ(button->unlockText()->text(), "UNLOCKS AT LEVEL 12");
    for (engine::Node* shown :
         {static_cast<engine::Node*>(button->unlockText().get()), static_cast<engine::Node*>(button->lockIcon().get()),
          static_cast<engine::Node*>(button->lockPlate().get())})
        EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(button->buttonNode->isVisible());
    EXPECT_FALSE(button->iconLayer()->isVisible());
    EXPECT_FALSE(button->priceLabel()->isVisible());
    EXPECT_EQ(button->lockPlate()->position(), engine::Vec2(-6, 0));
    // 0.4 x 255 = 102, read from the middle piece of the plate.
    EXPECT_EQ(button->lockPlate()->piece(4)->opacity(), 102);

    // Setting a price is the way out of the locked state: it unblocks the button, hides the lock's
    // marks and shows the face again.
    button->updatePrice(400);
    EXPECT_FALSE(button->isBlocked);
    EXPECT_FALSE(button->unlockText()->isVisible());
    EXPECT_FALSE(button->lockPlate()->isVisible());
    EXPECT_TRUE(button->buttonNode->isVisible());
    EXPECT_TRUE(button->priceLabel()->isVisible());
    EXPECT_EQ(button->priceLabel()->text(), "400");

    button->updateToMaxLevel();
    EXPECT_TRUE(button->isBlocked);
    EXPECT_EQ(button->maxLevelText()->text(), "MAX LEVEL");
    EXPECT_TRUE(button->maxLevelText()->isVisible());
    EXPECT_FALSE(button->buttonNode->isVisible());

    // Goes straight from one blocked state to the next, without a price in between.
    button->updateToMachineRunning();
    EXPECT_TRUE(button->runningLabel()->isVisible());
    EXPECT_EQ(button->runningLabel()->text(), "");

    // A ready-made string uses a separate font label, and the numeric price label stays hidden. It
    // unblocks the button just as a number does.
    button->updatePriceString("$1.99");
    EXPECT_FALSE(button->isBlocked);
    EXPECT_FALSE(button->priceLabel()->isVisible());
    EXPECT_TRUE(button->priceTTFLabel()->isVisible());
    EXPECT_EQ(button->priceTTFLabel()->text(), "$1.99");
    EXPECT_EQ(button->priceTTFLabel()->fontName(), "fonts/Roboto-Bold.ttf");

    button->showLoader();
    EXPECT_TRUE(button->isBlocked);
    EXPECT_TRUE(button->loader()->isVisible());
    EXPECT_FALSE(button->priceTTFLabel()->isVisible());
    EXPECT_FALSE(button->buttonNode->isVisible());
    // Taken before time advances, so the comparison after a quarter of a second shows only that
    // the loader turns, not how fast.
    const float turned = button->loader()->rotation();
    harness.stepSeconds(0.25f);
    EXPECT_NE(button->loader()->rotation(), turned);
    // Hiding the loader must bring back the label that was in use before it, here the string
    // price, along with the face.
    button->hideLoader();
    EXPECT_FALSE(button->isBlocked);
    EXPECT_FALSE(button->loader()->isVisible());
    EXPECT_TRUE(button->priceTTFLabel()->isVisible());
    EXPECT_TRUE(button->buttonNode->isVisible());
}

TEST_F(BuyButtonTest, DisabledLooksDimThePriceAndTheStatefulOnesBlock) {
    auto button = buyButton(59, 80);
    button->showDisabledState();
    EXPECT_EQ(button->priceLabel()->opacity(), 127);
    EXPECT_TRUE(button->secondaryIcon()->isVisible());
    // showDisabledState changes only the look. Blocking comes with disableButtonWithState further
    // down, which does both, and enableButtonWithState undoes both.
    EXPECT_FALSE(button->isBlocked);
    button->showEnabledState();
    EXPECT_EQ(button->priceLabel()->opacity(), 255);

    button->disableButtonWithState();
    EXPECT_TRUE(button->isBlocked);
    EXPECT_TRUE(button->showsDisabledLook());
    EXPECT_EQ(button->priceLabel()->opacity(), 127);
    button->enableButtonWithState();
    EXPECT_FALSE(button->isBlocked);
    EXPECT_FALSE(button->showsDisabledLook());
    EXPECT_EQ(button->priceLabel()->opacity(), 255);
}

TEST_F(BuyButtonTest, PriceLabelsMoveWithTheIconsAndMachinePartsAreKept) {
    auto button = buyButton(48, 1);
    // The deltas are added to the label's own place, (50, 0) + (-4, 3) = (46, 3), while the icon
    // layer starts from (0, 0) and ends at the deltas themselves.
    button->repositionPriceLAbelsWithDeltas(-4, 3);
    EXPECT_EQ(button->priceLabel()->position(), engine::Vec2(46, 3));
    EXPECT_EQ(button->iconLayer()->position(), engine::Vec2(-4, 3));
    auto parts = std::make_shared<MachinePartsInfo>();
    parts->part2Count = 3;
    button->updateNeededMachineParts(parts);
    // Compares the pointers, so the button must hold the very same object and not a copy with
    // equal counts.
    EXPECT_EQ(button->neededMachineParts, parts);
}

} // namespace
