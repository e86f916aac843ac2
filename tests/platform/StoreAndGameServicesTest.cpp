/*
 * Checks the JNI bridge for the store, sign-in, saved dictionaries, achievements, leaderboards and
 * dialogs against a desktop activity in a real JVM. A request puts its C++ callback in
 * CallbackRegistry and hands the activity an id; the answer returns with that id and is posted to
 * the game thread, where the callback runs. Tests therefore pump until the activity has answered,
 * or send an answer by hand with callNative and drain the queue, before they look at results.
 * Several of them send an id of the wrong kind, or one already used or replaced, and check that no
 * callback hears it.
 */
#include "engine/base/GameThread.h"
#include "platform/CallbackRegistry.h"
#include "platform/Env.h"
#include "platform/JNIGameServices.h"
#include "platform/JNISavedDictionaries.h"
#include "platform/JNIStore.h"
#include "platform/NativeDialog.h"
#include "tests/support/BridgeTest.h"
#include "tests/support/HeldAnswers.h"

#include <cstdarg>
#include <string>
#include <vector>

using testing_support::Jvm;

namespace {

// Builds the Java arrays and products that an inventory answer carries, and records what the
// bridge makes of them on the C++ side.
class StoreAndGameServices : public testing_support::BridgeTest {
protected:
    // A product object of the desktop activity's class, or null.
    jobject product(const char* id, float price) {
        JNIEnv* env = Jvm::env();
        jclass cls = env->FindClass("com/grimnet/game/GNActivity$Product");
        // AllocObject runs no constructor, so a field not set below keeps its Java default. The
        // description stays null this way, which the inventory test relies on.
        jobject object = env->AllocObject(cls);
        jstring jid = env->NewStringUTF(id);
        env->SetObjectField(object, env->GetFieldID(cls, "productId", "Ljava/lang/String;"), jid);
        env->SetObjectField(object, env->GetFieldID(cls, "title", "Ljava/lang/String;"), jid);
        env->SetFloatField(object, env->GetFieldID(cls, "price", "F"), price);
        // True differs from the default of a Java boolean, so a test that finds the product owned
        // knows the field was really read.
        env->SetBooleanField(object, env->GetFieldID(cls, "owned", "Z"), JNI_TRUE);
        // The object's fields keep the string alive from here on. The returned object is itself a
        // local reference, which the caller has to delete or pass to objects().
        env->DeleteLocalRef(jid);
        env->DeleteLocalRef(cls);
        return object;
    }

    // Takes over the local references in elements: each one is deleted once the array holds it, so
    // the caller must not use them afterwards. A null element stays as a null slot, and an empty
    // vector gives an array of length zero, not a null array.
    jobjectArray objects(const std::vector<jobject>& elements) {
        JNIEnv* env = Jvm::env();
        jclass cls = env->FindClass("java/lang/Object");
        jobjectArray array = env->NewObjectArray(static_cast<jsize>(elements.size()), cls, nullptr);
        for (size_t i = 0; i < elements.size(); ++i) {
            env->SetObjectArrayElement(array, static_cast<jsize>(i), elements[i]);
            if (elements[i]) env->DeleteLocalRef(elements[i]);
        }
        env->DeleteLocalRef(cls);
        return array;
    }

