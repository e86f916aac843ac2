#pragma once

#include <functional>
#include <memory>

namespace sdk {

enum class FutureStatus { Complete, Pending, Invalid };

// The handle of an asynchronous SDK operation. Copies share one operation; the SDK keeps it alive until it
// completes, so a caller may drop its handle after registering a completion.
class Future {
public:
    using Completion = std::function<void(const Future&)>;

    // An invalid handle (no operation).
    Future() = default;

    bool isValid() const { return static_cast<bool>(_state); }
    FutureStatus status() const;
    // 0 on success; the operation's own code otherwise. Meaningful once complete.
    int error() const;

    // Runs once with the completed future on the thread that completes it; at once, on the calling thread,
    // when the operation has already completed or the handle is invalid. A later registration replaces an
    // earlier one that has not run yet.
    void onCompletion(Completion completion) const;
    void release() { _state.reset(); }

    // SDK side.
    static Future pending();
    // Completes the operation (any thread); a second completion is ignored.
    void complete(int error) const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace sdk
