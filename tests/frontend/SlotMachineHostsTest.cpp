#include "app/AppDelegate.h"
#include "app/DravikMathUtil.h"
#include "app/SceneChanger.h"
#include "engine/director/Director.h"
#include "frontend/PopupMiniGameSlotMachine.h"
#include "frontend/PopupSlotMachine.h"
#include "kiosk/KioskScene.h"
#include "kiosk/PopupChallenge.h"
#include "services/FirebaseRCHelper.h"
#include "state/ChallengeTypes.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForCompetitionInfo.h"
#include "state/GameDataForKiosk.h"
#include "state/StoredZombiesDataObject.h"
#include "tests/app/ShellFixture.h"
#include "ui/CurrencyIndicator.h"
#include "ui/MachinePartsIndicator.h"
#include "worldmap/WorldMap.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

enum class Host { Kiosk, Map };
const char* nameOf(Host host) {
    return host == Host::Kiosk ? "kiosk" : "map";
}

// What the game holds of everything a slot machine can give.
struct Holdings {
    int cash, premium, parts[3], zombies;
    bool operator==(const Holdings& o) const {
        return cash == o.cash && premium == o.premium && parts[0] == o.parts[0] && parts[1] == o.parts[1] &&
               parts[2] == o.parts[2] && zombies == o.zombies;
    }
};
std::ostream& operator<<(std::ostream& out, const Holdings& h) {
    return out << "cash " << h.cash << ", premium " << h.premium << ", parts " << h.parts[0] << "/" << h.parts[1] << "/"
               << h.parts[2] << ", zombies " << h.zombies;
}

// The slot machines over the app's own kiosk and map, reached through the loader as the game reaches them, for a
// level-67 player past every lesson that would take the touches, with a won challenge not yet claimed.
class SlotMachineHostsTest : public ShellTest {
protected:
    static constexpr int kLeftSceneTag = 0x51075;

    void SetUp() override {
        ShellTest::SetUp();
        auto game = GameData::sharedData();
        game->setPlayerLevel(67);
        for (const char* id : {"jjdibdsf2", "jjdibdsf3", "jjdibdsf4", "jjdibdsf5", "jjdibdsf6", "jjdibdsf7",
                               "jjdibdsf8", "jjdibdsf9", "jjdibdsf17", "jjdibdsf25", "jjdibdsf27", "jjdibdsf30",
                               "jjdibdsf31", "jjdibdsf32", "jjdibdsf42", "jjdibdsf43", "jjdibdsf44"})
            game->updateTutorialAsCompleted(id);
        game->getCompetitionInfo()->challengesCompleted = 5; // past the fixed first rewards
        rapidjson::Document odds;
        odds.Parse(R"({"cityCoinsPrizes": [10, 20, 30, 40], "lagoonCoinsPrizes": [10, 20, 30, 40]})");
        FirebaseRCHelper::sharedHelper()->setMiniGameData(odds);
        WorldMap* map = new WorldMap();
        map->init();
        map->autorelease();
        engine::Director::shared().start(map);
        harness.step();
        SceneInfo::sharedInfo()->shownScene = SceneIdWorldMap;
    }

    static engine::Scene* running() { return engine::Director::shared().runningScene(); }
    static bool transitioning() { return engine::Director::shared().isTransitioning(); }
    // Marks the running scene as left, so that its successor is known even at the same address.
    static void markLeaving() { running()->setTag(kLeftSceneTag); }
    // Runs until a scene of the host that was not marked as left is on screen with no fade running.
    bool settleOn(Host host) {
        const std::string name = host == Host::Kiosk ? "KioskScene" : "WorldMap";
        return harness.runUntil(
            [&] {
                return running() && running()->tag() != kLeftSceneTag && running()->typeName() == name &&
                       !transitioning();
            },
            400);
    }
    // A fresh scene of the host, left from the running one as its own buttons leave it.
    void goTo(Host host) {
        markLeaving();
        if (running()->typeName() == "KioskScene")
            kiosk()->leftScene();
        else
            map()->sceneChanged();
        SceneChanger::sharedChanger()->changeScene(host == Host::Kiosk ? SceneIdKiosk : SceneIdWorldMap);
        harness.step();
        ASSERT_TRUE(settleOn(host)) << "on " << running()->typeName();
        harness.stepSeconds(1.0f); // the scene's own openings
    }
    static KioskScene* kiosk() { return static_cast<KioskScene*>(running()); }
    static WorldMap* map() { return static_cast<WorldMap*>(running()); }

