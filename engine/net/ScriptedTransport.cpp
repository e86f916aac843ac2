/*
 * Answers transfers from registered responders and counts delays in frames. A transfer is logged,
 * matched and then either completed inside start or parked until tick has counted it down. While
 * transfers are parked, one posted tick at a time keeps the clock going, and it stops when none
 * are left.
 */
#include "engine/net/ScriptedTransport.h"

#include "engine/base/GameThread.h"

#include <cmath>

namespace engine {

// Posted ticks hold a weak copy of this handle, so a tick that runs after destruction does
// nothing.
ScriptedTransport::ScriptedTransport() : _self(std::make_shared<ScriptedTransport*>(this)) {}

ScriptedTransport::~ScriptedTransport() = default;

void ScriptedTransport::respond(const std::string& urlPrefix, Answer answer) {
    respondWith(urlPrefix, [answer](const HttpTransfer&) { return answer; });
}

void ScriptedTransport::respond(HttpMethod method, const std::string& urlPrefix, Answer answer) {
    respondWith(method, urlPrefix, [answer](const HttpTransfer&) { return answer; });
}

void ScriptedTransport::respondWith(const std::string& urlPrefix, Responder responder) {
    // The method here is a filler that matching ignores.
    _responders.push_back(Entry{true, HttpMethod::Get, urlPrefix, std::move(responder)});
}

void ScriptedTransport::respondWith(HttpMethod method, const std::string& urlPrefix, Responder responder) {
    _responders.push_back(Entry{false, method, urlPrefix, std::move(responder)});
}

void ScriptedTransport::start(const HttpTransfer& transfer, Done done) {
    _log.push_back(transfer);
    const Entry* best = nullptr;
    for (const auto& entry : _responders) {
        if (!entry.anyMethod && entry.method != transfer.method) continue;
        if (transfer.url.compare(0, entry.prefix.size(), entry.prefix) != 0) continue;
        // Later registrations replace earlier ones of the same rank.
        if (!best || entry.prefix.size() > best->prefix.size() ||
            (entry.prefix.size() == best->prefix.size() && (best->anyMethod || !entry.anyMethod)))
            best = &entry;
    }
    Answer answer = best ? best->responder(transfer) : Answer::noConnection();

    Pending pending;
    pending.id = transfer.id;
    pending.done = std::move(done);
    switch (answer.kind) {
    case Answer::Kind::Reply:
        pending.outcome.status = answer.status;
        pending.outcome.succeeded = true;
        pending.outcome.body = std::move(answer.body);
        pending.outcome.headers = std::move(answer.headers);
        pending.framesLeft = answer.delayFrames;
        break;
    case Answer::Kind::NoConnection:
        pending.outcome.error =
            best ? "could not connect" : "could not connect (no responder for " + transfer.url + ")";
        pending.framesLeft = answer.delayFrames;
        break;
    case Answer::Kind::NeverAnswers:
        pending.outcome.error = "timed out";
        pending.outcome.timedOut = true;
        // 30 seconds at 60 frames gives 1800. The small subtraction keeps a product that rounding
        // pushed just above a whole number from costing an extra frame.
        pending.framesLeft = static_cast<int>(std::ceil(transfer.timeout * _fps - 1e-4));
        break;
    }
    // Completes inside start, so the caller's done must cope with being called before start
    // returns.
    if (pending.framesLeft <= 0) {
        pending.done(pending.id, std::move(pending.outcome));
        return;
    }
    _pending.push_back(std::move(pending));
    scheduleTick();
}

void ScriptedTransport::scheduleTick() {
    // A second tick in the same frame would count every delay down twice.
    if (_tickScheduled || _pending.empty()) return;
    _tickScheduled = true;
    std::weak_ptr<ScriptedTransport*> self = _self;
    GameThread::post([self]() {
        if (auto alive = self.lock()) (*alive)->tick();
    });
}

void ScriptedTransport::tick() {
    // Cleared first, so that a completion which starts a new transfer can schedule the next tick
    // itself.
    _tickScheduled = false;
    std::vector<Pending> due;
    for (auto it = _pending.begin(); it != _pending.end();) {
        // A delay of 2 becomes 1 on the first tick and falls due on the second.
        if (--it->framesLeft <= 0) {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    // Called after the loop because a completion may start a transfer, and adding to the pending
    // list would invalidate the iterator.
    for (auto& pending : due)
        pending.done(pending.id, std::move(pending.outcome));
    scheduleTick();
}

} // namespace engine
