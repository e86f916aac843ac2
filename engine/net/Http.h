#pragma once

#include "engine/base/Value.h"
#include "engine/net/HttpTransport.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

namespace engine {

class HttpCall;
class ScriptedTransport;

// The HTTP client. Queued requests are served one after another in the order given; immediate ones start at
// once beside them. Completions always run on the game thread in a later frame, never inside enqueue or sendNow.
class Http {
public:
    static Http& shared();

    // Queued send: starts when every earlier queued request has completed.
    void enqueue(HttpCall* request);
    // Immediate send.
    void sendNow(HttpCall* request);

    // Base addresses of named services. None is built in; the host reads them from its settings.
    void setBaseAddress(const std::string& service, const std::string& base);
    std::string baseAddress(const std::string& service) const;
    // Every string entry of the map, service name -> base address.
    void loadBaseAddresses(const ValueMap& settings);
    // The same from a property-list file found through the search paths; false (logged) when missing or
    // malformed.
    bool loadBaseAddressesFromFile(const std::string& plist);

    // Seconds a request gets when it sets none, and the most it may ask for.
    void setDefaultTimeouts(float connect, float transfer);
    static constexpr float kTimeoutCeiling = 300;

    // The transport; the real one over libcurl until another is set. Requests the old one was moving fail.
    void setTransport(std::unique_ptr<HttpTransport> transport);
    HttpTransport& transport();
    // Installs a fresh scripted transport and returns it (tests).
    ScriptedTransport& useScriptedTransport();

    // Requests sent and not yet completed (queued ones included).
    std::size_t pendingCount() const { return _calls.size(); }
    // Forgets every pending request without calling back, drops the addresses, restores the real transport.
    void reset();

    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

private:
    struct Pending {
        HttpCall* call = nullptr;
        bool immediate = false;
        bool started = false;
    };

    void send(HttpCall* request, bool immediate);
    void startNextQueued();
    void start(uint64_t id, HttpCall* request, bool immediate);
    void fail(uint64_t id, const std::string& error);
    void complete(uint64_t id, HttpOutcome outcome);
    bool formUrl(HttpCall* request, std::string& url, std::string& error) const;

    std::unique_ptr<HttpTransport> _transport;
    std::map<std::string, std::string> _bases;
    std::map<uint64_t, Pending> _calls;
    std::deque<uint64_t> _queue;
    uint64_t _queuedInFlight = 0;
    float _connectTimeout = 15, _timeout = 30;
    // Outcomes of an older generation (before a reset) are ignored.
    std::shared_ptr<int> _generation;
};

} // namespace engine
