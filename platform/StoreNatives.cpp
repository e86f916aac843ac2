// Natives of the activity that answer the store and game-services calls. Each converts its arguments on the Java
// thread and posts the answer to the game thread.
#include "engine/base/GameThread.h"
#include "app/ResetRegistry.h"
#include "platform/CallbackRegistry.h"
#include "platform/GNLOG.h"
#include "platform/JNI.h"
#include "platform/JNIGameServices.h"
#include "platform/JNIStore.h"
#include "platform/NativeSupport.h"

#include <cstdint>

namespace {

using JNI::boolText;
using JNI::checkNativeException;

// The store-connection callback in use. Only the game thread touches it, so that a replaced callback is released
// after every answer posted for it has run.
jlong connectionCallback = 0;
// The reset only forgets the id and removes nothing from the registry, so the next connection
// answer is kept as if it were the first.
const ResetRegistry::AtLoad registerReset("store connection", [] { connectionCallback = 0; });

// The field ids of one product class, looked up once per answer and then used for each element. A
// JNI field id is valid only for objects of the class it came from or its subclasses, so
// readProducts checks an element's class before it calls read.
struct ProductFields {
    jfieldID productId, title, desc, priceString, price, unit, owned, purchaseToken, receiptData;

    // A field the class lacks stays null and is left at its default when read.
    explicit ProductFields(JNIEnv* env, jclass cls) {
        productId = lookup(env, cls, "productId", "Ljava/lang/String;");
        title = lookup(env, cls, "title", "Ljava/lang/String;");
        desc = lookup(env, cls, "desc", "Ljava/lang/String;");
        priceString = lookup(env, cls, "priceString", "Ljava/lang/String;");
        price = lookup(env, cls, "price", "F");
        unit = lookup(env, cls, "unit", "Ljava/lang/String;");
        owned = lookup(env, cls, "owned", "Z");
        purchaseToken = lookup(env, cls, "purchaseToken", "Ljava/lang/String;");
        receiptData = lookup(env, cls, "receiptData", "Ljava/lang/String;");
    }

    static jfieldID lookup(JNIEnv* env, jclass cls, const char* name, const char* signature) {
        jfieldID id = env->GetFieldID(cls, name, signature);
        if (!id) {
            // GetFieldID leaves a NoSuchFieldError pending when the field is missing. It has to be
            // cleared here, since the lookups that follow may not be made with an exception
            // pending.
            if (env->ExceptionCheck()) env->ExceptionClear();
            GNLOG::LOG("queryResult: the product has no field %s", name);
        }
        return id;
    }

    // With a null field id `into` is not touched, so the caller's default stays; GetObjectField
    // must not be called with a null id.
    static void readString(JNIEnv* env, jobject element, jfieldID field, std::string& into) {
        if (field) into = JNI::jstringToString(env, static_cast<jstring>(env->GetObjectField(element, field)), true);
    }

