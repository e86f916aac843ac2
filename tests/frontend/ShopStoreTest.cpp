/*
 * Runs the shop's coins view through purchases and rewarded videos and checks its buttons, the
 * events it causes and the cash balance. A typical test chooses an outcome through
 * Jvm::setSetting, presses a pack and looks at the shop while the answer is still out; settle() or
 * watch() then brings the answer in and the shop is checked again. Where Jvm::flushAnswers is
 * called therefore decides which half of a purchase a check sees. Both fixtures put their offers
 * into the shared singletons before a shop opens, so that it finds them when it lists its items.
 */
#include "tests/frontend/ShopFixture.h"

#include "frontend/CurrencyShopItem.h"
#include "services/FirebaseRCHelper.h"
#include "services/IAPHelper.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "tests/support/Jvm.h"
#include "ui/BuyButton.h"
#include "ui/GNButtonData.h"

using testing_support::Jvm;

namespace {

// The tag follows from the order: order 1 gives 101 and order 2 gives 102. The tests press and
// look up packs by these numbers, so changing an order here breaks them.
InAppModel offer(const std::string& id, int order, int amount) {
    InAppModel model;
    model.productId = id;
    model.order = order;
    model.tag = 100 + order;
    model.currencyType = 0;
    model.rewardAmounts = {amount};
    model.priceString = "0.99";
    model.available = true;
    return model;
}

// The shop's coins view over the desktop store with two coin packs: 101 plain, 102 with a gift.
class ShopStoreTest : public ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        InAppModel gift = offer("coins.gift", 2, 3000);
        gift.hasGift = true;
        gift.gift.gifts = {{1, 10}};
        std::map<std::string, InAppModel> data;
        for (const InAppModel& model : {offer("coins.1", 1, 1000), gift})
            data[model.productId] = model;
        FirebaseRCHelper::sharedHelper()->setInAppData(data);
        // Makes sure the shared info object exists before the event below goes out; one created
        // later would miss it.
        IAPInfo::sharedInfo();
        GNUtils::dispatchCustomEvent("REMOTE_CONFIG_UPDATED");
        settle();
        // A fatal failure in SetUp keeps the test body from running, so missing product data is
        // reported here and not as a missing button later on.
        ASSERT_TRUE(IAPInfo::sharedInfo()->productInfoReceived);
        // Adds to the events that count() can see. The lambda copies only the pointer, which stays
        // valid because it points to a string literal.
        for (const char* name : {"ACCESSORY_BOUGHT"})
            shopListeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
                name, [this, name](engine::CustomEvent* e) { received.push_back({name, e->userData(), {}}); }));
        shop = openShop(ShopViewCoins);
    }
    // Each round hands over the waiting answers and then runs a frame, so a request made in
    // response to one answer can be met in the next round.
    void settle(int rounds = 4) {
        for (int i = 0; i < rounds; ++i) {
            Jvm::flushAnswers();
            harness.step();
        }
    }
    // Every pack button's state: usable or not, and whether it looks it.
    void expectPackButtons(bool usable, const char* when) {
        // The disabled flag and the disabled look are read from different objects and could drift
        // apart, so both are compared with the same expectation.
        for (int id : {101, 102}) {
            const auto button = shop->buttonWithId(id);
            ASSERT_TRUE(button) << id << when;
            EXPECT_EQ(button->isDisabled(), !usable) << id << when;
            EXPECT_EQ(shop->buyButtonWithButtonId(id)->showsDisabledLook(), !usable) << id << when;
        }
    }
    std::shared_ptr<ShopScreen> shop;
};

TEST_F(ShopStoreTest, APurchaseBlocksThePacksUntilTheStoreAnswers) {
    struct Case {
        const char* outcome;
        bool granted;
    };
    // One shop serves all three cases, so each has to leave the packs usable for the next. The
    // events are cleared and the cash is read again per case: success expects one cash update and
    // 1000 more, cancel and fail expect no update and the same amount.
    for (const Case& c : {Case{"cancel", false}, Case{"fail", false}, Case{"success", true}}) {
        Jvm::setSetting("purchaseOutcome", c.outcome);
        received.clear();
        const int cash = GameData::sharedData()->currentCashAmount();
        shop->buttonClickedIAP(101, nullptr, nullptr);
        EXPECT_TRUE(shop->isWaitingForStore()) << c.outcome;
        EXPECT_TRUE(shop->buttonsDisabled()) << c.outcome;
        expectPackButtons(false, c.outcome);
        // Both packs are blocked during the wait, but only the pressed one shows its loader.
        EXPECT_TRUE(shop->buyButtonWithButtonId(101)->loader()->isVisible()) << c.outcome;
        EXPECT_FALSE(shop->buyButtonWithButtonId(102)->loader()->isVisible()) << c.outcome;

        settle();
        EXPECT_FALSE(shop->isWaitingForStore()) << c.outcome;
        EXPECT_FALSE(shop->buttonsDisabled()) << c.outcome;
        expectPackButtons(true, c.outcome);
        EXPECT_FALSE(shop->buyButtonWithButtonId(101)->loader()->isVisible()) << c.outcome;
        EXPECT_EQ(count("CASH_AMOUNT_UPDATED_0"), c.granted ? 1 : 0) << c.outcome;
        EXPECT_EQ(GameData::sharedData()->currentCashAmount(), cash + (c.granted ? 1000 : 0)) << c.outcome;
    }
    // The events were last cleared before the success case, so this covers a completed purchase: a
    // pack without a gift announces no accessory.
    EXPECT_EQ(count("ACCESSORY_BOUGHT"), 0);
}

