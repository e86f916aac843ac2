// Draining the event log's held events at 1,000, 10,000 and 100,000 events: when the country arrives each held body
// gets the country and goes out; when the network returns each one is handed to the queued send. A drain is spread
// over frames, so each run is timed (thread CPU time) through the frames the game steps until no event is held any
// more; the answer that starts the drain arrives in the first of them. Reported: the time per event against that of
// the smallest size in the same run ("vs_smallest": 1 for linear growth) and the largest share of a single frame
// ("max_frame_ms").
#include "engine/base/GameThread.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/net/ScriptedTransport.h"
#include "engine/testkit/Harness.h"
#include "platform/SaveLoadWrapper.h"
#include "services/AnalyticsJSONBuilder.h"
#include "services/AnalyticsTracker.h"

#include "bench/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <malloc.h>
#include <map>
#include <string>

namespace {

AnalyticsTracker& tracker() {
    return AnalyticsTracker::instance();
}

std::size_t held() {
    std::size_t count = 0;
    for (int priority = 0; priority < 3; ++priority)
        count += tracker().heldRequests(priority).size();
    return count;
}

// The test transport records every request it starts; the bench keeps that record empty, so that its growth does
// not count as the game's.
engine::ScriptedTransport* g_transport = nullptr;

// A fresh tracker with no country stored, the network down and `count` low-priority events held.
bool holdEvents(int count) {
    engine::Http::shared().reset();
    g_transport = &engine::Http::shared().useScriptedTransport();
    g_transport->respond("https://", engine::ScriptedTransport::Answer::ok("{}"));
    engine::Http::shared().setBaseAddress(AnalyticsTracker::kEventLogService, "https://events.bench/");
    engine::Http::shared().setBaseAddress(AnalyticsTracker::kGeolocationService, "https://geo.bench/");
    // An answer saved by the run before would make the country known, and nothing would be held.
    gn::SaveLoadWrapper::writeDictionary({}, "apsjpadu0989", false);
    AnalyticsTracker::resetForTesting();
    tracker().parseResponseOnAnalyticsLimitTag("{\"level\":\"low\",\"limits\":{\"low\":" + std::to_string(count) + "}}");
    auto& builder = AnalyticsJSONBuilder::instance();
    for (int i = 0; i < count; ++i) {
        std::string body = builder.buildDesignEventJSONWithEventId("Gameplay:ValueAtLevel07:StartedLevel:Swamp", i);
        tracker().sendRequest("https://events.bench/", body.c_str(), "notag", true, engine::HttpMethod::Post);
    }
    return static_cast<int>(tracker().heldRequests(0).size()) == count;
}

struct Drain {
    double seconds = 0;
    double longestFrame = 0;
};

// Frames until nothing is held; the answer that starts the drain arrives in the first, as answers do.
template <typename Start> Drain drain(engine::Harness& harness, Start start) {
    Drain result;
    engine::GameThread::post(start);
    double t0 = threadSeconds();
    double frameStart = t0;
    for (int frame = 0; (frame == 0 || held() > 0) && frame < 100000; ++frame) {
        harness.step();
        const double now = threadSeconds();
        g_transport->clearLog();
        result.longestFrame = std::max(result.longestFrame, now - frameStart);
        frameStart = now;
    }
    result.seconds = threadSeconds() - t0;
    return result;
}

std::map<std::string, double>& smallestPerEvent() {
    static std::map<std::string, double> perEvent;
    return perEvent;
}

template <typename Prepare, typename Start>
void runDrains(benchmark::State& state, const char* name, Prepare prepare, Start start) {
    engine::Log::setEcho(false);
    // glibc gathers small freed blocks and sorts them all out at once on the next large free, tens of milliseconds
    // inside whatever frame it falls in after 100,000 requests went; the device's allocator works otherwise.
    mallopt(M_MXFAST, 0);
    engine::Harness harness;
    const int count = static_cast<int>(state.range(0));
    double seconds = 0, longest = 0;
    for (auto _ : state) {
        if (!holdEvents(count)) {
            state.SkipWithError("the events were not held");
            break;
        }
        prepare(harness);
        // The setup's garbage is consolidated now, not by the first large free inside the timed frames.
        malloc_trim(0);
        const Drain d = drain(harness, start);
        if (held() > 0) {
            state.SkipWithError("events left in the queue");
            break;
        }
        seconds += d.seconds;
        longest = std::max(longest, d.longestFrame);
        state.SetIterationTime(d.seconds);
        // Sent requests are released before the next run.
        engine::Http::shared().reset();
        harness.step();
    }
    const double perEvent = seconds / static_cast<double>(state.iterations()) / count;
    auto& smallest = smallestPerEvent();
    if (!smallest.count(name)) smallest[name] = perEvent;
    state.counters["us_per_event"] = 1e6 * perEvent;
    state.counters["vs_smallest"] = perEvent / smallest[name];
    state.counters["max_frame_ms"] = 1e3 * longest;
}

void BM_DrainWhenTheCountryArrives(benchmark::State& state) {
    runDrains(
        state, "country",
        [](engine::Harness&) { tracker().notifyNetworkAvailability(true); }, // no country yet: they stay held
        [] { tracker().parseResponseOnLocationRequestTag("{\"country\":\"FI\"}"); });
}

// Frames until no drain is running (one that keeps every request held).
void finishDrains(engine::Harness& harness) {
    while (tracker().heldRequests(0).draining() > 0 || tracker().heldRequests(1).draining() > 0 ||
           tracker().heldRequests(2).draining() > 0)
        harness.step();
}

void BM_DrainWhenTheNetworkReturns(benchmark::State& state) {
    runDrains(
        state, "network",
        [](engine::Harness& harness) {
            // The country arrives with the network still down: every body gets it and stays held.
            tracker().parseResponseOnLocationRequestTag("{\"country\":\"FI\"}");
            finishDrains(harness);
        },
        [] { tracker().notifyNetworkAvailability(true); });
}

} // namespace

BENCHMARK(BM_DrainWhenTheCountryArrives)->Arg(1000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrainWhenTheCountryArrives)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrainWhenTheCountryArrives)->Arg(100000)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrainWhenTheNetworkReturns)->Arg(1000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrainWhenTheNetworkReturns)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrainWhenTheNetworkReturns)->Arg(100000)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
