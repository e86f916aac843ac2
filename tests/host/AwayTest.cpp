// The desktop host's "away" line over a saved kiosk: production goes on by the wall clock while the app is away.
#include "content/MachineInfo.h"
#include "content/ProductsInfo.h"
#include "platform/PropertyListText.h"
#include "state/MachineSaveKeys.h"
#include "state/SaveFieldKeys.h"
#include "state/SaveGroupKeys.h"
#include "tests/host/HostSession.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <sstream>

namespace {

using namespace host_session;
using testing_support::ChildProcess;

constexpr int kShortMachine = 1; // one batch a minute
constexpr int kLongMachine = 6;  // one batch an hour
constexpr int kAwaySeconds = 1800;
constexpr int kStartCash = 1000;

class HostAway : public testing_support::FreshTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dictionaries());
        std::filesystem::create_directories(files());
        now = double(std::time(nullptr));
    }

    static bool fileOnly(const std::string& key) { return key == kGeneralSaveKey || key == kDroidsSaveKey; }
    // The activity's saved dictionaries, and the game's own files (the general and droid groups live only there).
    std::string dictionaries() const { return folder.path() + "/data/dictionaries"; }
    std::string files() const { return folder.path() + "/data/files"; }
    void save(const std::string& key, const engine::ValueMap& map) const {
        std::ofstream((fileOnly(key) ? files() : dictionaries()) + "/" + key) << gn::propertyListText(map);
    }
    engine::ValueMap saved(const std::string& key) const {
        std::ifstream in((fileOnly(key) ? files() : dictionaries()) + "/" + key);
        std::stringstream text;
        text << in.rdbuf();
        engine::ValueMap map;
        EXPECT_TRUE(gn::readPreloadedText(text.str(), map)) << key;
        return map;
    }
    // A bought machine running a batch that began just now, its slots full.
    void saveRunningMachine(int id, const std::vector<std::vector<int>>& slots) const {
        engine::ValueMap d;
        d["hjdu1"] = true;
        d["hjdu2"] = 0;
        d["hjdu3"] = 0;
        d["hjdu4"] = true;
        d["hjdu5"] = now;
        d["hjdu6"] = false;
        d["hjdu11"] = now;
        d["hjdu12"] = 0;
        d["hjdu15"] = 0;
        d["hjdu13"] = kMachineSaveKeys[id - 1];
        const char* slotKeys[3] = {"hjdu7", "hjdu9", "hjdu14"};
        for (std::size_t s = 0; s < slots.size(); ++s) {
            engine::ValueVector ids;
            for (int zombie : slots[s]) ids.push_back(engine::Value(zombie));
            d[slotKeys[s]] = ids;
        }
        save(kMachineSaveKeys[id - 1], d);
    }
    static int productValue(int machine) {
        return ProductsInfo::infoWithProductId(MachineInfo::productIdWithMachineId(MachineIds(machine), 0))->value;
    }
    static int batch(int machine) { return MachineInfo::infoWithMachineId(MachineIds(machine), 0, 0, true)->productsPerBatch; }

    TempFolder folder;
    double now = 0;
};

