/*
 * Sends HTTP requests and reports each completion as a custom event. Every request gets a shared
 * ConnectionResult, returned to the caller at once and also held by the request's callback. On
 * completion the callback fills in the status, converts the JSON body if asked to and the request
 * succeeded, then dispatches the event with that record. The JSON conversion is all or nothing: a
 * body that cannot be converted leaves an empty map.
 */
#include "app/ConnectionHandler.h"

#include "app/GNUtils.h"
#include "app/ResetRegistry.h"
#include "engine/net/Http.h"
#include "engine/net/HttpCall.h"
#include "engine/net/HttpReply.h"
#include "platform/GNLOG.h"

#include <rapidjson/document.h>

#include <string>

std::shared_ptr<ConnectionHandler> ConnectionHandler::_sharedHandler;

namespace {

// Nesting beyond this is not a reply the game reads; it is dropped rather than converted.
constexpr int kDeepestJSON = 64;

bool toValue(const rapidjson::Value& json, engine::Value& out, int depth) {
    // The root counts as depth 0, so a value at depth 64 still converts and one at 65 fails. The
    // failure travels up through every level and drops the whole reply, and the limit also bounds
    // this function's recursion.
    if (depth > kDeepestJSON) return false;
    if (json.IsObject()) {
        engine::ValueMap map;
        for (auto member = json.MemberBegin(); member != json.MemberEnd(); ++member) {
            engine::Value value;
            if (!toValue(member->value, value, depth + 1)) return false;
            // The explicit length keeps names with embedded zero characters whole. If a name
            // occurs twice, the later value replaces the earlier.
            map[std::string(member->name.GetString(), member->name.GetStringLength())] = std::move(value);
        }
        out = engine::Value(std::move(map));
    } else if (json.IsArray()) {
        engine::ValueVector list;
        list.reserve(json.Size());
        for (const auto& element : json.GetArray()) {
            engine::Value value;
            if (!toValue(element, value, depth + 1)) return false;
            list.push_back(std::move(value));
        }
        out = engine::Value(std::move(list));
    } else if (json.IsString()) {
        out = engine::Value(std::string(json.GetString(), json.GetStringLength()));
    } else if (json.IsBool()) {
        out = engine::Value(json.GetBool());
    } else if (json.IsInt()) {
        out = engine::Value(json.GetInt());
    } else if (json.IsNumber()) {
        out = engine::Value(json.GetDouble());
    } else {
        // JSON null becomes an empty value, so its key or list position is kept.
        out = engine::Value();
    }
    return true;
}

// The body's JSON object as a value map; empty for anything else.
engine::ValueMap parseObject(const std::string& body) {
    rapidjson::Document document;
    // The iterative parser uses no call stack per nesting level, so a deeply nested body reaches
    // the depth check in toValue instead of overflowing the stack here.
    document.Parse<rapidjson::kParseIterativeFlag>(body.c_str(), body.size());
    // An empty body is a parse error and ends here as well, as does a valid array or plain value
    // at the root.
    if (document.HasParseError() || !document.IsObject()) return {};
    engine::Value value;
    if (!toValue(document, value, 0)) return {};
    return value.map();
}

} // namespace

std::shared_ptr<ConnectionHandler> ConnectionHandler::sharedHandler() {
    if (!_sharedHandler) {
        _sharedHandler = std::make_shared<ConnectionHandler>();
        ResetRegistry::addHolder("ConnectionHandler", _sharedHandler);
    }
    return _sharedHandler;
}

std::shared_ptr<ConnectionResult> ConnectionHandler::sendRequestToAddress(const std::string& address, bool post,
                                                                          const std::string& body, float timeoutSeconds,
                                                                          bool parseJSON) {
    auto result = std::make_shared<ConnectionResult>();
    // Incremented before use, so ids start at 1 and a record's default of 0 never names a sent
    // request.
    result->requestId = ++_lastRequestId;

    engine::HttpCall* call = engine::HttpCall::create();
    call->setMethod(post ? engine::HttpMethod::Post : engine::HttpMethod::Get);
    call->setUrl(address);
    call->setData(body);
    if (post) call->setHeaders({"Content-Type: application/x-www-form-urlencoded"});
    // The same limit is applied to connecting and to the transfer.
    call->setConnectTimeout(timeoutSeconds);
    call->setTimeout(timeoutSeconds);
    call->setTag(std::to_string(result->requestId));
    // The callback holds the record by shared pointer, so it outlives a caller that drops the
    // returned one. It does not capture the handler, which may go away while the request is
    // running.
    call->setCallback([result, parseJSON](engine::Http&, const engine::HttpReply& reply) {
        result->finished = true;
        result->statusCode = reply.status();
        // Only 200 to 299 passes: a 304 or 404 counts as failed even though the transfer itself
        // worked, and its body is not parsed.
        result->failed = !reply.succeeded() || reply.timedOut() || reply.status() < 200 || reply.status() >= 300;
        if (result->failed) {
            GNLOG::LOG("ConnectionHandler: request %d failed (status %ld) %s", result->requestId, reply.status(),
                       reply.error().c_str());
        } else if (parseJSON) {
            result->jsonData = parseObject(reply.body());
        }
        // Dispatched last, when the record is complete. Listeners get a raw pointer that the
        // callback keeps valid during the dispatch; to use the record later they need their own
        // shared pointer.
        GNUtils::dispatchCustomEvent(kRequestFinishedEvent, result.get());
    });
    engine::Http::shared().enqueue(call);
    return result;
}
