/*
 * Drives the Facebook helper through the Java bridge and checks the login state, the picture
 * request, the score answers and the events that come out. A login test chooses the Java side's
 * outcome with a setting, calls the helper and then settles, which delivers the waiting Java
 * answers and steps the harness in turn. Other tests enter further along the path, giving an
 * answer straight to the helper or to the native entry point. The helper is a shared instance, so
 * its state carries on from one step to the next and recorded events have to be cleared between
 * cases.
 */
#include "app/GNUtils.h"
#include "engine/io/DownloadedImage.h"
#include "engine/net/Http.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/testkit/Harness.h"
#include "platform/CallbackRegistry.h"
#include "platform/FacebookHelper.h"
#include "platform/FacebookWrapper.h"
#include "tests/support/BridgeTest.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using testing_support::Jvm;

namespace {

// Opens with the eight-byte PNG signature so that the picture check accepts it. What follows is
// not image data, so only the signature and a byte for byte comparison can be relied on.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "picture";

// The desktop activity's Facebook login behind the real bridge, and a scripted picture service.
class FacebookTest : public testing_support::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        harness = std::make_unique<engine::Harness>(harnessConfig());
        transport = &engine::Http::shared().useScriptedTransport();
        // The scripted answer covers this same address, so whatever picture path the helper
        // appends to it is answered with kPng.
        engine::Http::shared().setBaseAddress("facebookGraph", "https://graph.test");
        transport->respond("https://graph.test/", engine::ScriptedTransport::Answer::ok(kPng));
        Jvm::setSetting("recordCalls", "true");
        // The names are string literals, so the pointer each lambda keeps stays valid after the
        // loop. The lambdas also keep this, which ties the listeners to the lifetime of the
        // fixture.
        for (const char* name : {"FacebookConnectAuthError", "FacebookConnectUserCancelled", "FacebookConnectLoggedOut",
                                 "FacebookConnectUserAuthenticated", "FacebookScoresReadRequestSuccessful",
                                 "FacebookScoresReadRequestFailed"})
            listeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
                name, [this, name](engine::CustomEvent*) { events.push_back(name); }));
    }

    // The listeners go first because their lambdas write into events; the harness follows, and the
    // base class is torn down last, the reverse of SetUp.
    void TearDown() override {
        listeners.clear();
        harness.reset();
        BridgeTest::TearDown();
    }

    // One round is not enough for a login: its answer starts the picture and score requests, whose
    // own answers need further rounds. The count is a fixed bound and not a wait for a condition,
    // so a longer chain of answers needs a larger number.
    void settle(int rounds = 6) {
        for (int i = 0; i < rounds; ++i) {
            Jvm::flushAnswers();
            harness->step();
        }
    }

    std::unique_ptr<engine::Harness> harness;
    // Borrowed from the shared Http object, so the fixture does not free it.
    engine::ScriptedTransport* transport = nullptr;
    std::vector<EventListenerHandle> listeners;
    // Names in the order the events fired, repeats included.
    std::vector<std::string> events;
};

TEST_F(FacebookTest, ALoginHoldsItsUserLoadsThePictureAndReloadsTheScores) {
    Jvm::setSetting("facebookLogin", "success");
    // Mixes digits, an underscore, both letter cases and a hyphen, all of which must reach the
    // picture address unchanged.
    Jvm::setSetting("facebookUserId", "1234_ab-C");
    gn::FacebookHelper* facebook = gn::FacebookHelper::sharedInstance();
    ASSERT_TRUE(facebook->didFinishLaunching());
    EXPECT_FALSE(facebook->isLoggedIn());
    facebook->login();
    // login() only starts the exchange; the state checked below exists once the Java answer has
    // come back.
    settle();
    EXPECT_TRUE(facebook->isLoggedIn());
    EXPECT_EQ(facebook->userId(), "1234_ab-C");
    EXPECT_EQ(facebook->accessToken(), "desktop-facebook-token");
    EXPECT_TRUE(log.contains("FacebookWrapper::LoginCallback(status: true)"));

    ASSERT_EQ(transport->requests().size(), 1u);
    EXPECT_EQ(transport->requests()[0].url, "https://graph.test/1234_ab-C/picture?width=54&height=54");
    ASSERT_EQ(facebook->pictureFiles().count("1234_ab-C"), 1u);
    // Binary mode matters because kPng contains line-end bytes that a text stream may translate.
    std::ifstream saved(facebook->pictureFiles().at("1234_ab-C"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), kPng);
    EXPECT_TRUE(facebook->getProfileImageForUser("1234_ab-C"));
    EXPECT_FALSE(facebook->getProfileImageForUser("someone"));

    const std::string calls = Jvm::takeCalls();
    EXPECT_NE(calls.find("setPreferredProfilePictureSize(54)"), std::string::npos);
    EXPECT_NE(calls.find("requestScoresFromServer(false)"), std::string::npos);
    // Comparing the whole list fixes the order, login before scores, and also catches an event
    // that fires twice.
    EXPECT_EQ(events, (std::vector<std::string>{"FacebookConnectUserAuthenticated", "FacebookScoresReadRequestSuccessful"}));
}

