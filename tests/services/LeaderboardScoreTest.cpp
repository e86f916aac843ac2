/*
 * Tests the leaderboard score from the player's gain to the signed post and the rank that comes
 * back. A loopback server plays the score service and the desktop activity plays the platform, so
 * both receivers of a score can be inspected. The helper asks /version once, and posts scores only
 * after a good answer. Request counts therefore include that first GET, and the first post is at
 * index 1.
 */
#include "platform/JNILanguage.h"
#include "tests/services/GameServicesFixture.h"
#include "tests/support/LoopbackServer.h"

#include <cstdlib>
#include <map>

using engine::Value;
using engine::ValueMap;
using testing_support::Jvm;
using testing_support::LoopbackServer;

namespace {

const char* const secret = "0123456789abcdef0123456789ABCDEF";

std::string percentDecoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape needs two more characters after the percent sign: "%26" becomes "&", while a
        // cut-off "%2" at the end is copied as it stands. A plus sign is not turned into a space.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::map<std::string, std::string> formFields(const std::string& body) {
    std::map<std::string, std::string> fields;
    size_t at = 0;
    // The last pair ends at the body's size, which moves the position one past it and ends the
    // loop. An empty body gives one empty pair, which has no equals sign and adds no field.
    while (at <= body.size()) {
        size_t end = body.find('&', at);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(at, end - at);
        const size_t equals = pair.find('=');
        // Splitting at the first equals sign and decoding only afterwards keeps an escaped "&" or
        // "=" inside its value. For a repeated name the last value wins.
        if (equals != std::string::npos) fields[pair.substr(0, equals)] = percentDecoded(pair.substr(equals + 1));
        at = end + 1;
    }
    return fields;
}

// The score service on a loopback server, with the server check switched on.
class LeaderboardScoreTest : public testing_support::GameServicesTest {
protected:
    void SetUp() override {
        GameServicesTest::SetUp();
        ASSERT_FALSE(server.baseAddress().empty());
        engine::Http::shared().setBaseAddress("leaderboard", server.baseAddress());
        GameServicesSettings::shared().setLeaderboardSecret(secret);
        GameServicesSettings::shared().setLeaderboardId("board");
        Jvm::setSetting("signedIn", "true");
        // The space, "&" and "=" in this id would break the form body if they were posted
        // unescaped.
        Jvm::setSetting("playerId", "p 1&x=y");
        // Scores count from level 6 on; the base fixture leaves the player at level 1.
        setPlayerLevel(6);
    }

    // Starts the helper with the server check on and waits for the version answer.
    void startWithServerCheck() {
        // The switch has to be off before the first helper() call, because creating the helper is
        // what starts the check.
        switches().skipInitializeHelper = false;
        helper();
        ASSERT_TRUE(Jvm::pumpUntil([] { return helper().isServerChecked(); }));
    }

    bool waitForRequests(int count) {
        // The count rises when a request arrives, before its answer has been handled. Waiting for
        // the pending flag as well means the rank and failure state are settled when this returns.
        return Jvm::pumpUntil([&] { return server.requestCount() >= count && !helper().isRequestPending(); });
    }

    LoopbackServer server;
};

TEST_F(LeaderboardScoreTest, WithTheShippedSwitchesTheScoreGoesOnlyToThePlatform) {
    setPlayerLevel(5);
    helper().increaseCurrentScore(5);
    EXPECT_EQ(helper().currentScore(), 0);
    EXPECT_TRUE(helper().queuedAchievements().empty()) << "below level 6 nothing changes";

    setPlayerLevel(6);
    helper().increaseCurrentScore(5);
    EXPECT_EQ(helper().currentScore(), 5);
    EXPECT_EQ(helper().queuedAchievements().size(), 3u) << "achievements 34 to 36";
    Jvm::pump();
    std::string calls = Jvm::takeCalls();
    EXPECT_NE(calls.find("submitScore(board, 5, "), std::string::npos) << calls;
    EXPECT_NE(calls.find("saveDictionary(jfjdhn3gmpxm"), std::string::npos) << calls;
    EXPECT_FALSE(helper().isServerChecked());
    EXPECT_FALSE(helper().showGlobalRank());
    EXPECT_EQ(server.requestCount(), 0) << "the server check is switched off";
}

