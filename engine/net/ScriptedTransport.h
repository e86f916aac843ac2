#pragma once

#include "engine/net/HttpTransport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A transport for tests: no network. Responders are chosen by URL prefix (the longest matching prefix wins; a
// responder bound to a method wins over one for any method). Time passes in frames: the transport advances once
// per frame on the game-thread queue, so an answer with a delay of d frames completes in the (d + 1)-th frame
// after the send. A request that no responder matches fails as with no connection.
class ScriptedTransport : public HttpTransport {
public:
    struct Answer {
        enum class Kind { Reply, NoConnection, NeverAnswers };
        Kind kind = Kind::Reply;
        long status = 200;
        std::string body;
        std::vector<std::string> headers;
        int delayFrames = 0;

        static Answer ok(std::string body) { return reply(200, std::move(body)); }
        static Answer reply(long status, std::string body) {
            Answer a;
            a.status = status;
            a.body = std::move(body);
            return a;
        }
        static Answer noConnection() {
            Answer a;
            a.kind = Kind::NoConnection;
            return a;
        }
        // Runs into the request's time-out.
        static Answer neverAnswers() {
            Answer a;
            a.kind = Kind::NeverAnswers;
            return a;
        }
        Answer after(int frames) const {
            Answer a = *this;
            a.delayFrames = frames;
            return a;
        }
    };
    using Responder = std::function<Answer(const HttpTransfer&)>;

    ScriptedTransport();
    ~ScriptedTransport() override;

    void respond(const std::string& urlPrefix, Answer answer);
    void respond(HttpMethod method, const std::string& urlPrefix, Answer answer);
    void respondWith(const std::string& urlPrefix, Responder responder);
    void respondWith(HttpMethod method, const std::string& urlPrefix, Responder responder);
    void clearResponders() { _responders.clear(); }

    // Every request started, in order.
    const std::vector<HttpTransfer>& requests() const { return _log; }
    void clearLog() { _log.clear(); }
    // Started and not yet answered.
    std::size_t inFlight() const { return _pending.size(); }
    // Frames per second of frame time, for time-outs (default 60).
    void setFramesPerSecond(float fps) { _fps = fps > 0 ? fps : 60; }

    void start(const HttpTransfer& transfer, Done done) override;

private:
    struct Entry {
        bool anyMethod = true;
        HttpMethod method = HttpMethod::Get;
        std::string prefix;
        Responder responder;
    };
    struct Pending {
        uint64_t id = 0;
        int framesLeft = 0;
        HttpOutcome outcome;
        Done done;
    };

    void tick();
    void scheduleTick();

    std::vector<Entry> _responders;
    std::vector<HttpTransfer> _log;
    std::vector<Pending> _pending;
    float _fps = 60;
    bool _tickScheduled = false;
    std::shared_ptr<ScriptedTransport*> _self;
};

} // namespace engine
