#pragma once

#include <jni.h>

namespace sdk {

// The shared app object that the remote-configuration, analytics and messaging modules start on.
class App {
public:
    // Default options taken from the activity's resources; null when the app cannot be made.
    static App* create(JNIEnv* env, jobject activity);
    ~App() = default;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

private:
    App() = default;
};

namespace app_testing {
// Resets the hooks below.
void reset();
// Makes the next creations fail (null).
void setCreateFails(bool fails);
int createCount();
} // namespace app_testing

} // namespace sdk