TEST_F(LeaderboardScoreTest, ScoresArePostedSignedAndTheRankIsKept) {
    server.setHandler([](const LoopbackServer::Request& request) {
        LoopbackServer::Response response;
        response.body = request.path == "/version" ? "1.0" : "{\"rank\": 3, \"total\": 250}";
        return response;
    });
    startWithServerCheck();
    EXPECT_TRUE(helper().isServerResponding());
    EXPECT_TRUE(helper().showGlobalRank());
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].path, "/version");

    // Clearing the log limits the search for the secret below to lines written by the submissions.
    log.clear();
    helper().increaseCurrentScore(40);
    ASSERT_TRUE(waitForRequests(2));
    const LoopbackServer::Request post = server.requests()[1];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.path, "/leaderboard");
    auto fields = formFields(post.body);
    EXPECT_EQ(fields["player"], "Googlep 1&x=y");
    // Checks the body as sent: unescaped, the id would split into "player=Googlep 1" and a
    // separate field "x=y".
    EXPECT_NE(post.body.find("player=Googlep%201%26x%3Dy&score=40&nonce="), std::string::npos) << post.body;
    EXPECT_EQ(fields["score"], "40");
    // With a nonce such as "12.345678" the point is at 2 and the length is 9, which is 2 + 7: the
    // point itself and six digits.
    ASSERT_EQ(fields["nonce"].size(), fields["nonce"].find('.') + 7) << "six decimals: " << fields["nonce"];
    // The digest covers the raw values and the shared secret.
    EXPECT_EQ(fields["hash"], JNI::getSHA256("Googlep 1&x=y&40&" + fields["nonce"] + "&" + secret));
    EXPECT_EQ(GameData::sharedData()->globalRank(), 3);
    EXPECT_EQ(GameData::sharedData()->globalTotal(), 250);
    // The secret never reaches the log, nor the activity's record of calls.
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
    EXPECT_EQ(Jvm::takeCalls().find(secret), std::string::npos);
    // The hash call did leave a line, so the secret's absence is not due to an empty log.
    EXPECT_TRUE(log.contains("JNI::getSHA256("));

    // An empty answer frees the slot without a rank; missing keys give 10 and 20.
    server.setHandler([](const LoopbackServer::Request&) {
        return LoopbackServer::Response{200, "{}", "application/json"};
    });
    helper().increaseCurrentScore(1);
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(GameData::sharedData()->globalRank(), 3);
    server.setHandler([](const LoopbackServer::Request&) {
        return LoopbackServer::Response{200, "{\"other\": 1}", "application/json"};
    });
    helper().increaseCurrentScore(1);
    ASSERT_TRUE(waitForRequests(4));
    EXPECT_EQ(GameData::sharedData()->globalRank(), 10);
    EXPECT_EQ(GameData::sharedData()->globalTotal(), 20);

    // A failed submission stops them for the run; the platform still gets each score.
    server.setHandler([](const LoopbackServer::Request&) { return LoopbackServer::Response{500, "", "text/plain"}; });
    helper().increaseCurrentScore(1);
    ASSERT_TRUE(waitForRequests(5));
    EXPECT_TRUE(helper().hasLeaderboardServerFailed());
    Jvm::takeCalls();
    helper().increaseCurrentScore(1);
    Jvm::pump();
    // Still five: the version request and four posts. The score has grown to 40 + 1 + 1 + 1 + 1 =
    // 44, which the platform receives although the server does not.
    EXPECT_EQ(server.requestCount(), 5);
    EXPECT_NE(Jvm::takeCalls().find("submitScore(board, 44, "), std::string::npos);
}