    // The answers count tells an answer without products from no answer at all, as both leave the
    // list empty.
    struct Inventory {
        int answers = 0;
        bool ok = false;
        std::vector<JNI::ProductInfo> products;
        std::string error;
    };
    // The callback keeps a reference to the Inventory, so that object must outlive the answer. A
    // repeated answer overwrites the fields but still shows in the count.
    JNI::InventoryAnswer recordInto(Inventory& into) {
        return [&into](bool ok, std::vector<JNI::ProductInfo> products, std::string error) {
            ++into.answers;
            into.ok = ok;
            into.products = std::move(products);
            into.error = std::move(error);
        };
    }
};

TEST_F(StoreAndGameServices, TheDesktopStoreConnectsSellsAndReportsProducts) {
    // Only coins_1 gets a price of its own; coins_2 shows the desktop store's default of 0.99 USD
    // further down.
    Jvm::setSetting("price.coins_1", "1.99");
    std::vector<std::string> connected;
    JNI::connectStore([&](bool ok, std::string error) { connected.push_back(ok ? "ok" : error); });
    EXPECT_TRUE(log.contains("JNI call to connectStore()"));
    // The answer comes back asynchronously, so the list stays empty until the pump has let it
    // through.
    ASSERT_TRUE(Jvm::pumpUntil([&] { return connected.size() == 1; }));
    EXPECT_EQ(connected[0], "ok");
    EXPECT_TRUE(log.contains("JNI::ConnectStoreCallback(success: true, error: \"\")"));

    Inventory inventory;
    JNI::queryInventory({"coins_1", "coins_2"}, recordInto(inventory));
    ASSERT_TRUE(Jvm::pumpUntil([&] { return inventory.answers == 1; }));
    ASSERT_TRUE(inventory.ok);
    ASSERT_EQ(inventory.products.size(), 2u);
    EXPECT_EQ(inventory.products[0].productId, "coins_1");
    EXPECT_FLOAT_EQ(inventory.products[0].price, 1.99f);
    EXPECT_EQ(inventory.products[0].unit, "USD");
    EXPECT_EQ(inventory.products[1].priceString, "0.99 USD");
    EXPECT_FALSE(inventory.products[1].owned);
    EXPECT_TRUE(log.contains("JNI::QueryInventoryCallback(success: true, products: vector<string>[2], error: \"\")"));

    std::vector<std::string> tokens;
    JNI::purchase("coins_2", [&](bool ok, bool owned, std::string, std::string token) {
        tokens.push_back(std::string(ok ? "ok " : "no ") + (owned ? "owned " : "") + token);
    });
    // Sent without waiting for the first purchase. By the time it is handled the product is owned,
    // so it fails with the owned flag set and carries the first purchase's token.
    JNI::purchase("coins_2", [&](bool ok, bool owned, std::string, std::string token) {
        tokens.push_back(std::string(ok ? "ok " : "no ") + (owned ? "owned " : "") + token);
    });
    ASSERT_TRUE(Jvm::pumpUntil([&] { return tokens.size() == 2; }));
    const std::string token = "desktop-purchase-token-1-coins_2";
    EXPECT_EQ(tokens[0], "ok " + token);
    EXPECT_EQ(tokens[1], "no owned " + token);
    EXPECT_TRUE(log.contains("JNI call to purchase(productIdentifier=coins_2)"));
    // The token reaches the store wrapper whole, but the log only sees its start and length.
    EXPECT_TRUE(log.contains("token: \"desk...(32 chars)\")")) << token.size();
    EXPECT_FALSE(log.contains(token));

    JNI::consume({token});
    EXPECT_TRUE(log.contains("JNI call to consume()"));
    std::string calls = Jvm::takeCalls();
    EXPECT_NE(calls.find("queryInventory(coins_1|coins_2, "), std::string::npos) << calls;
    // The recorded call holds the number of tokens, here 1, instead of their text.
    EXPECT_NE(calls.find("consume(1)"), std::string::npos) << calls;
    EXPECT_EQ(calls.find(token), std::string::npos) << "the activity records no token either";
    // A text this short shows none of its characters, just its length.
    EXPECT_EQ(JNI::loggableToken("short"), "...(5 chars)");
}

// A callback added with addListener is not used up by its answer, so one id can report a
// connection, its loss and its return. It is let go when the answer of another connection callback
// runs, not when that other one is registered.
TEST_F(StoreAndGameServices, TheConnectionCallbackLivesUntilAnotherReplacesIt) {
    std::vector<std::string> first, second;
    jlong a = JNI::CallbackRegistry::addListener(
        JNI::TextAnswer([&](bool ok, std::string error) { first.push_back(ok ? "ok" : error); }));
    jlong b = JNI::CallbackRegistry::addListener(
        JNI::TextAnswer([&](bool ok, std::string error) { second.push_back(ok ? "ok" : error); }));
    JNIEnv* env = Jvm::env();
    jstring down = env->NewStringUTF("down");
    callNative("connectionResult", "(ZLjava/lang/String;J)V", JNI_TRUE, nullptr, a);
    callNative("connectionResult", "(ZLjava/lang/String;J)V", JNI_FALSE, down, a);
    // Posted before the replacement: the old callback still answers it.
    callNative("connectionResult", "(ZLjava/lang/String;J)V", JNI_TRUE, nullptr, a);
    callNative("connectionResult", "(ZLjava/lang/String;J)V", JNI_FALSE, down, b);
    callNative("connectionResult", "(ZLjava/lang/String;J)V", JNI_TRUE, nullptr, static_cast<jlong>(0));
    env->DeleteLocalRef(down);
    // Three answers for a and one for b; the answer with id 0 is dropped before anything is
    // queued.
    EXPECT_EQ(engine::GameThread::pendingCount(), 4);
    engine::GameThread::drain();
    EXPECT_EQ(first, (std::vector<std::string>{"ok", "down", "ok"}));
    EXPECT_EQ(second, std::vector<std::string>{"down"});
    EXPECT_FALSE(JNI::CallbackRegistry::contains(a));
    EXPECT_TRUE(JNI::CallbackRegistry::contains(b));
    // The answer to b made it the kept callback, so no later step here frees it; the test takes it
    // out itself.
    JNI::CallbackRegistry::remove(b);
}

// A connection answer whose id is no connection callback (stale, or another request's) is ignored: it does not take
// the place of the kept callback, so the next real answer neither frees that other request's callback nor keeps the
// old connection callback alive.
TEST_F(StoreAndGameServices, AConnectionAnswerWithAnotherRequestsIdIsIgnored) {
    int purchases = 0, connections = 0;
    jlong purchase = JNI::CallbackRegistry::add(
        JNI::PurchaseAnswer([&](bool, bool, std::string, std::string) { ++purchases; }));
    const JNI::TextAnswer connected = [&](bool, std::string) { ++connections; };
    // Both ids are registered under the name of the native method that will answer them, the same
    // name the log line below starts with.
    jlong first = JNI::CallbackRegistry::addListener(connected, "connectionResult");
    jlong second = JNI::CallbackRegistry::addListener(connected, "connectionResult");
    const char* signature = "(ZLjava/lang/String;J)V";
    // In queue order: first answers and is kept, the two foreign ids are logged and skipped, then
    // second answers and pushes first out. That gives two connections and two log lines.
    callNative("connectionResult", signature, JNI_TRUE, nullptr, first);
    callNative("connectionResult", signature, JNI_TRUE, nullptr, purchase);
    // Matches no entry in the table, so it is logged and dropped like the purchase id.
    callNative("connectionResult", signature, JNI_TRUE, nullptr, static_cast<jlong>(0x7fff0000beefLL));
    callNative("connectionResult", signature, JNI_TRUE, nullptr, second);
    engine::GameThread::drain();
    EXPECT_EQ(connections, 2);
    EXPECT_EQ(purchases, 0);
    EXPECT_TRUE(JNI::CallbackRegistry::contains(purchase)) << "still waits for its own answer";
    EXPECT_FALSE(JNI::CallbackRegistry::contains(first)) << "replaced by the second";
    EXPECT_TRUE(JNI::CallbackRegistry::contains(second));
    EXPECT_EQ(log.count("connectionResult: unknown or already answered callback id"), 2);
    JNI::CallbackRegistry::remove(purchase);
    JNI::CallbackRegistry::remove(second);
}

// The sign-in answers share the connection's (success, text) form: a connection answer carrying a waiting sign-in
// listener's id neither calls it nor takes the kept connection callback's place, so both still hear their own answers.
TEST_F(StoreAndGameServices, AConnectionAnswerWithASignInListenersIdIsIgnored) {
    std::vector<std::string> connections, heard;
    // With recording on, the activity notes the arguments of its calls, which is where the ids
    // below are read from. It must be set before the requests go out.
    Jvm::setSetting("recordCalls", "true");
    JNI::connectStore([&](bool ok, std::string) { connections.push_back(ok ? "ok" : "-"); });
    JNI::setSignInCallback([&](bool ok, std::string id) { heard.push_back(ok ? id : "-"); });
    ASSERT_TRUE(Jvm::pumpUntil([&] { return connections.size() == 1; }));
    // Reads the number right after the method's opening bracket, which works because the id comes
    // first in both calls looked up here. The recording is taken once and kept in the lambda, so
    // both look-ups search the same text. A method that was not called gives 0, which the
    // assertions below catch.
    auto idOf = [calls = Jvm::takeCalls()](const std::string& method) {
        const size_t at = calls.find(method + "(");
        return at == std::string::npos ? jlong(0) : jlong(std::stoll(calls.substr(at + method.size() + 1)));
    };
    const jlong connection = idOf("connectStore"), listener = idOf("setSignInCallback");
    ASSERT_NE(connection, 0);
    ASSERT_NE(listener, 0);

    const char* signature = "(ZLjava/lang/String;J)V";
    callNative("connectionResult", signature, JNI_TRUE, nullptr, listener);
    engine::GameThread::drain();
    EXPECT_TRUE(heard.empty()) << "a connection answer never reaches a sign-in listener";
    JNI::signOut(); // the activity answers its listener with (false, "")
    // The kept connection answers once more after the foreign id came in; hearing it proves that
    // its callback was neither replaced nor freed.
    callNative("connectionResult", signature, JNI_FALSE, nullptr, connection);
    ASSERT_TRUE(Jvm::pumpUntil([&] { return heard.size() == 1 && connections.size() == 2; }));
    EXPECT_EQ(heard, std::vector<std::string>{"-"});
    EXPECT_EQ(connections, (std::vector<std::string>{"ok", "-"}));
    EXPECT_TRUE(JNI::CallbackRegistry::contains(connection)) << "still the kept connection callback";
}

// The shared held answers, with the activity's calls recorded so that a test reads the ids it was sent.
class HeldAnswers : public testing_support::HeldAnswers {
public:
    // Recording has to be on before the first request, or idsOf() would find no call to read.
    HeldAnswers() { Jvm::setSetting("recordCalls", "true"); }
    // The callback id (the last argument) of each recorded call to the method, in call order.
    std::vector<jlong> idsOf(const std::string& method) {
        // Each newly taken recording is appended to the earlier ones, so asking for one method
        // does not lose the calls to another.
        _calls += Jvm::takeCalls();
        std::vector<jlong> ids;
        for (size_t at = _calls.find(method + "("); at != std::string::npos; at = _calls.find(method + "(", at + 1)) {
            // The id runs from the last ", " before the closing bracket up to that bracket:
            // "showDialog(a, 7)" gives 7. In a call with one argument, such as "signIn(7)", any
            // comma found belongs to an earlier call and lies before at, so the id starts right
            // after the opening bracket.
            const size_t end = _calls.find(')', at), comma = _calls.rfind(", ", end);
            const size_t from = comma != std::string::npos && comma > at ? comma + 2 : at + method.size() + 1;
            ids.push_back(std::stoll(_calls.substr(from, end - from)));
        }
        return ids;
    }

private:
    std::string _calls;
};

// A dialog's button code and a leaderboard score travel as ints: a score answer carrying a waiting dialog's id must not
// press its button (a reset or exit dialog would act on it), nor a dialog answer reach the score's callback.
TEST_F(StoreAndGameServices, ScoreAndDialogAnswersNeverReachEachOthersCallbacks) {
    Jvm::setSetting("signedIn", "true");
    // The activity's real answers will be 70 and 1. The answers sent by hand carry -2, so a stray
    // one could not pass for a real one.
    Jvm::setSetting("leaderboardScore.board", "70");
    Jvm::setSetting("dialogAnswer", "1");
    // Must exist before the requests are made: it holds the activity's answers back, so both
    // callbacks are still waiting when the wrong ones arrive.
    HeldAnswers held;
    std::vector<int> scores, buttons;
    JNI::getPlayerScoreOnLeaderboard("board", [&](int points) { scores.push_back(points); });
    NativeDialog::show("title", "message", "no", "yes", [&](int button) { buttons.push_back(button); });
    const auto score = held.idsOf("getPlayerScoreOnLeaderboard"), dialog = held.idsOf("showDialog");
    // The ids are indexed below, so a request that recorded no call has to end the test here.
    ASSERT_EQ(score.size(), 1u);
    ASSERT_EQ(dialog.size(), 1u);

    // The ids are crossed on purpose: the score answer carries the dialog's id and the dialog
    // answer the score's.
    callNative("getPlayerScoreResult", "(JJ)V", static_cast<jlong>(-2), dialog[0]);
    callNative("dialogResult", "(IJ)V", static_cast<jint>(-2), score[0]);
    engine::GameThread::drain();
    EXPECT_TRUE(buttons.empty()) << "a score never presses a dialog's button";
    EXPECT_TRUE(scores.empty()) << "a button code is never taken for a score";
    // The real answers go out only now. They arrive because the crossed ones did not use up either
    // callback.
    held.deliver();
    EXPECT_EQ(scores, std::vector<int>{70});
    EXPECT_EQ(buttons, std::vector<int>{1});
}

// Sign-in and saved-dictionary answers share the (success, text) form: a sign-in answer carrying a waiting preload's id
// must not hand the player id over as the dictionary's text (its real answer would then be dropped), nor a preload
// answer sign the player in or out.
TEST_F(StoreAndGameServices, SignInAndPreloadAnswersNeverReachEachOthersCallbacks) {
    HeldAnswers held;
    std::vector<std::string> signIns, texts;
    // Called before the listener is set, so this sign-in has no listener to tell. The listener's
    // only answer is the later sign-out, which is why no "listener desktop-player" is expected.
    JNI::signIn([&](bool ok, std::string player) { signIns.push_back(ok ? player : "-"); });
    JNI::setSignInCallback([&](bool ok, std::string player) { signIns.push_back(ok ? "listener " + player : "-"); });
    JNI::preloadDictionary("progress", [&](bool, std::string text) { texts.push_back(text); });
    const auto signIn = held.idsOf("signIn"), listener = held.idsOf("setSignInCallback"),
               preload = held.idsOf("preloadDictionary");
    ASSERT_EQ(signIn.size(), 1u);
    ASSERT_EQ(listener.size(), 1u);
    ASSERT_EQ(preload.size(), 1u);

    JNIEnv* env = Jvm::env();
    jstring text = env->NewStringUTF("<dict/>");
    const char* signature = "(ZLjava/lang/String;J)V";
    // The sign-in answer carries the preload's id, and the two preload answers carry the ids of
    // the sign-in and of its listener.
    callNative("signInResult", signature, JNI_TRUE, text, preload[0]);
    callNative("preloadDictionaryCallback", signature, JNI_FALSE, text, signIn[0]);
    callNative("preloadDictionaryCallback", signature, JNI_FALSE, text, listener[0]);
    env->DeleteLocalRef(text);
    engine::GameThread::drain();
    EXPECT_TRUE(texts.empty()) << "a sign-in answer never reaches a preload";
    EXPECT_TRUE(signIns.empty()) << "a preload answer never reaches a sign-in callback";
    JNI::signOut(); // the activity answers the listener too
    held.deliver();
    EXPECT_EQ(signIns, (std::vector<std::string>{"desktop-player", "-"}));
    // Exactly one text shows that the preload's callback was still registered when its own answer
    // came.
    EXPECT_EQ(texts.size(), 1u);
    JNI::resetSignInCallback();
}

TEST_F(StoreAndGameServices, APurchaseAnswerDeliveredTwiceIsTakenOnce) {
    int answers = 0;
    // Registered with add, not addListener, so the first answer takes the callback out of the
    // table. The sum tells the outcomes apart: one success gives 1, two would give 2, and a
    // failure adds 100.
    jlong id = JNI::CallbackRegistry::add(
        JNI::PurchaseAnswer([&](bool ok, bool, std::string, std::string) { answers += ok ? 1 : 100; }));
    JNIEnv* env = Jvm::env();
    jstring message = env->NewStringUTF("done");
    jstring token = env->NewStringUTF("token-0123456789");
    // Both deliveries go out before the queue is drained, so the repeat must be refused even when
    // the two answers are under way together.
    for (int delivery = 0; delivery < 2; ++delivery)
        callNative("purchaseResult", "(ZZLjava/lang/String;Ljava/lang/String;J)V", JNI_TRUE, JNI_FALSE, message,
                   token, id);
    env->DeleteLocalRef(message);
    env->DeleteLocalRef(token);
    engine::GameThread::drain();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(JNI::CallbackRegistry::contains(id));
    EXPECT_EQ(log.count("purchaseResult: unknown or already answered callback id"), 1);
}

TEST_F(StoreAndGameServices, InventoryAnswersSkipNullsAndTreatMissingArraysAsEmpty) {
    Inventory three, empty, missing, failed;
    // Each callback is good for one answer, so the four cases need four ids, in the order three,
    // empty, missing, failed.
    jlong ids[4] = {JNI::CallbackRegistry::add(recordInto(three)), JNI::CallbackRegistry::add(recordInto(empty)),
                    JNI::CallbackRegistry::add(recordInto(missing)), JNI::CallbackRegistry::add(recordInto(failed))};
    const char* signature = "(Z[Ljava/lang/Object;Ljava/lang/String;J)V";
    // objects() deletes the two product references once the array holds them, so only the array is
    // left to free.
    jobjectArray withNull = objects({product("a", 1.5f), nullptr, product("c", 3.0f)});
    callNative("queryResult", signature, JNI_TRUE, withNull, nullptr, ids[0]);
    jobjectArray none = objects({});
    callNative("queryResult", signature, JNI_TRUE, none, nullptr, ids[1]);
    callNative("queryResult", signature, JNI_TRUE, nullptr, nullptr, ids[2]);
    JNIEnv* env = Jvm::env();
    jstring error = env->NewStringUTF("billing unavailable");
    // The array still holds two products, so the empty list expected for this answer comes from
    // the failure and not from the input.
    callNative("queryResult", signature, JNI_FALSE, withNull, error, ids[3]);
    // The local references are gone before the drain, so the posted answers must already hold
    // their products and error text without them.
    env->DeleteLocalRef(error);
    env->DeleteLocalRef(withNull);
    env->DeleteLocalRef(none);
    engine::GameThread::drain();

    ASSERT_EQ(three.products.size(), 2u);
    EXPECT_EQ(three.products[0].productId, "a");
    EXPECT_EQ(three.products[1].productId, "c");
    EXPECT_FLOAT_EQ(three.products[1].price, 3.0f);
    EXPECT_TRUE(three.products[1].owned);
    EXPECT_EQ(three.products[1].desc, ""); // a null field reads as empty
    // The log counts slots, not products: the array has size 3, slot 2 is null and gets no line,
    // and the finished list has 2 entries.
    EXPECT_TRUE(log.contains("got size 3"));
    EXPECT_TRUE(log.contains("got product 1/3"));
    EXPECT_TRUE(log.contains("got product 3/3"));
    EXPECT_FALSE(log.contains("got product 2/3"));
    EXPECT_TRUE(log.contains("products: vector<string>[2]"));
    // A zero-length array and a null array must look alike to the caller: one successful answer
    // without products.
    for (const Inventory* answer : {&empty, &missing}) {
        EXPECT_EQ(answer->answers, 1);
        EXPECT_TRUE(answer->ok);
        EXPECT_TRUE(answer->products.empty());
    }
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.products.empty()) << "a failed answer carries no products";
    EXPECT_EQ(failed.error, "billing unavailable");
}

