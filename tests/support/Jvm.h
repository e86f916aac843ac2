#pragma once

#include <jni.h>

#include <functional>
#include <string>

namespace testing_support {

// One Java VM per test process, started on first use with -Xcheck:jni and the desktop activity on the class
// path. The game library is loaded into it, so the natives bind by name as on a device, and one desktop
// activity is bound to the bridge (JNI::init has not run: tests decide when). Between tests the activity's
// settings and game services go back to their first state and the bridge forgets the activity, so that a test
// that does not start the VM sees none; start() binds it again.
class Jvm {
public:
    static void start();
    static JNIEnv* env();
    static jobject activity();
    // What the VM itself printed (warnings of -Xcheck:jni among them) since the last take.
    static std::string takeVmOutput();

    // Desktop controls of the activity.
    static void setSetting(const std::string& name, const std::string& value);
    // Forgets the desktop store's purchases, the achievements and the leaderboard scores.
    static void resetGameServices();
    // The desktop achievements' steps, "id=steps" lines in id order (100 once unlocked).
    static std::string achievementState();
    // The activity's calls since the last take, one "method(arguments)" line each.
    static std::string takeCalls();
    // Waits until the activity's answer thread has handed every queued answer to the library.
    static void flushAnswers();
    // Flushes the answers and runs the game-thread queue until the predicate holds (false on time-out).
    static bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);
    // Flushes the answers and runs the queue once.
    static void pump();
};

} // namespace testing_support
