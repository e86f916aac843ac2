/*
 * Taps buy buttons against known balances and checks what is taken, granted, announced and played.
 * A tap on a button that is not blocked compares the price and the machine parts with the shared
 * game data: when all of it can be paid the purchase goes through, otherwise nothing is taken, an
 * event names what is missing, and the popup minimises. Balances, recorded events and sound calls
 * outlive a purchase, so the loops reset them before each row. The last test covers the way from a
 * popup to the shop.
 */
#include "ui/PopupController.h"

#include "content/MachineInfo.h"
#include "services/AnalyticsHelper.h"
#include "state/GameData.h"
#include "tests/ui/PopupFixture.h"
#include "ui/BuyButton.h"
#include "ui/GNButtonData.h"

#include <memory>

namespace {

// One open popup of type 0 serves all rows of a test, so its state carries over from row to row.
class PopupPurchaseTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        popup = TestPopup::create(0);
        open(popup);
    }
    // Writes to the shared game data, so a row starts from these balances whatever the previous
    // one spent.
    void own(int cash, int plutonium, int part1, int part2) {
        auto data = GameData::sharedData();
        data->updateCurrentCashAmount(cash);
        data->updateCurrentPremiumCurrencyAmount(plutonium);
        data->updateCurrentMachinePart1Amount(part1);
        data->updateCurrentMachinePart2Amount(part2);
        data->updateCurrentMachinePart3Amount(0);
    }
    // A buy button of id 9 at the frame's centre, tapped.
    void buy(int currency, int price, std::shared_ptr<MachinePartsInfo> parts = nullptr, bool blocked = false,
             bool sound = true) {
        // The button gets no position and so sits at the content root's origin, where the tap
        // goes. Its cost and flags must be set before that tap. It is removed afterwards so that
        // the next purchase can use id 9 again.
        auto button = popup->createBuybuttonWithType(ButtonGraphicTypes(currency == 1 ? 50 : 49), 9, price, "");
        ASSERT_TRUE(button);
        button->currencyType = currency;
        button->updateNeededMachineParts(parts);
        button->isBlocked = blocked;
        button->playsPurchaseSound = sound;
        harness.tap(popup->contentRoot()->toWorld(engine::Vec2()));
        popup->removeButtonWithId(9);
    }
    static std::shared_ptr<MachinePartsInfo> parts(int part1, int part2) {
        auto info = std::make_shared<MachinePartsInfo>();
        info->part1Count = part1;
        info->part2Count = part2;
        return info;
    }

    std::shared_ptr<TestPopup> popup;
};

TEST_F(PopupPurchaseTest, APayablePurchaseTakesPartsThenCurrencyThenGrantsOnce) {
    struct Case {
        int currency, price, cash, plutonium;
        bool sound;
        int cashLeft, plutoniumLeft;
        const char* soundFile;
    };
    // Each row owns three of both parts and pays 2 and 3 of them, leaving 1 and 0. In the second
    // row 30 - 20 = 10 plutonium remain and the 7 cash are untouched. The dot in "menu_purchase."
    // keeps the search from matching the sound of a refused purchase, whose name begins the same
    // way.
    const Case cases[] = {
        {0, 100, 100, 5, true, 0, 5, "menu_purchase."}, // exactly enough
        {1, 20, 7, 30, true, 7, 10, "plutonium_purchase"},
        {0, 10, 50, 0, false, 40, 0, "menu_purchase."}, // silent, still announced
    };
    for (const Case& c : cases) {
        own(c.cash, c.plutonium, 3, 3);
        received.clear();
        popup->bought.clear();
        engine::Audio::clearCalls();
        buy(c.currency, c.price, parts(2, 3), false, c.sound);
        auto data = GameData::sharedData();
        EXPECT_EQ(data->currentCashAmount(), c.cashLeft) << c.price;
        EXPECT_EQ(data->currentPremiumCurrencyAmount(), c.plutoniumLeft) << c.price;
        EXPECT_EQ(data->currentMachinePart1Amount(), 1);
        EXPECT_EQ(data->currentMachinePart2Amount(), 0);
        EXPECT_EQ(popup->bought, (std::vector<int>{9}));
        // Accepts any number of clicks, as long as they all carry id 9; the list is not cleared
        // between rows.
        EXPECT_EQ(popup->clicked, std::vector<int>(popup->clicked.size(), 9)); // the click follows the purchase
        // Announced once in the plutonium row too, although its cash does not change.
        EXPECT_EQ(count("CASH_AMOUNT_UPDATED_0"), 1);
        EXPECT_EQ(soundsNamed(c.soundFile), c.sound ? 1 : 0) << c.price;
        EXPECT_FALSE(popup->buttonsDisabled());
    }
}

