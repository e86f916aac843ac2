/*
 * Checks droid prices, frames and search intervals, and the fixed levels at which the game gets
 * harder. Some answers are constants, while others are worked out at each call from the remote
 * settings and the player level. The tests therefore feed JSON to the shared settings helper or
 * change the level, and then ask the same question again.
 */
#include "content/DroidInfo.h"
#include "content/CurrencyTypes.h"
#include "content/GameplayDifficultyInfo.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameData.h"
#include "state/GameDataForGeneralInfo.h"
#include "tests/support/TextsFromTheActivity.h"

#include <gtest/gtest.h>

namespace {

using GameplayDifficultyInfoTest = testing_support::TextsFromTheActivity;

class DroidInfoTest : public testing_support::TextsFromTheActivity {
protected:
    // Taking the setter as a member pointer lets one function feed both kinds of JSON. The
    // document lives only until this function returns. The get call is needed because shared_ptr
    // has no ->* operator.
    static void setJson(void (FirebaseRCHelper::*setter)(rapidjson::Document&), const char* json) {
        rapidjson::Document document;
        document.Parse(json);
        (FirebaseRCHelper::sharedHelper().get()->*setter)(document);
    }
};

TEST_F(DroidInfoTest, ConstantsAndCurrencies) {
    EXPECT_EQ(DroidInfo::droidCostCurrencyTypeWithDroidType(DroidTypeSwamp, 0), CurrencyTypeCash);
    EXPECT_EQ(DroidInfo::droidCostCurrencyTypeWithDroidType(DroidTypeSwamp, 1), CurrencyTypeCash);
    EXPECT_EQ(DroidInfo::droidCostCurrencyTypeWithDroidType(DroidTypeLagoon, 2), CurrencyTypePremium);
    EXPECT_EQ(DroidInfo::upgradeCostForRadarWithDroidType(DroidTypeSwamp, 0), 60);
    EXPECT_EQ(DroidInfo::upgradeCostForRadarWithDroidType(DroidTypeSwamp, 1), 300);
    // Levels past the last price keep that price: 5 costs 300 just as 1 does.
    EXPECT_EQ(DroidInfo::upgradeCostForRadarWithDroidType(DroidTypeSwamp, 5), 300);
    EXPECT_EQ(DroidInfo::maxRadarUpgradeLevelWithDroidType(DroidTypeCity), 2);
    EXPECT_EQ(DroidInfo::minimumZombieFindCost(), 1);
    EXPECT_EQ(DroidInfo::maximumZombieFindCostWithDroidType(DroidTypeSnow), 10);
    // The beach type has no picture of its own here and shows the swamp icon.
    EXPECT_EQ(DroidInfo::droidIconFrameWithDroidType(DroidTypeBeach), "droid_icon_swamp.png");
}

TEST_F(DroidInfoTest, SameFramesForEveryTypeAndRadarLevel) {
    for (DroidTypes type : {DroidTypeSwamp, DroidTypeLagoon}) {
        // Radar level 2 must give the same v1 frames as level 0, so an upgrade changes no picture.
        for (int radar : {0, 2}) {
            auto info = DroidInfo::droidInfoWithDroidType(type, radar);
            EXPECT_EQ(info->iconBaseFrame, "swamp_droid_icon_base.png");
            EXPECT_EQ(info->radarIconFrame, "droid_radar_v1.png");
            EXPECT_EQ(info->name, "Droid");
            EXPECT_EQ(info->poleHoleFrame, "droid_1_pole_hole.png");
            EXPECT_EQ(info->secondPoleFrame, "droid_1_pole_2_v_1.png");
            EXPECT_EQ(info->radarFrame, "droid_1_radar_v_1.png");
        }
    }
}

TEST_F(DroidInfoTest, RemoteValuesDriveCountsPricesAndIntervals) {
    EXPECT_EQ(DroidInfo::droidCostWithDroidType(DroidTypeSwamp, 3), 1); // no price table yet
    EXPECT_FLOAT_EQ(DroidInfo::zombieFindIntervalWithDroidType(DroidTypeSwamp), 600.0f);
    // The JSON keys are droid numbers written as text. Number 3 finds its price of 90, while 4 has
    // no entry and falls back to 1, the same answer as before any table was set.
    setJson(&FirebaseRCHelper::setDroneMetaData, R"({"2": 40, "3": 90})");
    EXPECT_EQ(DroidInfo::droidCostWithDroidType(DroidTypeSwamp, 3), 90);
    EXPECT_EQ(DroidInfo::droidCostWithDroidType(DroidTypeSwamp, 4), 1);
    FirebaseRCHelper::sharedHelper()->setMaxDronePurchaseCount(4);
    EXPECT_EQ(DroidInfo::maxDroidCountWithDroidType(DroidTypeSnow), 4);
    // The helper is a shared object, so the count does not stay at the value tried above.
    FirebaseRCHelper::sharedHelper()->setMaxDronePurchaseCount(6);

    setJson(&FirebaseRCHelper::setDroneTimerMetaData,
            R"([{"startLevel": 1, "endLevel": 5, "time": 120}, {"startLevel": 6, "endLevel": 20, "time": 300}])");
    // A new game's level falls into the first range, 1 to 5, so the 600 used without a table gives
    // way to 120.
    EXPECT_FLOAT_EQ(DroidInfo::zombieFindIntervalWithDroidType(DroidTypeSwamp), 120.0f);
    auto search = DroidSearchInfo::searchInfoWithDroidType(DroidTypeBeach);
    EXPECT_EQ(search->droidType, DroidTypeBeach);
    EXPECT_EQ(search->secondsLeft, 0);
    // A fresh search belongs to no droid yet, which -1 marks, as 0 could be taken for a real id.
    EXPECT_EQ(search->droidId, -1);
    EXPECT_FALSE(search->flag);
    EXPECT_FLOAT_EQ(search->searchInterval, 120.0f);
    // The interval follows the player level at each call.
    GameData::sharedData()->getGeneralInfo()->playerLevel = 6;
    EXPECT_FLOAT_EQ(DroidInfo::zombieFindIntervalWithDroidType(DroidTypeSwamp), 300.0f);
    // Initialising the existing search again fetches the interval anew, so it moves from 120 to
    // the 300 that applies at level 6.
    search->initWithDroidType(DroidTypeSwamp);
    EXPECT_FLOAT_EQ(search->searchInterval, 300.0f);
    // Level 21 lies past the last range, which ends at 20, so the interval is the fallback of 600
    // again and not the last entry's 300.
    GameData::sharedData()->getGeneralInfo()->playerLevel = 21;
    EXPECT_FLOAT_EQ(DroidInfo::zombieFindIntervalWithDroidType(DroidTypeSwamp), 600.0f);
}

// Several features arrive in two steps, and the second must not come before the first: hazards
// start at 4 and reach their normal level at 5, and weapons are thrown from 7 and faster from 9.
TEST_F(GameplayDifficultyInfoTest, Steps) {
    EXPECT_EQ(GameplayDifficultyInfo::levelWhenZombiesWalkNormalSpeed(), 4);
    EXPECT_EQ(GameplayDifficultyInfo::levelWhenZombieArmorLevel1Unlocks(), 4);
    EXPECT_EQ(GameplayDifficultyInfo::levelWhenZombieArmorsRaiseToNormalLevel(), 6);
    EXPECT_EQ(GameplayDifficultyInfo::levelWhenZombieArmorLevel2Unlocks(), 9);
    EXPECT_EQ(GameplayDifficultyInfo::levelWhenHazardsUnlock(), 4);
    EXPECT_EQ(GameplayDifficultyInfo::levelWhenHazardsRaiseToNormalLevel(), 5);
    EXPECT_EQ(GameplayDifficultyInfo::levelWhenZombiesThrowWeapons(), 7);
    EXPECT_EQ(GameplayDifficultyInfo::levelWhenZombiesThrowWeaponsFaster(), 9);
    EXPECT_EQ(GameplayDifficultyInfo::levelWhenZombiesStealBaits(), 8);
    EXPECT_EQ(GameplayDifficultyInfo::levelWhenZombiesEvadesToOtherDirection(), 9);
}

} // namespace