TEST_F(StoreAndGameServices, SignInAnswersOnceAndTheListenerHearsTheNextChange) {
    EXPECT_FALSE(JNI::isSignedIn());
    EXPECT_TRUE(log.contains("JNI::isSignedIn() returned false"));
    EXPECT_EQ(JNI::getPlayerId(), "");

    std::vector<std::string> heard, signedIn;
    // Set before the sign-in, so one sign-in answers both its own callback and this listener.
    JNI::setSignInCallback([&](bool ok, std::string id) { heard.push_back(ok ? id : "-"); });
    Jvm::setSetting("playerId", "p-77");
    JNI::signIn([&](bool ok, std::string id) { signedIn.push_back(ok ? id : "-"); });
    EXPECT_TRUE(log.contains("JNI::signIn()"));
    ASSERT_TRUE(Jvm::pumpUntil([&] { return signedIn.size() == 1 && heard.size() == 1; }));
    EXPECT_EQ(signedIn[0], "p-77");
    EXPECT_EQ(heard[0], "p-77");
    EXPECT_TRUE(log.contains("JNI::SignInCallback(success: true, userId: \"p-77\")"));
    EXPECT_TRUE(JNI::isSignedIn());
    EXPECT_EQ(JNI::getPlayerId(), "p-77");

    // Heard once; a reset listener hears nothing more.
    JNI::setSignInCallback([&](bool ok, std::string id) { heard.push_back(ok ? id : "-"); });
    // The reset comes before the sign-out, so neither that nor the failed sign-in after it is
    // heard, and the count stays at 1.
    JNI::resetSignInCallback();
    JNI::signOut();
    Jvm::setSetting("signInSucceeds", "false");
    JNI::signIn([&](bool ok, std::string id) { signedIn.push_back(ok ? id : "-"); });
    ASSERT_TRUE(Jvm::pumpUntil([&] { return signedIn.size() == 2; }));
    EXPECT_EQ(signedIn[1], "-");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(JNI::isSignedIn());

    // Address 0 does nothing at all.
    log.clear();
    callNative("signInResult", "(ZLjava/lang/String;J)V", JNI_TRUE, nullptr, static_cast<jlong>(0));
    EXPECT_EQ(engine::GameThread::pendingCount(), 0);
    EXPECT_TRUE(log.lines().empty());
}

