#pragma once

#include "services/FirebaseRCHelper.h"
#include "services/GameCenterHelper.h"
#include "state/CloudUtil.h"
#include "tests/state/GameDataFixture.h"

#include <cstdlib>

// The game-state fixture with the remote values a shipped build starts from and a seeded generator.
class EconomyTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        auto config = FirebaseRCHelper::sharedHelper();
        config->setMaxDronePurchaseCount(6);
        config->setReducedPercentageTimerForSqueezer(20);
        config->setMinRemainingTimeToFinish(60);
        std::srand(20261230);
    }

    // The general group as its file holds it (it is written to the file only).
    engine::ValueMap storedGeneral() {
        engine::ValueMap stored;
        EXPECT_TRUE(fileStored("dkkkvdnhgjtd", stored));
        return stored;
    }
    int achievement(int id) {
        return GameCenterHelper::sharedHelper()->achievementDataWithAchievementId(AchievementIds(id))->_progress;
    }
};
