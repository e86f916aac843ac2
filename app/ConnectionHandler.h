#pragma once

#include "engine/base/Value.h"

#include <memory>
#include <string>

// The record of one request sent through ConnectionHandler; filled when the request completes.
struct ConnectionResult {
    int requestId = 0;
    // The transfer failed, timed out or was answered with a status other than 2xx.
    bool failed = false;
    bool finished = false;
    long statusCode = 0;
    // The reply's JSON object, when parsing was asked for and the body is one; empty otherwise.
    engine::ValueMap jsonData;
};

// Sends the game's HTTP requests through the engine's client. Completions arrive on the game thread as the custom
// event "CONNECTION_REQUEST_FINISHED" whose user data is the request's ConnectionResult.
class ConnectionHandler {
public:
    static constexpr const char* kRequestFinishedEvent = "CONNECTION_REQUEST_FINISHED";

    static std::shared_ptr<ConnectionHandler> sharedHandler();

    // A GET (post false; the body still travels as request data) or a form-encoded POST of the body, with a
    // time-out in seconds. Returns at once with the result tagged by a new request id.
    std::shared_ptr<ConnectionResult> sendRequestToAddress(const std::string& address, bool post,
                                                           const std::string& body, float timeoutSeconds,
                                                           bool parseJSON);

private:
    int _lastRequestId = 0;

    static std::shared_ptr<ConnectionHandler> _sharedHandler;
};
