/*
 * Exercises the bridge between C++ and Java in both directions. Outgoing calls use method ids that
 * JNI::init looks up once; the tests take away the methods, the VM pointer or the normal return to
 * see that a call then gives its fallback value. Answers come back through native methods of the
 * activity, each with a numeric id that CallbackRegistry turns into the waiting function, and run
 * when the game thread's queue is drained. The cached ids, Env, the registry and the activity's
 * settings are shared state, so a test that swaps the activity or the VM pointer puts it back.
 */
#include "engine/android/AppInit.h"
#include "engine/base/GameThread.h"
#include "engine/director/Application.h"
#include "platform/CallbackRegistry.h"
#include "platform/Env.h"
#include "platform/JNI.h"
#include "platform/JNIDevice.h"
#include "platform/JNIGameServices.h"
#include "platform/JNILanguage.h"
#include "platform/JNISavedDictionaries.h"
#include "platform/JNISavedGames.h"
#include "platform/NativeDialog.h"
#include "platform/FacebookWrapper.h"
#include "platform/IronSourceWrapper.h"
#include "platform/ReachibilityWrapper.h"
#include "platform/TapjoyWrapper.h"
#include "tests/support/BridgeTest.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

using testing_support::Jvm;

namespace {

class JNIBridge : public testing_support::BridgeTest {
protected:
    // Re-runs init against another activity object; restores the desktop activity afterwards.
    void initAgainst(jobject activity) {
        // The reset has to come before init, which does nothing while its ids are cached, and the
        // activity has to be in place before init because the lookups go to it.
        JNI::resetForTesting();
        Env::activity = activity;
        JNI::init();
    }

