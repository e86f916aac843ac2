/*
 * Feeds the shared remote helper numbers on and beyond the edges of their ranges and checks what
 * its getters give back. Each row sets the three drone numbers before any of them is read, so
 * nothing has to be reset in between.
 */
#include "content/DroidInfo.h"
#include "services/FirebaseRCHelper.h"
#include "tests/support/FreshTest.h"

#include <rapidjson/document.h>

namespace {

using RemoteNumberClampsTest = testing_support::FreshTest;

// Remote numbers that would divide by zero or make no sense fall back to the defaults.
TEST_F(RemoteNumberClampsTest, DroneNumbersOutsideTheirRangesTakeTheDefaults) {
    auto remote = FirebaseRCHelper::sharedHelper();
    struct Case {
        int share, minimum, drones;
        double shareSeen;
        int minimumSeen, dronesSeen;
    };
    // A share from 0 to 100 reads back as a fraction, so 35 gives 0.35. A minimum may be 0 but not
    // -1, and a drone count starts at 1, so a count of 0 reads as 6.
    const Case cases[] = {{35, 0, 1, 0.35, 0, 1},      {0, 120, 9, 0.0, 120, 9},  {100, 60, 6, 1.0, 60, 6},
                          {101, -1, 0, 0.2, 60, 6},    {-5, -60, -3, 0.2, 60, 6}};
    for (const Case& c : cases) {
        remote->setReducedPercentageTimerForDrone(c.share);
        remote->setMinRemainingTimeToFinish(c.minimum);
        remote->setMaxDronePurchaseCount(c.drones);
        EXPECT_DOUBLE_EQ(remote->getReducedPercentageTimerForDrone(), c.shareSeen) << c.share;
        EXPECT_EQ(remote->getMinRemainingTimeToFinish(), c.minimumSeen) << c.minimum;
        EXPECT_EQ(remote->getMaxDronePurchaseCount(), c.dronesSeen) << c.drones;
        EXPECT_EQ(DroidInfo::maxDroidCountWithDroidType(DroidTypes(100)), c.dronesSeen);
    }
}

TEST_F(RemoteNumberClampsTest, ASearchIntervalUnderASecondTakesTheDefault) {
    rapidjson::Document table;
    table.Parse(R"([{"startLevel":1,"endLevel":10,"time":0},{"startLevel":11,"endLevel":20,"time":-4},)"
                R"({"startLevel":21,"endLevel":30,"time":1}])");
    auto remote = FirebaseRCHelper::sharedHelper();
    remote->setDroneTimerMetaData(table);
    EXPECT_EQ(remote->getDroneTimerByLevel(5), 600);
    EXPECT_EQ(remote->getDroneTimerByLevel(15), 600);
    // One second is the shortest time that is kept.
    EXPECT_EQ(remote->getDroneTimerByLevel(25), 1);
}

} // namespace