TEST_F(FacebookTest, AFailedLoginLogsOutAndItsFlagsNameTheReason) {
    gn::FacebookHelper* facebook = gn::FacebookHelper::sharedInstance();
    facebook->didFinishLaunching();
    // The bridge hands a failed login over empty: only the log-out shows.
    for (const char* outcome : {"cancel", "error"}) {
        events.clear();
        Jvm::setSetting("facebookLogin", outcome);
        facebook->login();
        settle();
        EXPECT_FALSE(facebook->isLoggedIn()) << outcome;
        EXPECT_EQ(events, std::vector<std::string>{"FacebookConnectLoggedOut"}) << outcome;
    }
    struct Case {
        bool error, cancel;
        std::vector<std::string> events;
    };
    // When both flags are set the error wins: the third row expects FacebookConnectAuthError and
    // no FacebookConnectUserCancelled. The log-out event closes every row.
    const Case cases[] = {{true, false, {"FacebookConnectAuthError", "FacebookConnectLoggedOut"}},
                          {false, true, {"FacebookConnectUserCancelled", "FacebookConnectLoggedOut"}},
                          {true, true, {"FacebookConnectAuthError", "FacebookConnectLoggedOut"}}};
    for (const Case& c : cases) {
        events.clear();
        gn::UserInfo user;
        user.error = c.error;
        user.cancel = c.cancel;
        // Given directly to the helper because the flags do not survive the bridge. Nothing is
        // settled before the check, so the events must fire within this call.
        facebook->loginAnswered(false, user);
        EXPECT_EQ(events, c.events);
    }
    EXPECT_TRUE(transport->requests().empty());
}

TEST_F(FacebookTest, ScoreAnswersSkipNullsAndAnEmptyOrMissingArrayIsAnEmptySuccess) {
    std::vector<std::pair<bool, size_t>> answers;
    std::vector<int64_t> points;
    gn::FacebookWrapper::ScoresListener listener = [&](bool ok, std::vector<std::shared_ptr<gn::FacebookScoreData>> list) {
        answers.emplace_back(ok, list.size());
        for (const auto& score : list)
            points.push_back(score->points);
    };
    // Registered as a listener so that the one id stays good for the four answers sent below.
    const jlong id = JNI::CallbackRegistry::addListener(listener);
    JNIEnv* env = Jvm::env();
    jclass scoreClass = env->FindClass("com/grimnet/game/GNActivity$FacebookScore");
    auto score = [&](const char* user, jlong value) {
        // AllocObject runs no constructor, so the fields not set here keep their Java defaults.
        jobject object = env->AllocObject(scoreClass);
        jstring juser = env->NewStringUTF(user);
        env->SetObjectField(object, env->GetFieldID(scoreClass, "userId", "Ljava/lang/String;"), juser);
        env->SetLongField(object, env->GetFieldID(scoreClass, "points", "J"), value);
        env->DeleteLocalRef(juser);
        return object;
    };
    jclass objectClass = env->FindClass("java/lang/Object");
    // Element 0 is left null on purpose; elements 1 and 2 get a score.
    jobjectArray withNull = env->NewObjectArray(3, objectClass, nullptr);
    env->SetObjectArrayElement(withNull, 1, score("111", 7));
    // Too large for 32 bits: cut down to them, it would arrive as 410065408.
    env->SetObjectArrayElement(withNull, 2, score("222", 9000000000LL));
    jobjectArray empty = env->NewObjectArray(0, objectClass, nullptr);

    callNative("fbScoreFetchCallback", "(Z[Ljava/lang/Object;J)V", JNI_TRUE, withNull, id);
    callNative("fbScoreFetchCallback", "(Z[Ljava/lang/Object;J)V", JNI_TRUE, empty, id);
    callNative("fbScoreFetchCallback", "(Z[Ljava/lang/Object;J)V", JNI_TRUE, nullptr, id);
    callNative("fbScoreFetchCallback", "(Z[Ljava/lang/Object;J)V", JNI_FALSE, withNull, id);
    Jvm::pump();
    // Three elements less the null one give 2. The failed answer reports 0 although it carries the
    // same filled array, so a failure passes no scores on.
    EXPECT_EQ(answers, (std::vector<std::pair<bool, size_t>>{{true, 2}, {true, 0}, {true, 0}, {false, 0}}));
    EXPECT_EQ(points, (std::vector<int64_t>{7, 9000000000LL}));
    // The log gives the length of the Java array, before the null element is skipped.
    EXPECT_TRUE(log.contains("amount of friends with score: 3"));
    for (jobject local : {(jobject)withNull, (jobject)empty, (jobject)scoreClass, (jobject)objectClass})
        env->DeleteLocalRef(local);
}

