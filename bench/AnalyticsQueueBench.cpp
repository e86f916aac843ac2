// Draining the event log's queue of held events: when the country arrives each held body gets the country and
// goes out; when the network returns each one is handed to the queued send. Both should grow linearly with the
// queue (10,000 held events is the case that matters).
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/testkit/Harness.h"
#include "services/AnalyticsJSONBuilder.h"
#include "services/AnalyticsTracker.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A fresh tracker with the network down and `count` low-priority events held.
void holdEvents(int count) {
    engine::Http::shared().useScriptedTransport().respond("https://events.bench/",
                                                          engine::ScriptedTransport::Answer::ok("{}"));
    engine::Http::shared().setBaseAddress(AnalyticsTracker::kEventLogService, "https://events.bench/");
    engine::Http::shared().setBaseAddress(AnalyticsTracker::kGeolocationService, "https://geo.bench/");
    AnalyticsTracker::resetForTesting();
    AnalyticsTracker& tracker = AnalyticsTracker::instance();
    tracker.parseResponseOnAnalyticsLimitTag("{\"level\":\"low\",\"limits\":{\"low\":" + std::to_string(count) + "}}");
    auto& builder = AnalyticsJSONBuilder::instance();
    for (int i = 0; i < count; ++i) {
        std::string body = builder.buildDesignEventJSONWithEventId("Gameplay:ValueAtLevel07:StartedLevel:Swamp", i);
        tracker.sendRequest("https://events.bench/", body.c_str(), "notag", true, engine::HttpMethod::Post);
    }
}

void quietLog() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Log::setEcho(false);
}

void BM_DrainWhenTheCountryArrives(benchmark::State& state) {
    quietLog();
    engine::Harness harness;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        holdEvents(count);
        AnalyticsTracker::instance().notifyNetworkAvailability(true); // no country yet: the events stay held
        state.ResumeTiming();
        AnalyticsTracker::instance().parseResponseOnLocationRequestTag("{\"country\":\"FI\"}");
        state.PauseTiming();
        if (!AnalyticsTracker::instance().heldRequests(0).empty()) state.SkipWithError("events left in the queue");
        engine::Http::shared().reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

void BM_DrainWhenTheNetworkReturns(benchmark::State& state) {
    quietLog();
    engine::Harness harness;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        holdEvents(count);
        AnalyticsTracker::instance().parseResponseOnLocationRequestTag("{\"country\":\"FI\"}"); // network still down
        state.ResumeTiming();
        AnalyticsTracker::instance().notifyNetworkAvailability(true);
        state.PauseTiming();
        if (!AnalyticsTracker::instance().heldRequests(0).empty()) state.SkipWithError("events left in the queue");
        engine::Http::shared().reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

} // namespace

BENCHMARK(BM_DrainWhenTheCountryArrives)
    ->RangeMultiplier(4)
    ->Range(625, 10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrainWhenTheNetworkReturns)
    ->RangeMultiplier(4)
    ->Range(625, 10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
