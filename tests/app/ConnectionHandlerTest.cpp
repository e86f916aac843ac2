/*
 * Runs ConnectionHandler against scripted answers and checks both what was sent and what comes
 * back. A test registers an answer for an address, sends, and then steps frames, since the result
 * returned by the send is filled in later. The finished event reports the same request, and the
 * fixture's listener collects those reports in a list.
 */
#include "app/ConnectionHandler.h"
#include "app/GNUtils.h"
#include "engine/net/Http.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/testkit/Harness.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Answer = engine::ScriptedTransport::Answer;

class Connections : public testing_support::FreshTest {
protected:
    void SetUp() override {
        // The scripted transport has to be in place before the first send; the pointer is kept to
        // add answers and to read the recorded requests.
        transport = &engine::Http::shared().useScriptedTransport();
        listener = GNUtils::addCustomEventListenerCallWithEventCustom(
            ConnectionHandler::kRequestFinishedEvent, [this](engine::CustomEvent* event) {
                // userData() is untyped, so this cast relies on the event carrying a
                // ConnectionResult. Storing a copy keeps the entry independent of the event's
                // object.
                finished.push_back(*static_cast<ConnectionResult*>(event->userData()));
            });
    }

    engine::Harness harness;
    engine::ScriptedTransport* transport = nullptr;
    EventListenerHandle listener;
    std::vector<ConnectionResult> finished;
};

TEST_F(Connections, APostIsFormEncodedAndItsJSONObjectParsed) {
    transport->respond("https://example.test/rewards",
                       Answer::ok(R"({"reward":{"coins":250,"code":"ok"},"n":[1,2.5]})"));
    auto result = ConnectionHandler::sharedHandler()->sendRequestToAddress("https://example.test/rewards", true,
                                                                           "token=abc&gameVersion=1.0", 15, true);
    ASSERT_TRUE(result);
    EXPECT_TRUE(finished.empty()); // never inside the send
    harness.stepFrames(3);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].requestId, result->requestId);
    EXPECT_FALSE(result->failed);
    EXPECT_EQ(result->jsonData.at("reward").map().at("coins").toInt(), 250);
    EXPECT_EQ(result->jsonData.at("n").list().size(), 2u);

    ASSERT_EQ(transport->requests().size(), 1u);
    const engine::HttpTransfer& sent = transport->requests()[0];
    EXPECT_EQ(sent.method, engine::HttpMethod::Post);
    EXPECT_EQ(sent.body, "token=abc&gameVersion=1.0");
    // Compares the whole list, so an additional header would fail the test as well.
    EXPECT_EQ(sent.headers, (std::vector<std::string>{"Content-Type: application/x-www-form-urlencoded"}));
    EXPECT_FLOAT_EQ(sent.timeout, 15);
}

// Two outcomes must be told apart: no connection or a 404 sets failed, while an answered request
// with an unusable body leaves failed false. The map is empty in both, so an empty map alone
// doesn't show that the request failed.
TEST_F(Connections, FailuresAndBodiesThatAreNoObjectGiveAnEmptyMap) {
    transport->respond("https://example.test/down", Answer::noConnection());
    // The body is a valid JSON object, yet the 404 keeps it out of the map.
    transport->respond("https://example.test/missing", Answer::reply(404, R"({"error":1})"));
    transport->respond("https://example.test/list", Answer::ok("[1,2]"));
    transport->respond("https://example.test/junk", Answer::ok("{\"a\":"));
    // A hundred thousand brackets that are never closed: the text is invalid, and a parser that
    // recursed for each bracket could exhaust the stack before noticing.
    transport->respond("https://example.test/deep", Answer::ok("{\"a\":" + std::string(100000, '[') + "}"));
    auto handler = ConnectionHandler::sharedHandler();
    auto down = handler->sendRequestToAddress("https://example.test/down", false, "", 5, true);
    auto missing = handler->sendRequestToAddress("https://example.test/missing", false, "", 5, true);
    auto list = handler->sendRequestToAddress("https://example.test/list", false, "", 5, true);
    auto junk = handler->sendRequestToAddress("https://example.test/junk", false, "", 5, true);
    auto deep = handler->sendRequestToAddress("https://example.test/deep", false, "", 5, true);
    // Ids grow in the order of sending.
    EXPECT_LT(down->requestId, missing->requestId);
    harness.stepFrames(10);
    ASSERT_EQ(finished.size(), 5u);
    EXPECT_TRUE(down->failed);
    EXPECT_TRUE(missing->failed);
    EXPECT_TRUE(missing->jsonData.empty());
    for (const auto& result : {list, junk, deep}) {
        EXPECT_FALSE(result->failed);
        EXPECT_TRUE(result->jsonData.empty());
    }
    EXPECT_EQ(transport->requests()[0].method, engine::HttpMethod::Get);
}

TEST_F(Connections, WithoutParsingTheMapStaysEmpty) {
    transport->respond("https://example.test/v", Answer::ok(R"({"a":1})"));
    auto result =
        ConnectionHandler::sharedHandler()->sendRequestToAddress("https://example.test/v", false, "q=1", 5, false);
    harness.stepFrames(3);
    EXPECT_TRUE(result->finished);
    EXPECT_TRUE(result->jsonData.empty());
    // For a GET too the parameters are recorded as the body, unchanged.
    EXPECT_EQ(transport->requests()[0].body, "q=1");
}

} // namespace
