/*
 * Drives the shop from end to end: offers set on FirebaseRCHelper become the packs of IAPInfo, and
 * IAPHelper and the store wrapper price, buy, grant and consume them against the desktop store
 * behind the JVM bridge. Store answers are released by Jvm::flushAnswers and handled in a harness
 * step, so a test settles before it looks at a store price or at a purchase that went through the
 * store. Results are gathered on two sides: transaction events with their records, and the text of
 * the calls that reached the activity. The helpers are shared objects, so tests compare balances
 * with an amount read beforehand.
 */
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "kiosk/IAPGiftPopup.h"
#include "platform/IAPWrapper.h"
#include "platform/JNIStore.h"
#include "platform/SaveLoadWrapper.h"
#include "services/FirebaseRCHelper.h"
#include "services/IAPHelper.h"
#include "services/IAPInfo.h"
#include "state/GameData.h"
#include "tests/support/BridgeTest.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using testing_support::Jvm;

namespace {

// Builds an offer with one reward amount. The tag follows from the order: offer("p.b", 2, 1, 550)
// gets tag 102, by which a test later finds the pack. The price text "remote" cannot be taken for
// a store price, so it shows whether the store has priced the pack yet.
InAppModel offer(const std::string& id, int order, int currencyType, int amount) {
    InAppModel model;
    model.productId = id;
    model.order = order;
    model.tag = 100 + order;
    model.currencyType = currencyType;
    model.rewardAmounts = {amount};
    model.priceString = "remote";
    model.available = true;
    // The store defaults the offer parser gives every offer.
    model.tracking.productId = id;
    model.tracking.currency = "USD";
    return model;
}

// The desktop store behind the real bridge, a running scene, and the packs of a few remote offers.
class PurchasesTest : public testing_support::BridgeTest {
protected:
    // The base set-up goes first because the harness and the scene run on top of its bridge. The
    // scene is started and stepped once before the listeners are added, so the tests begin with a
    // running scene that popups can be attached to.
    void SetUp() override {
        BridgeTest::SetUp();
        harness = std::make_unique<engine::Harness>(harnessConfig());
        engine::Director::shared().start(engine::Scene::create());
        harness->step();
        // The name is captured by value; it points to a string literal, so it stays valid after
        // the loop.
        for (const char* name : {"EVENT_IAP_TRANSACTION_SUCCESS", "EVENT_IAP_TRANSACTION_FAIL"})
            listeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(name, [this, name](engine::CustomEvent* e) {
                events.push_back(name);
                // The record is copied during the callback, so a test does not depend on how long
                // the sender keeps it. An event without a payload is counted in events but adds no
                // record, so the two lists can differ in length.
                if (e->userData()) records.push_back(*static_cast<IAPTransactionInfo*>(e->userData()));
            }));
        // Recording is switched on after the start-up, and the take drops whatever is there
        // already, so that a test's log starts with its own calls.
        Jvm::setSetting("recordCalls", "true");
        Jvm::takeCalls();
    }

    // Takes things down in the reverse order of SetUp. The listeners go first because their
    // callbacks write into this fixture, and they are released while the engine still exists.
    void TearDown() override {
        listeners.clear();
        harness.reset();
        BridgeTest::TearDown();
    }

    // Offers as the remote configuration hands them over, then the rebuild and the store's answers.
    void remoteOffers(const std::vector<InAppModel>& models) {
        // The map is keyed by product id, so of two models with the same id the later one replaces
        // the earlier.
        std::map<std::string, InAppModel> data;
        for (const InAppModel& model : models)
            data[model.productId] = model;
        FirebaseRCHelper::sharedHelper()->setInAppData(data);
        // Called for its effect: the instance has to exist before the event goes out, or nothing
        // could react to it.
        IAPInfo::sharedInfo();
        GNUtils::dispatchCustomEvent("REMOTE_CONFIG_UPDATED");
        settle();
    }
    // Lets the activity answer and the game handle the answers, a few rounds.
    void settle(int rounds = 4) {
        // One round is not enough, because one answer leads to the next call: the purchase answer
        // brings the dialog, the dialog's answer ends the purchase, and the gift popup follows a
        // frame later. The flush comes before the step so that the step of the same round handles
        // the answer.
        for (int i = 0; i < rounds; ++i) {
            Jvm::flushAnswers();
            harness->step();
        }
    }
    // Returns the calls of one method in the order they were made, as text with their arguments.
    // The search runs over the whole collected log, so the result is cumulative: a second question
    // about queryInventory counts the earlier calls again unless the test has cleared calls in
    // between.
    std::vector<std::string> callsNamed(const std::string& method) {
        // Taking the calls empties the recorder, so they are appended here and not lost for the
        // next question. The added newline closes the last call, which means the search for the
        // end of a line below finds one.
        calls += Jvm::takeCalls() + "\n";
        std::vector<std::string> found;
        size_t at = 0;
        // For a log line "consume(0)" at the start of the text, at is 0 and end is 10, so the
        // whole call is cut out, and the search goes on from the newline.
        while ((at = calls.find(method + "(", at)) != std::string::npos) {
            const size_t end = calls.find('\n', at);
            found.push_back(calls.substr(at, end - at));
            at = end;
        }
        return found;
    }
    int count(const std::string& name) const { return int(std::count(events.begin(), events.end(), name)); }

