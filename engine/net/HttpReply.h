#pragma once

#include <string>
#include <vector>

namespace engine {

class HttpCall;

// What a transfer produced, as the completion callback sees it.
class HttpReply {
public:
    HttpReply(HttpCall* request, long status, bool succeeded, bool timedOut, std::string body, std::string error,
              std::vector<std::string> headers)
        : _request(request), _status(status), _succeeded(succeeded), _timedOut(timedOut), _body(std::move(body)),
          _error(std::move(error)), _headers(std::move(headers)) {}

    HttpCall* request() const { return _request; }
    // The HTTP status code; 0 when no answer came.
    long status() const { return _status; }
    // The transfer ran to its end (whatever the status says).
    bool succeeded() const { return _succeeded; }
    bool timedOut() const { return _timedOut; }
    const std::string& body() const { return _body; }
    // Why the transfer failed; empty when it did not.
    const std::string& error() const { return _error; }
    // Response header lines without their line ends.
    const std::vector<std::string>& headers() const { return _headers; }

private:
    HttpCall* _request;
    long _status;
    bool _succeeded;
    bool _timedOut;
    std::string _body;
    std::string _error;
    std::vector<std::string> _headers;
};

} // namespace engine
