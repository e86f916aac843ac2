#pragma once

#include "app/DebugVariables.h"
#include "app/HardwareDetection.h"
#include "app/TimerController.h"
#include "engine/director/Application.h"
#include "engine/net/Http.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/testkit/Harness.h"
#include "platform/SaveLoadWrapper.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsJSONBuilder.h"
#include "services/AnalyticsTracker.h"
#include "services/GDPRHelper.h"
#include "services/IAPInfo.h"
#include "state/GameData.h"
#include "state/GameDataForCompetitionInfo.h"
#include "tests/support/BridgeTest.h"
#include "tests/support/Jvm.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace analytics_test {

constexpr const char* kEvents = "https://events.test/log";
constexpr const char* kFiles = "https://files.test/";
constexpr const char* kGeo = "https://geo.test/locate";
constexpr const char* kLimitsUrl = "https://files.test/settings/eventlog-default.conf.txt";
constexpr const char* kVersionUrl = "https://files.test/version_config/1.12/force_update_settings.json";

inline engine::HarnessConfig config(const std::string& folder) {
    engine::HarnessConfig config;
    config.writableFolder = folder + "/writable";
    config.assetRoot = GAME_TEST_SOURCE_DIR "/assets";
    return config;
}

// The event id of a standard body: "eventId", or the name of the valued member, with its value (-1 without).
struct SentEvent {
    std::string id;
    int value = -1;
    bool operator==(const SentEvent& other) const { return id == other.id && value == other.value; }
};

inline std::ostream& operator<<(std::ostream& out, const SentEvent& event) {
    return out << event.id << "=" << event.value;
}

inline rapidjson::Document parsed(const std::string& body) {
    rapidjson::Document document;
    document.Parse(body.c_str());
    return document;
}

// A fresh engine with scripted HTTP and the three service addresses, the desktop activity with the network
// unreachable, empty saved dictionaries, a new game's counters, version 1.12.3, and analytics before the start
// event. The tracker is started (as at its first use) by start().
class AnalyticsTest : public testing_support::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        testing_support::Jvm::setSetting("reachable", "false");
        testing_support::Jvm::setSetting("deviceId", "device-1");
        harness = std::make_unique<engine::Harness>(config(folder()));
        transport = &engine::Http::shared().useScriptedTransport();
        auto& http = engine::Http::shared();
        http.setBaseAddress(AnalyticsTracker::kEventLogService, kEvents);
        http.setBaseAddress(AnalyticsTracker::kFileStoreService, kFiles);
        http.setBaseAddress(AnalyticsTracker::kGeolocationService, kGeo);
        // Services that answer: the event log, a version file without versions and the default limits.
        transport->respond(kEvents, engine::ScriptedTransport::Answer::ok("{}"));
        transport->respond(kVersionUrl, engine::ScriptedTransport::Answer::ok("{}"));
        transport->respond(kLimitsUrl, engine::ScriptedTransport::Answer::ok("{\"level\":\"high\"}"));
        engine::Application::setVersionName("1.12.3");
        engine::Application::setLanguageCode("de_DE");
        GDPRHelper::instance().resetForTesting(); // the consent documents of this harness's assets
        GameData::sharedData();
        transport->clearLog(); // the game state's own first requests
    }

    void TearDown() override {
        harness.reset();
        BridgeTest::TearDown();
    }

    AnalyticsTracker& tracker() { return AnalyticsTracker::instance(); }
    void start() { AnalyticsTracker::resetForTesting(); }
    void settle(int frames = 4) { harness->stepFrames(frames); }

    // A saved dictionary as a previous run left it.
    void saved(const std::string& name, const engine::ValueMap& map) {
        gn::SaveLoadWrapper::writeDictionary(map, name, true);
    }
    // A stored location that expires in an hour.
    void knownCountry(const std::string& country) {
        long long expiry = static_cast<long long>(TimerController::currentTimeStamp()) + 3600;
        saved("apsjpadu0989", {{"country", engine::Value(country)}, {"time", engine::Value(std::to_string(expiry))}});
    }

    // Started with a stored country and the network up; limits at level 0 so that "notag" events go out.
    void startSendingEverything(const std::string& country = "FI") {
        knownCountry(country);
        transport->respond(kLimitsUrl, engine::ScriptedTransport::Answer::ok("{\"level\":\"low\"}"));
        start();
        tracker().notifyNetworkAvailability(true);
        settle();
        transport->clearLog();
    }

    std::vector<engine::HttpTransfer> sentTo(const std::string& prefix) const {
        std::vector<engine::HttpTransfer> found;
        for (const auto& request : transport->requests())
            if (request.url.compare(0, prefix.size(), prefix) == 0) found.push_back(request);
        return found;
    }

    // The standard events sent to the event log, in order.
    std::vector<SentEvent> events() const {
        std::vector<SentEvent> found;
        for (const auto& request : sentTo(kEvents)) {
            rapidjson::Document body = parsed(request.body);
            if (!body.IsObject() || !body.HasMember("meta")) continue;
            const auto& meta = body["meta"];
            const auto& first = *meta.MemberBegin();
            SentEvent event;
            event.id = first.name.GetString();
            if (event.id == "eventId")
                event.id = first.value.GetString();
            else if (first.value.IsString())
                event.value = std::stoi(first.value.GetString());
            found.push_back(event);
        }
        return found;
    }

    std::unique_ptr<engine::Harness> harness;
    engine::ScriptedTransport* transport = nullptr;
};

} // namespace analytics_test