    std::unique_ptr<engine::Harness> harness;
    std::vector<EventListenerHandle> listeners;
    std::vector<std::string> events;
    std::vector<IAPTransactionInfo> records;
    // What has been taken from the recorder so far. A test that counts calls per loop pass has to
    // clear it.
    std::string calls;
};

TEST_F(PurchasesTest, PacksAreRebuiltOnTheFrameAfterTheRemoteConfigurationSortedAndPriced) {
    Jvm::setSetting("price.p.a", "0.125");
    Jvm::setSetting("price.p.b", "4.99");
    Jvm::setSetting("price.p.c", "0.995");
    Jvm::setSetting("currency", "EUR");
    std::map<std::string, InAppModel> data;
    for (const InAppModel& model : {offer("p.b", 2, 1, 550), offer("p.a", 0, 0, 1000), offer("p.c", 1, 1, 80)})
        data[model.productId] = model;
    FirebaseRCHelper::sharedHelper()->setInAppData(data);
    auto info = IAPInfo::sharedInfo();
    // Two announcements in one frame must lead to a single rebuild. The packs are still empty
    // after both, so the event merely schedules the work and the next step does it.
    GNUtils::dispatchCustomEvent("REMOTE_CONFIG_UPDATED");
    GNUtils::dispatchCustomEvent("REMOTE_CONFIG_UPDATED");
    EXPECT_TRUE(info->packs.empty());
    harness->step();
    // Three offers and two pseudo-packs make five. The pseudo-packs are not among the product ids.
    ASSERT_EQ(info->packs.size(), 5u);
    EXPECT_EQ(info->productIds, (std::vector<std::string>{"p.a", "p.b", "p.c"}));
    // The pseudo-packs (order -1) first, without action texts outside a beta build.
    EXPECT_TRUE(info->getOfferwallPackage() && info->getFreeCoinsPackage());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(info->packs[i]->order, -1);
        EXPECT_EQ(info->packs[i]->priceString, "N/A");
        EXPECT_EQ(info->packs[i]->currency, "") << "no offer, no store currency";
    }
    // The packs follow order (p.a 0, p.c 1, p.b 2), while productIds above is in id order, so p.b
    // and p.c stand in different places in the two lists. An index into one must not be used for
    // the other.
    EXPECT_EQ(info->packs[2]->productId, "p.a");
    EXPECT_EQ(info->packs[4]->productId, "p.b");
    EXPECT_EQ(info->packs[4]->priceString, "remote");
    EXPECT_EQ(info->packs[4]->currency, "USD") << "the offer's default until the store answers";

    settle();
    EXPECT_EQ(callsNamed("queryInventory").size(), 1u); // one rebuild, one query
    EXPECT_TRUE(info->productInfoReceived);
    EXPECT_TRUE(IAPHelper::sharedHelper()->canMakePurchases());
    struct Case {
        const char* id;
        int cents;
    };
    // Two of the prices lie on half a cent and show that the conversion rounds up there: 0.125
    // gives 12.5 and becomes 13, 0.995 gives 99.5 and becomes 100. Cutting off the fraction would
    // give 12 and 99.
    for (const Case& c : {Case{"p.a", 13}, Case{"p.b", 499}, Case{"p.c", 100}}) {
        auto pack = info->updatedCurrencyPackInfoWithProductId(c.id);
        ASSERT_TRUE(pack) << c.id;
        EXPECT_EQ(pack->priceInCents, c.cents) << c.id;
        EXPECT_EQ(pack->currency, "EUR");
    }
    EXPECT_EQ(info->updatedCurrencyPackInfoWithProductId("p.b")->priceString, "4.99 EUR");
    EXPECT_EQ(info->updatedCurrencyPackInfoWithButtonTag(102)->productId, "p.b");
    EXPECT_EQ(info->updatedCurrencyPackInfoWithProductId("")->order, -1);
    // An id that no pack has gives null, so a caller must test the result before using it.
    EXPECT_FALSE(info->updatedCurrencyPackInfoWithProductId("p.z"));

    // Asked again after a successful answer: nothing until the next rebuild.
    info->requestProductInfoFromAppStore();
    settle();
    // The log is cumulative, so a count that is still 1 means the second request sent nothing.
    EXPECT_EQ(callsNamed("queryInventory").size(), 1u);
}