// A listener the activity will never answer (replaced or reset) is let go at the next change: a scene that sets one
// at every return from the background keeps the table flat.
TEST_F(StoreAndGameServices, ReplacedAndResetSignInListenersAreLetGo) {
    // The sizes are compared with the starting one, as the table may already hold callbacks kept
    // from elsewhere.
    const int before = JNI::CallbackRegistry::size();
    // Each change frees the listener that the previous change put aside. After five calls the
    // fifth is current and the fourth is still put aside, so two entries remain.
    for (int i = 0; i < 5; ++i) JNI::setSignInCallback([](bool, std::string) {});
    EXPECT_EQ(JNI::CallbackRegistry::size(), before + 2) << "the one set last and the one it replaced";
    // The reset frees the fourth and puts the fifth aside; the next listener then frees the fifth
    // and stands alone, which makes one entry.
    JNI::resetSignInCallback();
    JNI::setSignInCallback([](bool, std::string) {}); // the next menu
    EXPECT_EQ(JNI::CallbackRegistry::size(), before + 1);
    // The first reset only puts the last listener aside, where a late answer can still find it.
    // The second is the change that frees it.
    JNI::resetSignInCallback();
    JNI::resetSignInCallback();
    EXPECT_EQ(JNI::CallbackRegistry::size(), before);
}

