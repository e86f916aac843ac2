// Cloud save over two launches of the desktop host on one data folder, with another device's progress reaching the
// platform's saved game in between.
#include "platform/PropertyListText.h"
#include "state/SaveFieldKeys.h"
#include "state/SaveGroupKeys.h"
#include "tests/host/HostSession.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace host_session;
namespace fs = std::filesystem;

std::string play(const TempFolder& folder, const std::string& script) {
    testing_support::ChildProcess child;
    child.mergeOutput = true;
    EXPECT_TRUE(child.run(launcherCommand(folder,
                                          {"--lib", kLibrary, "--assets", kAssets, "--script", script, "--clock",
                                           "fixed"},
                                          {"-Dgame.signedIn=true", "-Dgame.dialogAnswer=-2"}),
                          120000));
    EXPECT_EQ(child.status, 0) << child.out;
    return child.out;
}

engine::ValueMap readImage(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    engine::ValueMap image;
    EXPECT_TRUE(gn::readPropertyListFile(text.str(), image)) << path;
    return image;
}

// The second launch's title reads the cloud cache the first one left (this device's image) before the first download
// answers with the other device's newer progress. That progress is offered when the player leaves the title and,
// declined, stays in the cloud: nothing of this device's older progress is pushed over it. A third launch does not
// offer the declined save again.
TEST(HostCloudSync, AnotherDevicesNewerSaveIsOfferedAtTheNextLaunchAndNeverOverwritten) {
    SKIP_IN_SANITIZER_BUILDS();
    TempFolder folder;
    const fs::path cloud = fs::path(folder.path()) / "data" / "snapshots" / "clouddata";
    play(folder, folder.write("first.txt", "200 quit\n"));
    engine::ValueMap image = readImage(cloud);
    ASSERT_EQ(image[kCloudMetaKey].map()[kCloudDeviceIdKey].toString(), "unknownDevice") << "this device's upload";

    image[kGeneralSaveKey].map()[kPlayerLevelKey] = engine::Value(20);
    image[kCloudMetaKey].map()[kCloudDeviceIdKey] = engine::Value("other-device");
    const std::string other = gn::propertyListText(image);
    std::ofstream(cloud) << other;

    const std::string log = play(folder, folder.write("second.txt", "0 away 36000\n300 scene 3\n700 quit\n"));
    EXPECT_NE(log.find("showDialog(TEXT_GOOGLE_PLAY_NOTIFICATION_TITLE, TEXT_GOOGLE_PLAY_NOTIFICATION_NEWER_SAVE_FOUND"),
              std::string::npos)
        << "the newer save is offered on the way to the kiosk";
    EXPECT_NE(log.find("scene KioskScene"), std::string::npos) << "declined, the kiosk follows";
    const engine::ValueMap kept = readImage(cloud);
    EXPECT_EQ(kept.at(kCloudMetaKey).map().at(kCloudDeviceIdKey).toString(), "other-device");
    EXPECT_EQ(kept.at(kGeneralSaveKey).map().at(kPlayerLevelKey).toInt(), 20);

    const std::string third = play(folder, folder.write("third.txt", "0 away 72000\n300 scene 3\n700 quit\n"));
    EXPECT_NE(third.find("scene KioskScene"), std::string::npos);
    EXPECT_EQ(third.find("NEWER_SAVE_FOUND, TEXT_BUTTON_CANCEL"), std::string::npos) << "declined before";
    EXPECT_EQ(readImage(cloud), kept);
}

} // namespace