// The answer to a query still out when the packs are rebuilt prices the new packs by product id; a pack the query
// did not name keeps its remote price until a later rebuild asks again.
TEST_F(PurchasesTest, ARebuildWhileAPriceQueryIsOutAsksNothingMoreAndTheAnswerPricesTheNewPacks) {
    Jvm::setSetting("price.p.a", "1.99");
    Jvm::setSetting("price.p.b", "2.99");
    auto info = IAPInfo::sharedInfo();
    FirebaseRCHelper::sharedHelper()->setInAppData({{"p.a", offer("p.a", 1, 1, 80)}});
    // Rebuilds within the call, without the event or a frame, as the lookup below shows. It leaves
    // a query out that names p.a alone.
    info->updateIAPData(0);
    // Kept across the rebuild to show that new records are built: later a is a different record,
    // and the price 199 is on a while this one stays at 0.
    const auto before = info->updatedCurrencyPackInfoWithProductId("p.a");
    FirebaseRCHelper::sharedHelper()->setInAppData({{"p.a", offer("p.a", 1, 1, 80)}, {"p.b", offer("p.b", 2, 1, 200)}});
    info->updateIAPData(0);
    // The flag from the first query is still up, and that keeps the second rebuild from sending
    // its own. So p.b, which came in with the second rebuild, has not been asked about.
    EXPECT_TRUE(info->requestInProgress);
    settle();
    EXPECT_EQ(callsNamed("queryInventory").size(), 1u);
    EXPECT_TRUE(info->productInfoReceived);
    EXPECT_FALSE(info->requestInProgress);
    const auto a = info->updatedCurrencyPackInfoWithProductId("p.a");
    ASSERT_TRUE(a && before && a != before);
    EXPECT_EQ(a->priceInCents, 199);
    EXPECT_EQ(before->priceInCents, 0) << "a record from before the rebuild is not priced";
    EXPECT_EQ(info->updatedCurrencyPackInfoWithProductId("p.b")->priceString, "remote");
    EXPECT_EQ(info->updatedCurrencyPackInfoWithProductId("p.b")->currency, "USD");

    // With no query out any more, this rebuild asks again. The total rises to 2, and p.b gets its
    // 2.99 as 299 cents.
    info->updateIAPData(0);
    settle();
    EXPECT_EQ(callsNamed("queryInventory").size(), 2u);
    EXPECT_EQ(info->updatedCurrencyPackInfoWithProductId("p.b")->priceInCents, 299);
}

// A query the store could not answer leaves the remote prices and is asked again by the next request.
TEST_F(PurchasesTest, AFailedPriceQueryIsAskedAgainByTheNextRequest) {
    // With the store switched off the query ends as a failure. requestInProgress must drop back to
    // false even then, because a flag left up would hold back the repeated request further down.
    Jvm::setSetting("storeAvailable", "false");
    remoteOffers({offer("p.a", 1, 1, 80)});
    auto info = IAPInfo::sharedInfo();
    EXPECT_FALSE(info->productInfoReceived);
    EXPECT_FALSE(info->requestInProgress);
    EXPECT_FALSE(IAPHelper::sharedHelper()->canMakePurchases());
    EXPECT_EQ(info->updatedCurrencyPackInfoWithProductId("p.a")->priceString, "remote");
    Jvm::setSetting("storeAvailable", "true");
    // There is no rebuild here: the repeated request prices the packs that already exist.
    info->requestProductInfoFromAppStore();
    settle();
    EXPECT_TRUE(info->productInfoReceived);
    EXPECT_TRUE(IAPHelper::sharedHelper()->canMakePurchases());
    // No price was set for p.a in this test, so the 99 cents are the desktop store's own default.
    EXPECT_EQ(info->updatedCurrencyPackInfoWithProductId("p.a")->priceInCents, 99);
}