TEST_F(PopupPurchaseTest, AShortPurchaseTakesNothingAndAsksForTheMissingResources) {
    struct Case {
        int currency, price, cash;
        std::shared_ptr<MachinePartsInfo> cost;
        CurrencyTypes sentCurrency;
        int sentAmount;
        int missing1, missing2; // -1: no parts record
    };
    // With three of both parts owned, a cost of 5 and 1 lacks 5 - 3 = 2 of the first, and the
    // surplus of the second counts as 0, not as a negative number. Cash that suffices is left out
    // of the request: the second row sends no currency and an amount of 0.
    const Case cases[] = {
        {0, 100, 99, nullptr, CurrencyTypeCash, 100, -1, -1},     // the full price, not the shortfall
        {0, 100, 500, parts(5, 1), CurrencyTypeNone, 0, 2, 0},    // only parts short
        {1, 50, 500, parts(3, 4), CurrencyTypePremium, 50, 0, 1}, // both short
    };
    for (const Case& c : cases) {
        own(c.cash, 0, 3, 3);
        received.clear();
        // The previous row left the popup minimised. It has to be back, with its animation over,
        // before its buttons take a tap again.
        popup->maximizePopup();
        harness.stepSeconds(0.25f);
        engine::Audio::clearCalls();
        buy(c.currency, c.price, c.cost);
        ASSERT_EQ(count("NOT_ENOUGH_RESOURCES_0"), 1) << c.price;
        // This is the copy made while the event was being sent, so it does not depend on how long
        // the sender keeps its record.
        const auto& info = received.back().info;
        EXPECT_EQ(info.currencyType, c.sentCurrency);
        EXPECT_EQ(info.amount, c.sentAmount);
        if (c.missing1 < 0) {
            EXPECT_FALSE(info.missingParts);
        } else {
            ASSERT_TRUE(info.missingParts);
            EXPECT_EQ(info.missingParts->part1Count, c.missing1);
            EXPECT_EQ(info.missingParts->part2Count, c.missing2);
        }
        EXPECT_EQ(GameData::sharedData()->currentCashAmount(), c.cash);
        EXPECT_EQ(GameData::sharedData()->currentMachinePart1Amount(), 3);
        EXPECT_TRUE(popup->bought.empty());
        EXPECT_EQ(soundsNamed("menu_purchase_nocredit"), 1);
        EXPECT_TRUE(popup->buttonsDisabled()); // minimising
        harness.stepSeconds(0.25f);
        EXPECT_FALSE(popup->isVisible());
    }
}

TEST_F(PopupPurchaseTest, ABlockedBuyButtonDoesNothing) {
    // With 1000 cash the price of 10 is no obstacle, so the block alone stops the purchase.
    own(1000, 0, 0, 0);
    engine::Audio::clearCalls();
    buy(0, 10, nullptr, true);
    EXPECT_EQ(GameData::sharedData()->currentCashAmount(), 1000);
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(popup->bought.empty());
    EXPECT_FALSE(popup->buttonsDisabled());
    // Without the dot the name covers the purchase sound and the refusal sound alike.
    EXPECT_EQ(soundsNamed("menu_purchase"), 0);
}

TEST_F(PopupPurchaseTest, TheWishToBuyMoreOpensTheShopWithAKeptRecordAndCloses) {
    own(30, 20, 0, 0);
    popup->animateOut(); // popups of one type share their event names
    harness.stepSeconds(0.2f);
    // The listeners of the first popup would hear the same event names and record the shopper's
    // events a second time.
    popup->clearHostEventListeners();
    struct Case {
        CurrencyTypes currency;
        bool tracked;
    };
    for (const Case& c : {Case{CurrencyTypePremium, true}, Case{CurrencyTypeNone, false}}) {
        // A static flag that keeps its value between rows; without the reset the second row would
        // see true from the first.
        AnalyticsHelper::shopOpenedFromGetMoreButton = false;
        auto shopper = TestPopup::create(0);
        open(shopper);
        received.clear();
        shopper->playerWantsToBuyResources(50, c.currency);
        // Coming first in the list shows that the shop request is sent before the closing starts.
        ASSERT_EQ(received.front().name, "OPEN_SHOP_TO_BUY_RESOURCES_0");
        ASSERT_EQ(count("OPEN_SHOP_TO_BUY_RESOURCES_0"), 1);
        // Read through the event's raw pointer after the call has returned, so the record has to
        // outlive the dispatch.
        const auto* kept = static_cast<PopupController::NotEnoughResourcesInfo*>(received.front().userData);
        EXPECT_EQ(kept->currencyType, c.currency);
        EXPECT_EQ(kept->amount, 50);
        EXPECT_EQ(AnalyticsHelper::shopOpenedFromGetMoreButton, c.tracked);
        EXPECT_TRUE(shopper->isAnimatingOut());
        harness.stepSeconds(0.2f);
    }
}

} // namespace
