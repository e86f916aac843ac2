// What the hunt owes the player while it is still on its way (coins flying to the counter, plutonium the results
// bar has not paid yet) is in the saved files once the app is in the background, where the process may be killed,
// and comes exactly once when the app returns and the flights land.
#include "HuntFixture.h"

#include "app/AppDelegate.h"
#include "app/DravikMathUtil.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/io/Files.h"
#include "engine/labels/Label.h"
#include "hud/CoinCollectIndicator.h"
#include "platform/PropertyListText.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/SaveFieldKeys.h"
#include "state/SaveGroupKeys.h"
#include "ui/CurrencyIndicator.h"
#include "weapons/PickableItemsInfo.h"

namespace {

// The general group's count of plutonium earned from zombies, which sets the zombie targets.
constexpr const char* kEarnedFromZombiesKey = "gndjeud9";

class HuntAway : public HuntTest {
protected:
    // A field of the general group as a new process reads it: its file copy; -1 when it does not read.
    static int stored(const char* key) {
        engine::ValueMap map;
        engine::Files& files = engine::Files::shared();
        if (!gn::readPropertyListFile(files.readText(files.writableFolder() + kGeneralSaveKey), map)) return -1;
        auto it = map.find(key);
        return it == map.end() ? -1 : it->second.toInt();
    }
    static std::string shown(const std::shared_ptr<engine::Label>& label) { return label ? label->text() : "none"; }
    static std::string number(int value) { return DravikMathUtil::numberFormatWithCommas(value); }
    // The hunt ends with the caught list as given, and the level-end popup comes up.
    bool endWithCatch(int zombies) {
        auto state = GameState::sharedState();
        state->caughtZombies.clear();
        for (int i = 0; i < zombies; ++i) {
            auto info = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(2));
            info->setZombieId(ZombieIds(101));
            state->spawnedZombies.push_back(info);
            state->caughtZombies.push_back(info);
        }
        send("SHOW_ENDING_SCREEN");
        return harness.runUntil([this] { return scene->_endingPopup != nullptr; }, 120);
    }

    AppDelegate app;
};

} // namespace

// Eight zombies toward targets of three, then four: two plutonium. The opening ends 1 s into the results (the earned
// plutonium raises the targets then); the first bar fills at 1.9 s and its plutonium lands at 2.8 s; the second fills
// at 3.85 s and lands at 4.75 s. The app leaves at a moment of each row, and the results go on after its return.
TEST_F(HuntAway, PlutoniumTheResultsBarHasNotPaidIsSavedAtTheBackgroundAndComesOnce) {
    const struct {
        float away; // s into the results
        int paid;   // by the landings before it
    } rows[] = {{0.5f, 0}, {3.0f, 1}, {4.5f, 1}, {6.5f, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.away);
        ASSERT_TRUE(startHunt());
        auto game = GameData::sharedData();
        game->getGeneralInfo()->premiumCurrencyFromZombies = 3;
        game->updateCurrentZombieCountForPremiumCurrency(0);
        const int before = game->currentPremiumCurrencyAmount();
        ASSERT_TRUE(endWithCatch(8));
        GameplayPopup& popup = *scene->_endingPopup;
        ASSERT_EQ(popup._plutoniumEarned, 2);

        harness.stepSeconds(row.away);
        ASSERT_EQ(popup._plutoniumCredited, row.paid);
        harness.enterBackground();
        EXPECT_EQ(stored(kPremiumCurrencyKey), before + 2) << "a kill while away keeps what the hunt earned";
        EXPECT_EQ(game->currentPremiumCurrencyAmount(), before + 2);
        EXPECT_EQ(stored(kEarnedFromZombiesKey), 3 + 2) << "the targets a new process reads count what was paid";

        harness.enterForeground();
        harness.stepSeconds(7);
        EXPECT_EQ(popup._zombieStep, 8) << "the results went on to their end";
        EXPECT_EQ(game->currentPremiumCurrencyAmount(), before + 2) << "the flights landed without paying again";
        EXPECT_EQ(stored(kPremiumCurrencyKey), before + 2);
        EXPECT_EQ(stored(kEarnedFromZombiesKey), 3 + 2) << "raised once";
        EXPECT_EQ(shown(controls()._currencyIndicator->plutoniumLabel()), number(before + 2));
    }
}

// A coin flight takes 0.5 s; the app leaves 0.2 s into it.
TEST_F(HuntAway, CoinsInFlightAreSavedAtTheBackgroundAndComeOnce) {
    ASSERT_TRUE(startHunt());
    harness.stepFrames(5);
    auto game = GameData::sharedData();
    const int before = game->currentCashAmount();
    auto coins = CoinCollectIndicator::create();
    coins->_coinTotal = 7;
    scene->addChild(coins.get());
    controls().coinsCollected(coins);
    harness.stepSeconds(0.2f);
    ASSERT_EQ(game->currentCashAmount(), before) << "on the way";

    harness.enterBackground();
    EXPECT_EQ(stored(kCashKey), before + 7) << "a kill while away keeps the coins";

    harness.enterForeground();
    harness.stepSeconds(1);
    EXPECT_FALSE(coins->parent()) << "landed";
    EXPECT_EQ(game->currentCashAmount(), before + 7);
    EXPECT_EQ(stored(kCashKey), before + 7);
    EXPECT_EQ(shown(controls()._currencyIndicator->cashLabel()), number(before + 7)) << "counted up on the counter";
}

// Picked-up coins wait a second over the player before they fly; the app leaves 0.3 s into that wait.
TEST_F(HuntAway, CoinsWaitingOverThePlayerAreSavedAtTheBackgroundAndComeOnce) {
    ASSERT_TRUE(startHunt());
    harness.stepFrames(5);
    auto game = GameData::sharedData();
    const int before = game->currentCashAmount();
    scene->_player->coinPickedUpWithItemInfo(PickableItemsInfo::createWithPickableCoin(5));
    harness.stepSeconds(0.3f);
    ASSERT_TRUE(scene->_player->_coinIndicator) << "still over the player";

    harness.enterBackground();
    EXPECT_EQ(stored(kCashKey), before + 5) << "a kill while away keeps the coins";

    harness.enterForeground();
    harness.stepSeconds(2);
    EXPECT_FALSE(scene->_player->_coinIndicator) << "handed to the counter";
    EXPECT_EQ(game->currentCashAmount(), before + 5);
    EXPECT_EQ(stored(kCashKey), before + 5);
    EXPECT_EQ(shown(controls()._currencyIndicator->cashLabel()), number(before + 5)) << "counted up on the counter";
}