// Any currency type but 0 is plutonium; every grant removes the banner, only a no-ads pack marks a paying user.
TEST_F(PurchasesTest, ThePacksCurrencyTypeAndNoAdsFlagDecideWhatAGrantGives) {
    struct Case {
        int currencyType;
        bool noAds;
        int cash, premium;
        const char* typeName;
        size_t bannerRemovals;
    };
    // The last row expects two banner removals: one that comes with every grant here and one more
    // for the no-ads flag. Its currency type is 0, so the flag changes nothing about the coins.
    const Case cases[] = {{0, false, 100, 0, "Coins", 1}, {1, false, 0, 100, "Plutonium", 1},
                          {2, false, 0, 100, "Plutonium", 1}, {0, true, 100, 0, "Coins", 2}};
    for (const Case& c : cases) {
        InAppModel model = offer("p.a", 1, c.currencyType, 100);
        model.isNoMoreAdItem = c.noAds;
        FirebaseRCHelper::sharedHelper()->setInAppData({{"p.a", model}});
        IAPInfo::sharedInfo()->updateIAPData(0);
        auto game = GameData::sharedData();
        // The game data lives on between the loop passes, so the flag is put back; otherwise a
        // paid state left from before could decide the check.
        game->setIsPaidUser(0);
        const int cash = game->currentCashAmount(), premium = game->currentPremiumCurrencyAmount();
        records.clear();
        // Called for its side effect. It moves the pending calls out of the recorder into calls,
        // which is then emptied. Clearing calls alone would leave the rebuild's calls in the
        // recorder, and they would be counted with this grant.
        callsNamed("destroyBanner");
        calls.clear();
        // Enters at the point where a purchase has already succeeded. The grant happens within
        // this call, so the balances and the record can be checked without settling.
        IAPHelper::sharedHelper()->purchaseSucceeded("p.a");
        EXPECT_EQ(game->currentCashAmount() - cash, c.cash) << c.currencyType;
        EXPECT_EQ(game->currentPremiumCurrencyAmount() - premium, c.premium) << c.currencyType;
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].currencyTypeName, c.typeName) << c.currencyType;
        EXPECT_EQ(game->isPaidUser(), c.noAds) << c.currencyType;
        EXPECT_EQ(callsNamed("destroyBanner").size(), c.bannerRemovals) << c.currencyType;
    }
}