    JNI::ProductInfo read(JNIEnv* env, jobject element) const {
        JNI::ProductInfo info;
        readString(env, element, productId, info.productId);
        readString(env, element, title, info.title);
        readString(env, element, desc, info.desc);
        readString(env, element, priceString, info.priceString);
        // The primitive fields need the same guard as readString: a class without "price" leaves
        // info.price as ProductInfo sets it up.
        if (price) info.price = env->GetFloatField(element, price);
        readString(env, element, unit, info.unit);
        if (owned) info.owned = env->GetBooleanField(element, owned) == JNI_TRUE;
        readString(env, element, purchaseToken, info.purchaseToken);
        readString(env, element, receiptData, info.receiptData);
        return info;
    }
};

// The products of a successful answer. An empty or null array, or one holding only nulls, gives an empty list.
std::vector<JNI::ProductInfo> readProducts(JNIEnv* env, jobjectArray products) {
    std::vector<JNI::ProductInfo> list;
    const jsize length = products ? env->GetArrayLength(products) : 0;
    GNLOG::LOG("got size %d", static_cast<int>(length));
    // The first element that is not null decides the class for the whole list. For [null, A, B]
    // the loop stops after index 1 with the class of A.
    jclass cls = nullptr;
    for (jsize i = 0; i < length && !cls; ++i) {
        jobject element = env->GetObjectArrayElement(products, i);
        if (element) cls = env->GetObjectClass(element);
        // Deleting a null local reference is allowed, so null elements need no check here.
        env->DeleteLocalRef(element);
    }
    // With no class there are no field ids to look up, and no element that could be read.
    if (!cls) return list;
    const ProductFields fields(env, cls);
    for (jsize i = 0; i < length; ++i) {
        jobject element = env->GetObjectArrayElement(products, i);
        // Nulls are passed over without a log line but still count in the position: [null, A] logs
        // only "got product 2/2".
        if (!element) continue;
        // An object of a subclass passes this test and is read with the same ids; one of an
        // unrelated class would make those ids invalid, so it is left out of the list.
        if (!env->IsInstanceOf(element, cls)) {
            GNLOG::LOG("got product %d/%d of another class; skipped", static_cast<int>(i + 1),
                       static_cast<int>(length));
            env->DeleteLocalRef(element);
            continue;
        }
        GNLOG::LOG("got product %d/%d", static_cast<int>(i + 1), static_cast<int>(length));
        list.push_back(fields.read(env, element));
        // Local references otherwise last until the native method returns, and a long product list
        // could fill the JNI local reference table.
        env->DeleteLocalRef(element);
        const JNI::ProductInfo& info = list.back();
        GNLOG::LOG("productInfo: \nname: %s \nid: %s \nprice: %f", info.title.c_str(), info.productId.c_str(),
                   static_cast<double>(info.price));
    }
    env->DeleteLocalRef(cls);
    return list;
}

// The store-connection answer on the game thread. A callback that another replaces is released there, after every
// answer posted for it before has run; the kept one is called and stays for the Java side's later answers. An id
// that holds no connection callback is ignored, so it cannot take the kept one's place and have another request's
// callback freed by the next answer.
void callConnectionResultHeapFunctionInVanticThread(jlong callback, bool success, std::string error) {
    // The posted function holds its own copies of the id, the flag and the text, so it does not
    // depend on the Java call still being in progress.
    engine::GameThread::post([callback, success, error] {
        // Looked up with find, not take as for the one-shot answers: the same connection callback
        // may be answered again.
        auto answer = JNI::CallbackRegistry::find<void(bool, std::string)>(callback, "connectionResult");
        if (!answer) return;
        // With 5 kept, an answer for 7 removes 5 and keeps 7, while another answer for 5 removes
        // nothing. The first answer finds 0 here and has nothing to remove.
        if (connectionCallback != 0 && connectionCallback != callback)
            JNI::CallbackRegistry::remove(connectionCallback);
        // Stored before the callback is called, so the id is already the current one while the
        // callback runs.
        connectionCallback = callback;
        GNLOG::LOG("JNI::ConnectStoreCallback(success: %s, error: \"%s\")", boolText(success), error.c_str());
        (*answer)(success, error);
    });
}

// The one-shot boolean answers of achievements and leaderboards.
void postBool(jlong callback, bool value, const char* native, const char* closureFormat) {
    // An id of 0 means that nobody waits for the answer, so nothing is posted.
    if (callback == 0) return;
    // `native` and `closureFormat` are captured as bare pointers and read later on the game
    // thread, so callers must pass string literals or other text that outlives the call.
    engine::GameThread::post([callback, value, native, closureFormat] {
        auto answer = JNI::CallbackRegistry::take<void(bool)>(callback, native);
        if (!answer) return;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        // The format comes from the caller and must hold exactly one %s, which receives the
        // boolean's text.
        GNLOG::LOG(closureFormat, boolText(value));
#pragma GCC diagnostic pop
        (*answer)(value);
    });
}

} // namespace


