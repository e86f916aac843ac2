#include "app/AppDelegate.h"
#include "app/SceneChanger.h"
#include "engine/director/Director.h"
#include "frontend/PopupSlotMachine.h"
#include "kiosk/KioskScene.h"
#include "kiosk/PopupChallenge.h"
#include "state/ChallengeTypes.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForCompetitionInfo.h"
#include "state/GameDataForKiosk.h"
#include "state/StoredZombiesDataObject.h"
#include "tests/app/ShellFixture.h"
#include "worldmap/WorldMap.h"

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

} // namespace