    static std::shared_ptr<GameDataForChallengeItem> challenge() {
        return GameData::sharedData()->getCurrentChallengeData();
    }
    static void wonChallenge() {
        auto record = challenge();
        record->state = ChallengeStateSuccess;
        record->finishAnimationPlayed = true;
        record->rewardClaimed = false;
    }
    PopupController* challengePopup(Host host) {
        return host == Host::Kiosk ? kiosk()->popupSlot(KioskScene::PopupSlot::Challenge).get()
                                   : map()->heldPopup(WorldMap::HeldPopup::Challenge);
    }
    PopupController* spin(Host host) {
        return host == Host::Kiosk ? kiosk()->popupSlot(KioskScene::PopupSlot::SlotMachine).get()
                                   : map()->heldPopup(WorldMap::HeldPopup::SlotMachine);
    }
    // Opens the challenge popup and presses its claim button: the host opens the reward spin over it.
    PopupSlotMachine* claim(Host host) {
        if (host == Host::Kiosk)
            kiosk()->openChallenges();
        else
            map()->openChallenges();
        harness.stepSeconds(0.4f);
        auto* popup = dynamic_cast<PopupChallenge*>(challengePopup(host));
        EXPECT_TRUE(popup);
        if (!popup || !popup->claimRewardButtonData()) return nullptr;
        const auto& button = popup->claimRewardButtonData();
        popup->buttonClicked(button->buttonId, nullptr, button);
        return dynamic_cast<PopupSlotMachine*>(spin(host));
    }

    static Holdings holdings() {
        auto game = GameData::sharedData();
        int zombies = 0;
        for (const auto& entry : game->getKioskInfo()->storedZombies)
            zombies += entry->zombieCount;
        return {
            game->currentCashAmount(),
            game->currentPremiumCurrencyAmount(),
            {game->currentMachinePart1Amount(), game->currentMachinePart2Amount(), game->currentMachinePart3Amount()},
            zombies};
    }
    // What the reels hold, added to what the game held.
    static Holdings plusPrizes(Holdings h, const SlotMachinePopup& popup) {
        for (const auto& roll : popup.rolls()) {
            const SlotPrizeInfo& prize = *roll->getPrizeInfo();
            switch (prize.type) {
            case SlotPrizeTypeCash:
                h.cash += prize.amount;
                break;
            case SlotPrizeTypePlutonium:
                h.premium += prize.amount;
                break;
            case SlotPrizeTypeMachinePart:
                h.parts[prize.partId - 1] += prize.amount;
                break;
            case SlotPrizeTypeZombies:
                h.zombies += prize.amount;
                break;
            default:
                break;
            }
        }
        return h;
    }
    // A seed under which the machine the factory makes wins cash, plutonium and a part (all three hide in the
    // counters until their symbols land); the host's popup draws the same when the seed is set again.
    static unsigned seedForEveryKind(const std::function<std::shared_ptr<SlotMachinePopup>()>& make) {
        for (unsigned seed = 1; seed < 500; ++seed) {
            std::srand(seed);
            srandom(seed);
            auto probe = make();
            std::map<int, int> kinds;
            for (const auto& roll : probe->rolls())
                ++kinds[roll->getPrizeInfo()->type];
            if (kinds[SlotPrizeTypeCash] && kinds[SlotPrizeTypePlutonium] && kinds[SlotPrizeTypeMachinePart])
                return seed;
        }
        ADD_FAILURE() << "no seed wins every kind";
        return 1;
    }
    static void seed(unsigned value) {
        std::srand(value);
        srandom(value);
    }

    // Every number of the host's counters, as shown, against the game's amounts.
    void expectCountersShowTheGame(Host host, const std::string& row) {
        const CurrencyIndicator* money =
            host == Host::Kiosk ? kiosk()->currencyIndicator().get() : map()->currencyCounters();
        const MachinePartsIndicator* parts =
            host == Host::Kiosk ? kiosk()->machinePartsIndicator().get() : map()->partCounters();
        ASSERT_TRUE(money && parts) << row;
        const Holdings h = holdings();
        EXPECT_EQ(money->cashLabel()->text(), DravikMathUtil::numberFormatWithCommas(h.cash)) << row;
        EXPECT_EQ(money->plutoniumLabel()->text(), DravikMathUtil::numberFormatWithCommas(h.premium)) << row;
        for (int part = 0; part < 3; ++part)
            EXPECT_EQ(parts->label(part)->text(), std::to_string(h.parts[part])) << row << ", part " << part + 1;
    }
    void tapMachine(SlotMachinePopup* popup) { harness.tap(popup->machineNode()->toWorld(engine::Vec2(0, 0))); }

    AppDelegate app;
};

// A claimed reward comes once, whether the app stays or leaves while the spin is still opening and the host is
// built again on the return.
TEST_F(SlotMachineHostsTest, AClaimedRewardIsGrantedOnceWhateverTheBackgroundDoesDuringTheOpening) {
    for (bool away : {false, true})
        for (Host host : {Host::Kiosk, Host::Map}) {
            const std::string row = std::string(nameOf(host)) + (away ? ", away during the opening" : ", staying");
            SCOPED_TRACE(row);
            goTo(host);
            wonChallenge();
            const Holdings before = holdings();
            PopupSlotMachine* popup = claim(host);
            ASSERT_TRUE(popup);
            EXPECT_TRUE(challenge()->rewardClaimed);
            const Holdings expected = plusPrizes(before, *popup);
            markLeaving();
            harness.stepSeconds(0.1f);
            if (away) {
                harness.enterBackground();
                harness.enterForeground();
                ASSERT_TRUE(settleOn(host)) << "the host is built again";
            }
            harness.stepSeconds(0.5f); // past the opening
            EXPECT_EQ(holdings(), expected);
            EXPECT_TRUE(challenge()->rewardClaimed);
            harness.stepSeconds(1.0f);
            EXPECT_EQ(holdings(), expected) << "nothing comes twice";
        }
}

