/*
 * Implements a handle whose copies share one mutex-guarded state, which moves once from Pending to
 * Complete. A handle without state reads as Invalid with error 0, and completing it does nothing.
 */
#include "sdk/firebase/Future.h"

#include <mutex>

namespace sdk {

struct Future::State {
    std::mutex mutex;
    FutureStatus status = FutureStatus::Pending;
    int error = 0;
    Completion completion;
};

FutureStatus Future::status() const {
    if (!_state) return FutureStatus::Invalid;
    std::lock_guard<std::mutex> lock(_state->mutex);
    return _state->status;
}

int Future::error() const {
    if (!_state) return 0;
    std::lock_guard<std::mutex> lock(_state->mutex);
    return _state->error;
}

void Future::onCompletion(Completion completion) const {
    // An empty callback returns first, so it cannot replace one already stored.
    if (!completion) return;
    if (_state) {
        std::unique_lock<std::mutex> lock(_state->mutex);
        if (_state->status == FutureStatus::Pending) {
            _state->completion = std::move(completion);
            return;
        }
    }
    completion(*this);
}

Future Future::pending() {
    Future future;
    future._state = std::make_shared<State>();
    return future;
}

void Future::complete(int error) const {
    if (!_state) return;
    // The callback is moved out and run after the lock ends, since it may call status() or error()
    // on this future and those lock the same non-recursive mutex.
    Completion completion;
    {
        std::lock_guard<std::mutex> lock(_state->mutex);
        if (_state->status != FutureStatus::Pending) return;
        _state->status = FutureStatus::Complete;
        _state->error = error;
        completion = std::move(_state->completion);
        _state->completion = nullptr;
    }
    if (completion) completion(*this);
}

} // namespace sdk
