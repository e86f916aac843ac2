// The level end on the virtual clock: zombies into the bar, plutonium one by one, zombies into the kiosk button;
// the rank-up screen and its claim.
#include "tests/hud/GameplayPopupFixture.h"

#include "app/TextContainer.h"
#include "state/GameDataForRankInfo.h"
#include "ui/GNButtonData.h"
#include "tests/support/FreshTest.h"

#include <map>

using namespace popup_test;

namespace {

class GameplayPopupResults : public testing_support::FreshTest {
protected:
    void SetUp() override { harness.step(); }

    // Seconds since the start at which each named moment was first seen, frame by frame.
    std::map<std::string, float> timeline(const std::shared_ptr<GameplayPopup>& popup, float seconds) {
        std::map<std::string, float> seen;
        const auto mark = [&seen](const std::string& name, bool now, float t) {
            if (now && !seen.count(name)) seen[name] = t;
        };
        float t = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            harness.step();
            t += 1.0f / 60;
            for (size_t i = 0; i < popup->_zombieSprites.size(); ++i) {
                const auto& zombie = popup->_zombieSprites[i];
                mark("pop " + std::to_string(i), zombie->scale() > 0, t);
                mark("counted " + std::to_string(i), !zombie->isVisible(), t);
            }
            mark("plutonium", world.count("plutonium 1") > 0, t);
            mark("buttons", popup->_buttonsShown, t);
            mark("kiosk pulse", popup->_buttonData3->isHighlighted(), t);
            mark("claimable", popup->_rewardClaimable, t);
            mark("results", popup->_popupType == GameplayPopupTypeLevelEnd, t);
        }
        return seen;
    }

    engine::Harness harness;
    PopupWorld world;
};

} // namespace

TEST_F(GameplayPopupResults, ZombiesPopIntoTheBarPayThenFlyIntoTheKioskButton) {
    // One zombie carried toward a target of three: the second caught one completes it.
    GameData::sharedData()->getGeneralInfo()->premiumCurrencyFromZombies = 3;
    GameData::sharedData()->updateCurrentZombieCountForPremiumCurrency(1);
    PopupWorld::plutonium(0);
    PopupWorld::stored(6);
    PopupWorld::hunt({kYellowZombie, kYellowZombie, kYellowZombie});
    auto popup = world.end(kSwampLevel);
    EXPECT_EQ(popup->_zombieCountValue, 3);
    EXPECT_TRUE(popup->_highlightSecondButton);
    EXPECT_FALSE(popup->_highlightFirstButton);
    auto seen = timeline(popup, 6);

    // Zombie 2 waits a second after the one that filled the bar; the plutonium lands 0.9 s after the fill.
    const float frame = 1.0f / 60;
    EXPECT_NEAR(seen["pop 0"], 1.4f, 2 * frame);
    EXPECT_NEAR(seen["pop 1"], 1.65f, 2 * frame);
    EXPECT_NEAR(seen["plutonium"], 1.65f + 0.9f, 3 * frame);
    EXPECT_NEAR(seen["pop 2"], 2.85f, 3 * frame);
    EXPECT_NEAR(seen["buttons"], 3.1f, 3 * frame);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(seen["counted " + std::to_string(i)], 3.7f + 0.1f * static_cast<float>(i) + 0.4f, 4 * frame) << i;
    EXPECT_NEAR(seen["kiosk pulse"], 4.3f, 4 * frame);
    EXPECT_EQ(world.count("plutonium 1"), 1);
    EXPECT_EQ(GameData::sharedData()->currentPremiumCurrencyAmount(), 1);
    // The badge ends on the stored total; the buttons rest in their row.
    EXPECT_EQ(popup->_zombieCountLabel->text(), "6");
    EXPECT_EQ(popup->_plutoniumBar->_currentAmount, 1);
    EXPECT_FLOAT_EQ(popup->_plutoniumBar->scale(), 1);
    const float row = popup->_bottomEdge - HardwareDetection::realWinSize().height / 2 + 76 + 24;
    EXPECT_FLOAT_EQ(popup->_secondButton->position().y, row);
    // No video is on offer here.
    EXPECT_FALSE(popup->_watchVideoPopup);
}

TEST_F(GameplayPopupResults, ABossRowPopsLargerWithoutBarOrPlutonium) {
    PopupWorld::plutonium(0);
    PopupWorld::hunt({kYellowZombie});
    auto popup = world.end(kSwampBossLevel);
    EXPECT_FLOAT_EQ(popup->_zombieSprites.front()->position().y, -100);
    auto seen = timeline(popup, 4);
    EXPECT_FLOAT_EQ(popup->_zombieShadows.front()->scale(), 1.5f);
    EXPECT_EQ(seen.count("plutonium"), 0u);
    EXPECT_EQ(popup->_plutoniumEarned, 0);
    EXPECT_FALSE(popup->_plutoniumBar);
}