// Follows one purchase through the whole chain: the buy raises the flags, the store's answer
// grants pack and gift, the event carries the record, the dialog and the revenue call go to the
// activity, the token is consumed, and the answered dialog ends the purchase and brings the popup.
TEST_F(PurchasesTest, ASuccessfulPurchaseGrantsShowsItsDialogSendsItsEventAndIsConsumed) {
    InAppModel plutonium = offer("plut.1", 1, 1, 550);
    plutonium.hasGift = true;
    // The gift's 1 and the pack's currency type 1 do not mean the same thing: this gift adds 1000
    // coins, while the pack itself adds 550 plutonium.
    plutonium.gift.gifts = {{1, 1000}};
    plutonium.isNoMoreAdItem = true;
    Jvm::setSetting("price.plut.1", "4.99");
    // Lower case on purpose: the record keeps "eur" as the store gave it, while the revenue call
    // must carry "EUR".
    Jvm::setSetting("currency", "eur");
    remoteOffers({plutonium});
    auto game = GameData::sharedData();
    const int cash = game->currentCashAmount(), premium = game->currentPremiumCurrencyAmount();

    IAPHelper::sharedHelper()->buyIAPWithProductId("plut.1");
    // Both flags are up as soon as the buy call returns, before the store has answered.
    EXPECT_TRUE(GameState::sharedState()->purchaseInProgress);
    EXPECT_TRUE(GameState::sharedState()->skipNextForeground);
    settle();
    EXPECT_EQ(game->currentPremiumCurrencyAmount(), premium + 550);
    EXPECT_EQ(game->currentCashAmount(), cash + 1000);
    EXPECT_TRUE(game->isPaidUser());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].bundleId, "plut.1");
    EXPECT_EQ(records[0].currencyTypeName, "Plutonium");
    EXPECT_EQ(records[0].currencyAmount, 550);
    EXPECT_EQ(records[0].transactionCurrency, "eur");
    EXPECT_FLOAT_EQ(records[0].price, 4.99f);
    EXPECT_EQ(records[0].playerLevel, game->playerLevel());
    EXPECT_EQ(IAPHelper::sharedHelper()->lastPurchasedProductId(), "plut.1");

    const auto dialogs = callsNamed("showDialog");
    ASSERT_EQ(dialogs.size(), 1u);
    // Searching backwards from position 0 can match at the start alone, so a result of 0 means
    // "begins with". The arguments after the prefix are left open.
    EXPECT_EQ(dialogs[0].rfind("showDialog(TEXT_IAP_CURRENCY_ADDED_TITLE, TEXT_IAP_CURRENCY_ADDED_PLUTONIUM, "
                               "TEXT_IAP_CURRENCY_ADDED_BUTTON, , ",
                               0),
              0u)
        << dialogs[0];
    const auto revenue = callsNamed("trackAdjustRevenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_NE(revenue[0].find(", 4.99, EUR)"), std::string::npos) << revenue[0];
    // The first call belongs to the price query, which had no token to consume, and the second to
    // the purchase with its one token.
    EXPECT_EQ(callsNamed("consume"), (std::vector<std::string>{"consume(0)", "consume(1)"}));

    // The dialog was answered: the purchase ends and the gifts show on the next frame.
    EXPECT_FALSE(GameState::sharedState()->purchaseInProgress);
    // The type name is compared before the cast, because static_cast does not check the node's
    // real type.
    IAPGiftPopup* popup = nullptr;
    for (engine::Node* child : engine::Director::shared().runningScene()->children())
        if (child->typeName() == "IAPGiftPopup") popup = static_cast<IAPGiftPopup*>(child);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->z(), 10000);
    EXPECT_EQ(popup->giftType(), IAPGiftPopupTypeAfterPurchase);
    EXPECT_EQ(popup->pack()->productId, "plut.1");
    EXPECT_TRUE(popup->animatedIn());
    EXPECT_FALSE(log.contains("desktop-purchase-token")) << "no log line holds a token";
}

// A cancelled purchase takes the same way as a failed one: both send the fail event, show a dialog
// and end the purchase. Only the store's message, passed on as the dialog's text, tells them
// apart.
TEST_F(PurchasesTest, ACancelledOrFailedPurchaseShowsTheFailureDialogAndGrantsNothing) {
    remoteOffers({offer("coins.1", 1, 0, 1000)});
    const int cash = GameData::sharedData()->currentCashAmount();
    for (const char* outcome : {"cancel", "fail"}) {
        Jvm::setSetting("purchaseOutcome", outcome);
        IAPHelper::sharedHelper()->buyIAPWithProductId("coins.1");
        settle();
        EXPECT_FALSE(GameState::sharedState()->purchaseInProgress) << outcome;
    }
    EXPECT_EQ(count("EVENT_IAP_TRANSACTION_FAIL"), 2);
    EXPECT_EQ(count("EVENT_IAP_TRANSACTION_SUCCESS"), 0);
    EXPECT_EQ(GameData::sharedData()->currentCashAmount(), cash);
    const auto dialogs = callsNamed("showDialog");
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].rfind("showDialog(TEXT_IAP_PURCHASE_FAILED_TITLE, cancelled, TEXT_IAP_CURRENCY_ADDED_BUTTON", 0),
              0u);
    EXPECT_EQ(dialogs[1].rfind("showDialog(TEXT_IAP_PURCHASE_FAILED_TITLE, purchase failed, ", 0), 0u);
    EXPECT_TRUE(callsNamed("consume").size() == 1u); // only the query's
}

namespace {
// These are globals because the held write is a plain function, which cannot carry a test's state
// with it.
std::string g_callsBeforeHeldWrite;
bool g_heldWritten = false;
// Stands in for a save. Taking the calls at this moment cuts the log in two: what the activity was
// asked before the write lands in the global, and what comes later stays for callsNamed.
void recordHeldWrite() {
    g_heldWritten = true;
    g_callsBeforeHeldWrite = Jvm::takeCalls();
}
} // namespace