// The activity answers its listener and forgets it; a return from the background that sets the next one (or a
// scene that resets it) before the game thread has run that answer must not lose it.
TEST_F(StoreAndGameServices, AnAnswerSentBeforeTheListenerIsReplacedOrResetStillArrives) {
    // The two things a scene can do on the game thread while the listener's answer is still
    // waiting in the queue.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"replaced", [] { JNI::setSignInCallback([](bool, std::string) {}); }},
        {"reset", [] { JNI::resetSignInCallback(); }},
    };
    for (const auto& [name, thenOnTheGameThread] : cases) {
        std::vector<std::string> heard;
        JNI::setSignInCallback([&](bool ok, std::string id) { heard.push_back(ok ? id : "-"); });
        JNI::signOut(); // the desktop activity answers its listener with (false, "")
        // Brings the activity's answer into the game thread's queue without running it, so the
        // change below falls between sending and hearing.
        Jvm::flushAnswers();
        // Without a queued answer the order under test would not exist, so the test stops here
        // instead of going on.
        ASSERT_GE(engine::GameThread::pendingCount(), 1) << name;
        thenOnTheGameThread();
        engine::GameThread::drain();
        EXPECT_EQ(heard, std::vector<std::string>{"-"}) << name;
        EXPECT_FALSE(log.contains("signInResult: unknown or already answered callback id")) << name;
    }
}

