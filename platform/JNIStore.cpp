#include "platform/JNIStore.h"

#include "platform/CallbackRegistry.h"
#include "platform/GNLOG.h"
#include "platform/JNICall.h"

namespace JNI {

void connectStore(const TextAnswer& answer) {
    GNLOG::LOG("JNI call to connectStore()");
    if (!canCall("connectStore", Env::mid_connectStore)) return;
    jlong callback = CallbackRegistry::add(answer);
    checkException("JNI Exception detected before %s", "connectStore");
    Env::jni->CallVoidMethod(Env::activity, Env::mid_connectStore, callback);
    checkException("JNI Exception detected after %s", "connectStore");
}

void queryInventory(const std::vector<std::string>& productIds, const InventoryAnswer& answer) {
    if (!canCall("queryInventory", Env::mid_queryInventory)) return;
    jlong callback = CallbackRegistry::add(answer);
    jobjectArray ids = newStringArray(productIds);
    if (!ids) {
        checkException("JNI Exception detected in %s", "queryInventory");
        CallbackRegistry::remove(callback);
        return;
    }
    callVoid(Env::mid_queryInventory, "JNI Exception detected in %s", "queryInventory", ids, callback);
    Env::jni->DeleteLocalRef(ids);
}

void purchase(const std::string& productId, const PurchaseAnswer& answer) {
    GNLOG::LOG("JNI call to purchase(productIdentifier=%s)", productId.c_str());
    if (!canCall("purchase", Env::mid_purchase)) return;
    jlong callback = CallbackRegistry::add(answer);
    jstring id = newString(productId);
    callVoid(Env::mid_purchase, "JNI Exception detected in %s", "purchase", id, callback);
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

std::string loggableToken(const std::string& token) {
    // Enough to tell two purchases apart in a log, too little to redeem one.
    const size_t shown = token.size() > 16 ? 4 : 0;
    return token.substr(0, shown) + "...(" + std::to_string(token.size()) + " chars)";
}

} // namespace JNI
