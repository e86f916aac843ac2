#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Http;
class HttpReply;

enum class HttpMethod { Get, Post, Put, Delete };

const char* methodName(HttpMethod method);

// One HTTP request, reference-counted. The client keeps a reference from the send until the completion has run on
// the game thread.
class HttpCall : public Ref {
public:
    using Callback = std::function<void(Http&, const HttpReply&)>;

    // New and autoreleased.
    static HttpCall* create();
    ~HttpCall() override;

    void setMethod(HttpMethod method) { _method = method; }
    HttpMethod method() const { return _method; }
    // An absolute address ("https://host/path").
    void setUrl(const std::string& url) { _url = url; }
    const std::string& url() const { return _url; }
    // Or a path under a named service whose base address comes from the settings (Http::setBaseAddress). The
    // address is formed when the request is sent; an unset service fails the request at once.
    void setService(const std::string& service, const std::string& path);
    const std::string& service() const { return _service; }
    const std::string& servicePath() const { return _servicePath; }

    // Request body bytes. A GET keeps them (the log shows them) but does not send them.
    void setData(const char* data, std::size_t length) { _data.assign(data, length); }
    void setData(const std::string& data) { _data = data; }
    const std::string& data() const { return _data; }
    // Whole header lines, "Name: value".
    void setHeaders(std::vector<std::string> headers) { _headers = std::move(headers); }
    const std::vector<std::string>& headers() const { return _headers; }
    void setTag(const std::string& tag) { _tag = tag; }
    const std::string& tag() const { return _tag; }
    void setUserData(void* data) { _userData = data; }
    void* userData() const { return _userData; }

    // Seconds. A value of 0 or less, or above the client's ceiling, takes the client's default.
    void setConnectTimeout(float seconds) { _connectTimeout = seconds; }
    float connectTimeout() const { return _connectTimeout; }
    // The whole transfer, connection included.
    void setTimeout(float seconds) { _timeout = seconds; }
    float timeout() const { return _timeout; }

    void setCallback(Callback callback) { _callback = std::move(callback); }
    const Callback& callback() const { return _callback; }
    // An object the callback needs: retained as long as the request lives.
    void setKeepAlive(Ref* target);
    Ref* keepAlive() const { return _keepAlive; }

private:
    HttpCall() = default;

    HttpMethod _method = HttpMethod::Get;
    std::string _url;
    std::string _service, _servicePath;
    std::string _data;
    std::vector<std::string> _headers;
    std::string _tag;
    void* _userData = nullptr;
    float _connectTimeout = 0, _timeout = 0;
    Callback _callback;
    Ref* _keepAlive = nullptr;
};

} // namespace engine