TEST_F(StoreAndGameServices, IsSignedInLooksItsMethodUpOnEveryCall) {
    JNIEnv* env = Jvm::env();
    jclass objectClass = env->FindClass("java/lang/Object");
    // A plain java.lang.Object has no isSignedIn method, so the look-up on it must fail.
    jobject plain = env->AllocObject(objectClass);
    jobject activity = Env::activity;
    // A global reference is needed because the local one is deleted just below while the bridge
    // goes on using Env::activity.
    Env::activity = env->NewGlobalRef(plain);
    env->DeleteLocalRef(plain);
    env->DeleteLocalRef(objectClass);
    EXPECT_FALSE(JNI::isSignedIn());
    EXPECT_FALSE(JNI::isSignedIn());
    // Two calls, two log lines: the failed look-up is repeated and not remembered.
    EXPECT_EQ(log.count("JNI::isSignedIn() Method not found set defulat value false"), 2);
    env->DeleteGlobalRef(Env::activity);
    Env::activity = activity;

    Jvm::setSetting("signedIn", "true");
    EXPECT_TRUE(JNI::isSignedIn()) << "the id is found again on the activity";
    // Makes the named Java method throw. The result is then false although the signedIn setting is
    // still true.
    Jvm::setSetting("fail", "isSignedIn");
    log.clear();
    EXPECT_FALSE(JNI::isSignedIn());
    EXPECT_TRUE(log.contains("JNI::isSignedIn() === Method 5"));
    EXPECT_TRUE(log.contains("JNI Exception detected in isSignedIn"));
    Jvm::setSetting("fail", "");
}

