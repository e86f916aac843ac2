#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A small HTTP/1.1 server on 127.0.0.1 (a free port) for tests that go through the real transport. Each request is
// recorded and answered by the handler, one connection at a time; every answer closes its connection.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path; // with the query, as sent
        std::vector<std::string> headers;
        std::string body;
    };
    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };
    using Handler = std::function<Response(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>"; empty when the server could not start.
    std::string baseAddress() const;
    void setHandler(Handler handler);
    std::vector<Request> requests() const;
    int requestCount() const;

private:
    void run();
    void serve(int connection);

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    Handler _handler;
    std::vector<Request> _requests;
    std::thread _thread;
};

} // namespace testing_support