TEST_F(HostAway, TheKioskAwayForHalfAnHourSellsWhatItsMachinesMadeMeanwhile) {
    SKIP_IN_SANITIZER_BUILDS();
    engine::ValueMap general;
    general[kCashKey] = kStartCash;
    general[kPlayerLevelKey] = 14;
    save(kGeneralSaveKey, general);
    engine::ValueMap kiosk;
    kiosk["gngjjgde4"] = now;
    save(kKioskSaveKey, kiosk);
    saveRunningMachine(kShortMachine, {{101, 101, 101}});
    saveRunningMachine(kLongMachine, {{102, 102}, {104, 104}});

    // The later lines leave the kiosk many frames to load: on a busy machine the scene line may wait for the menu.
    const std::string script = folder.write("away.txt", "200 scene 3\n"
                                                        "400 away " + std::to_string(kAwaySeconds) + "\n"
                                                        "1500 picture kiosk-back\n"
                                                        "1510 background\n"
                                                        "1520 quit\n");
    ChildProcess child;
    ASSERT_TRUE(child.run(launcherCommand(
        folder, {"--lib", kLibrary, "--assets", kAssets, "--script", script, "--pictures", folder.path() + "/pictures"})));
    ASSERT_EQ(child.status, 0) << child.err;
    EXPECT_TRUE(std::regex_search(child.out, std::regex(R"(I/Launcher: frame [0-9]+: away 1800\n)"))) << child.out;
    EXPECT_NE(child.out.find("scene KioskScene"), std::string::npos);

    // The short batch is done and its machine stands empty; the long one goes on from its share of the time.
    const engine::ValueMap shortMachine = saved(kMachineSaveKeys[kShortMachine - 1]);
    EXPECT_FALSE(shortMachine.at("hjdu4").toBool());
    for (const char* slot : {"hjdu7", "hjdu9", "hjdu14"}) {
        auto it = shortMachine.find(slot);
        EXPECT_TRUE(it == shortMachine.end() || it->second.list().empty()) << slot;
    }
    const engine::ValueMap longMachine = saved(kMachineSaveKeys[kLongMachine - 1]);
    EXPECT_TRUE(longMachine.at("hjdu4").toBool());
    const int longMade = longMachine.at("hjdu12").toInt();
    const int share = int(kAwaySeconds / (3600.0 / batch(kLongMachine)));
    EXPECT_EQ(longMade, share);

    // Every product was sold, once, and handed to the missions, once.
    const engine::ValueMap generalAfter = saved(kGeneralSaveKey);
    const int cash = generalAfter.at(kCashKey).toInt();
    EXPECT_EQ(cash, kStartCash + batch(kShortMachine) * productValue(kShortMachine) + longMade * productValue(kLongMachine));
    EXPECT_EQ(shortMachine.at("hjdu15").toInt(), 0);
    EXPECT_EQ(longMachine.at("hjdu15").toInt(), 0);
    // Level 14's missions: sell any products, then sell the long machine's product.
    EXPECT_EQ(generalAfter.at("gndjeud14").toInt(), batch(kShortMachine) + longMade);
    EXPECT_EQ(generalAfter.at("gndjeud15").toInt(), longMade);
}

} // namespace

namespace {

// On the map a droid whose search ends while the app is away has found zombies when it comes back.
TEST_F(HostAway, TheMapsDroidsHaveFoundZombiesAfterAnAbsenceLongerThanTheirSearch) {
    SKIP_IN_SANITIZER_BUILDS();
    engine::ValueMap general;
    general[kCashKey] = kStartCash;
    general[kPlayerLevelKey] = 14;
    general["gndjeud36"] = now; // the swamp's search began just now
    save(kGeneralSaveKey, general);
    engine::ValueMap droid;
    droid["gfjgnr1"] = 100;
    droid["gfjgnr11"] = 0;
    droid["gfjgnr2"] = 0;
    droid["gfjgnr5"] = false;
    droid["gfjgnr6"] = 3;
    droid["gfjgnr7"] = 0.5f;
    droid["gfjgnr8"] = 0.5f;
    engine::ValueMap seeded;
    seeded[kDroidsSaveKey] = engine::ValueVector{engine::Value(droid)};
    save(kDroidsSaveKey, seeded);
    // Frames to spare for the map to load, as above.
    const std::string script = folder.write("map.txt", "200 scene 4\n"
                                                       "400 away 7200\n"
                                                       "1500 picture map-back\n"
                                                       "1510 background\n"
                                                       "1520 quit\n");
    ChildProcess child;
    ASSERT_TRUE(child.run(launcherCommand(
        folder, {"--lib", kLibrary, "--assets", kAssets, "--script", script, "--pictures", folder.path() + "/pictures"})));
    ASSERT_EQ(child.status, 0) << child.err;
    EXPECT_NE(child.out.find("scene WorldMap"), std::string::npos);
    const engine::ValueMap droids = saved(kDroidsSaveKey);
    ASSERT_TRUE(droids.count(kDroidsSaveKey));
    const engine::ValueVector& list = droids.at(kDroidsSaveKey).list();
    ASSERT_FALSE(list.empty());
    EXPECT_TRUE(list.front().map().at("gfjgnr5").toBool()) << "the first droid found zombies";
}

} // namespace
