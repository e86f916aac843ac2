/*
 * Implements the request's method names and its reference handling.
 */
#include "engine/net/HttpCall.h"

namespace engine {

const char* methodName(HttpMethod method) {
    switch (method) {
    case HttpMethod::Get:
        return "GET";
    case HttpMethod::Post:
        return "POST";
    case HttpMethod::Put:
        return "PUT";
    case HttpMethod::Delete:
        return "DELETE";
    }
    // Reached just for a value outside the enumerators.
    return "GET";
}

HttpCall* HttpCall::create() {
    auto* call = new HttpCall();
    call->autorelease();
    return call;
}

HttpCall::~HttpCall() {
    if (_keepAlive) _keepAlive->release();
}

// Leaves the plain address in place; a non-empty service overrides it.
void HttpCall::setService(const std::string& service, const std::string& path) {
    _service = service;
    _servicePath = path;
}

void HttpCall::setKeepAlive(Ref* target) {
    if (target == _keepAlive) return;
    // Retained before the old target is released, since the old one may hold the last reference to
    // the new.
    if (target) target->retain();
    if (_keepAlive) _keepAlive->release();
    _keepAlive = target;
}

} // namespace engine