    // Needed before a substitute activity is released, since Env::activity refers to it until
    // then.
    void restoreBridge() {
        JNI::resetForTesting();
        Env::activity = Jvm::activity();
        JNI::init();
    }
};

TEST_F(JNIBridge, InitCachesAllMethodIdsOnceAndLogsEachLookup) {
    initAgainst(Jvm::activity());
    // The number of methods the bridge looks up. It is repeated in the checks below, so adding or
    // removing a method means changing them together.
    EXPECT_EQ(JNI::cachedMethodCount(), 76);
    EXPECT_EQ(log.count("beginning Method Call "), 76);
    // A found method logs its id as an address; one that is missing logs (nil), as the next test
    // shows.
    EXPECT_TRUE(log.contains("getMethodID connectStore(J)V : 0x"));
    EXPECT_TRUE(log.contains("getMethodID checkSetWasBooted()Z : 0x"));
    EXPECT_EQ(log.count("JNI Exception"), 0);

    log.clear();
    // A second init must return before any lookup, so the log stays empty.
    JNI::init();
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(JNIBridge, MissingMethodsAreLoggedAndCallsGiveTheirFallback) {
    JNIEnv* env = Jvm::env();
    jclass objectClass = env->FindClass("java/lang/Object");
    // A bare Object has none of the activity's methods, so every lookup raises a Java exception
    // that must be cleared before the next one.
    jobject plain = env->AllocObject(objectClass);
    // Env::activity must outlast the local reference, which is deleted just below.
    jobject plainRef = env->NewGlobalRef(plain);
    env->DeleteLocalRef(plain);
    env->DeleteLocalRef(objectClass);

    initAgainst(plainRef);
    EXPECT_EQ(JNI::cachedMethodCount(), 0);
    EXPECT_EQ(log.count("getMethodID: JNI Exception detected"), 76);
    EXPECT_TRUE(log.contains("getMethodID getDefaultLocale()Ljava/lang/String; : (nil)"));

    log.clear();
    // A missing method gives the empty value of its return type: an empty text, false or 0.
    EXPECT_EQ(JNI::getDefaultLocale(), "");
    EXPECT_FALSE(JNI::hasWritePermission());
    EXPECT_EQ(JNI::getElapsedRealTime(), 0);
    EXPECT_FALSE(JNI::isAmazonBuild());
    EXPECT_FALSE(NativeDialog::show("t", "m", "c", "o", [](int) {}));
    // The callback belongs to a dialog that never opened. If it stayed registered, nothing would
    // ever answer it.
    EXPECT_EQ(JNI::CallbackRegistry::sizeAnsweredBy("dialogResult"), 0);
    EXPECT_TRUE(log.contains("JNI: getDefaultLocale: method not found"));
    EXPECT_TRUE(log.contains("JNI::isAmazonBuild() Method not found set defulat value false"));

    // The bridge must let go of the substitute before its global reference is deleted in the next
    // step.
    restoreBridge();
    env->DeleteGlobalRef(plainRef);
    EXPECT_EQ(JNI::cachedMethodCount(), 76);
}

TEST_F(JNIBridge, CallsBeforeInitLogAndFallBackOrInitialiseFirst) {
    JNI::resetForTesting();
    JavaVM* vm = Env::jvm;
    // With no VM to ask for an environment, the calls below cannot initialise the bridge
    // themselves and have to fall back.
    Env::jvm = nullptr; // as before the start hook
    EXPECT_EQ(JNI::getVersionName(), "");
    EXPECT_FALSE(JNI::checkSetWasBooted());
    EXPECT_EQ(JNI::getDefaultLocale(), "");
    EXPECT_FALSE(NativeDialog::show("t", "m", "c", "o", [](int) {}));
    EXPECT_EQ(JNI::CallbackRegistry::sizeAnsweredBy("dialogResult"), 0);
    EXPECT_TRUE(log.contains("JNI: getVersionName called before the bridge was initialised"));
    // Its id is not looked up yet: the method counts as missing.
    EXPECT_FALSE(JNI::isAmazonBuild());
    EXPECT_TRUE(log.contains("JNI::isAmazonBuild() Method not found set defulat value false"));
    EXPECT_FALSE(log.contains("JNI::isAmazonBuild() returned"));
    // The failed attempts must not leave an environment pointer behind; the later call has to
    // start from the VM.
    EXPECT_EQ(Env::jni, nullptr);

    Env::jvm = vm;
    log.clear();
    EXPECT_EQ(JNI::getDefaultLocale(), "en"); // initialises first
    EXPECT_TRUE(log.contains("JNI::init()"));
    EXPECT_EQ(JNI::cachedMethodCount(), 76);
}

TEST_F(JNIBridge, CallsCarryTheirArgumentsAndReturnTheActivitysAnswers) {
    Jvm::setSetting("deviceId", "");
    Jvm::setSetting("deviceName", "Bench PC");
    Jvm::setSetting("versionName", "2.4.1");
    Jvm::setSetting("amazonBuild", "true");
    // Drops what has been recorded so far, so that the search below sees only the calls made from
    // here on.
    Jvm::takeCalls();

    EXPECT_EQ(JNI::getLocalizedString("ok"), "OK");
    // A key without a translation comes back as the key itself.
    EXPECT_EQ(JNI::getLocalizedString("no_such_key"), "no_such_key");
    JNI::setDefaultLocale("de");
    EXPECT_EQ(JNI::getDefaultLocale(), "de");
    // The well-known SHA-256 digest of the three letters abc, in lower-case hex.
    EXPECT_EQ(JNI::getSHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    JNI::openUrl("https://example.org/a?b=c");
    JNI::discardSplashDialog(750);
    EXPECT_EQ(JNI::getDeviceName(), "Bench PC");
    EXPECT_EQ(JNI::getDeviceId(), "");
    EXPECT_EQ(JNI::getVersionName(), "2.4.1");
    EXPECT_TRUE(JNI::hasWritePermission());
    EXPECT_FALSE(JNI::checkSetWasBooted());
    EXPECT_FALSE(ReachibilityWrapper::isReachable());
    EXPECT_TRUE(JNI::isAmazonBuild());
    int64_t first = JNI::getElapsedRealTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // One millisecond less than the sleep, as slack in case the two sides measure time with
    // different clocks.
    EXPECT_GE(JNI::getElapsedRealTime(), first + 4);

    std::string calls = Jvm::takeCalls();
    for (const char* expected :
         {"getLocalizedString(ok)", "setDefaultLocale(de)", "getSHA256(3 chars)", "openUrl(https://example.org/a?b=c)",
          "discardSplashDialog(750)", "getDeviceName()", "isReachable()", "isAmazonBuild()"})
        EXPECT_NE(calls.find(expected), std::string::npos) << expected << " in\n" << calls;
    // Only the length of the hashed text may be logged. The next check looks for the text followed
    // by a closing quote, the form in which openUrl logs its argument.
    EXPECT_TRUE(log.contains("JNI::getSHA256(3 chars)"));
    EXPECT_FALSE(log.contains("abc\""));
    EXPECT_TRUE(log.contains("JNI::openUrl(\"https://example.org/a?b=c\")"));
    EXPECT_TRUE(log.contains("JNI::isAmazonBuild() returned true"));
}

TEST_F(JNIBridge, JavaExceptionsAreLoggedClearedAndGiveTheFallback) {
    // The method is the one told to throw, the function makes the call and reports whether the
    // fallback came back, and the line is the expected log text. The wording of that line differs
    // from one method to another, so it is spelled out for each case.
    struct Case {
        const char* method;
        std::function<bool()> fallback;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"getDefaultLocale", [] { return JNI::getDefaultLocale().empty(); },
         "JNI::getDefaultLocale: JNI Exception detected"},
        {"getLocalizedString", [] { return JNI::getLocalizedString("ok").empty(); },
         "JNI::getLocalizedString: JNI Exception detected"},
        {"getSHA256", [] { return JNI::getSHA256("x").empty(); }, "JNI Exception detected in getSHA256"},
        {"hasWritePermission", [] { return !JNI::hasWritePermission(); },
         "JNI Exception detected in hasWritePermission"},
        {"getElapsedRealTime", [] { return JNI::getElapsedRealTime() == 0; },
         "JNI Exception detected in getElapsedRealTime"},
        {"saveDictionary",
         [] {
             // Nothing is returned, so returning at all and the log line are the only evidence for
             // this case.
             JNI::saveDictionary("n", "t");
             return true;
         },
         "saveDictionary: JNI Exception detected"},
        {"deleteDictionary",
         [] {
             JNI::deleteDictionary("n");
             return true;
         },
         "deleteDictionary: JNI Exception detected"},
        {"showDialog",
         [] {
             // Not shown, and its answer is dropped at once.
             const int waiting = JNI::CallbackRegistry::size();
             // The left side runs first, so the size is read after the failed show and must equal
             // the count taken before it.
             return !NativeDialog::show("t", "m", "c", "o", [](int) {}) && JNI::CallbackRegistry::size() == waiting;
         },
         "JNI Exception detected in show"},
        {"getDeviceId", [] { return JNI::getDeviceId().empty(); }, "JNI::getDeviceId: JNI Exception detected"},
    };
    for (const Case& c : cases) {
        // The setting names one method at a time, and each round replaces the previous one.
        Jvm::setSetting("fail", c.method);
        log.clear();
        EXPECT_TRUE(c.fallback()) << c.method;
        EXPECT_TRUE(log.contains(c.line)) << c.method;
    }
    Jvm::setSetting("fail", "");
    EXPECT_EQ(JNI::getDefaultLocale(), "en"); // the environment is usable again
}

TEST_F(JNIBridge, OneShotAnswersRunOnceOnTheGameThread) {
    Jvm::setSetting("dialogAnswer", "2");
    // Other parts may have listeners registered already, so sizes are compared with this count and
    // not with zero.
    int baseline = JNI::CallbackRegistry::size();
    std::vector<int> values;
    std::thread::id ranOn;
    NativeDialog::show("Title", "Message", "Cancel", "Other", [&](int value) {
        values.push_back(value);
        ranOn = std::this_thread::get_id();
    });
    EXPECT_TRUE(log.contains("NativeDialog::show() Title "));
    EXPECT_EQ(JNI::CallbackRegistry::size(), baseline + 1);
    std::string calls = Jvm::takeCalls();
    // The search stops before the last argument, the callback id, because its value is not fixed.
    EXPECT_NE(calls.find("showDialog(Title, Message, Cancel, Other, "), std::string::npos) << calls;

    // This brings the Java answer as far as the native method, which only queues it. The callback
    // runs in drain, on the thread that calls drain, so values is still empty in between.
    Jvm::flushAnswers();
    EXPECT_TRUE(values.empty()) << "answers wait for the game thread";
    engine::GameThread::drain();
    ASSERT_EQ(values, std::vector<int>{2});
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(log.contains("NativeDialog::DialogCallback(success: 2)"));
    // The answer has used up the entry, so the same id could not run the function again.
    EXPECT_EQ(JNI::CallbackRegistry::size(), baseline);

    // An empty function travels as 0 and nothing is answered.
    NativeDialog::show("Quiet", "", "", "", std::function<void(int)>());
    EXPECT_NE(Jvm::takeCalls().find("showDialog(Quiet, , , , 0)"), std::string::npos);
    Jvm::pump();
    EXPECT_EQ(JNI::CallbackRegistry::size(), baseline);

    std::vector<bool> saved;
    JNI::saveSnapshot("clouddata", reinterpret_cast<const unsigned char*>("abc"), 3, false, 12, 34,
                      [&](bool ok) { saved.push_back(ok); });
    // The lambda writes into the local saved, so the answer has to arrive before the test ends.
    ASSERT_TRUE(Jvm::pumpUntil([&] { return !saved.empty(); }));
    EXPECT_EQ(saved, std::vector<bool>{false});
    EXPECT_NE(Jvm::takeCalls().find("saveSnapshot(clouddata, desc, 12, 34, 3, false, "), std::string::npos);
    EXPECT_TRUE(log.contains("JNI::CallbackBool(status: false)"));
}

// A save of bytes it cannot read would replace the saved game with nothing: it never reaches Java and answers a
// failure on the game thread. No bytes at all is still an ordinary call.
TEST_F(JNIBridge, ASaveOfUnreadableBytesIsRefusedAsAFailure) {
    const auto* abc = reinterpret_cast<const unsigned char*>("abc");
    struct Case {
        const unsigned char* bytes;
        int count;
        bool called;
    };
    // Refused are a negative count and a null pointer with a positive count. A count of 0 goes
    // through with or without a pointer, as there is nothing to read.
    const Case cases[] = {{nullptr, 3, false}, {abc, -1, false}, {nullptr, -5, false}, {nullptr, 0, true}, {abc, 0, true}};
    for (const Case& c : cases) {
        const int baseline = JNI::CallbackRegistry::size();
        Jvm::takeCalls();
        log.clear();
        std::vector<bool> saved;
        JNI::saveSnapshot("clouddata", c.bytes, c.count, false, 12, 34, [&](bool ok) { saved.push_back(ok); });
        const std::string calls = Jvm::takeCalls();
        // The count in the searched text can be a fixed 0 because only the two cases with no bytes
        // are expected to reach Java.
        EXPECT_EQ(calls.find("saveSnapshot(clouddata, desc, 12, 34, 0, false, ") != std::string::npos, c.called)
            << c.count << ": " << calls;
        // A refused save is never registered, since no Java answer will come for it. Its failure
        // is queued instead, which is why saved is still empty here.
        if (!c.called) {
            EXPECT_EQ(calls.find("saveSnapshot("), std::string::npos) << c.count;
            EXPECT_TRUE(saved.empty()) << "answers wait for the game thread";
            EXPECT_EQ(JNI::CallbackRegistry::size(), baseline) << c.count;
            EXPECT_TRUE(log.contains("JNI::saveSnapshot: refused")) << c.count;
        }
        ASSERT_TRUE(Jvm::pumpUntil([&] { return !saved.empty(); })) << c.count;
        // Both routes end alike for the caller, with exactly one answer of false; the recorded
        // calls are what tells them apart.
        EXPECT_EQ(saved, std::vector<bool>{false}) << c.count;
    }
}

TEST_F(JNIBridge, RepeatedUnknownOrMistypedIdsAreLoggedAndIgnored) {
    int calls = 0;
    // Registered with add, so the first answer uses it up. The second answer and the one with an
    // id never given out are then both unknown, which makes the two log lines.
    jlong id = JNI::CallbackRegistry::add(std::function<void(bool)>([&](bool) { ++calls; }));
    callNative("nativeCallbackBool", "(ZJ)V", JNI_TRUE, id);
    callNative("nativeCallbackBool", "(ZJ)V", JNI_TRUE, id);
    callNative("nativeCallbackBool", "(ZJ)V", JNI_TRUE, static_cast<jlong>(0x7fff0000deadLL));
    engine::GameThread::drain();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.count("unknown or already answered callback id"), 2);

    jlong other = JNI::CallbackRegistry::add(std::function<void(int)>([&](int) { ++calls; }));
    callNative("nativeCallback", "(J)V", other); // answered through a native of another type
    engine::GameThread::drain();
    EXPECT_EQ(calls, 1);
    // The mismatched answer neither calls the function nor uses it up. The entry would otherwise
    // stay in the shared registry, so it is removed by hand.
    EXPECT_TRUE(JNI::CallbackRegistry::contains(other));
    JNI::CallbackRegistry::remove(other);

    log.clear();
    // An id of 0 stands for no callback: the native logs its entry and queues nothing.
    callNative("nativeCallback", "(J)V", static_cast<jlong>(0));
    EXPECT_EQ(engine::GameThread::pendingCount(), 0);
    EXPECT_TRUE(log.contains("Enter Java_com_grimnet_game_GNActivity_nativeCallback (00000000)"));
}

// The non-zero callback ids of a recorded call, in argument order: "name(1, 0, false, 3)" gives 1, 3.
std::vector<jlong> idsOf(const std::string& call) {
    std::vector<jlong> ids;
    // Starts after the opening bracket, so digits in the method name are not read.
    std::istringstream in(call.substr(call.find('(') + 1));
    std::string word;
    while (std::getline(in, word, ',')) {
        // A word of blanks only has no first character to find; the erase then empties it and the
        // test below skips it.
        word.erase(0, word.find_first_not_of(' '));
        // Words such as false fail the digit test and 0 is dropped as no callback. The last word
        // keeps its bracket, but stoll stops there, so "3)" gives 3. Other positive numbers among
        // the arguments would be taken for ids too.
        if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0])) && std::stoll(word) != 0)
            ids.push_back(std::stoll(word));
    }
    return ids;
}