TEST_F(StoreAndGameServices, AchievementAndLeaderboardCallsReachTheActivityAndAnswerOnce) {
    Jvm::setSetting("signedIn", "true");
    Jvm::setSetting("leaderboardScore.board", "70");
    std::vector<std::string> answers;
    auto note = [&](const char* what) {
        // The label is captured by value because the parameter ends when note() returns; the
        // answers are captured by reference, so the list must outlive the requests.
        return [&answers, what](bool ok) { answers.push_back(what + std::string(ok ? "+" : "-")); };
    };
    JNI::unlockAchievement("ach_a", note("unlock"));
    JNI::setAchievementSteps("ach_b", 40, note("steps"));
    // The lower count is accepted too, but progress does not go back: the state below still shows
    // 40.
    JNI::setAchievementSteps("ach_b", 30, note("steps"));
    JNI::incrementAchievement("ach_c", 5, note("increment"));
    JNI::showAchievements(note("show"));
    JNI::showLeaderboard("board", note("board"));
    std::vector<int> scores;
    // The score is asked for before and after the submission. Getting 70 and then 90 shows that
    // the calls are handled in the order they were made.
    JNI::getPlayerScoreOnLeaderboard("board", [&](int points) { scores.push_back(points); });
    JNI::submitScore("board", 90, note("submit"));
    JNI::getPlayerScoreOnLeaderboard("board", [&](int points) { scores.push_back(points); });
    // Seven, because the two score queries report to their own list.
    ASSERT_TRUE(Jvm::pumpUntil([&] { return answers.size() == 7 && scores.size() == 2; }));
    EXPECT_EQ(answers,
              (std::vector<std::string>{"unlock+", "steps+", "steps+", "increment+", "show+", "board+", "submit+"}));
    EXPECT_EQ(scores, (std::vector<int>{70, 90}));
    // Unlocking sets ach_a to 100, while the other two keep the steps they were given.
    EXPECT_EQ(Jvm::achievementState(), "ach_a=100\nach_b=40\nach_c=5");
    for (const char* line :
         {"JNI::unlockAchievement(id:ach_a)", "JNI::UnlockAchievementCallback(unlocked: true)",
          "JNI::setAchievementSteps(id:ach_b)", "JNI::incrementAchievement(id:ach_c)", "JNI::showAchievements",
          "JNI::showLeaderboard(board)", "JNI::submitScore(board, 90)", "JNI::SubmitScoreCallback(success: true)",
          "JNI::getPlayerScoreOnLeaderboard(board)", "JNI::GetPlayerScoreCallback(points: 90)"})
        EXPECT_TRUE(log.contains(line)) << line;

    // Points travel as a long and arrive cut to their low 32 bits.
    jlong id = JNI::CallbackRegistry::add(JNI::ScoreAnswer([&](int points) { scores.push_back(points); }));
    // 4294967297 is 2^32 + 1, so cutting it to 32 bits leaves 1.
    callNative("getPlayerScoreResult", "(JJ)V", static_cast<jlong>(4294967297LL), id);
    engine::GameThread::drain();
    EXPECT_EQ(scores.back(), 1);
    EXPECT_FALSE(JNI::CallbackRegistry::contains(id));

    // Signed out, the platform refuses.
    Jvm::setSetting("signedIn", "false");
    JNI::unlockAchievement("ach_d", note("unlock"));
    ASSERT_TRUE(Jvm::pumpUntil([&] { return answers.size() == 8; }));
    EXPECT_EQ(answers.back(), "unlock-");
}