extern "C" {

// The error text is converted before posting, because `error` and `env` belong to this call and
// this thread and cannot be used on the game thread.
JNIEXPORT void JNICALL GN_NATIVE(connectionResult)(JNIEnv* env, jobject, jboolean success, jstring error,
                                                   jlong callback) {
    if (callback != 0)
        callConnectionResultHeapFunctionInVanticThread(callback, success == JNI_TRUE,
                                                       JNI::jstringToString(env, error, false));
    checkNativeException(env, "JNI Exception detected in %s", GN_NATIVE_NAME(connectionResult));
}

// Reads the products or the error text on the calling thread, then posts plain C++ copies. With a
// callback of 0 the products are still read and logged, but no answer is posted.
JNIEXPORT void JNICALL GN_NATIVE(queryResult)(JNIEnv* env, jobject, jboolean success, jobjectArray products,
                                              jstring error, jlong callback) {
    const char* entry = GN_NATIVE_NAME(queryResult);
    const bool ok = success == JNI_TRUE;
    std::vector<JNI::ProductInfo> list;
    std::string errorText;
    // Only one side is filled: a success carries the list with an empty error text, a failure the
    // error text with an empty list. Whatever the Java side passed for the other one is not looked
    // at.
    if (ok) {
        list = readProducts(env, products);
    } else {
        errorText = JNI::jstringToString(env, error, false);
    }
    GNLOG::LOG("%s (%08llx)", entry, static_cast<unsigned long long>(callback));
    if (callback != 0) {
        engine::GameThread::post([callback, ok, list, errorText] {
            using Answer = void(bool, std::vector<JNI::ProductInfo>, std::string);
            // The template argument has to match the signature the callback was registered with,
            // here success, products and error text.
            auto answer = JNI::CallbackRegistry::take<Answer>(callback, "queryResult");
            if (!answer) return;
            GNLOG::LOG("JNI::QueryInventoryCallback(success: %s, products: vector<string>[%d], error: \"%s\")",
                       boolText(ok), static_cast<int>(list.size()), errorText.c_str());
            (*answer)(ok, list, errorText);
        });
    }
    checkNativeException(env, "JNI Exception detected in %s", entry);
}

// Both flags and both texts are passed on as they came, without checking one against the other; a
// failed purchase with alreadyOwned set reaches the callback as exactly that.
JNIEXPORT void JNICALL GN_NATIVE(purchaseResult)(JNIEnv* env, jobject, jboolean success, jboolean alreadyOwned,
                                                 jstring message, jstring token, jlong callback) {
    if (callback != 0) {
        const bool ok = success == JNI_TRUE;
        const bool owned = alreadyOwned == JNI_TRUE;
        std::string messageText = JNI::jstringToString(env, message, false);
        std::string tokenText = JNI::jstringToString(env, token, false);
        engine::GameThread::post([callback, ok, owned, messageText, tokenText] {
            auto answer =
                JNI::CallbackRegistry::take<void(bool, bool, std::string, std::string)>(callback, "purchaseResult");
            if (!answer) return;
            // The log gets the token only in the form loggableToken gives it, while the callback
            // receives the full text. A new log line for this answer should keep to that.
            GNLOG::LOG("JNI::PurchaseCallback(success: %s, alreadyOwned: %s, message: \"%s\", token: \"%s\")",
                       boolText(ok), boolText(owned), messageText.c_str(), JNI::loggableToken(tokenText).c_str());
            (*answer)(ok, owned, messageText, tokenText);
        });
    }
    checkNativeException(env, "JNI Exception detected in %s", GN_NATIVE_NAME(purchaseResult));
}

// The player id is converted and passed on for a failed sign-in too, so the callback has to go by
// the success flag first.
JNIEXPORT void JNICALL GN_NATIVE(signInResult)(JNIEnv* env, jobject, jboolean success, jstring playerId,
                                               jlong callback) {
    if (callback == 0) return;
    const bool ok = success == JNI_TRUE;
    std::string player = JNI::jstringToString(env, playerId, false);
    engine::GameThread::post([callback, ok, player] {
        auto answer = JNI::CallbackRegistry::take<void(bool, std::string)>(callback, "signInResult");
        if (!answer) return;
        GNLOG::LOG("JNI::SignInCallback(success: %s, userId: \"%s\")", boolText(ok), player.c_str());
        (*answer)(ok, player);
    });
}

// Shares postBool with submitScoreResult; the two differ in the native's name and the log format
// they hand over.
JNIEXPORT void JNICALL GN_NATIVE(unlockResult)(JNIEnv* env, jobject, jboolean unlocked, jlong callback) {
    postBool(callback, unlocked == JNI_TRUE, "unlockResult", "JNI::UnlockAchievementCallback(unlocked: %s)");
    checkNativeException(env, "%s: JNI Exception detected", GN_NATIVE_NAME(unlockResult));
}

JNIEXPORT void JNICALL GN_NATIVE(submitScoreResult)(JNIEnv* env, jobject, jboolean success, jlong callback) {
    postBool(callback, success == JNI_TRUE, "submitScoreResult", "JNI::SubmitScoreCallback(success: %s)");
    checkNativeException(env, "%s: JNI Exception detected", GN_NATIVE_NAME(submitScoreResult));
}

// Narrows the points before posting. A score of 4294967301 (2^32 + 5) arrives as 5, and 3000000000
// as -1294967296; values within the int range are unchanged.
JNIEXPORT void JNICALL GN_NATIVE(getPlayerScoreResult)(JNIEnv* env, jobject, jlong points, jlong callback) {
    if (callback != 0) {
        // The low 32 bits, as the score travels as an int everywhere else.
        const int score = static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(points))));
        engine::GameThread::post([callback, score] {
            auto answer = JNI::CallbackRegistry::take<void(int)>(callback, "getPlayerScoreResult");
            if (!answer) return;
            GNLOG::LOG("JNI::GetPlayerScoreCallback(points: %d)", score);
            (*answer)(score);
        });
    }
    checkNativeException(env, "%s: JNI Exception detected", GN_NATIVE_NAME(getPlayerScoreResult));
}

} // extern "C"