// A listener is answered only by its own kind of native and a one-shot callback only by a one-shot answer: a
// generic answer carrying a listener's id must not call and free it, nor a listener answer call a one-shot
// callback and leave it to be answered again.
TEST_F(JNIBridge, GenericAnswersLeaveListenersAndListenerAnswersLeaveOneShots) {
    int connected = 0, rewarded = 0;
    // Only one function is given; the null ones travel as 0, so exactly one id is left to pick out
    // of the recorded call.
    gn::TapjoyWrapper::setCallbacks(nullptr, [&] { ++connected; }, nullptr, nullptr);
    const std::vector<jlong> offerwall = idsOf(Jvm::takeCalls());
    ASSERT_EQ(offerwall.size(), 1u);
    gn::IronSourceWrapper::setCallbacks(nullptr, nullptr, [&](bool) { ++rewarded; }, nullptr, nullptr, nullptr);
    const std::vector<jlong> ads = idsOf(Jvm::takeCalls());
    ASSERT_EQ(ads.size(), 1u);

    // The generic natives serve one-shot callbacks. The form of the function fits in both calls,
    // so only the way it was registered can turn the answer away.
    callNative("nativeCallback", "(J)V", offerwall[0]);
    callNative("nativeCallbackBool", "(ZJ)V", JNI_TRUE, ads[0]);
    engine::GameThread::drain();
    EXPECT_EQ(connected + rewarded, 0) << "a generic answer reached a listener";
    EXPECT_EQ(log.count("unknown or already answered callback id"), 2);
    // Sent twice because a listener must still be there after its first answer.
    for (int i = 0; i < 2; ++i) {
        callNative("tapJoyConnectSuccessCallback", "(J)V", offerwall[0]);
        // This native serves functions with and without a bool: with both flags true it reaches
        // the one taking a bool, while the next test sends both as false to reach one without
        // arguments.
        callNative("ironSourceCallback", "(ZZJ)V", JNI_TRUE, JNI_TRUE, ads[0]);
    }
    engine::GameThread::drain();
    EXPECT_EQ(connected, 2);
    EXPECT_EQ(rewarded, 2);

    int saved = 0, done = 0;
    const jlong save = JNI::CallbackRegistry::add(std::function<void(bool)>([&](bool) { ++saved; }));
    const jlong call = JNI::CallbackRegistry::add(std::function<void()>([&] { ++done; }));
    callNative("ironSourceCallback", "(ZZJ)V", JNI_TRUE, JNI_TRUE, save);
    callNative("tapJoyConnectCloseCallback", "(J)V", call);
    engine::GameThread::drain();
    EXPECT_EQ(saved + done, 0) << "a listener answer reached a one-shot callback";
    // The stray listener answers must have left both entries in place, so that the proper answers
    // still run each function once.
    callNative("nativeCallbackBool", "(ZJ)V", JNI_TRUE, save);
    callNative("nativeCallback", "(J)V", call);
    engine::GameThread::drain();
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(JNI::CallbackRegistry::contains(save));
    EXPECT_FALSE(JNI::CallbackRegistry::contains(call));
}

