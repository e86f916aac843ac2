/*
 * Keeps a queue of closures that threads hand over to one owning thread, along with that thread's
 * id, under a single mutex. Posting appends; draining swaps the whole queue out under the lock,
 * then runs the batch with the lock released. Each drain claims ownership for its caller, and an
 * ownership query claims it only when no owner is set yet.
 */
#include "engine/base/GameThread.h"

#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> closures;
    std::thread::id owner;
    bool ownerSet = false;
};

Queue& queue() {
    static Queue q;
    return q;
}

} // namespace

void GameThread::post(std::function<void()> closure) {
    // Calling an empty std::function throws, so one is turned away here rather than in drain().
    if (!closure) return;
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.closures.push_back(std::move(closure));
}

int GameThread::drain() {
    Queue& q = queue();
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        q.owner = std::this_thread::get_id();
        q.ownerSet = true;
        batch.swap(q.closures);
    }
    int ran = 0;
    // A closure may call post() or pendingCount() here, because the non-recursive mutex is no
    // longer held.
    for (auto& closure : batch) {
        closure();
        ++ran;
    }
    return ran;
}

int GameThread::pendingCount() {
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    return static_cast<int>(q.closures.size());
}

bool GameThread::isGameThread() {
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    if (!q.ownerSet) {
        q.owner = std::this_thread::get_id();
        q.ownerSet = true;
    }
    return q.owner == std::this_thread::get_id();
}

void GameThread::clear() {
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.closures.clear();
}

} // namespace engine
