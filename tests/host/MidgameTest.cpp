// The mid-game session (host/scripts/midgame.txt) and a second launch on the data folder it leaves.
#include "levels/LevelNumbers.h"
#include "state/ChallengeTypes.h"
#include "state/SaveFieldKeys.h"
#include "state/SaveGroupKeys.h"
#include "tests/host/HostSession.h"
#include "tests/host/SavedGroups.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

using namespace host_session;
using namespace saved_groups;
using testing_support::ChildProcess;

const std::string kMidgame = std::string(GAME_TEST_SOURCE_DIR) + "/host/scripts/midgame.txt";
// The fixed clock's instant.
constexpr double kStart = 1767225600.0;

std::string play(const TempFolder& folder, const std::string& script, const std::vector<std::string>& properties = {}) {
    ChildProcess child;
    child.mergeOutput = true;
    EXPECT_TRUE(child.run(launcherCommand(folder, {"--lib", kLibrary, "--assets", kAssets, "--script", script,
                                                   "--clock", "fixed"},
                                          properties),
                          120000));
    EXPECT_EQ(child.status, 0) << child.out;
    return child.out;
}

// The log's lines that match, in order.
std::vector<std::string> linesMatching(const std::string& log, const std::regex& pattern) {
    std::vector<std::string> found;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, pattern)) found.push_back(line);
    return found;
}

const engine::ValueMap& mapAt(const engine::ValueMap& map, const char* key) {
    static const engine::ValueMap empty;
    auto it = map.find(key);
    return it == map.end() ? empty : it->second.map();
}

int intAt(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? -1 : it->second.toInt();
}

// The session builds its player through the preset on the menu, which the game saves as it saves any progress; the
// challenge bar and the popup's accept button take on the day's challenge, which the beach hunt then plays for.
TEST(HostMidgame, BuildsAMidGamePlayerAndTakesOnTheDaysChallengeBeforeABeachHunt) {
    SKIP_IN_SANITIZER_BUILDS();
    TempFolder folder;
    const std::string log = play(folder, kMidgame);
    const fs::path data = folder.path() + "/data";

    EXPECT_NE(log.find("D/main: Launcher: progress preset city-end: player level 67, cash 60000, premium 5000\n"),
              std::string::npos)
        << log;
    const auto groups = savedGroups(data);
    ASSERT_TRUE(groups.count(kGeneralSaveKey) && groups.count(kCompetitionSaveKey));
    EXPECT_EQ(intAt(groups.at(kGeneralSaveKey), kPlayerLevelKey), 67);

    // Level 40 lies in the beach world; the hunt ran there.
    static_assert(40 >= LevelNumberBeachFirst && 40 <= LevelNumberBeachLast);
    const size_t hunt = log.find("I/Launcher: frame 1000: hunt-zombies 40 3\n");
    ASSERT_NE(hunt, std::string::npos);
    EXPECT_NE(log.find("scene GameScene\n", hunt), std::string::npos);

    // A new game's first challenge (break five zombie armours) is taken on, then left to run out during two days
    // away; the next day's challenge, changed once with the popup's change button, asks for coins, and the beach
    // hunt's coins count towards it: in progress, its score the cash the session collected above the preset's.
    const engine::ValueMap& competition = groups.at(kCompetitionSaveKey);
    EXPECT_EQ(intAt(competition, "kijfne10"), 1) << "the first challenge failed";
    const engine::ValueMap& challenge = mapAt(competition, "kijfne6");
    EXPECT_EQ(intAt(challenge, "iifuje1"), int(ChallengeTypeCollectCoins));
    // Accepted by the tap at frame 900, two days (172800 s) after the start.
    EXPECT_EQ(challenge.at("iifuj4").toString(), "LONG" + std::to_string(int64_t(kStart) + 172800 + (900 - 1) / 60));
    EXPECT_EQ(intAt(challenge, "iifuje8"), 4) << "in progress";
    const int score = intAt(challenge, "iifuje6");
    EXPECT_GT(score, 0) << "the hunt scored nothing";
    EXPECT_LT(score, intAt(challenge, "iifuje5"));
    EXPECT_NE(contents(data / "pictures" / "summary.txt").find("cash: " + std::to_string(60000 + score) + "\n"),
              std::string::npos);

    // The beach hunt caught a zombie, which waits in the kiosk's storage; the summary tells the progress in short.
    const std::string summary = contents(data / "pictures" / "summary.txt");
    EXPECT_NE(summary.find("player level: 67\n"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("zombies in storage: 0"), std::string::npos) << summary;
    EXPECT_NE(summary.find("daily challenge: "), std::string::npos) << summary;

    // A picture for each step the script names.
    std::ifstream script(kMidgame);
    const std::regex pictureLine(R"(^\d+ picture (\S+))");
    int pictures = 0;
    for (std::string line; std::getline(script, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, pictureLine)) continue;
        ++pictures;
        EXPECT_TRUE(fs::is_regular_file(data / "pictures" / (m[1].str() + ".png"))) << m[1];
    }
    EXPECT_GE(pictures, 10);
}