// Listeners of the same form registered by different wrappers: each hears only the events of its own native.
TEST_F(JNIBridge, ListenersOfTheSameFormHearOnlyTheirOwnNative) {
    std::vector<std::string> heard;
    gn::TapjoyWrapper::setCallbacks([&](int64_t amount) { heard.push_back("coins " + std::to_string(amount)); },
                                    [&] { heard.push_back("connected"); }, nullptr, nullptr);
    const std::vector<jlong> offerwall = idsOf(Jvm::takeCalls()); // currency, connected
    gn::IronSourceWrapper::setCallbacks([&] { heard.push_back("video started"); }, nullptr, nullptr, nullptr, nullptr,
                                        nullptr);
    const std::vector<jlong> ads = idsOf(Jvm::takeCalls()); // started
    // Two arguments are null, yet four ids are expected, so this wrapper registers listeners for
    // those as well. The best score is therefore at index 1 and the share at index 3.
    gn::FacebookWrapper::SetCallBacks(nullptr, [&](int64_t score) { heard.push_back("best " + std::to_string(score)); },
                                      nullptr, [&] { heard.push_back("shared"); });
    const std::vector<jlong> facebook = idsOf(Jvm::takeCalls()); // login, best score, scores, shared
    ASSERT_EQ(offerwall.size(), 2u);
    ASSERT_EQ(ads.size(), 1u);
    ASSERT_EQ(facebook.size(), 4u);

    // Each event, sent first with another wrapper's listener of the same form, then with its own.
    struct Event {
        std::function<void(jlong)> send;
        jlong other, own;
    };
    // The currency and best-score listeners both take a 64-bit number, and the other three take
    // nothing. The type alone cannot tell them apart: without a check on the native, the 50 coins
    // would be heard as "best 50".
    const Event events[] = {
        {[&](jlong id) { callNative("tapJoyCurrencyCallback", "(JJ)V", static_cast<jlong>(50), id); }, facebook[1],
         offerwall[0]},
        {[&](jlong id) { callNative("fbBestScoreCallback", "(JJ)V", static_cast<jlong>(9), id); }, offerwall[0],
         facebook[1]},
        {[&](jlong id) { callNative("tapJoyConnectSuccessCallback", "(J)V", id); }, ads[0], offerwall[1]},
        {[&](jlong id) { callNative("ironSourceCallback", "(ZZJ)V", JNI_FALSE, JNI_FALSE, id); }, facebook[3], ads[0]},
        {[&](jlong id) { callNative("fbShareSuccessCallback", "(J)V", id); }, offerwall[1], facebook[3]},
    };
    // All the misdirected events go out before the queue is drained, so a single one that got
    // through would show in heard.
    for (const Event& event : events)
        event.send(event.other);
    engine::GameThread::drain();
    EXPECT_EQ(heard, std::vector<std::string>{}) << "a listener heard another native's event";

    for (const Event& event : events)
        event.send(event.own);
    engine::GameThread::drain();
    // The expected order is the order of sending, so the queue must also keep its order.
    EXPECT_EQ(heard, (std::vector<std::string>{"coins 50", "best 9", "connected", "video started", "shared"}));
}

