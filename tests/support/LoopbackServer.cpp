/*
 * Serves HTTP requests from a thread of its own, so that a test can block on its client meanwhile.
 * The constructor opens the listening socket and starts the thread; run() accepts connections and
 * hands each to serve(), which reads one request, records it, asks the handler for the answer and
 * sends it. The mutex guards the handler and the recorded requests, which the test's thread also
 * reaches. The destructor stops the thread before it closes the listening socket.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace testing_support {
namespace {

std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

const char* reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

LoopbackServer::LoopbackServer() {
    _handler = [](const Request&) { return Response(); };
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (_listener < 0) return;
    int yes = 1;
    ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname() below reads back which one.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(_listener, 8) != 0 ||
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(_listener);
        _listener = -1;
        return;
    }
    _port = ntohs(address.sin_port);
    // Started last, since run() reads the listening socket without a lock.
    _thread = std::thread([this] { run(); });
}

LoopbackServer::~LoopbackServer() {
    _stopping = true;
    // Not joinable when the constructor returned early, as no thread was started then.
    if (_thread.joinable()) _thread.join();
    if (_listener >= 0) ::close(_listener);
}

std::string LoopbackServer::baseAddress() const {
    return _port ? "http://127.0.0.1:" + std::to_string(_port) : std::string();
}

void LoopbackServer::setHandler(Handler handler) {
    std::lock_guard<std::mutex> lock(_mutex);
    _handler = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

int LoopbackServer::requestCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return static_cast<int>(_requests.size());
}

void LoopbackServer::run() {
    while (!_stopping) {
        pollfd waiting{_listener, POLLIN, 0};
        // Wakes every 20 ms even without a client, so that _stopping is noticed and the
        // destructor's join ends.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        int connection = ::accept(_listener, nullptr, nullptr);
        if (connection < 0) continue;
        serve(connection);
        ::close(connection);
    }
}

void LoopbackServer::serve(int connection) {
    std::string data;
    char buffer[4096];
    size_t headerEnd = std::string::npos;
    size_t contentLength = 0;
    while (true) {
        pollfd readable{connection, POLLIN, 0};
        // A client that stays silent for two seconds is dropped unanswered, and its request is not
        // recorded.
        if (::poll(&readable, 1, 2000) <= 0) return;
        ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        data.append(buffer, static_cast<size_t>(n));
        if (headerEnd == std::string::npos) {
            headerEnd = data.find("\r\n\r\n");
            if (headerEnd == std::string::npos) continue;
            const std::string head = lower(data.substr(0, headerEnd));
            size_t at = head.find("\r\ncontent-length:");
            // 17 is the length of the searched text, CR and LF included; strtoul skips the blank
            // after the colon. Without this header the length stays 0.
            if (at != std::string::npos) contentLength = std::strtoul(head.c_str() + at + 17, nullptr, 10);
        }
        // The body may come in later reads: with headerEnd 60 and a length of 10, reading goes on
        // until 74 bytes are there.
        if (data.size() >= headerEnd + 4 + contentLength) break;
    }
    Request request;
    size_t lineEnd = data.find("\r\n");
    const std::string first = data.substr(0, lineEnd);
    size_t space = first.find(' ');
    size_t second = first.find(' ', space + 1);
    request.method = first.substr(0, space);
    // For "GET /a?b=1 HTTP/1.1" the blanks are at 3 and 10, so the path is the 6 characters from
    // 4.
    request.path = first.substr(space + 1, second - space - 1);
    for (size_t at = lineEnd + 2; at < headerEnd;) {
        size_t end = data.find("\r\n", at);
        if (end == std::string::npos || end > headerEnd) end = headerEnd;
        request.headers.push_back(data.substr(at, end - at));
        at = end + 2;
    }
    request.body = data.substr(headerEnd + 4, contentLength);
    Response response;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _requests.push_back(request);
        Handler handler = _handler;
        // The handler runs with the mutex held, so it must not call setHandler(), requests() or
        // requestCount() of this server.
        response = handler(request);
    }
    std::string reply = "HTTP/1.1 " + std::to_string(response.status) + " " + reason(response.status) +
                        "\r\nContent-Type: " + response.contentType +
                        "\r\nContent-Length: " + std::to_string(response.body.size()) +
                        "\r\nConnection: close\r\n\r\n" + response.body;
    size_t sent = 0;
    while (sent < reply.size()) {
        // send() may take only part of the reply, hence the loop; MSG_NOSIGNAL turns a closed
        // connection into an error instead of a SIGPIPE.
        ssize_t n = ::send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

} // namespace testing_support
