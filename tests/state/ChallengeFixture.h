#pragma once

#include "app/DebugVariables.h"
#include "engine/net/Http.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsTracker.h"
#include "state/ChallengeTypes.h"
#include "state/GameDataForChallengeItem.h"
#include "tests/state/GameDataFixture.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

// A game whose local time zone is fixed (five hours behind UTC, no summer time); the generators start from seed 1.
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
        // Analytics events wait in the event log's queue: the network is down.
        engine::Http::shared().setBaseAddress(AnalyticsTracker::kEventLogService, "https://events.test/");
        AnalyticsTracker::resetForTesting();
        AnalyticsTracker::instance().parseResponseOnAnalyticsLimitTag("{\"level\":\"low\",\"limits\":{\"low\":1000}}");
        AnalyticsHelper::sessionStarted = true;
    }

    void TearDown() override {
        GameDataTest::TearDown();
        if (_hadZone)
            setenv("TZ", _savedZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // Analytics events of that id sent so far.
    int events(const std::string& eventId) {
        // A plain event names its id under "eventId"; a valued one is keyed by it.
        const std::string needle = "\"" + eventId + "\"";
        int n = 0;
        for (int priority = 0; priority < 3; ++priority)
            for (const auto& request : AnalyticsTracker::instance().heldRequests(priority).requests())
                n += request->data().find(needle) != std::string::npos;
        return n;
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