// Requests whose answers share a form but have natives of their own: an answer through the other one's native is
// ignored, and the request's own answer still arrives.
TEST_F(JNIBridge, AnAnswerThroughAnotherRequestsNativeOfTheSameFormIsIgnored) {
    JNIEnv* env = Jvm::env();
    jclass activityClass = env->GetObjectClass(Jvm::activity());
    jmethodID fixClock = env->GetMethodID(activityClass, "fixClock", "(J)V");
    jmethodID deliverAnswers = env->GetMethodID(activityClass, "deliverAnswers", "()V");
    env->DeleteLocalRef(activityClass);
    env->CallVoidMethod(Jvm::activity(), fixClock, static_cast<jlong>(1000)); // answers wait for deliverAnswers
    ASSERT_FALSE(env->ExceptionCheck());
    std::vector<std::string> heard;
    // Taking the calls empties the record, so this must be called right after each request. The
    // last number is used because the callback id comes at the end, after any other numeric
    // argument.
    const auto lastId = [] {
        const std::vector<jlong> ids = idsOf(Jvm::takeCalls());
        return ids.empty() ? jlong(0) : ids.back();
    };
    JNI::setSignInCallback([&](bool ok, std::string player) { heard.push_back("sign-in " + player + (ok ? "+" : "-")); });
    const jlong signIn = lastId();
    JNI::preloadDictionary("wrongAnswers", [&](bool ok, std::string) { heard.push_back(ok ? "preload+" : "preload-"); });
    const jlong preload = lastId();
    NativeDialog::show("Title", "", "Cancel", "", [&](int value) { heard.push_back("dialog " + std::to_string(value)); });
    const jlong dialog = lastId();
    JNI::getPlayerScoreOnLeaderboard("board", [&](int points) { heard.push_back("score " + std::to_string(points)); });
    const jlong score = lastId();
    // An id of 0 would be ignored by the natives anyway and the crossed answers would then prove
    // nothing.
    ASSERT_TRUE(signIn && preload && dialog && score);

    jstring text = env->NewStringUTF("player-7");
    // The requests are crossed in pairs: sign-in and preload both take a flag and a text, dialog
    // and score both take an int. Each of the four answers carries the id of its partner, and each
    // must be logged as unknown.
    callNative("preloadDictionaryCallback", "(ZLjava/lang/String;J)V", JNI_TRUE, text, signIn);
    callNative("signInResult", "(ZLjava/lang/String;J)V", JNI_TRUE, text, preload);
    env->DeleteLocalRef(text);
    callNative("getPlayerScoreResult", "(JJ)V", static_cast<jlong>(5), dialog);
    callNative("dialogResult", "(IJ)V", static_cast<jint>(-2), score);
    engine::GameThread::drain();
    EXPECT_EQ(heard, std::vector<std::string>{}) << "an answer reached another request's callback";
    EXPECT_EQ(log.count("unknown or already answered callback id"), 4);

    JNI::signOut(); // answers the sign-in listener
    Jvm::takeCalls();
    env->CallVoidMethod(Jvm::activity(), deliverAnswers);
    ASSERT_FALSE(env->ExceptionCheck());
    // The activity is shared with later tests, whose answers would be held back too if its clock
    // stayed fixed.
    env->CallVoidMethod(Jvm::activity(), fixClock, static_cast<jlong>(-1));
    ASSERT_FALSE(env->ExceptionCheck());
    engine::GameThread::drain();
    // The order in which the four answers arrive is not part of the check.
    std::sort(heard.begin(), heard.end());
    // These are the requests' own answers: the score is 0 and not the misdirected 5, and the
    // sign-in carries no player name.
    EXPECT_EQ(heard, (std::vector<std::string>{"dialog -2", "preload-", "score 0", "sign-in -"}));
}