// However a machine closes, the game holds its prizes once and the host's counters end on what the game holds: a
// prize whose symbol never landed is shown when the closing ends.
TEST_F(SlotMachineHostsTest, AfterASlotMachineClosesTheCountersShowWhatTheGameHolds) {
    auto miniGame = [] { return std::static_pointer_cast<SlotMachinePopup>(PopupMiniGameSlotMachine::create()); };
    auto challengeMachine = [] {
        return std::static_pointer_cast<SlotMachinePopup>(PopupSlotMachine::createWithTutorialLayer(nullptr));
    };
    enum class Close { TouchMidSpin, TouchAfterFirstLanding, BackKeyDuringTheOpening, BackKeyBeforeThePull, FullClaim };
    const struct Row {
        const char* name;
        bool isMiniGame;
        Host host;
        Close close;
    } rows[] = {
        {"mini game touched mid-spin", true, Host::Kiosk, Close::TouchMidSpin},
        {"mini game touched after the first symbol landed", true, Host::Kiosk, Close::TouchAfterFirstLanding},
        {"challenge machine, back key during the opening, map", false, Host::Map, Close::BackKeyDuringTheOpening},
        {"challenge machine, back key before the pull, kiosk", false, Host::Kiosk, Close::BackKeyBeforeThePull},
        {"challenge machine, back key before the pull, map", false, Host::Map, Close::BackKeyBeforeThePull},
        {"challenge machine, full claim", false, Host::Map, Close::FullClaim},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        goTo(r.host);
        const unsigned drawn = seedForEveryKind(r.isMiniGame ? miniGame : challengeMachine);
        SlotMachinePopup* popup = nullptr;
        const Holdings before = holdings();
        if (r.isMiniGame) {
            seed(drawn);
            kiosk()->openMiniGameSlotMachine();
            popup = dynamic_cast<SlotMachinePopup*>(kiosk()->popupSlot(KioskScene::PopupSlot::MiniGame).get());
            ASSERT_TRUE(popup);
            ASSERT_TRUE(harness.runUntil([&] { return popup->isPullAllowed(); }, 200));
            popup->itemBought(PopupMiniGameSlotMachine::kBuyButtonId); // as the buy button does once it was paid
            ASSERT_TRUE(popup->isPulled());
        } else {
            wonChallenge();
            // The challenge popup is built before the claim draws the prizes.
            if (r.host == Host::Kiosk)
                kiosk()->openChallenges();
            else
                map()->openChallenges();
            harness.stepSeconds(0.4f);
            auto* challengeView = dynamic_cast<PopupChallenge*>(challengePopup(r.host));
            ASSERT_TRUE(challengeView);
            seed(drawn);
            const auto& button = challengeView->claimRewardButtonData();
            challengeView->buttonClicked(button->buttonId, nullptr, button);
            popup = dynamic_cast<SlotMachinePopup*>(spin(r.host));
            ASSERT_TRUE(popup);
            // An opening the back key cuts short never completes.
            harness.stepSeconds(r.close == Close::BackKeyDuringTheOpening ? 0.1f : 0.4f);
        }
        const Holdings expected = plusPrizes(before, *popup);
        const std::shared_ptr<PopupController> keep = popup->shared_from_this(); // the host lets go as it closes
        switch (r.close) {
        case Close::TouchMidSpin:
            harness.stepSeconds(1.0f);
            tapMachine(popup);
            break;
        case Close::TouchAfterFirstLanding:
            ASSERT_TRUE(harness.runUntil([&] { return popup->prizesClaimable(); }, 60 * 8));
            tapMachine(popup); // claims: the left symbol lands after 1 s, the others 0.4 s and 0.8 s later
            EXPECT_FALSE(popup->prizesClaimable());
            harness.stepSeconds(1.1f);
            tapMachine(popup);
            break;
        case Close::BackKeyDuringTheOpening:
        case Close::BackKeyBeforeThePull:
            EXPECT_EQ(popup->isAnimatedIn(), r.close == Close::BackKeyBeforeThePull);
            EXPECT_FALSE(popup->isPulled());
            harness.keyBack();
            break;
        case Close::FullClaim:
            ASSERT_TRUE(harness.runUntil([&] { return popup->isPullAllowed(); }, 200));
            tapMachine(popup);
            ASSERT_TRUE(harness.runUntil([&] { return popup->prizesClaimable(); }, 60 * 8));
            tapMachine(popup);
            harness.stepSeconds(2.0f);
            break;
        }
        ASSERT_TRUE(popup->isAnimatingOut()) << "closing";
        harness.stepSeconds(0.5f);
        EXPECT_FALSE(popup->parent()) << "closed";
        EXPECT_EQ(holdings(), expected);
        expectCountersShowTheGame(r.host, r.name);
    }
}

} // namespace