// What the purchase granted in a frame that holds its saves back is written before the token is consumed.
TEST_F(PurchasesTest, ASaveHeldWhenAPurchaseIsGrantedIsWrittenBeforeItsTokenIsConsumed) {
    remoteOffers({offer("coins.1", 1, 0, 1000)});
    // Globals outlive a test, so both are reset before use.
    g_heldWritten = false;
    g_callsBeforeHeldWrite.clear();
    // The success event goes out while the purchase is being granted, so the write is held from
    // within the grant. The handle joins listeners so that TearDown releases it with the others.
    listeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom("EVENT_IAP_TRANSACTION_SUCCESS", [](auto*) {
        gn::SaveLoadWrapper::holdWrite("purchase-probe", &recordHeldWrite);
    }));
    // Drops the calls made by the price query. Its consume would otherwise land in the first half
    // of the log and fail the check that nothing was consumed before the write.
    Jvm::takeCalls();
    IAPHelper::sharedHelper()->buyIAPWithProductId("coins.1");
    settle();
    ASSERT_EQ(count("EVENT_IAP_TRANSACTION_SUCCESS"), 1);
    ASSERT_TRUE(g_heldWritten);
    // Finding the purchase call here shows that the first half really covers this purchase, so the
    // missing consume below it is not just an empty log.
    EXPECT_NE(g_callsBeforeHeldWrite.find("purchase("), std::string::npos) << g_callsBeforeHeldWrite;
    EXPECT_EQ(g_callsBeforeHeldWrite.find("consume("), std::string::npos) << g_callsBeforeHeldWrite;
    EXPECT_EQ(callsNamed("consume").size(), 1u);
}

TEST_F(PurchasesTest, BeforeAnyPriceQueryAPurchaseFailsWithError) {
    IAPInfo::sharedInfo()->requestProductInfoFromAppStore(); // registers the callbacks; the answer comes later
    IAPHelper::sharedHelper()->buyIAPWithProductId("coins.1");
    // The fail event is there without settling, so the refusal happens inside the buy call and
    // does not wait for the query that is still out. The purchase never reaches the store.
    EXPECT_EQ(count("EVENT_IAP_TRANSACTION_FAIL"), 1);
    settle();
    const auto dialogs = callsNamed("showDialog");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].rfind("showDialog(TEXT_IAP_PURCHASE_FAILED_TITLE, Error, ", 0), 0u);
    EXPECT_TRUE(callsNamed("purchase").empty());
}

TEST_F(PurchasesTest, OwnedProductsAreGrantedOnceAndConsumed) {
    remoteOffers({offer("coins.1", 1, 0, 1000), offer("coins.2", 2, 0, 3000)});
    auto game = GameData::sharedData();
    const int cash = game->currentCashAmount();

    // The store says the product is owned already: granted like a fresh purchase, then consumed.
    Jvm::setSetting("purchaseOutcome", "owned");
    IAPHelper::sharedHelper()->buyIAPWithProductId("coins.1");
    settle();
    EXPECT_EQ(game->currentCashAmount(), cash + 1000);

    // Bought outside the wrapper, never consumed: the next price query delivers it, once.
    bool bought = false;
    // Must be set back before the direct purchase, or the store would answer "owned" again.
    Jvm::setSetting("purchaseOutcome", "success");
    // Goes past the wrapper, so nothing grants or consumes the product, and the store goes on
    // holding it as owned.
    JNI::purchase("coins.2", [&](bool, bool, std::string, std::string) { bought = true; });
    settle();
    ASSERT_TRUE(bought);
    // The first rebuild's query reports coins.2 as owned, and it is granted and consumed. The
    // second must add nothing: 1000 + 3000 coins and two success events in all.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        GNUtils::dispatchCustomEvent("REMOTE_CONFIG_UPDATED");
        settle();
    }
    EXPECT_EQ(game->currentCashAmount(), cash + 1000 + 3000);
    EXPECT_EQ(count("EVENT_IAP_TRANSACTION_SUCCESS"), 2);
}