TEST_F(ShopStoreTest, ABoughtGiftPackGivesWayToItsCheckMark) {
    const auto container = shop->buttonWithId(102)->getContainerNode();
    // Copied before any purchase, to be compared with the place of the check mark at the end.
    const engine::Vec2 at = container->position();

    // A failed purchase leaves the gift pack buyable.
    Jvm::setSetting("purchaseOutcome", "fail");
    shop->buttonClickedIAP(102, nullptr, nullptr);
    settle();
    EXPECT_TRUE(container->isVisible());
    EXPECT_FALSE(shop->buttonWithId(102)->isDisabled());

    Jvm::setSetting("purchaseOutcome", "success");
    shop->buttonClickedIAP(102, nullptr, nullptr);
    settle();
    EXPECT_FALSE(container->isVisible());
    EXPECT_TRUE(shop->buttonWithId(102)->isDisabled());
    EXPECT_FALSE(shop->buttonWithId(101)->isDisabled());
    // Nothing is cleared between the two purchases, so a total of one also shows that the failed
    // one announced nothing.
    EXPECT_EQ(count("ACCESSORY_BOUGHT"), 1);
    // The check mark is looked for among the container's siblings. Having the same parent, the two
    // positions are in the same coordinates and can be compared directly.
    const engine::Sprite* check = nullptr;
    for (const engine::Node* child : container->parent()->children())
        if (auto sprite = dynamic_cast<const engine::Sprite*>(child); sprite && sprite->frameName() == "popup_check_icon.png")
            check = sprite;
    ASSERT_TRUE(check);
    EXPECT_EQ(check->position(), at);
}

// Only the store's answer ends a wait: the shop's buttons are tapped through their widgets and do nothing until then.
TEST_F(ShopStoreTest, ItsButtonsWaitForTheStoreAnswer) {
    engine::Scene* scene = engine::Director::shared().runningScene();
    ASSERT_TRUE(scene);
    const std::size_t sceneChildren = scene->children().size();
    std::shared_ptr<GNButtonData> gift;
    for (const auto& item : shop->bigItems())
        if (auto pack = std::dynamic_pointer_cast<CurrencyShopItem>(item); pack && pack->giftButton())
            gift = pack->giftButton();
    ASSERT_TRUE(gift);
    struct Case {
        const char* button;
        std::shared_ptr<GNButtonData> data;
    };
    const Case cases[] = {
        {"menu", shop->buttonWithId(ShopScreen::kMenuButtonId)},
        {"close", shop->closeButton()},
        {"gift", gift},
    };
    // A failed purchase leaves pack 101 buyable, so each round of the loop can start a new wait
    // with it.
    Jvm::setSetting("purchaseOutcome", "fail");
    for (const Case& c : cases) {
        ASSERT_TRUE(c.data && c.data->getContainerNode()) << c.button;
        shop->buttonClickedIAP(101, nullptr, nullptr);
        ASSERT_TRUE(shop->isWaitingForStore()) << c.button;
        harness.tap(worldOf(c.data->getContainerNode().get()));
        // Frames pass here without flushAnswers, so a wrongly accepted tap has time to show its
        // effect while the purchase is still unanswered.
        harness.stepSeconds(0.3f);
        EXPECT_EQ(shop->currentView(), ShopViewCoins) << c.button;
        EXPECT_FALSE(shop->isAnimatingOut()) << c.button;
        EXPECT_EQ(scene->children().size(), sceneChildren) << c.button << ": no popup opens over the shop";
        settle();
        EXPECT_FALSE(shop->isWaitingForStore()) << c.button;
    }
    EXPECT_EQ(count("CHANGED_VIEW_0"), 1) << "only the pack's press counts as a change";

    // The store has answered: the buttons react again.
    harness.tap(worldOf(gift->getContainerNode().get()));
    harness.stepSeconds(0.3f);
    ASSERT_EQ(scene->children().size(), sceneChildren + 1) << "the gift shows its details";
    auto* details = dynamic_cast<PopupController*>(scene->children().back());
    ASSERT_TRUE(details);
    // The details popup is closed and given time to go before the menu button is tapped, so that
    // it does not lie over the shop.
    details->animateOut();
    harness.stepSeconds(0.5f);
    harness.tap(worldOf(shop->buttonWithId(ShopScreen::kMenuButtonId)->getContainerNode().get()));
    EXPECT_EQ(shop->currentView(), ShopViewMain);
}

