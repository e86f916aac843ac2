#pragma once

#include "engine/base/Value.h"
#include "engine/net/HttpCall.h"

#include <rapidjson/document.h>

#include <string>

namespace engine {
class Http;
class HttpReply;
} // namespace engine

// Base of the service classes that talk HTTP through the engine's client.
class NetworkHandler {
public:
    // The completion bound to each request the class makes.
    virtual void onHttpRequestCompleted(engine::Http& client, const engine::HttpReply& response) = 0;
    virtual ~NetworkHandler() = default;
    // A flat JSON object reply as a value map: whole numbers that fit 32 signed bits and strings are kept, every
    // other member is null. A reply that does not parse, is not an object or has no members gives an empty map.
    virtual engine::ValueMap parseJSON(const char* text) { return parseFlatJSON(text); }
    static engine::ValueMap parseFlatJSON(const char* text);
    virtual void sendRequest(const char* url, const char* data, std::string tag, bool purgeQueue,
                             engine::HttpMethod method) = 0;

    // The member conversion of parseJSON.
    engine::Value getJSONValue(const rapidjson::Value& member);
};