// Each preset name reaches its preset on the menu; before the saved progress has answered, off the menu whose
// presets they are, a preset changes nothing, and the late presets run once in a process, as on the menu.
TEST(HostMidgame, AProgressPresetAppliesOnTheMainMenuAsItsGuardsAllow) {
    SKIP_IN_SANITIZER_BUILDS();
    TempFolder folder;
    const std::string script =
        folder.write("session.txt", "5 progress city-end\n100 progress qa\n110 progress lagoon-end\n"
                                    "120 progress debug\n130 progress city-end\n200 quit\n");
    const std::string log = play(folder, script);
    const auto lines = linesMatching(log, std::regex("Launcher: progress preset"));
    const std::vector<std::string> expected = {
        "D/main: Launcher: progress preset city-end only on the main menu; nothing changed",
        "D/main: Launcher: progress preset qa: player level 82, cash 50000000, premium 1000000",
        "D/main: Launcher: progress preset lagoon-end follows another preset of this run; nothing changed",
        "D/main: Launcher: progress preset debug: player level 12, cash 2000, premium 10000",
        "D/main: Launcher: progress preset city-end follows another preset of this run; nothing changed",
    };
    EXPECT_EQ(lines, expected);
    const auto groups = savedGroups(folder.path() + "/data");
    ASSERT_TRUE(groups.count(kGeneralSaveKey));
    EXPECT_EQ(intAt(groups.at(kGeneralSaveKey), kPlayerLevelKey), 12) << "saved as the last preset left it";
}

// A second launch, ten minutes after the session, on the folder it left: every group it saved reads back field by
// field, in the files and in the progress the second run itself sends to the cloud copy, and the title finds the
// cloud copy as the first run's last title did.
TEST(HostMidgame, ASecondLaunchRestoresEverySavedGroupFieldByFieldAndTheTitlesCloudStatus) {
    SKIP_IN_SANITIZER_BUILDS();
    TempFolder folder;
    const fs::path data = folder.path() + "/data";
    const std::string firstLog = play(folder, kMidgame);
    const auto first = savedGroups(data);
    ASSERT_GE(first.size(), 10u);
    const std::string firstImage = contents(data / "snapshots" / "clouddata");
    const std::string firstSummary = contents(data / "pictures" / "summary.txt");

    // The first session spent two days away: the second comes ten minutes after that.
    const std::string script = folder.write("second.txt", "0 away 173400\n240 quit\n");
    const std::string secondLog = play(folder, script, {"-Dgame.signedIn=true"});
    const auto second = savedGroups(data);

    // The files: each group the first run saved is still there with every field, whether the second run only read
    // it or wrote it again. The time record is the clock's, written anew at each launch.
    for (const auto& [name, group] : first) {
        if (name == kTimeRecordSaveKey) continue;
        ASSERT_TRUE(second.count(name)) << name;
        const auto lost = differences(fieldsOf(group), fieldsOf(second.at(name)));
        EXPECT_TRUE(lost.empty()) << name << ": " << lost.front();
    }

    // The game's state as the second run holds it: the progress in short, and its upload to the cloud copy, each
    // group under its key (the machines as one list of records named by their own keys).
    EXPECT_EQ(contents(data / "pictures" / "summary.txt"), firstSummary);
    const std::string secondImage = contents(data / "snapshots" / "clouddata");
    ASSERT_NE(secondImage, firstImage) << "the second run sent nothing to the cloud copy";
    engine::ValueMap image;
    ASSERT_TRUE(gn::readPropertyListFile(secondImage, image) || gn::readPreloadedText(secondImage, image));
    EXPECT_GE(mapAt(image, kCloudMetaKey).at(kCloudTimeStampKey).toDouble(), kStart + 173400);
    int compared = 0;
    auto compare = [&](const std::string& name, Fields expected, const Fields& held) {
        // Only the saved form keeps the consent answer; only the image tells the version.
        expected.erase("/gdpropen");
        Fields kept = held;
        kept.erase("/gndjeud28");
        const auto lost = differences(expected, kept);
        EXPECT_TRUE(lost.empty()) << name << ": " << lost.size() << " fields differ, first " << lost.front();
        ++compared;
    };
    // The boss items' records are saved but always start anew, their refill clocks at the launch.
    auto withoutBossItems = [](const engine::ValueMap& group, const std::string& key) {
        engine::ValueVector kept;
        for (const engine::Value& item : group.at(key).list()) {
            const std::string id = item.map().at("mffnbf1").toString();
            if (id != "gndjguue13" && id != "gndjguue14") kept.push_back(item);
        }
        return fieldsOf({{key, engine::Value(kept)}});
    };
    for (const auto& [key, value] : image) {
        if (key == kEquipmentSaveKey) {
            compare(key, withoutBossItems(first.at(key), key), withoutBossItems({{key, value}}, key));
        } else if (value.kind() == engine::Value::Kind::Vector && key != kMachinesKey) {
            // A list group is saved as a map holding the list under its own key.
            if (first.count(key)) compare(key, fieldsOf(first.at(key)), fieldsOf({{key, value}}));
        } else if (key == kMachinesKey) {
            for (const engine::Value& machine : value.list()) {
                const std::string name = machine.map().at("hjdu13").toString();
                ASSERT_TRUE(first.count(name)) << name;
                compare(name, fieldsOf(first.at(name)), fieldsOf(machine.map()));
            }
        } else if (first.count(key)) {
            compare(key, fieldsOf(first.at(key)), fieldsOf(value.map()));
        }
    }
    EXPECT_GE(compared, 20) << "groups and machines compared";

    // The cloud copy holds the first run's mid-game progress from this device: the title of the second run finds it
    // in sync, as the first run's last title did; a progress lost on the way would make it a conflict.
    const std::regex status("MainMenu: the cloud save ");
    const auto firstStatus = linesMatching(firstLog, status);
    const auto secondStatus = linesMatching(secondLog, status);
    ASSERT_FALSE(firstStatus.empty());
    ASSERT_FALSE(secondStatus.empty());
    EXPECT_EQ(secondStatus.front(), firstStatus.back());
    EXPECT_EQ(secondStatus.front(), "D/main: MainMenu: the cloud save is in sync");
}

} // namespace
