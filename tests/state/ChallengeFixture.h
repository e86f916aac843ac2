#pragma once

#include "app/DebugVariables.h"
#include "tests/state/GameDataFixture.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

// A game whose local time zone is fixed (five hours behind UTC, no summer time) and whose generators are seeded.
class ChallengeTest : public GameDataTest {
protected:
    static constexpr double kZoneOffset = -5 * 3600;

    void SetUp() override {
        const char* zone = std::getenv("TZ");
        _savedZone = zone ? zone : "";
        _hadZone = zone != nullptr;
        setenv("TZ", "EST5", 1);
        tzset();
        GameDataTest::SetUp();
        std::srand(1);
        srandom(1);
    }

    void TearDown() override {
        DebugVariables::sharedVariables()->randomChallengeOption = true;
        DebugVariables::sharedVariables()->levelHazardsPresent = false;
        GameDataTest::TearDown();
        if (_hadZone)
            setenv("TZ", _savedZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // Local midnight of the day of t, in trusted seconds.
    static double midnightOf(double t) { return std::floor((t + kZoneOffset) / 86400) * 86400 - kZoneOffset; }

    // The current challenge set to the kind and accepted.
    std::shared_ptr<GameDataForChallengeItem> runChallenge(int type, int subType, int target) {
        auto current = data()->getCurrentChallengeData();
        current->type = type;
        current->subType = subType;
        current->targetAmount = target;
        current->currentScore = 0;
        current->state = ChallengeStateNew;
        data()->challengeAcceptedWithData(current);
        return current;
    }

private:
    std::string _savedZone;
    bool _hadZone = false;
};