TEST_F(LeaderboardScoreTest, NoSubmissionWithoutACheckedServerSignInOrSecret) {
    server.setHandler([](const LoopbackServer::Request&) { return LoopbackServer::Response{503, "", "text/plain"}; });
    startWithServerCheck();
    // A refused version request still completes the check, so checked and responding are separate
    // states.
    EXPECT_FALSE(helper().isServerResponding());
    helper().increaseCurrentScore(10);
    helper().checkCompletedAchievements(); // asks no second time
    Jvm::pump();
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_EQ(helper().currentScore(), 10);

    // A responding server, but signed out, or on an Amazon build, or without a secret.
    GameCenterHelper::resetForTesting();
    server.setHandler([](const LoopbackServer::Request&) {
        return LoopbackServer::Response{200, "{}", "application/json"};
    });
    startWithServerCheck();
    ASSERT_EQ(server.requestCount(), 2);
    Jvm::setSetting("signedIn", "false");
    helper().increaseCurrentScore(1);
    // Each condition is restored before the next one is broken, so every one of the three scores
    // is held back for a single reason.
    Jvm::setSetting("signedIn", "true");
    Jvm::setSetting("amazonBuild", "true");
    EXPECT_EQ(helper().playerIdStringForLeaderboardServer(), "Amazon Id");
    helper().increaseCurrentScore(1);
    Jvm::setSetting("amazonBuild", "false");
    GameServicesSettings::shared().setLeaderboardSecret("");
    helper().increaseCurrentScore(1);
    EXPECT_TRUE(log.contains("the score service's shared secret is not configured"));
    Jvm::pump();
    EXPECT_EQ(server.requestCount(), 2);

    // Without a base address the check fails at once, with a clear line.
    GameCenterHelper::resetForTesting();
    engine::Http::shared().setBaseAddress("leaderboard", "");
    switches().skipInitializeHelper = false;
    // No pumping here: without an address the check is complete by the time helper() returns.
    EXPECT_TRUE(helper().isServerChecked());
    EXPECT_FALSE(helper().isServerResponding());
    EXPECT_TRUE(log.contains("no base address is set for the \"leaderboard\" service"));
}

TEST_F(LeaderboardScoreTest, ThePlatformScoreIsReconciledAndAPendingSubmissionWaitsForTheCheck) {
    // The local score starts at 80, below the platform's 120, so the higher platform score
    // replaces it.
    helper().updateAchievementCustomDataWithDictionary(ValueMap{{"sda14", Value(80)}});
    Jvm::setSetting("leaderboardScore.board", "120");
    helper().checkGpsScore();
    ASSERT_TRUE(Jvm::pumpUntil([] { return helper().currentScore() == 120; }));
    EXPECT_TRUE(helper().isScoreSubmitPending()) << "the server has not answered yet";

    // The server check succeeds later: the raised score is submitted then.
    GameCenterHelper& h = helper();
    switches().skipInitializeHelper = false;
    // The helper already exists with the check skipped, so turning the switch on is not enough and
    // the check is called directly.
    h.checkIfLeaderboardServerIsResponding();
    ASSERT_TRUE(waitForRequests(2));
    ASSERT_EQ(server.requestCount(), 2);
    EXPECT_EQ(formFields(server.requests()[1].body)["score"], "120");

    // A lower platform score changes nothing; the carried-over score wins when higher.
    GameCenterHelper::resetForTesting();
    switches().skipInitializeHelper = true;
    helper().updateAchievementCustomDataWithDictionary(ValueMap{{"sda9", Value(300)}});
    helper().checkRealLeaderboardScore(50);
    // Of 50 and the carried-over 300 the higher one wins. The carried-over score is then used up
    // and reads 0, and asking again with 50 leaves 300 in place.
    EXPECT_EQ(helper().currentScore(), 300);
    EXPECT_EQ(helper().carriedOverScore(), 0);
    helper().checkRealLeaderboardScore(50);
    EXPECT_EQ(helper().currentScore(), 300);

    // The platform-score switch off: nothing is reconciled.
    switches().realLeaderboardScore = false;
    // 900 would beat 300 if it were considered, so an unchanged score shows that the switch
    // decides.
    helper().checkRealLeaderboardScore(900);
    EXPECT_EQ(helper().currentScore(), 300);

    // Signed out, the platform is not asked.
    Jvm::setSetting("signedIn", "false");
    // The earlier checkGpsScore call did ask the platform, so its record is taken away before the
    // signed-out call.
    Jvm::takeCalls();
    helper().checkGpsScore();
    EXPECT_EQ(Jvm::takeCalls().find("getPlayerScoreOnLeaderboard"), std::string::npos);
}

} // namespace
