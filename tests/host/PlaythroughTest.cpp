// The playthrough of a new player and the second launch after it (scripts/run's two launches): two runs under the
// fixed clock agree byte for byte, every scripted press finds its button, the summary's figures follow from the
// content tables and what the session did, and the second launch finds what the first kept.
#include "content/EquipmentIds.h"
#include "content/ItemsInfo.h"
#include "content/LevelProgressionData.h"
#include "content/MachineInfo.h"
#include "content/ProductsInfo.h"
#include "content/ZombieInfoForGameplay.h"
#include "platform/PropertyListText.h"
#include "state/GameData.h"
#include "tests/host/HostSession.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <map>
#include <regex>
#include <sstream>

namespace {

using namespace host_session;
using saved_groups::contents;

const std::string kPlaythrough = std::string(GAME_TEST_SOURCE_DIR) + "/host/scripts/playthrough.txt";
const std::string kSecondLaunch = std::string(GAME_TEST_SOURCE_DIR) + "/host/scripts/second-launch.txt";

// scripts/run's two launches on one data folder, which is then moved aside: each run sees the same paths.
struct TwoLaunches {
    std::string first;
    std::string second;
    std::map<std::string, std::string> files;
};

TwoLaunches playBoth(const TempFolder& folder, const std::string& kept) {
    TwoLaunches played;
    played.first = launchFixed(folder, kPlaythrough);
    played.second =
        launchFixed(folder, kSecondLaunch, {}, {"--pictures", folder.path() + "/data/pictures/second-launch"});
    std::filesystem::rename(folder.path() + "/data", folder.path() + "/" + kept);
    played.files = saved_groups::filesBelow(folder.path() + "/" + kept);
    return played;
}

// The scenes a log shows, the loader left out.
std::vector<std::string> scenesOf(const std::string& log) {
    std::vector<std::string> scenes;
    const std::regex sceneLine(R"(I/Launcher: frame \d+: scene ([A-Za-z]+)\n)");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), sceneLine); it != std::sregex_iterator(); ++it)
        if ((*it)[1] != "LoaderScene") scenes.push_back((*it)[1]);
    return scenes;
}

// "name: value" lines of the summary.
std::map<std::string, std::string> summaryFields(const std::string& text) {
    std::map<std::string, std::string> fields;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const size_t colon = line.find(": ");
        if (colon != std::string::npos) fields[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return fields;
}

rapidjson::Document assetJson(const std::string& name) {
    rapidjson::Document document;
    document.Parse(contents(kAssets + "/firebase-data/" + name).c_str());
    EXPECT_FALSE(document.HasParseError()) << name;
    return document;
}

// The premium currency a store pack grants (the store's built-in pack list).
int packReward(const std::string& productId) {
    const rapidjson::Document packs = assetJson("inAppData.txt");
    for (const auto& pack : packs.GetArray())
        if (productId == pack["productId"].GetString()) return pack["rewardAmount"][0].GetInt();
    ADD_FAILURE() << "no pack " << productId;
    return 0;
}

// The coins a rewarded video gives in the shop at a player level (the built-in free-coins table).
int videoReward(int playerLevel) {
    const rapidjson::Document table = assetJson("freeCoinsRewardData.txt");
    for (const auto& row : table["data"].GetArray())
        if (row["playerLevel"].GetInt() == playerLevel)
            return row["variants"][row["currentVariant"].GetInt() - 1].GetInt();
    ADD_FAILURE() << "no free coins for level " << playerLevel;
    return 0;
}

// The picture names a script asks for, in its order.
std::vector<std::string> scriptedPictures(const std::string& script) {
    std::vector<std::string> names;
    std::istringstream in(contents(script));
    const std::regex picture(R"(^\d+ picture (\S+))");
    std::smatch match;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, match, picture)) names.push_back(match[1]);
    return names;
}