TEST_F(JNIBridge, ListenersStayForLaterAnswersAndAnsweredPreloadsAreForgotten) {
    std::vector<std::string> texts;
    // Added as a one-shot, so the first answer removes it. The second must not reach the function,
    // which would record a dash for it.
    jlong id = JNI::CallbackRegistry::add(
        std::function<void(bool, std::string)>([&](bool ok, std::string text) { texts.push_back(ok ? text : "-"); }));
    JNIEnv* env = Jvm::env();
    jstring first = env->NewStringUTF("one");
    callNative("preloadDictionaryCallback", "(ZLjava/lang/String;J)V", JNI_TRUE, first, id);
    callNative("preloadDictionaryCallback", "(ZLjava/lang/String;J)V", JNI_FALSE, nullptr, id);
    env->DeleteLocalRef(first);
    engine::GameThread::drain();
    EXPECT_EQ(texts, (std::vector<std::string>{"one"}));
    EXPECT_FALSE(JNI::CallbackRegistry::contains(id));
    EXPECT_EQ(log.count("unknown or already answered callback id"), 1);

    // Preloads asked again and again (the time record at every rewrite) leave nothing behind.
    const int baseline = JNI::CallbackRegistry::size();
    int answered = 0;
    for (int i = 0; i < 200; ++i)
        JNI::preloadDictionary("pL7S1wgahClxjqnieD", [&](bool, std::string) { ++answered; });
    ASSERT_TRUE(Jvm::pumpUntil([&] { return answered == 200; }));
    EXPECT_EQ(JNI::CallbackRegistry::size(), baseline);

    int heard = 0;
    jlong listener = JNI::CallbackRegistry::addListener(std::function<void()>([&] { ++heard; }));
    // Looking a listener up must not remove it, unlike the answer to a one-shot callback.
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(JNI::CallbackRegistry::find<void()>(listener, "test"), nullptr);
    (*JNI::CallbackRegistry::find<void()>(listener, "test"))();
    EXPECT_EQ(heard, 1);
    JNI::CallbackRegistry::remove(listener);
    // An empty function is not stored and gets the id 0, the value that the natives ignore.
    EXPECT_EQ(JNI::CallbackRegistry::addListener(std::function<void()>()), 0);
}

