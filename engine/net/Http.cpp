/*
 * Carries each call from send through start and the transport to complete, where its callback
 * runs. The calls map holds a retained pointer per id, while the queue holds just ids and at most
 * one queued id is in flight. Transport answers and local failures both return through
 * GameThread::post, so a callback does not run inside the send. None of this state is locked, so
 * the methods belong on the game thread. A shared generation token marks which posted answers
 * still count.
 */
#include "engine/net/Http.h"

#include "engine/base/GameThread.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpReply.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/nodes/PropertyListReader.h"

namespace engine {

Http& Http::shared() {
    // The game-thread queue must outlive the client: completions may still be posted while it shuts down.
    GameThread::pendingCount();
    static Http client;
    return client;
}

// The int is never read; what matters is the token's lifetime. Replacing the pointer expires the
// weak copies held by earlier answers.
Http::Http() : _generation(std::make_shared<int>(0)) {}

Http::~Http() = default;

void Http::enqueue(HttpCall* request) {
    send(request, false);
}

void Http::sendNow(HttpCall* request) {
    send(request, true);
}

void Http::send(HttpCall* request, bool immediate) {
    if (!request) return;
    static uint64_t nextId = 0;
    // Ids start at 1, which leaves 0 free to mean that no queued request is in flight. A call sent
    // twice gets two ids and two references.
    uint64_t id = ++nextId;
    request->retain();
    _calls[id] = Pending{request, immediate};
    if (immediate) {
        start(id, request, true);
    } else {
        _queue.push_back(id);
        startNextQueued();
    }
}

// With ids 1, 2 and 3 queued, 1 starts and fills the slot, which ends the loop; complete(1) clears
// the slot and comes back here for 2. A request that fails before reaching the transport also
// keeps the slot until its posted completion.
void Http::startNextQueued() {
    while (_queuedInFlight == 0 && !_queue.empty()) {
        uint64_t id = _queue.front();
        _queue.pop_front();
        auto it = _calls.find(id);
        if (it == _calls.end()) continue;
        _queuedInFlight = id;
        start(id, it->second.call, false);
    }
}

// A non-empty service name takes priority over the plain address. Base and path are joined as they
// are: "api" and "list" give "apilist", so one of them must bring the slash.
bool Http::formUrl(HttpCall* request, std::string& url, std::string& error) const {
    if (!request->service().empty()) {
        auto it = _bases.find(request->service());
        if (it == _bases.end() || it->second.empty()) {
            error = "no base address is set for service \"" + request->service() + "\"";
            return false;
        }
        url = it->second + request->servicePath();
        return true;
    }
    url = request->url();
    if (url.empty()) {
        error = "the request has no address";
        return false;
    }
    return true;
}

// Reads the call and the base addresses now, not at enqueue, so changes made while a request waits
// in the queue still take effect.
void Http::start(uint64_t id, HttpCall* request, bool immediate) {
    auto pending = _calls.find(id);
    if (pending != _calls.end()) pending->second.started = true;
    HttpTransfer transfer;
    transfer.id = id;
    std::string error;
    if (!formUrl(request, transfer.url, error)) {
        Log::write(LogPriority::Error, "engine",
                   "HTTP " + std::string(methodName(request->method())) + " \"" + request->tag() +
                       "\" fails: " + error);
        fail(id, error);
        return;
    }
    for (const auto& line : request->headers()) {
        // A line end inside a header would smuggle extra headers or a second request.
        if (line.find_first_of("\r\n") != std::string::npos) {
            error = "a header line holds a line break";
            Log::write(LogPriority::Error, "engine", "HTTP \"" + request->tag() + "\" fails: " + error);
            fail(id, error);
            return;
        }
    }
    transfer.method = request->method();
    transfer.headers = request->headers();
    transfer.body = request->data();
    transfer.tag = request->tag();
    // A value out of range takes the default instead of being clamped: with a default of 30,
    // asking for 300 gives 300, but 301 gives 30.
    auto pick = [](float asked, float fallback) { return asked > 0 && asked <= kTimeoutCeiling ? asked : fallback; };
    transfer.connectTimeout = pick(request->connectTimeout(), _connectTimeout);
    transfer.timeout = pick(request->timeout(), _timeout);
    transfer.immediate = immediate;

    std::weak_ptr<int> generation = _generation;
    transport().start(transfer, [generation](uint64_t doneId, HttpOutcome outcome) {
        GameThread::post([generation, doneId, outcome = std::move(outcome)]() mutable {
            // The token is tested on the game thread, where it is also replaced, so an answer
            // already posted is still dropped after a reset or a change of transport.
            if (generation.lock()) Http::shared().complete(doneId, std::move(outcome));
        });
    });
}

// Posts the failure instead of calling complete directly, which keeps callbacks out of send and
// setTransport.
void Http::fail(uint64_t id, const std::string& error) {
    std::weak_ptr<int> generation = _generation;
    HttpOutcome outcome;
    outcome.error = error;
    GameThread::post([generation, id, outcome]() mutable {
        if (generation.lock()) Http::shared().complete(id, std::move(outcome));
    });
}

void Http::complete(uint64_t id, HttpOutcome outcome) {
    auto it = _calls.find(id);
    if (it == _calls.end()) return;
    HttpCall* call = it->second.call;
    // Erased before the callback runs, so a reset() made inside it does not release this call a
    // second time.
    _calls.erase(it);
    // With the slot already free, a callback that enqueues starts the front of the queue at once;
    // startNextQueued below then finds the slot taken and does nothing.
    if (id == _queuedInFlight) _queuedInFlight = 0;
    if (!outcome.succeeded && outcome.error.empty()) outcome.error = "the transfer failed";
    if (!outcome.succeeded)
        Log::write(LogPriority::Warn, "engine",
                   "HTTP \"" + call->tag() + "\" failed: " + outcome.error + (outcome.timedOut ? " (time-out)" : ""));
    HttpReply reply(call, outcome.status, outcome.succeeded, outcome.timedOut, std::move(outcome.body),
                    std::move(outcome.error), std::move(outcome.headers));
    if (call->callback()) {
        HttpCall::Callback callback = call->callback(); // the callback may replace itself
        callback(*this, reply);
    }
    // Gives back the reference taken in send, after the reply that points to the call has been
    // used.
    call->release();
    startNextQueued();
}

void Http::setBaseAddress(const std::string& service, const std::string& base) {
    // An empty base removes the entry, and requests for that service then fail in formUrl.
    if (base.empty())
        _bases.erase(service);
    else
        _bases[service] = base;
}

std::string Http::baseAddress(const std::string& service) const {
    auto it = _bases.find(service);
    return it == _bases.end() ? std::string() : it->second;
}

// Merges into the present addresses: services the map does not name keep theirs.
void Http::loadBaseAddresses(const ValueMap& settings) {
    for (const auto& entry : settings)
        if (entry.second.kind() == Value::Kind::String) setBaseAddress(entry.first, entry.second.toString());
}

bool Http::loadBaseAddressesFromFile(const std::string& plist) {
    std::string path = Files::shared().resolve(plist);
    ValueMap settings;
    // Stands as the reason when the path is empty, since the reader is then not called. On failure
    // the present addresses stay as they were.
    std::string error = "not found";
    if (path.empty() || !readPropertyList(Files::shared().readText(path), settings, error)) {
        Log::write(LogPriority::Error, "engine", "HTTP settings \"" + plist + "\" unusable: " + error);
        return false;
    }
    loadBaseAddresses(settings);
    return true;
}

// Each value is judged alone: (0, 20) leaves the connect default and sets the transfer default to
// 20. Defaults thus stay above 0, as a transfer requires.
void Http::setDefaultTimeouts(float connect, float transfer) {
    if (connect > 0 && connect <= kTimeoutCeiling) _connectTimeout = connect;
    if (transfer > 0 && transfer <= kTimeoutCeiling) _timeout = transfer;
}

void Http::setTransport(std::unique_ptr<HttpTransport> transport) {
    // Answers of the old transport are dropped with it; its requests must not wait for them.
    _generation = std::make_shared<int>(0);
    _transport = std::move(transport);
    for (const auto& entry : _calls)
        if (entry.second.started) fail(entry.first, "the transport was replaced");
}

HttpTransport& Http::transport() {
    // Created on first use, so the worker thread does not exist until a request needs it; setting
    // a null transport leads back here.
    if (!_transport) _transport = std::make_unique<CurlTransport>();
    return *_transport;
}

ScriptedTransport& Http::useScriptedTransport() {
    auto scripted = std::make_unique<ScriptedTransport>();
    // Taken before the move; valid until the transport is replaced or reset.
    ScriptedTransport& result = *scripted;
    setTransport(std::move(scripted));
    return result;
}

void Http::reset() {
    _generation = std::make_shared<int>(0);
    // The calls are moved out and released last, because a release can destroy objects whose
    // destructors use this client, which by then is back in its initial state.
    auto calls = std::move(_calls);
    _calls.clear();
    _queue.clear();
    _queuedInFlight = 0;
    _transport.reset();
    _bases.clear();
    _connectTimeout = 15;
    _timeout = 30;
    for (auto& entry : calls)
        entry.second.call->release();
}

} // namespace engine
