/*
 * Completes task ids 1 to 14 twice and compares the whole list of sent events, so a missing, extra
 * or reordered one fails.
 */
#include "frontend/TutorialLayer.h"
#include "tests/services/AnalyticsFixture.h"

using namespace analytics_test;

namespace {

using TutorialTaskAnalyticsTest = AnalyticsTest;

TEST_F(TutorialTaskAnalyticsTest, EachHarpoonAndBaitTaskIsTrackedOnceAndTheOthersNot) {
    startSendingEverything();
    AnalyticsHelper::initializeHelper(); // the start event goes first
    auto layer = TutorialLayer::create();
    ASSERT_TRUE(layer);
    for (int round = 0; round < 2; ++round)
        for (TaskId task = 1; task <= 14; ++task)
            layer->taskCompleted(task);
    settle();
    // Ids 1 and 3 give the harpoon events and 4 to 11 the eight bait events; 2, 12, 13 and 14 send
    // nothing, and the second round adds nothing.
    const std::vector<SentEvent> expected = {
        {"StartGame"},
        {"Tutorial:TutorialHarpoon:Task01"}, {"Tutorial:TutorialHarpoon:Task02"}, {"Tutorial:TutorialBaits:Task01"},
        {"Tutorial:TutorialBaits:Task02"},   {"Tutorial:TutorialBaits:Task03"},   {"Tutorial:TutorialBaits:Task04"},
        {"Tutorial:TutorialBaits:Task05"},   {"Tutorial:TutorialBaits:Task06"},   {"Tutorial:TutorialBaits:Task07"},
        {"Tutorial:TutorialBaits:Task08"}};
    EXPECT_EQ(events(), expected);
}

} // namespace
