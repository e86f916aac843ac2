/*
 * Checks the shared record of tuning values and the recording states kept in it. The default
 * tables reach the fields through member pointers, so a loop per value type can compare them after
 * _init(). The recording tests walk through a cycle: an offered recording starts, stops by call or
 * by timeout, is processed, and is then offered again. All tests work on the one record that
 * sharedVariables() hands out, so a change made through one pointer shows through the others.
 */
#include "app/DebugVariables.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

namespace {

class TuningSwitches : public testing_support::FreshTest {
protected:
    void SetUp() override { variables = DebugVariables::sharedVariables(); }
    std::shared_ptr<DebugVariables> variables;
};

TEST_F(TuningSwitches, OneRecordForEveryCaller) {
    ASSERT_TRUE(variables);
    variables->maxZombiesOnLevel = 7;
    EXPECT_EQ(DebugVariables::sharedVariables()->maxZombiesOnLevel, 7);
    // Compares the pointers themselves, so an equal copy of the record wouldn't pass.
    EXPECT_EQ(DebugVariables::sharedVariables(), variables);
}

TEST_F(TuningSwitches, InitStoresTheShippedDefaults) {
    // One field of each type is moved off its default (true, 0.75 and -1), so the test fails if
    // _init() leaves old values standing instead of writing them.
    variables->releaseBuild = false;
    variables->spawnIntervalFactor = 9;
    variables->levelNumberOverride = 3;
    variables->_init();

    struct Flag {
        const char* name;
        // Points into DebugVariablesValues, the base that holds the plain values; a DebugVariables
        // object can be used with it because the conversion to the base is implicit.
        bool DebugVariablesValues::*field;
        bool value;
    };
    // A default changed in _init() must be changed here too. Fields without a row are not
    // compared, so a new switch needs its own entry to be covered.
    const Flag flags[] = {
        {"useMedianFrameTime", &DebugVariablesValues::useMedianFrameTime, false},
        {"useRawFrameTime", &DebugVariablesValues::useRawFrameTime, false},
        {"lowFrameRate", &DebugVariablesValues::lowFrameRate, false},
        {"harpoonValueRoundedSum", &DebugVariablesValues::harpoonValueRoundedSum, false},
        {"bulletReleaseOnStep", &DebugVariablesValues::bulletReleaseOnStep, true},
        {"harpoonRopeSolid", &DebugVariablesValues::harpoonRopeSolid, true},
        {"zombiesSeekHidingPlaces", &DebugVariablesValues::zombiesSeekHidingPlaces, true},
        {"baitCanBeEaten", &DebugVariablesValues::baitCanBeEaten, true},
        {"meleeHitsHurtPlayer", &DebugVariablesValues::meleeHitsHurtPlayer, true},
        {"recordButtonEnabled", &DebugVariablesValues::recordButtonEnabled, false},
        {"recordingEnabled", &DebugVariablesValues::recordingEnabled, false},
        {"backgroundDetailShown", &DebugVariablesValues::backgroundDetailShown, true},
        {"secondSkyLayer", &DebugVariablesValues::secondSkyLayer, true},
        {"aimAngleMirrors", &DebugVariablesValues::aimAngleMirrors, true},
        {"levelStepOption", &DebugVariablesValues::levelStepOption, true},
        {"sceneStepOption", &DebugVariablesValues::sceneStepOption, false},
        {"useStoredAimAngle", &DebugVariablesValues::useStoredAimAngle, true},
        {"reloadCarriesOver", &DebugVariablesValues::reloadCarriesOver, true},
        {"playerStartsAtShip", &DebugVariablesValues::playerStartsAtShip, true},
        {"cardShareReward", &DebugVariablesValues::cardShareReward, true},
        {"releaseBuild", &DebugVariablesValues::releaseBuild, true},
        {"debugButtonHidden", &DebugVariablesValues::debugButtonHidden, true},
        {"spawnPointRangeRule", &DebugVariablesValues::spawnPointRangeRule, true},
        {"levelHazardsPresent", &DebugVariablesValues::levelHazardsPresent, false},
        {"spawnPointIndicator", &DebugVariablesValues::spawnPointIndicator, true},
        {"catchingMissionsEnabled", &DebugVariablesValues::catchingMissionsEnabled, false},
        {"realLeaderboardScore", &DebugVariablesValues::realLeaderboardScore, true},
        {"competitionAltLayout", &DebugVariablesValues::competitionAltLayout, true},
        {"globalRankMeterStatic", &DebugVariablesValues::globalRankMeterStatic, true},
        {"skipInitializeHelper", &DebugVariablesValues::skipInitializeHelper, true},
        {"storeOff", &DebugVariablesValues::storeOff, false},
        {"droidRollLayout", &DebugVariablesValues::droidRollLayout, true},
        {"zombieInitSwitch", &DebugVariablesValues::zombieInitSwitch, true},
        {"randomChallengeOption", &DebugVariablesValues::randomChallengeOption, true},
        {"slotMachineOption", &DebugVariablesValues::slotMachineOption, true},
        {"halloweenEvent", &DebugVariablesValues::halloweenEvent, false},
        {"winterEvent", &DebugVariablesValues::winterEvent, true},
    };
    // get() is needed because shared_ptr has no ->* operator. EXPECT lets the loop go on after a
    // mismatch, so one run names every wrong flag.
    for (const Flag& f : flags)
        EXPECT_EQ(variables.get()->*f.field, f.value) << f.name;

    struct Number {
        const char* name;
        int DebugVariablesValues::*field;
        int value;
    };
    // Some rows belong together: the surf pose limits form the ranges 120 to 180 and 30 to 60 with
    // the minimum below the maximum, and both boss hit point fields start at the same 4.
    const Number numbers[] = {
        {"harpoonRopeSegments", &DebugVariablesValues::harpoonRopeSegments, 10},
        {"kioskLayout", &DebugVariablesValues::kioskLayout, 1},
        {"debugSpawnedZombieType", &DebugVariablesValues::debugSpawnedZombieType, -1},
        {"maxZombiesOnLevel", &DebugVariablesValues::maxZombiesOnLevel, 20},
        {"zombieDifficultyFloor", &DebugVariablesValues::zombieDifficultyFloor, 1},
        {"extraZombiesPerLevel", &DebugVariablesValues::extraZombiesPerLevel, 0},
        {"forcedZombieTemplate", &DebugVariablesValues::forcedZombieTemplate, 0},
        {"levelNumberOverride", &DebugVariablesValues::levelNumberOverride, -1},
        {"weaponHitKind", &DebugVariablesValues::weaponHitKind, 1},
        {"initialLeaderboardScore", &DebugVariablesValues::initialLeaderboardScore, 0},
        {"surfPoseLongMinFrames", &DebugVariablesValues::surfPoseLongMinFrames, 120},
        {"surfPoseLongMaxFrames", &DebugVariablesValues::surfPoseLongMaxFrames, 180},
        {"surfPoseShortMinFrames", &DebugVariablesValues::surfPoseShortMinFrames, 30},
        {"surfPoseShortMaxFrames", &DebugVariablesValues::surfPoseShortMaxFrames, 60},
        {"bossHitPoints", &DebugVariablesValues::bossHitPoints, 4},
        {"bossHitPointsLeft", &DebugVariablesValues::bossHitPointsLeft, 4},
    };
    for (const Number& n : numbers)
        EXPECT_EQ(variables.get()->*n.field, n.value) << n.name;

    struct Real {
        const char* name;
        float DebugVariablesValues::*field;
        float value;
    };
    const Real reals[] = {
        {"debugPositionX1", &DebugVariablesValues::debugPositionX1, 0},
        {"debugRatio10", &DebugVariablesValues::debugRatio10, 0},
        {"harpoonSpeedBase", &DebugVariablesValues::harpoonSpeedBase, 1.3f},
        {"harpoonSpeedPowerFactor", &DebugVariablesValues::harpoonSpeedPowerFactor, 0.8f},
        {"harpoonPullFactor", &DebugVariablesValues::harpoonPullFactor, 0.06f},
        {"harpoonReloadSeconds", &DebugVariablesValues::harpoonReloadSeconds, 0.8f},
        {"playerMaxSpeedFactor", &DebugVariablesValues::playerMaxSpeedFactor, 1.0f},
        {"harpoonValueBase", &DebugVariablesValues::harpoonValueBase, 1.0f},
        {"harpoonValuePowerFactor", &DebugVariablesValues::harpoonValuePowerFactor, 1.0f},
        {"spawnIntervalFactor", &DebugVariablesValues::spawnIntervalFactor, 0.75f},
        {"zombieSizeFactor", &DebugVariablesValues::zombieSizeFactor, 1.0f},
        {"aimAssistThreshold", &DebugVariablesValues::aimAssistThreshold, 0.2f},
        {"aimAssistLead", &DebugVariablesValues::aimAssistLead, 260},
        {"harpoonRopeSegmentLength", &DebugVariablesValues::harpoonRopeSegmentLength, 0.5f},
        {"zombieStepFactor", &DebugVariablesValues::zombieStepFactor, 1.0f},
        {"zombieReactionFactor", &DebugVariablesValues::zombieReactionFactor, 1.0f},
        {"hazardScareTime", &DebugVariablesValues::hazardScareTime, 3.0f},
    };
    // EXPECT_FLOAT_EQ tolerates a few units in the last place, so a default reached by arithmetic
    // passes as well as the literal.
    for (const Real& r : reals)
        EXPECT_FLOAT_EQ(variables.get()->*r.field, r.value) << r.name;
    EXPECT_EQ(variables->getFreeSpace(), 0);
}

TEST_F(TuningSwitches, RecordingIsNeverOfferedWithTheDefaults) {
    // Copies just the value part. A second shared pointer would be no snapshot, as it would follow
    // the live record.
    const DebugVariablesValues before = *variables;
    variables->startRecording();
    // With recordingEnabled false, startRecording() returns without running its action, so no
    // timer is left that could later end a recording that never began.
    EXPECT_EQ(variables->runningActionCount(), 0u);
    EXPECT_EQ(variables->isRecording, before.isRecording);
    EXPECT_EQ(variables->recordingEnabled, before.recordingEnabled);
    variables->stopRecording();
    // Stopping without a running recording must not report one as stopped.
    EXPECT_FALSE(variables->recordingStopped);
}

TEST_F(TuningSwitches, RecordingStartsOnceStopsOnceAndIsOfferedAgainWhenProcessed) {
    engine::Harness harness;
    variables->recordingEnabled = true;
    variables->startRecording();
    EXPECT_TRUE(variables->isRecording);
    // Starting uses up the offer; it comes back once the video is processed.
    EXPECT_FALSE(variables->recordingEnabled);
    // The tagged action is the running time limit. It is looked up by tag again below to show that
    // stopping takes it away.
    ASSERT_NE(variables->actionByTag(DebugVariables::kRecordingActionTag), nullptr);

    // Offered again by hand, so that the second start is turned down because of isRecording and
    // not for want of an offer. A start that got through would leave two actions running.
    variables->recordingEnabled = true;
    variables->startRecording(); // already recording
    EXPECT_EQ(variables->runningActionCount(), 1u);

    variables->stopRecording();
    // Cleared by hand, so that a second stop that went through would show by setting it again.
    variables->recordingStopped = false;
    variables->stopRecording(); // not recording any more: nothing changes
    EXPECT_FALSE(variables->recordingStopped);
    EXPECT_FALSE(variables->isRecording);
    EXPECT_TRUE(variables->isProcessingRecording);
    EXPECT_EQ(variables->actionByTag(DebugVariables::kRecordingActionTag), nullptr);

    // A report of false leaves the record in processing, so no new recording is offered; the
    // report of true ends processing and restores the offer.
    variables->videoFinishedProcessing(false);
    EXPECT_TRUE(variables->isProcessingRecording);
    variables->videoFinishedProcessing(true);
    EXPECT_FALSE(variables->isProcessingRecording);
    EXPECT_TRUE(variables->recordingEnabled);

    // A recording nobody stops ends by itself after 120 s of frames, though the record is in no scene.
    variables->startRecording();
    // The two steps straddle the limit: 119.9 s is still recording, 119.9 + 0.2 = 120.1 s is past
    // it. The margin of a tenth on either side absorbs rounding in the summed frame times.
    harness.stepSeconds(119.9f);
    EXPECT_TRUE(variables->isRecording);
    harness.stepSeconds(0.2f);
    EXPECT_FALSE(variables->isRecording);
    // The timeout ends in the same state as a call to stopRecording(): stopped, in processing, and
    // with the tagged action gone.
    EXPECT_TRUE(variables->recordingStopped);
    EXPECT_TRUE(variables->isProcessingRecording);
    EXPECT_EQ(variables->actionByTag(DebugVariables::kRecordingActionTag), nullptr);
}

} // namespace