TEST_F(JNIBridge, SnapshotAnswersCopyTheBytesForTheCall) {
    struct Seen {
        bool ok = true;
        bool hadBuffer = false;
        std::string bytes;
        int count = -1;
    };
    std::vector<Seen> seen;
    // Copies the bytes at once, because the buffer is only there for the length of the call. The
    // length comes from count, since the data may contain zero bytes.
    auto record = [&](bool ok, unsigned char* buffer, int count) {
        seen.push_back(
            {ok, buffer != nullptr, buffer ? std::string(reinterpret_cast<char*>(buffer), count) : "", count});
    };
    Jvm::setSetting("signedIn", "true"); // a saved game never written opens empty
    JNI::loadSnapshot(false, "clouddata", false, record);
    ASSERT_TRUE(Jvm::pumpUntil([&] { return seen.size() == 1; }));
    EXPECT_TRUE(seen[0].ok);
    // An empty saved game still has a buffer, with a count of 0. An answer without an array,
    // further down, has the same count but a null buffer.
    EXPECT_TRUE(seen[0].hadBuffer);
    EXPECT_EQ(seen[0].count, 0);
    EXPECT_TRUE(log.contains("JNI::loadSnapshot(\"clouddata\")"));
    EXPECT_TRUE(log.contains("JNI::LoadSnapshotCallback(status: true)"));

    JNIEnv* env = Jvm::env();
    jlong withBytes = JNI::CallbackRegistry::add(JNI::SnapshotAnswer(record));
    jbyteArray array = env->NewByteArray(4);
    // The zero byte would end a text copy after the first letter, and 0xff shows that high bytes
    // survive.
    const jbyte data[4] = {'a', 0, 'b', static_cast<jbyte>(0xff)};
    env->SetByteArrayRegion(array, 0, 4, data);
    callNative("loadSnapshotCallback", "(Z[BJ)V", JNI_TRUE, array, withBytes);
    // The array is let go before the queue is drained, so the native must have copied its bytes
    // when it queued the answer.
    env->DeleteLocalRef(array);
    jlong withoutArray = JNI::CallbackRegistry::add(JNI::SnapshotAnswer(record));
    callNative("loadSnapshotCallback", "(Z[BJ)V", JNI_TRUE, nullptr, withoutArray);
    engine::GameThread::drain();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].bytes, std::string("a\0b\xff", 4));
    EXPECT_EQ(seen[1].count, 4);
    EXPECT_TRUE(seen[1].ok);
    EXPECT_TRUE(seen[2].ok) << "a success without an array is still a success";
    EXPECT_FALSE(seen[2].hadBuffer);
    EXPECT_EQ(seen[2].count, 0);
}