TEST(HostPlaythrough, TwoRunsAgreeByteForByteAndTheSummaryFollowsFromTheRules) {
    SKIP_IN_SANITIZER_BUILDS();
    TempFolder folder;
    const TwoLaunches played = playBoth(folder, "first");
    const TwoLaunches again = playBoth(folder, "second");
    const std::string& log = played.first;

    // The game's own routing took the new player through every scene, and every press found what it pressed.
    // The last kiosk is the fresh one the return after eight hours away builds; the title comes last.
    EXPECT_EQ(scenesOf(log), (std::vector<std::string>{"PreloaderScene", "MainMenu", "KioskScene", "GameScene",
                                                       "GameScene", "KioskScene", "WorldMap", "GameScene", "KioskScene",
                                                       "KioskScene", "MainMenu"}));
    for (const std::string* each : {&played.first, &played.second}) {
        EXPECT_EQ(each->find("no button"), std::string::npos) << "a press that found nothing";
        EXPECT_EQ(each->find(" frames per second"), std::string::npos) << "a real time in the fixed clock's log";
    }

    EXPECT_TRUE(played.first == again.first) << "the two first launches' logs differ";
    EXPECT_TRUE(played.second == again.second) << "the two second launches' logs differ";
    ASSERT_EQ(played.files.size(), again.files.size());
    for (const auto& [name, bytes] : played.files) {
        const auto other = again.files.find(name);
        ASSERT_NE(other, again.files.end()) << name;
        EXPECT_TRUE(bytes == other->second) << name << " differs";
    }
    for (const std::string& name : scriptedPictures(kPlaythrough))
        EXPECT_TRUE(played.files.count("pictures/" + name + ".png")) << name;
    for (const std::string& name : scriptedPictures(kSecondLaunch))
        EXPECT_TRUE(played.files.count("pictures/second-launch/" + name + ".png")) << name;

    // The summary is written beside the pictures and printed.
    const auto summaryFile = played.files.find("pictures/summary.txt");
    ASSERT_NE(summaryFile, played.files.end());
    std::map<std::string, std::string> summary = summaryFields(summaryFile->second);
    for (const auto& [name, value] : summary)
        EXPECT_NE(log.find("I/Launcher:   " + name + ": " + value + "\n"), std::string::npos) << name;

    // What the session did, by the rules. The hunts caught four zombies of the swamp's first kind (one in the
    // tutorial, three of the droid's find): all wait in storage.
    const int catches = 4;
    EXPECT_EQ(summary["zombies in storage"], std::to_string(catches) + " (zombie 101 x" + std::to_string(catches) + ")");
    const int level = 3; // two level-ups: the first sale's mission, then the jetpack's
    EXPECT_EQ(summary["player level"], std::to_string(level));
    EXPECT_EQ(summary["machines"], "1 (machine 1 product level 0 speed level 0)");
    EXPECT_EQ(summary["daily challenge"], "locked until player level 15");

    // Cash: a new game's 50, the hunts' catches, the first machine's batch of the kiosk's lesson sold (the
    // lesson empties the machine the introduction had started), the jetpack bought, and the shop's video at level 3.
    const auto machine = MachineInfo::infoWithMachineId(MachineIdFirst);
    const auto product = ProductsInfo::infoWithProductId(MachineInfo::productIdWithMachineId(MachineIdFirst, 0));
    const auto jetpack = ItemsInfo::infoWithEquipmentId(EquipmentIdJetpack);
    ASSERT_TRUE(machine && product && jetpack);
    const int sold = machine->productsPerBatch;
    // Each catch drops the zombie's cash as coins, which the hunt's end collects.
    const int caught = catches * GameData::sharedData()->cashAmountForZombieInfo(
                                     ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12)));
    EXPECT_EQ(summary["cash"],
              std::to_string(50 + caught + sold * product->value - jetpack->cashPrice + videoReward(level)));

    // Premium: a new game's 10, the level-ups' rewards, the plutonium pack bought from the store, and the droid's
    // find's three catches, which fill a new game's first plutonium bar (the tutorial's catch does not count).
    const int firstBar = GameData::sharedData()->neededZombieCountForPremiumCurrency(false);
    int premium = 10 + packReward("net.grimnet.game.plutonium1") + (catches - 1) / firstBar;
    for (int reached = 2; reached <= level; ++reached)
        premium += LevelProgressionData::levelProgressionDataForLevel(reached)->_premiumCurrencyReward;
    EXPECT_EQ(summary["premium"], std::to_string(premium));

    // The second launch comes back to what the first kept: the title asks for no consent, the kiosk gives no
    // lesson, and no first-time event goes out again; only the kiosk's per-visit event does, at each kiosk.
    const std::string& second = played.second;
    EXPECT_EQ(scenesOf(second), (std::vector<std::string>{"PreloaderScene", "MainMenu", "KioskScene", "WorldMap",
                                                          "KioskScene", "KioskScene"}));
    EXPECT_EQ(second.find("the consent popup asks"), std::string::npos);
    EXPECT_NE(log.find("the consent popup asks"), std::string::npos);
    for (const char* token : {"r2wq7k", "w3ge8t", "j2my7d", "h9pe3x", "tiwbox"}) {
        EXPECT_NE(log.find(std::string("trackAdjustEvent(") + token + ")"), std::string::npos) << token;
        EXPECT_EQ(second.find(std::string("trackAdjustEvent(") + token + ")"), std::string::npos) << token;
    }
    EXPECT_NE(second.find("trackAdjustEvent(m8tx4v)"), std::string::npos);
    // Machine 1 took three of the four zombies in storage and made its batch over the hour away.
    const auto secondSummary = played.files.find("pictures/second-launch/summary.txt");
    ASSERT_NE(secondSummary, played.files.end());
    std::map<std::string, std::string> after = summaryFields(secondSummary->second);
    EXPECT_EQ(after["zombies in storage"], "1 (zombie 101 x1)");
    EXPECT_EQ(after["player level"], summary["player level"]);
    // The shop's video of the first launch still counts on the same day: the second launch read the ad counters
    // back at its start (which saves them again) rather than writing a new day's zeros.
    engine::ValueMap counters;
    ASSERT_TRUE(gn::readPropertyListFile(played.files.at("files/gjdjbdjjds"), counters));
    EXPECT_EQ(counters.at("cfdng21d1d0").toInt(), 1);
    const double fixedInstant = 1767225600; // 2026-01-01 00:00 UTC, the launcher's fixed clock
    EXPECT_GT(counters.at("cfdng19odasojdi").toDouble(), fixedInstant);
    EXPECT_LT(counters.at("cfdng19odasojdi").toDouble(), fixedInstant + 3600);
}

} // namespace