TEST_F(StoreAndGameServices, JavaExceptionsAreLoggedWithTheCallsNames) {
    // One bridge call that is made to fail: the Java method told to throw, the C++ call that
    // reaches it, and the log line expected from it.
    struct Case {
        const char* method;
        std::function<void()> call;
        const char* line;
    };
    // Only the log is checked for the requests, so several pass an empty callback. The calls that
    // return a value also check their fallback, an empty id or false.
    const std::vector<Case> cases = {
        {"connectStore", [] { JNI::connectStore([](bool, std::string) {}); },
         "JNI Exception detected after connectStore"},
        {"queryInventory", [] { JNI::queryInventory({"x"}, {}); }, "JNI Exception detected in queryInventory"},
        {"purchase", [] { JNI::purchase("x", {}); }, "JNI Exception detected in purchase"},
        {"consume", [] { JNI::consume({"t"}); }, "JNI Exception detected in consume"},
        {"getPlayerId", [] { EXPECT_EQ(JNI::getPlayerId(), ""); }, "JNI Exception detected in getPlayerId"},
        {"isAutoLoginEnabled", [] { EXPECT_FALSE(JNI::isAutoLoginEnabled()); },
         "JNI Exception detected in isAutoLoginEnabled"},
        {"signIn", [] { JNI::signIn({}); }, "JNI Exception detected in signIn"},
        {"signOut", [] { JNI::signOut(); }, "JNI Exception detected in signOut"},
        {"unlockAchievement", [] { JNI::unlockAchievement("a", {}); }, "JNI Exception detected in unlockAchievement"},
        {"submitScore", [] { JNI::submitScore("b", 1, {}); }, "JNI Exception detected in submitScore"},
    };
    for (const Case& c : cases) {
        Jvm::setSetting("fail", c.method);
        // Cleared for each case, so the expected line must come from this call and not from an
        // earlier one.
        log.clear();
        c.call();
        EXPECT_TRUE(log.contains(c.line)) << c.method;
    }
    Jvm::setSetting("fail", "");
    // With a Java exception still pending, further JNI calls would not be allowed. The bridge has
    // to clear each one it logs, both for the next case and for this last call.
    EXPECT_FALSE(JNI::isAutoLoginEnabled()); // the environment is usable again
}

} // namespace