TEST_F(FacebookTest, IdsThatAreNotFacebookIdsGetNoPictureAndOnlyPngOrJpegBytesAreSaved) {
    struct Case {
        std::string id;
        bool valid;
    };
    // An id has 1 to 64 characters out of ASCII letters, digits, underscore and hyphen. The
    // lengths 64 and 65 sit on either side of the limit, and the accented letter fails because its
    // UTF-8 bytes are not ASCII.
    const Case cases[] = {{"1234567890", true},   {"a_B-9", true},         {std::string(64, '7'), true},
                          {"", false},            {std::string(65, '7'), false}, {"../x", false},
                          {"a b", false},         {"x?y=1", false},        {"é", false}};
    for (const Case& c : cases)
        EXPECT_EQ(gn::FacebookHelper::isValidUserId(c.id), c.valid) << c.id;

    gn::FacebookHelper* facebook = gn::FacebookHelper::sharedInstance();
    // The first id would lead out of the picture folder if it were used in a path. It must be
    // dropped without holding up the second, which leaves exactly one request.
    facebook->scoresAnswered(true, {std::make_shared<gn::FacebookScoreData>(gn::FacebookScoreData{5, "../../etc", ""}),
                                    std::make_shared<gn::FacebookScoreData>(gn::FacebookScoreData{6, "42", ""})});
    settle();
    ASSERT_EQ(transport->requests().size(), 1u);
    EXPECT_EQ(transport->requests()[0].url, "https://graph.test/42/picture?width=54&height=54");

    EXPECT_TRUE(engine::DownloadedImage::isPngOrJpeg(std::string("\xff\xd8\xff\xe0", 4)));
    EXPECT_FALSE(engine::DownloadedImage::isPngOrJpeg("<html>"));
    // The bytes decide and not the file name: an error page is refused even under a .jpg name.
    EXPECT_FALSE(engine::DownloadedImage::save("<html>not found</html>", "page.jpg"));
}

// The operations fill the vtable from its first slot, in their listed order, with the destructor after them.
// A virtual member pointer holds 1 + its slot's byte offset in the vtable (the Itanium ABI this build uses).
template <typename Member>
std::ptrdiff_t slotOf(Member member) {
    static_assert(sizeof(Member) == 2 * sizeof(std::ptrdiff_t), "a member pointer of the Itanium ABI");
    // The first word holds the slot and the second the adjustment of this. Copying the bytes
    // avoids reading the member pointer through an unrelated type.
    std::ptrdiff_t words[2];
    std::memcpy(words, &member, sizeof(words));
    // With 8-byte pointers, slot 2 lies at byte 16 and is held as 17, and (17 - 1) / 8 gives 2.
    return (words[0] - 1) / std::ptrdiff_t(sizeof(void*));
}

TEST(FacebookHelperSlots, TheOperationsComeFirstInTheirOrder) {
    using H = gn::FacebookHelper;
    // Each position in this list is the expected slot, so a virtual function inserted or moved in
    // the class shifts those after it and fails here. The two spellings isLoginOnGoing and
    // isLoginOngoing are separate functions with slots 17 and 18.
    const std::ptrdiff_t slots[] = {
        slotOf(&H::saveScores),
        slotOf(&H::loadScores),
        slotOf(&H::isLoggedIn),
        slotOf(&H::setPreferredProfilePictureSize),
        slotOf(&H::requestPostPermission),
        slotOf(&H::login),
        slotOf(&H::logout),
        slotOf(&H::postScore),
        slotOf(&H::hasUserGrantedPostScorePermission),
        slotOf(&H::hasUserDeclinedPostScorePermission),
        slotOf(&H::reloadScores),
        slotOf(&H::refreshImages),
        slotOf(&H::reloadData),
        slotOf(&H::didBecomeActive),
        slotOf(&H::didFinishLaunching),
        slotOf(&H::getProfileImageForUser),
        slotOf(&H::textureFromNativeImage),
        slotOf(&H::isLoginOnGoing),
        slotOf(&H::isLoginOngoing),
    };
    for (std::ptrdiff_t i = 0; i < std::ptrdiff_t(std::size(slots)); ++i) EXPECT_EQ(slots[i], i) << "operation " << i;
}

} // namespace
