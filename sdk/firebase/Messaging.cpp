/*
 * Keeps one process-wide record of the messaging start: the result to hand back, the number of
 * attempts and the registered listener. Each function that reads or changes it locks the same
 * mutex, so the hooks can be used from other threads.
 */
#include "sdk/firebase/Messaging.h"

#include <mutex>

namespace sdk {
namespace messaging {

namespace {
struct State {
    std::mutex mutex;
    int initializeResult = kInitResultSuccess;
    int initializeCount = 0;
    Listener* listener = nullptr;
};

State& state() {
    static State instance;
    return instance;
}
} // namespace

int initialize(const App&, Listener* listener) {
    std::lock_guard<std::mutex> lock(state().mutex);
    ++state().initializeCount;
    // A failing result leaves an earlier listener registered. The pointer is stored without
    // ownership, so the listener must stay alive while others can still obtain it here.
    if (state().initializeResult == kInitResultSuccess) state().listener = listener;
    return state().initializeResult;
}

namespace testing {
void reset() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().initializeResult = kInitResultSuccess;
    state().initializeCount = 0;
    state().listener = nullptr;
}
void setInitializeResult(int result) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().initializeResult = result;
}
int initializeCount() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().initializeCount;
}
Listener* listener() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().listener;
}
} // namespace testing

} // namespace messaging
} // namespace sdk