TEST_F(JNIBridge, DictionaryTextsPassThroughUnchanged) {
    const std::string name = "dkkkvdnhgjtd";
    // Has characters of two, three and four bytes in UTF-8. The last is the hard one: JNI's own
    // string functions use a modified UTF-8 that writes such characters differently, so they alone
    // would not return the same bytes.
    const std::string text = "<plist>\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 &</plist>";
    JNI::saveDictionary(name, text.c_str());
    EXPECT_TRUE(log.contains("JNI:saveDictionary - dkkkvdnhgjtd"));
    std::vector<std::pair<bool, std::string>> answers;
    JNI::DictionaryAnswer answer = [&](bool ok, std::string t) { answers.emplace_back(ok, t); };
    JNI::preloadDictionary(name, answer);
    // Both requests share one function and one list, so the checks by index below also expect the
    // answers in the order of asking.
    JNI::preloadDictionary("never_stored", answer);
    ASSERT_TRUE(Jvm::pumpUntil([&] { return answers.size() == 2; }));
    EXPECT_TRUE(answers[0].first);
    EXPECT_EQ(answers[0].second, text); // bytes beyond 0x7f and characters beyond the basic plane
    // A name that was never stored is a failure with an empty text, which keeps it apart from a
    // stored text that is empty.
    EXPECT_FALSE(answers[1].first);
    EXPECT_EQ(answers[1].second, "");

    JNI::deleteDictionary(name);
    EXPECT_TRUE(log.contains("JNI:deleteDictionary - dkkkvdnhgjtd"));
    // The wait below ends when the list holds one answer, so the two earlier ones have to go
    // first.
    answers.clear();
    JNI::preloadDictionary(name, answer);
    ASSERT_TRUE(Jvm::pumpUntil([&] { return answers.size() == 1; }));
    EXPECT_FALSE(answers[0].first);
}

} // namespace

namespace {

TEST_F(JNIBridge, TheVmsOwnWarningsAreCaught) {
    JNIEnv* env = Jvm::env();
    jclass error = env->FindClass("java/lang/IllegalStateException");
    // ThrowNew only leaves the exception pending, and GetObjectClass is not among the functions
    // JNI allows in that state. The VM reports this when its JNI checks are on, so finding the
    // warning shows that they are.
    env->ThrowNew(error, "provoked");
    jclass cls = env->GetObjectClass(Jvm::activity()); // a call with an exception pending
    // Cleared here so that the provoked exception does not reach the calls that follow.
    env->ExceptionClear();
    env->DeleteLocalRef(cls);
    env->DeleteLocalRef(error);
    EXPECT_NE(Jvm::takeVmOutput().find("WARNING in native method: JNI call made with exception pending"),
              std::string::npos);
}

TEST_F(JNIBridge, StartHookStoresTheVmAndCreatesTheApplication) {
    // Kept only for comparison: the start hook is given just the environment and has to get the VM
    // from it.
    JavaVM* vm = Env::jvm;
    Env::jvm = nullptr;
    engine::android::appInit(Jvm::env());
    EXPECT_EQ(Env::jvm, vm);
    EXPECT_NE(engine::Application::shared(), nullptr);
    EXPECT_TRUE(log.contains("main: engine::android::appInit"));
    // A null Java string converts to an empty text.
    EXPECT_EQ(JNI::jstringToString(Jvm::env(), nullptr, true), "");
}

} // namespace
