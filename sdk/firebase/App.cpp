/*
 * Creates App objects that the caller owns and must delete; two atomics let a caller force null
 * results and count the successful creations only.
 */
#include "sdk/firebase/App.h"

#include <atomic>

namespace sdk {

namespace {
std::atomic<bool> createFails{false};
std::atomic<int> creations{0};
} // namespace

App* App::create(JNIEnv*, jobject) {
    if (createFails) return nullptr;
    ++creations;
    return new App();
}

namespace app_testing {
void reset() {
    createFails = false;
    creations = 0;
}
void setCreateFails(bool fails) {
    createFails = fails;
}
int createCount() {
    return creations;
}
} // namespace app_testing

} // namespace sdk
