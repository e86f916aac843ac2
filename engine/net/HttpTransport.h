#pragma once

#include "engine/net/HttpCall.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// One transfer as a transport sees it: plain data, safe to hand to another thread.
struct HttpTransfer {
    uint64_t id = 0;
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::string> headers;
    std::string body;
    std::string tag;
    float connectTimeout = 0; // seconds, always > 0
    float timeout = 0;        // seconds, always > 0
    bool immediate = false;   // sendNow rather than the queue
};

struct HttpOutcome {
    long status = 0;
    bool succeeded = false;
    bool timedOut = false;
    std::string body;
    std::string error;
    std::vector<std::string> headers;
};

// Moves transfers. `done` must be called exactly once per started transfer, from any thread; the client hands the
// outcome to the game thread.
class HttpTransport {
public:
    using Done = std::function<void(uint64_t id, HttpOutcome outcome)>;
    virtual ~HttpTransport() = default;
    virtual void start(const HttpTransfer& transfer, Done done) = 0;
};

} // namespace engine