// The store may list a purchase again until its consumption has gone through, or twice in one list.
TEST_F(PurchasesTest, APurchaseTokenIsGrantedOnceHoweverOftenTheStoreReportsIt) {
    remoteOffers({offer("coins.1", 1, 0, 1000)});
    auto game = GameData::sharedData();
    const int cash = game->currentCashAmount();
    gn::IAPWrapper* store = gn::IAPWrapper::sharedWrapper();
    JNI::ProductInfo owned;
    owned.productId = "coins.1";
    owned.owned = true;
    owned.purchaseToken = "token-a";

    // The answers are fed to the wrapper directly. The same token stands twice in one list and
    // once more in the next, and it pays 1000 coins a single time.
    store->queryAnswered(true, {owned, owned}, nullptr);
    store->queryAnswered(true, {owned}, nullptr);
    EXPECT_EQ(game->currentCashAmount(), cash + 1000);
    // A fresh purchase is granted; the same token reported as owned after it is not, and ends as a failure.
    store->purchaseAnswered("coins.1", true, false, "purchased", "token-b");
    store->purchaseAnswered("coins.1", false, true, "already owned", "token-a");
    // token-b was granted by a purchase answer and now comes back in a query answer, so the two
    // paths must share their knowledge of granted tokens.
    owned.purchaseToken = "token-b";
    store->queryAnswered(true, {owned}, nullptr);
    settle();
    // token-a and token-b paid 1000 each. The one fail event comes from the purchase answer that
    // repeated token-a.
    EXPECT_EQ(game->currentCashAmount(), cash + 2000);
    EXPECT_EQ(count("EVENT_IAP_TRANSACTION_SUCCESS"), 2);
    EXPECT_EQ(count("EVENT_IAP_TRANSACTION_FAIL"), 1);
    EXPECT_FALSE(GameState::sharedState()->purchaseInProgress);
}

// The popup after the success dialog shows the gifts of the last pack that was granted.
TEST_F(PurchasesTest, TheGiftPopupAfterASuccessShowsTheLastGrantedPacksGifts) {
    InAppModel gifted = offer("gift.1", 1, 0, 100);
    gifted.hasGift = true;
    gifted.gift.gifts = {{0, 5}};
    remoteOffers({gifted, offer("plain.1", 2, 0, 100)});
    // Collects the popups into a list of its own, so the loop that removes them does not walk the
    // scene's children while changing them.
    auto giftPopups = [] {
        std::vector<IAPGiftPopup*> found;
        for (engine::Node* child : engine::Director::shared().runningScene()->children())
            if (child->typeName() == "IAPGiftPopup") found.push_back(static_cast<IAPGiftPopup*>(child));
        return found;
    };
    struct Case {
        const char* productId;
        const char* giftsOf; // empty: no popup
    };
    // The order of the cases matters, since the last granted pack carries over. gift.1 sets it,
    // the unknown product leaves it and shows the same gifts again, plain.1 replaces it, and the
    // second unknown product then finds a pack without gifts.
    for (const Case& c : {Case{"gift.1", "gift.1"}, Case{"unknown.1", "gift.1"}, Case{"plain.1", ""},
                          Case{"unknown.1", ""}}) {
        // Popups of the previous case would be counted again, so they are taken off the scene
        // first.
        for (IAPGiftPopup* popup : giftPopups())
            popup->removeFromParent(true);
        IAPHelper::sharedHelper()->purchaseSucceeded(c.productId);
        settle();
        const auto popups = giftPopups();
        if (*c.giftsOf) {
            ASSERT_EQ(popups.size(), 1u) << c.productId;
            EXPECT_EQ(popups[0]->pack()->productId, c.giftsOf) << c.productId;
        } else {
            EXPECT_TRUE(popups.empty()) << c.productId;
        }
    }
}

TEST_F(PurchasesTest, AStorePriceBeyondWhatHundredthsCanHoldIsBroughtToTheLimit) {
    remoteOffers({offer("coins.1", 1, 0, 1000)});
    struct Case {
        float price;
        int cents;
    };
    // NaN becomes 0, and values beyond the range of int stop at its ends. The last case must not
    // be clamped: 21474836 * 100 is 2147483600, just below the maximum 2147483647. In float that
    // product would round to 2147483648, so the calculation needs double.
    for (const Case& c : {Case{std::nanf(""), 0}, Case{1e30f, std::numeric_limits<int>::max()},
                          Case{-INFINITY, std::numeric_limits<int>::min()}, Case{21474836.0f, 2147483600}}) {
        JNI::ProductInfo product;
        product.productId = "coins.1";
        product.price = c.price;
        gn::IAPWrapper::sharedWrapper()->queryAnswered(true, {product}, nullptr);
        EXPECT_EQ(IAPInfo::sharedInfo()->updatedCurrencyPackInfoWithProductId("coins.1")->priceInCents, c.cents)
            << c.price;
    }
}