TEST_F(GameplayPopupResults, ARankUpIsClaimedOnceThenTheResultsFollow) {
    struct Case {
        const char* name;
        int scoreBefore;
        bool accessory;
    };
    // The first rank spans 5 points; the fourth ends at 69 and rewards an accessory.
    const Case cases[] = {{"first rank", 4, false}, {"with an accessory", 69, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = GameData::sharedData();
        data->addCurrentRankScore(c.scoreBefore - data->currentRankScore());
        const auto before = GameDataForRankInfo::createWithStatus(false);
        ASSERT_TRUE(before->isOnePointFromNextRank);
        PopupWorld::plutonium(0);
        GameState::sharedState()->caughtZombies.clear();
        GameState::sharedState()->spawnedZombies.clear();
        PopupWorld::hunt({kYellowZombie});
        auto popup = world.end(kSwampLevel, GameplayPopupTypeLevelEndRankUp);
        EXPECT_EQ(data->currentRankScore(), c.scoreBefore + 1);
        EXPECT_EQ(popup->_premiumFromRankUp, before->premiumReward);
        EXPECT_EQ(static_cast<bool>(popup->_rankAccessoryNode), c.accessory);
        EXPECT_FLOAT_EQ(popup->_rankRewardNode->position().x, c.accessory ? 70 : 0);
        EXPECT_TRUE(popup->_rankUpScreen->isVisible());

        // The badge changes at 1.55 s; the plates pop after it, the claims arrive 1.2 s later and move for 0.7 s.
        harness.stepSeconds(2.4f);
        // With an accessory its plate pops first and the plutonium's 0.4 s later.
        if (c.accessory) {
            EXPECT_GT(popup->_rankAccessoryNode->scale(), 0);
            EXPECT_EQ(popup->_rankRewardNode->scale(), 0);
        } else {
            EXPECT_GT(popup->_rankRewardNode->scale(), 0);
        }
        harness.stepSeconds(1.55f);
        popup->buttonClicked(GameplayPopup::RankUpClaimButton);
        EXPECT_EQ(world.count("plutonium " + std::to_string(before->premiumReward)), 0);
        auto seen = timeline(popup, 2.5f);
        ASSERT_TRUE(seen.count("claimable"));
        EXPECT_NEAR(seen["claimable"], 4.05f - 3.95f, 3.0f / 60);
        EXPECT_TRUE(popup->_buttonData8->isHighlighted());
        EXPECT_TRUE(popup->_buttonData12->isHighlighted());

        popup->buttonClicked(GameplayPopup::RankUpClaimButton);
        popup->buttonClicked(GameplayPopup::RankUpClaimButton);
        harness.keyBack();
        EXPECT_EQ(world.count("plutonium " + std::to_string(before->premiumReward)), 1);
        EXPECT_EQ(data->currentPremiumCurrencyAmount(), before->premiumReward);
        seen = timeline(popup, 1.1f);
        EXPECT_NEAR(seen["results"], 1.0f, 2.0f / 60);
        EXPECT_FALSE(popup->_rankUpScreen->isVisible());
        EXPECT_FALSE(popup->_leaderboardScreen->isVisible());
        popup->removeFromParent();
    }
}

TEST_F(GameplayPopupResults, TheRankUpRewardsArriveOnTheirTimeline) {
    struct Case {
        const char* name;
        int scoreBefore;
        float caption, accessory, plate, claimMoves, claimable; // seconds; accessory < 0: none
    };
    // The top rank full shows no badge change (its own accessory pops first); the fourth rank's end changes the
    // badge and rewards an accessory.
    const Case cases[] = {
        {"top rank", 1959, 1.35f, 1.45f, 1.85f, 2.55f, 3.25f},
        {"badge change with an accessory", 69, 2.15f, 2.25f, 2.65f, 3.35f, 4.05f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = GameData::sharedData();
        data->addCurrentRankScore(c.scoreBefore - data->currentRankScore());
        PopupWorld::plutonium(0);
        GameState::sharedState()->caughtZombies.clear();
        GameState::sharedState()->spawnedZombies.clear();
        PopupWorld::hunt({kYellowZombie});
        auto popup = world.end(kSwampLevel, GameplayPopupTypeLevelEndRankUp);
        ASSERT_EQ(popup->_reachedTopRank, c.caption < 2);
        ASSERT_EQ(static_cast<bool>(popup->_rankAccessoryNode), c.accessory >= 0);
        const float claimY = popup->_claimRewardButton->position().y;
        std::map<std::string, float> seen;
        const auto mark = [&seen](const char* name, bool now, float t) {
            if (now && !seen.count(name)) seen[name] = t;
        };
        float t = 0;
        for (int frame = 0; frame < 5 * 60; ++frame) {
            harness.step();
            t += 1.0f / 60;
            mark("caption", popup->_shareRewardText->opacity() > 0, t);
            mark("plate", popup->_rankRewardNode->scale() > 0, t);
            if (popup->_rankAccessoryNode) mark("accessory", popup->_rankAccessoryNode->scale() > 0, t);
            mark("claim moves", popup->_claimRewardButton->position().y != claimY, t);
            mark("claimable", popup->_rewardClaimable, t);
        }
        const float slack = 2.0f / 60;
        EXPECT_NEAR(seen["caption"], c.caption, slack);
        EXPECT_NEAR(seen["plate"], c.plate, slack);
        if (c.accessory >= 0) {
            EXPECT_NEAR(seen["accessory"], c.accessory, slack);
        }
        EXPECT_NEAR(seen["claim moves"], c.claimMoves, slack);
        EXPECT_NEAR(seen["claimable"], c.claimable, slack);
        popup->removeFromParent();
    }
}
