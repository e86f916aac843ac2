// The kiosk's catch-up after time away, against the real bridge: every one of the 38 machines is built and running
// when the player leaves. Each machine's progress follows from its start time, so thirty days away should cost
// about what one minute away costs (the saves of the touched records dominate both); both are measured in the same
// run, with the general group's saves of each counted.
#include "app/TimerController.h"
#include "bench/BridgeSession.h"
#include "engine/testkit/Harness.h"
#include "platform/JNI.h"
#include "platform/SaveLoadWrapper.h"
#include "state/GameData.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "tests/support/Jvm.h"

#include "bench/ThreadClock.h"

#include <benchmark/benchmark.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using testing_support::Jvm;

constexpr double kLeft = 1700000000.0; // trusted seconds
double clockNow = kLeft;

class Session : public BridgeSession {
public:
    Session() : BridgeSession("catchup-bench", [] { return clockNow; }) { GameData::sharedData()->getKioskInfo(); }

    // Every machine running since the player left; the kiosk last saved then.
    static void leave(const std::shared_ptr<GameData>& game) {
        for (auto& machine : game->machineDataArray()) {
            machine->isBought = true;
            machine->isRunning = true;
            machine->isBoosted = false;
            machine->productsMade = 0;
            machine->productionStartTime = kLeft;
        }
        game->getKioskInfo()->lastSaveTime = kLeft;
    }

};

Session& session() {
    static Session instance;
    return instance;
}

// Counts the general group's saves: each one renames a new copy over "dkkkvdnhgjtd" in the writable folder.
class GeneralSaves {
public:
    explicit GeneralSaves(const std::string& folder) : _fd(inotify_init1(IN_NONBLOCK)) {
        if (_fd >= 0) inotify_add_watch(_fd, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~GeneralSaves() {
        if (_fd >= 0) close(_fd);
    }
    // Saves since the last call.
    int take() {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = _fd >= 0 ? read(_fd, buffer, sizeof buffer) : -1;
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_MOVED_TO) && event->len && std::strcmp(event->name, "dkkkvdnhgjtd") == 0) ++count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int _fd;
};

// Thread CPU seconds of one catch-up after `secondsAway`, and the general saves it made.
double catchUp(const std::shared_ptr<GameData>& game, GeneralSaves& saves, double secondsAway, int& generalSaves) {
    clockNow = kLeft;
    Session::leave(game);
    clockNow = kLeft + secondsAway;
    saves.take();
    const double start = threadSeconds();
    game->updateKioskSceneDataToCurrentTime();
    const double seconds = threadSeconds() - start;
    generalSaves = saves.take();
    Jvm::pump();
    Jvm::takeCalls();
    return seconds;
}

// Thirty days away and one minute away within each iteration; "ratio" is the first over the second.
void BM_KioskCatchUpThirtyDaysAgainstOneMinute(benchmark::State& state) {
    Session& s = session();
    auto game = GameData::sharedData();
    GeneralSaves saves(s.harness->writableFolder());
    double month = 0, minute = 0;
    int monthSaves = 0, minuteSaves = 0;
    bool monthFirst = true;
    for (auto _ : state) {
        // The order alternates: whichever runs first after the other pays more (the bridge's own warm-up).
        double m, n;
        if (monthFirst) {
            m = catchUp(game, saves, 30.0 * 24 * 3600, monthSaves);
            n = catchUp(game, saves, 60, minuteSaves);
        } else {
            n = catchUp(game, saves, 60, minuteSaves);
            m = catchUp(game, saves, 30.0 * 24 * 3600, monthSaves);
        }
        monthFirst = !monthFirst;
        month += m;
        minute += n;
        state.SetIterationTime(m);
    }
    state.counters["ratio"] = minute > 0 ? month / minute : 0;
    state.counters["general_saves"] = monthSaves;
    state.counters["general_saves_minute"] = minuteSaves;
}
BENCHMARK(BM_KioskCatchUpThirtyDaysAgainstOneMinute)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