// For all five kinds the fail event is sent and the purchase ends; the kind decides about the
// dialog alone. The flag is raised by hand because no purchase was started.
TEST_F(PurchasesTest, FailureKindsTwoAndFourShowNoDialogButEndThePurchase) {
    struct Case {
        int kind;
        bool dialog;
    };
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, true}, Case{4, false}}) {
        GameState::sharedState()->purchaseInProgress = true;
        IAPHelper::sharedHelper()->purchaseFailed(c.kind, "no");
        settle();
        EXPECT_FALSE(GameState::sharedState()->purchaseInProgress) << c.kind;
        EXPECT_EQ(callsNamed("showDialog").size(), c.dialog ? 1u : 0u) << c.kind;
        // The count above is per kind, and the log would otherwise keep the dialogs of the earlier
        // passes.
        calls.clear();
    }
    EXPECT_EQ(count("EVENT_IAP_TRANSACTION_FAIL"), 5);
}

TEST_F(PurchasesTest, APackWithoutAmountsGrantsNothingAndAnUnknownProductOnlyConfirms) {
    InAppModel empty = offer("coins.0", 1, 0, 0);
    empty.rewardAmounts.clear();
    remoteOffers({empty});
    const int cash = GameData::sharedData()->currentCashAmount();
    IAPHelper::sharedHelper()->purchaseSucceeded("coins.0");
    EXPECT_EQ(GameData::sharedData()->currentCashAmount(), cash);
    EXPECT_TRUE(log.contains("IAPHelper: pack coins.0 has no amount; it grants 0"));

    IAPHelper::sharedHelper()->purchaseSucceeded("nothing.here");
    // Both calls sent a success event with a record. The unknown product's record has no bundle
    // id, and the last purchased product stays coins.0.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].bundleId, "");
    EXPECT_EQ(IAPHelper::sharedHelper()->lastPurchasedProductId(), "coins.0");
}

} // namespace

namespace {

// A store call that the activity could not take ends as the store's failure, so the next request may try again.
TEST_F(PurchasesTest, AStoreCallThatThrowsEndsAsAFailureAndTheNextRequestGoesThrough) {
    remoteOffers({offer("coins.1", 1, 0, 1000)});
    for (const char* method : {"connectStore", "queryInventory"}) {
        // remoteOffers has already connected the store. Lowering this static flag makes the
        // wrapper connect again, without which the connectStore failure could not be reached.
        gn::IAPWrapper::Status::storeReady = false;
        Jvm::setSetting("fail", method);
        std::vector<bool> answers;
        // The callback writes to a local of this loop pass, so its answer has to arrive in the
        // settle below.
        gn::IAPWrapper::sharedWrapper()->requestInformationForProducts({"coins.1"},
                                                                      [&](bool ok) { answers.push_back(ok); });
        settle();
        // Comparing the whole list also catches a callback that was not called or was called
        // twice.
        EXPECT_EQ(answers, std::vector<bool>{false}) << method;
        EXPECT_FALSE(gn::IAPWrapper::sharedWrapper()->isPurchasesEnabled()) << method;
        Jvm::setSetting("fail", "");
        answers.clear();
        gn::IAPWrapper::sharedWrapper()->requestInformationForProducts({"coins.1"},
                                                                      [&](bool ok) { answers.push_back(ok); });
        settle();
        EXPECT_EQ(answers, std::vector<bool>{true}) << method;
        EXPECT_TRUE(gn::IAPWrapper::sharedWrapper()->isPurchasesEnabled()) << method;
    }

    const int cash = GameData::sharedData()->currentCashAmount();
    Jvm::setSetting("fail", "purchase");
    // The last retry left the store ready, so the buy gets as far as the purchase call, and it is
    // that call which fails.
    IAPHelper::sharedHelper()->buyIAPWithProductId("coins.1");
    settle();
    Jvm::setSetting("fail", "");
    EXPECT_FALSE(GameState::sharedState()->purchaseInProgress);
    EXPECT_EQ(count("EVENT_IAP_TRANSACTION_FAIL"), 1);
    EXPECT_EQ(GameData::sharedData()->currentCashAmount(), cash);
}

} // namespace
