/*
 * Checks the two-sided save comparison panel by building it from hand-made local and cloud
 * dictionaries and reading back its texts, colours and ahead flags. Each panel gets both
 * dictionaries, and the last factory argument picks the side it shows: true for local, false for
 * cloud. The texts are read after updateInfo() or updateCloudDictionary(), since a new panel still
 * holds a placeholder. The last test swaps the hand-made cloud image for one the game itself
 * writes, so the keys used here are also tied to the real save format.
 */
#include "app/TextContainer.h"
#include "engine/labels/Label.h"
#include "app/HardwareDetection.h"
#include "app/TimerController.h"
#include "frontend/SaveProgressInfo.h"
#include "platform/PropertyListText.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"
#include "state/GameDataForMiscData.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

namespace {

using engine::Value;
using engine::ValueMap;

// Builds the smallest save the panel can read: level, minutes played, device name and time stamp,
// each nested under its section's key. The stamp is a double on purpose, because the panel shows
// no date for an integer one.
ValueMap image(int level, int minutes) {
    return ValueMap{{"dkkkvdnhgjtd", Value(ValueMap{{"gndjeud5", Value(level)}})},
                    {"kfkjbnn44gfkj", Value(ValueMap{{"gkmnff6", Value(minutes)}})},
                    {"jjjfurhsnn", Value(ValueMap{{"jgnndjs1", Value("Phone")}, {"jgnndjs2", Value(1600000000.0)}})}};
}

class SaveProgressInfoTest : public testing_support::FreshTest {};

// Green marks the side that is ahead (both on a tie); the level decides first and the time breaks a level tie.
TEST_F(SaveProgressInfoTest, ColoursAndFlagsFollowTheLevelThenTheTime) {
    struct Case {
        int localLevel, localMinutes, cloudLevel, cloudMinutes;
        bool localAhead, cloudAhead;
        // green on the local panel, then on the cloud panel: level, time
        bool localLevelGreen, localTimeGreen, cloudLevelGreen, cloudTimeGreen;
    };
    // Level and time are coloured independently, while the flags take one overall winner. In the
    // first row local leads 12 to 11, so only localAhead is set, yet the cloud's 900 minutes beat
    // 300 and its time is green. The last row is the mirror: the cloud leads 4 to 3 while local
    // keeps the green time.
    const Case cases[] = {
        {12, 300, 11, 900, true, false, true, false, false, true},
        {12, 300, 12, 300, false, false, true, true, true, true},
        {12, 300, 12, 301, false, true, true, false, true, true},
        {3, 900, 4, 10, false, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        const ValueMap local = image(c.localLevel, c.localMinutes), cloud = image(c.cloudLevel, c.cloudMinutes);
        auto localPanel = SaveProgressInfo::createWithInfoLocalDictionary(local, cloud, true);
        auto cloudPanel = SaveProgressInfo::createWithInfoLocalDictionary(local, cloud, false);
        // The flags describe the pair of saves, not the side shown, so both panels must give the
        // same answers.
        for (auto* panel : {localPanel.get(), cloudPanel.get()}) {
            panel->updateInfo();
            EXPECT_EQ(panel->isLocalSaveAheadCloud(), c.localAhead) << c.localLevel << "/" << c.cloudMinutes;
            EXPECT_EQ(panel->isCloudSaveAheadLocal(), c.cloudAhead) << c.localLevel << "/" << c.cloudMinutes;
        }
        auto green = [](SaveProgressInfo& panel, TextContainer* text) {
            // A text may be drawn by either kind of label, so the colour is taken from whichever
            // one exists; with neither, the text counts as not green.
            const auto& label = text->ttfLabel() ? text->ttfLabel() : text->bitmapLabel();
            return label && label->colour() == panel.highlightColor();
        };
        EXPECT_EQ(green(*localPanel, localPanel->playerLevelText()), c.localLevelGreen);
        EXPECT_EQ(green(*localPanel, localPanel->timePlayedText()), c.localTimeGreen);
        EXPECT_EQ(green(*cloudPanel, cloudPanel->playerLevelText()), c.cloudLevelGreen);
        EXPECT_EQ(green(*cloudPanel, cloudPanel->timePlayedText()), c.cloudTimeGreen);
        EXPECT_EQ(localPanel->playerLevelText()->text(), std::to_string(c.localLevel));
        EXPECT_EQ(cloudPanel->playerLevelText()->text(), std::to_string(c.cloudLevel));
    }
}

TEST_F(SaveProgressInfoTest, AnEmptyOrOddCloudImageReadsAsLevelOneAndAMinute) {
    auto panel = SaveProgressInfo::createWithInfoLocalDictionary(image(5, 10), ValueMap(), false);
    // The dash is the placeholder from creation; updateInfo() replaces it even when the save has
    // no device name, leaving an empty text.
    EXPECT_EQ(panel->deviceNameText()->text(), "-");
    panel->updateInfo();
    EXPECT_EQ(panel->deviceNameText()->text(), "");
    EXPECT_EQ(panel->dateText()->text(), "");
    EXPECT_EQ(panel->playerLevelText()->text(), "1");
    EXPECT_EQ(panel->cloudTimePlayed(), 1);
    EXPECT_TRUE(panel->isLocalSaveAheadCloud());

    // A time stamp stored as an integer shows no date; the device name still shows.
    ValueMap cloud = image(5, 10);
    // The number fits an int, so only the value's type differs from the stamp in image().
    cloud["jjjfurhsnn"].map()["jgnndjs2"] = Value(1600000000);
    // This call refreshes the texts by itself; no updateInfo() follows.
    panel->updateCloudDictionary(cloud);
    EXPECT_EQ(panel->dateText()->text(), "");
    EXPECT_EQ(panel->deviceNameText()->text(), "Phone");
    cloud["jjjfurhsnn"].map()["jgnndjs2"] = Value(1600000000.0);
    panel->updateCloudDictionary(cloud);
    EXPECT_EQ(panel->dateText()->text(), SaveProgressInfo::formatDateToLocale(1600000000.0));

    // The most minutes an image can hold still show as a time played, not as a negative one.
    panel->updateCloudDictionary(image(5, INT32_MAX));
    // formatTime takes seconds, and INT32_MAX minutes times 60 would overflow an int, so the
    // expected time stops at INT32_MAX seconds.
    EXPECT_EQ(panel->timePlayedText()->text(), TimerController::formatTime(INT32_MAX));
    EXPECT_GT(panel->contentHeight(), 0);
}

// The image the game writes, kept as the cloud cache keeps it, is what the cloud panel reads: the writing device, the
// stored time stamp, the level and the minutes; the local panel dates itself now.
TEST_F(SaveProgressInfoTest, TheCloudPanelReadsTheImageTheGameWrites) {
    auto data = GameData::sharedData();
    data->setPlayerLevel(9);
    data->getMiscData()->minutesPlayed = 125;
    const ValueMap written = data->getGameProgressDictionary();
    ValueMap cloud;
    // Going through property list text and back exposes any value whose type does not survive
    // storage, such as the time stamp.
    ASSERT_TRUE(gn::readPropertyListFile(gn::propertyListText(written), cloud));
    const double stamp = CloudUtil::timeStampFromDictionary(cloud);
    ASSERT_GT(stamp, 0);

    ValueMap local = written;
    // Plants a recognisable old stamp, so a local panel that showed the stored date instead of the
    // current one would be caught below.
    local["jjjfurhsnn"].map()["jgnndjs2"] = Value(1.0);
    auto cloudPanel = SaveProgressInfo::createWithInfoLocalDictionary(local, cloud, false);
    auto localPanel = SaveProgressInfo::createWithInfoLocalDictionary(local, cloud, true);
    cloudPanel->updateInfo();
    const double before = TimerController::currentTimeStamp();
    localPanel->updateInfo();
    const double after = TimerController::currentTimeStamp();
    // With an empty device name the next comparison could pass without the panel having read
    // anything.
    ASSERT_FALSE(HardwareDetection::currentDevice().empty());
    EXPECT_EQ(cloudPanel->deviceNameText()->text(), HardwareDetection::currentDevice());
    EXPECT_EQ(cloudPanel->dateText()->text(), TimerController::formatDate(stamp));
    EXPECT_EQ(cloudPanel->playerLevelText()->text(), "9");
    EXPECT_EQ(cloudPanel->timePlayedText()->text(), TimerController::formatTime(125 * 60));
    EXPECT_NE(localPanel->dateText()->text(), TimerController::formatDate(1.0));
    const std::string localDate = localPanel->dateText()->text();
    // The clock may move on to a new date text during the update, so the text from just before or
    // just after it is accepted.
    EXPECT_TRUE(localDate == TimerController::formatDate(before) || localDate == TimerController::formatDate(after))
        << localDate;
}

} // namespace
