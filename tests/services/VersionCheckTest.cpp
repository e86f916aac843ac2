/*
 * Runs the tracker's version check against a scripted transport and looks at what it leaves
 * behind: the conflict and suggestion flags, the announced event and a stored dictionary with the
 * cycle count and interval. The served answer is set first, then the tracker is started or asked
 * to check, and settle() runs before the results are read. Where requests are counted, the log is
 * cleared beforehand.
 */
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "state/GameDataForGeneralInfo.h"
#include "tests/services/AnalyticsFixture.h"

using namespace analytics_test;
using Answer = engine::ScriptedTransport::Answer;

namespace {

class VersionCheck : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // The listener captures this fixture, so it must not be called once the fixture is gone.
        engine::Director::shared().eventDispatcher().onCustom("version_check_response_event",
                                                              [this](engine::CustomEvent*) { ++announced; });
    }
    void versionFile(const std::string& text) { transport->respond(kVersionUrl, Answer::ok(text)); }
    int requests() const { return static_cast<int>(sentTo(kVersionUrl).size()); }
    engine::ValueMap cache() { return gn::SaveLoadWrapper::loadDictionary("aoisdsajio12"); }
    // A check as on a return to the foreground, answered.
    void check() {
        tracker().versionCheck();
        settle();
    }

    int announced = 0;
};

} // namespace

TEST_F(VersionCheck, ConflictAndSuggestionFromTheFile) {
    struct Case {
        const char* file;
        bool conflict, suggestion;
    };
    // The rows bracket the version in use: a required 1.12.3 is met and a suggested 1.12.4 is
    // newer. A suggested 1.12 is older and raises nothing.
    const Case cases[] = {
        {"{\"required_version\":\"1.13\",\"suggest_version\":\"1.12.3\"}", true, false},
        {"{\"required_version\":\"1.12.3\",\"suggest_version\":\"1.12.4\"}", false, true},
        {"{\"suggest_version\":\"1.12\"}", false, false}, // no required version: never a conflict
        {"{\"required_version\":\"abc\",\"suggest_version\":\"x.y\"}", false, false}, // not numbers: 0
        {"{\"required_version\":1.13}", false, false},
        {"garbage", false, false},
    };
    for (const auto& c : cases) {
        knownCountry("FI");
        versionFile(c.file);
        announced = 0;
        start();
        tracker().notifyNetworkAvailability(true);
        settle();
        EXPECT_EQ(tracker().getVersionConflict(), c.conflict) << c.file;
        EXPECT_EQ(tracker().getVersionSuggestion(), c.suggestion) << c.file;
        EXPECT_EQ(announced, c.conflict || c.suggestion ? 1 : 0) << c.file;
        // The reply moves the stored count past 0, and only a count of 0 asks for the file.
        // Without this the next row would start inside a cycle and its file would go unread.
        gn::SaveLoadWrapper::writeDictionary({}, "aoisdsajio12", true);
    }
    EXPECT_EQ(tracker().getRequiredVersionString(), "");
}

TEST_F(VersionCheck, AConflictKeepsAnEarlierSuggestionAndHoldsTheLogin) {
    startSendingEverything();
    tracker().parseResponseOnVersionCheckTag("{\"suggest_version\":\"2.0\"}");
    announced = 0;
    // 1.0 is no newer version, yet the suggestion from 2.0 stands: a conflict does not clear it.
    // Both flags together still announce one event.
    tracker().parseResponseOnVersionCheckTag("{\"required_version\":\"3.0\",\"suggest_version\":\"1.0\"}");
    EXPECT_TRUE(tracker().getVersionConflict());
    EXPECT_TRUE(tracker().getVersionSuggestion());
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(tracker().getRequiredVersionString(), "3.0");

    transport->clearLog();
    tracker().sendLoginEvent();
    settle();
    EXPECT_TRUE(sentTo(kEvents).empty());
    tracker().setVersionConflict(false);
    GameData::sharedData()->getGeneralInfo()->cashAmount = 75;
    tracker().sendLoginEvent();
    settle();
    auto sent = sentTo(kEvents);
    // The login asked for during the conflict was dropped, not queued, or two events would leave
    // here.
    ASSERT_EQ(sent.size(), 1u);
    auto login = parsed(sent[0].body);
    EXPECT_STREQ(login["meta"]["tags"][0].GetString(), "login");
    EXPECT_EQ(login["meta"]["gold_balance"].GetInt(), 75);
    EXPECT_STREQ(login["meta"]["country"].GetString(), "FI");
}

TEST_F(VersionCheck, TheFileIsAskedForOnceInEveryCycleOfChecks) {
    versionFile("{\"update_suggest_interval\":3}");
    startSendingEverything();
    // Construction asked at count 0; its reply moved the count to 1 (the default interval 5 then the file's 3).
    EXPECT_EQ(cache().at("version_cache_count"), engine::Value("1"));
    std::vector<int> counts;
    std::vector<int> asked;
    // From a count of 1 the checks go to 2, then to 3, which reaches the interval and wraps to 0
    // without asking. The third check finds 0 and asks, and its reply moves the count to 1.
    for (int i = 0; i < 4; ++i) {
        transport->clearLog();
        check();
        counts.push_back(tracker().versionCheckCount());
        asked.push_back(requests());
    }
    EXPECT_EQ(counts, (std::vector<int>{2, 0, 1, 2}));
    EXPECT_EQ(asked, (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(cache().at("update_suggest_interval"), engine::Value("3"));

    // During a hunt's announcement a check does nothing.
    tracker().setVersionConflictDuringGameplay(true);
    check();
    EXPECT_EQ(tracker().versionCheckCount(), 2);
}

TEST_F(VersionCheck, StoredCyclesThatDoNotFitStartAgain) {
    struct Case {
        engine::ValueMap stored;
        bool asks;
        int count; // after the check
    };
    // With an interval of 1 the reply's step wraps at once, so the count stays 0. An interval of 0
    // is not used: the count goes from 3 to 4 as under the default of 5. Text that is no number
    // reads as a count of 0, which asks.
    const Case cases[] = {
        {{{"version_cache_count", engine::Value("0")}, {"update_suggest_interval", engine::Value("1")}}, true, 0},
        {{{"version_cache_count", engine::Value("3")}, {"update_suggest_interval", engine::Value("0")}}, false, 4},
        {{{"version_cache_count", engine::Value("junk")}, {"update_suggest_interval", engine::Value("x")}}, true, 1},
        // The interval shrank below the stored count: the cycle starts again instead of never asking.
        {{{"version_cache_count", engine::Value("7")}, {"update_suggest_interval", engine::Value("4")}}, false, 0},
    };
    for (const auto& c : cases) {
        versionFile(c.stored.count("update_suggest_interval") &&
                            c.stored.at("update_suggest_interval") == engine::Value("1")
                        ? "{\"update_suggest_interval\":1}"
                        : "{}");
        saved("aoisdsajio12", c.stored);
        knownCountry("FI");
        start();
        transport->clearLog();
        tracker().notifyNetworkAvailability(true);
        settle();
        EXPECT_EQ(requests() > 0, c.asks);
        if (!c.asks) {
            EXPECT_EQ(tracker().versionCheckCount(), c.count);
        }
    }
}
