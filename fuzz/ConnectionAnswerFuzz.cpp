// Replies to the game's HTTP requests (the server-side settings among them) come from the network: any body must
// complete the request without a crash, and only a JSON object may become its dictionary.
#include "app/ConnectionHandler.h"
#include "app/GNUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/net/Http.h"
#include "engine/net/ScriptedTransport.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::ScriptedTransport* transport =
        (engine::Log::setEcho(false), &engine::Http::shared().useScriptedTransport());
    const std::string body(reinterpret_cast<const char*>(data), size);
    transport->respond("http://fuzz/", engine::ScriptedTransport::Answer::ok(body));

    bool finished = false;
    auto listener = GNUtils::addCustomEventListenerCallWithVoid(ConnectionHandler::kRequestFinishedEvent,
                                                                [&finished] { finished = true; });
    auto result = ConnectionHandler::sharedHandler()->sendRequestToAddress("http://fuzz/settings", false, "", 15, true);
    for (int frame = 0; frame < 5 && !finished; ++frame)
        engine::Director::shared().step(1.0f / 60);
    if (!finished || result->failed) std::abort();

    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(body.c_str(), body.size());
    const bool object = !document.HasParseError() && document.IsObject();
    if (!object && !result->jsonData.empty()) std::abort();
    if (object && result->jsonData.size() > document.MemberCount()) std::abort();
    return 0;
}