TEST_F(ShopStoreTest, AnswersWhileNotWaitingChangeNoButtons) {
    // The handlers are called directly, with no purchase under way. The success still sends its
    // cash update, while the failure sends none, hence the count of one.
    shop->IAPTransactionFail();
    IAPTransactionInfo record;
    shop->IAPTransactionSuccess(&record);
    expectPackButtons(true, "idle");
    EXPECT_EQ(count("CASH_AMOUNT_UPDATED_0"), 1);
    // The back key still closes the shop during a wait.
    Jvm::setSetting("purchaseOutcome", "success");
    shop->buttonClickedIAP(101, nullptr, nullptr);
    // No answer is flushed after the press above, so both key releases arrive during the wait.
    shop->onKeyReleased(engine::KeyCode::Back, nullptr);
    shop->onKeyReleased(engine::KeyCode::Back, nullptr);
    EXPECT_TRUE(shop->isAnimatingOut());
}

// A host may keep a closed shop; a purchase that ends after its closing reaches it no more.
TEST_F(ShopStoreTest, AClosedShopHearsNoPurchase) {
    // The fixture's pointer keeps the shop object alive, so the silence checked below comes from
    // the closing and not from the object's destruction.
    shop->animateOut();
    harness.stepSeconds(0.5f);
    int cashUpdates = 0;
    EventListenerHandle counter = GNUtils::addCustomEventListenerCallWithEventCustom(
        "CASH_AMOUNT_UPDATED_0", [&cashUpdates](engine::CustomEvent*) { ++cashUpdates; });
    IAPTransactionInfo record;
    GNUtils::dispatchCustomEvent("EVENT_IAP_TRANSACTION_SUCCESS", &record);
    EXPECT_EQ(cashUpdates, 0);
}

class ShopFreeCoinsTest : public ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        Jvm::setSetting("ads", "true");
        // With a limit of 1, a single watched video uses up the offer; the reward of 250 is the
        // amount the tests add to the cash.
        FirebaseRCHelper::sharedHelper()->setFreeCoinsRewardedAdVideoLimit(1);
        FirebaseRCHelper::sharedHelper()->setFreeCoinsRewardedVideoRewardAmount(250);
        IAPInfo::sharedInfo()->packs = {CurrencyPackInfo::createFreeCoinsItem()};
        IronSourceHelper::sharedHelper()->initSDK();
        Jvm::flushAnswers();
        harness.step();
    }
    // The video's answer, then the helper's update that delivers it.
    void watch(const char* outcome) {
        // The tests set the same outcome before the press as well, so it is in place both when the
        // video is requested and when its answer is collected.
        Jvm::setSetting("videoOutcome", outcome);
        Jvm::flushAnswers();
        harness.step();
        IronSourceHelper::sharedHelper()->update();
    }
    static bool listsFreeCoins(const ShopScreen& shop) {
        // The cast is unchecked, so this may only be used on a view whose big items are all
        // CurrencyShopItem objects, such as the coins view opened here.
        for (const auto& item : shop.bigItems())
            if (std::static_pointer_cast<CurrencyShopItem>(item)->tabId() == TabButtonFreeCoins) return true;
        return false;
    }
};

TEST_F(ShopFreeCoinsTest, AWatchedVideoPaysAndAtTheLimitTheItemGoes) {
    auto shop = openShop(ShopViewCoins);
    ASSERT_TRUE(listsFreeCoins(*shop));
    const int cash = GameData::sharedData()->currentCashAmount();

    // A skipped video must neither pay nor use up the limit: the item has to remain for the second
    // attempt, which then pays 250 and removes it.
    Jvm::setSetting("videoOutcome", "skipped");
    shop->buttonClicked(TabButtonFreeCoins);
    watch("skipped");
    EXPECT_EQ(GameData::sharedData()->currentCashAmount(), cash);
    EXPECT_TRUE(listsFreeCoins(*shop));

    Jvm::setSetting("videoOutcome", "watched");
    shop->buttonClicked(TabButtonFreeCoins);
    watch("watched");
    EXPECT_EQ(GameData::sharedData()->currentCashAmount(), cash + 250);
    EXPECT_EQ(count("CASH_AMOUNT_UPDATED_0"), 1);
    EXPECT_FALSE(listsFreeCoins(*shop));
}

TEST_F(ShopFreeCoinsTest, AVideoWatchedAfterTheShopClosedStillPays) {
    auto shop = openShop(ShopViewCoins);
    const int cash = GameData::sharedData()->currentCashAmount();
    Jvm::setSetting("videoOutcome", "watched");
    shop->buttonClicked(TabButtonFreeCoins);
    // The shop leaves the scene and the test gives up its pointer before the answer is collected,
    // so the payment must not depend on the shop being there.
    shop->removeFromParent();
    shop.reset();
    watch("watched");
    EXPECT_EQ(GameData::sharedData()->currentCashAmount(), cash + 250);
}

} // namespace
