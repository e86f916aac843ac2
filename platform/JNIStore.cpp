/*
 * Sends store requests to the activity and hands it a callback handle for the answer. Requests
 * that carry an answer report a failed start through postFailure, so the caller hears of it later
 * on the game thread and not inside its own call. Nothing here runs initFirst: before the bridge
 * is up, such a request fails with the "Error" text, while consume just returns.
 */
#include "platform/JNIStore.h"

#include "engine/base/GameThread.h"

#include "platform/CallbackRegistry.h"
#include "platform/GNLOG.h"
#include "platform/JNICall.h"

namespace JNI {

namespace {

const char* const kCallFailed = "Error";

// A request the activity never got, or that threw, still answers (as a failure, on the game thread): the store
// wrapper lets one request be outstanding and would otherwise wait for this one for the rest of the run.
template <class... Args> void postFailure(const std::function<void(Args...)>& answer, Args... args) {
    // The answer and its arguments are captured by value because the task runs after the caller's
    // frame is gone. An empty answer posts nothing.
    if (answer) engine::GameThread::post([answer, args...] { answer(args...); });
}

} // namespace

void connectStore(const TextAnswer& answer) {
    GNLOG::LOG("JNI call to connectStore()");
    if (!canCall("connectStore", Env::mid_connectStore)) return postFailure(answer, false, std::string(kCallFailed));
    jlong callback = answer ? CallbackRegistry::addListener(answer, "connectionResult") : 0;
    // An exception left by earlier code must go first: JNI forbids the call while one is pending,
    // and the check afterwards would blame it on this call.
    checkException("JNI Exception detected before %s", "connectStore");
    Env::jni->CallVoidMethod(Env::activity, Env::mid_connectStore, callback);
    if (!checkException("JNI Exception detected after %s", "connectStore")) return;
    // Dropped before the failure is posted, so a late result from Java cannot answer the same
    // request again.
    CallbackRegistry::remove(callback);
    postFailure(answer, false, std::string(kCallFailed));
}

void queryInventory(const std::vector<std::string>& productIds, const InventoryAnswer& answer) {
    // Capturing by reference is enough here, as fail runs only within this function and
    // postFailure copies the answer.
    const auto fail = [&answer] { postFailure(answer, false, std::vector<ProductInfo>(), std::string(kCallFailed)); };
    if (!canCall("queryInventory", Env::mid_queryInventory)) return fail();
    jobjectArray ids = newStringArray(productIds);
    if (!ids) {
        // A failed array allocation leaves an exception pending, which would upset the next JNI
        // call.
        checkException("JNI Exception detected in %s", "queryInventory");
        return fail();
    }
    if (!callWithCallback(Env::mid_queryInventory, "JNI Exception detected in %s", "queryInventory", answer, ids))
        fail();
    Env::jni->DeleteLocalRef(ids);
}

void purchase(const std::string& productId, const PurchaseAnswer& answer) {
    GNLOG::LOG("JNI call to purchase(productIdentifier=%s)", productId.c_str());
    const auto fail = [&answer] { postFailure(answer, false, false, std::string(kCallFailed), std::string()); };
    if (!canCall("purchase", Env::mid_purchase)) return fail();
    jstring id = newString(productId);
    if (!callWithCallback(Env::mid_purchase, "JNI Exception detected in %s", "purchase", answer, id)) fail();
    Env::jni->DeleteLocalRef(id);
}

void consume(const std::vector<std::string>& purchaseTokens) {
    GNLOG::LOG("JNI call to consume()");
    if (!canCall("consume", Env::mid_consume)) return;
    jobjectArray tokens = newStringArray(purchaseTokens);
    if (!tokens) {
        checkException("JNI Exception detected in %s", "consume");
        return;
    }
    callVoid(Env::mid_consume, "JNI Exception detected in %s", "consume", tokens);
    Env::jni->DeleteLocalRef(tokens);
}

// A 20-character token starting "abcd" gives "abcd...(20 chars)"; one of 16 or fewer shows no
// characters, as in "...(16 chars)".
std::string loggableToken(const std::string& token) {
    // Enough to tell two purchases apart in a log, too little to redeem one.
    const size_t shown = token.size() > 16 ? 4 : 0;
    return token.substr(0, shown) + "...(" + std::to_string(token.size()) + " chars)";
}

} // namespace JNI
