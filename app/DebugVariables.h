#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>

// The tuning switches and numbers with their defaults, which are part of the game's rules; only the developer
// overlay and the few run-time writers named at a field change them.
struct DebugVariablesValues {
    // Overlay points read by the player's, zombies' and worlds' updateDebugVariables.
    float debugPositionX1 = 0, debugPositionY1 = 0;
    float debugPositionX2 = 0, debugPositionY2 = 0;
    // Overlay sliders "DEBUG_VALUE_RATIO_1" .. "DEBUG_VALUE_RATIO_10".
    float debugRatio1 = 0, debugRatio2 = 0, debugRatio3 = 0, debugRatio4 = 0, debugRatio5 = 0;
    float debugRatio6 = 0, debugRatio7 = 0, debugRatio8 = 0, debugRatio9 = 0, debugRatio10 = 0;
    // Frame-time filter: median of the last three frame times; unsmoothed frame time.
    bool useMedianFrameTime = false;
    bool useRawFrameTime = false;
    // Current harpoon (copied from the equipped harpoon's record when the weapon changes).
    float harpoonSpeedBase = 1.3f;
    float harpoonSpeedPowerFactor = 0.8f;
    float harpoonPullFactor = 0.06f;
    float harpoonReloadSeconds = 0.8f; // seconds; the player counts 60 x value frames
    float playerMaxSpeedFactor = 1.0f; // max speed = 8 x value
    float harpoonValueBase = 1.0f, harpoonValuePowerFactor = 1.0f;
    bool harpoonValueRoundedSum = false;
    // The hunt's level number shown in red over the level.
    bool emptyLevelBackground = false;
    bool lowFrameRate = false; // 1/30 s frame interval instead of 1/60
    float spawnIntervalFactor = 0.75f;
    float zombieSizeFactor = 1.0f;
    float aimAssistThreshold = 0.2f;
    float aimAssistLead = 260; // pixels
    int harpoonRopeSegments = 10;
    int kioskLayout = 1;
    int debugSpawnedZombieType = -1;
    float harpoonRopeSegmentLength = 0.5f; // metres
    float zombieStepFactor = 1.0f;
    float zombieReactionFactor = 1.0f;
    bool bulletReleaseOnStep = true;
    bool debugSpawnMoreZombies = false;
    bool harpoonRopeSolid = true;
    int maxZombiesOnLevel = 20;
    int zombieDifficultyFloor = 1;
    bool debugZombiesStayInPlace = false;
    int extraZombiesPerLevel = 0;
    int forcedZombieTemplate = 0; // 0: none
    bool debugZombiesIgnorePlayer = false;
    bool zombiesWanderRandomly = false;
    // Every zombie's awareness fills on its second frame of sight.
    bool zombiesNoticeAtOnce = false;
    // A full awareness meter starts no panic reaction, and every walk target counts as reached within 35 px.
    bool zombiesIgnoreReactions = false;
    bool zombiesSeekHidingPlaces = true;
    // Off: a zombie's bite leaves the bait as it is.
    bool baitCanBeEaten = true;
    // An eaten bait shows its four bitten stages and hops at each.
    bool baitBiteStages = true;
    bool meleeHitsHurtPlayer = true;
    bool recordButtonEnabled = false;
    bool recordingEnabled = false;
    bool isRecording = false;
    bool isProcessingRecording = false;
    bool recordingStopped = false;
    // No ship fly-in on the tutorial levels, and the controls stay up there.
    bool levelIntroOff = false;
    // The world map without search bars, zombie icons, droid shop, currency layer and button faces.
    bool interfaceHidden = false;
    // Off: the beach hides its drifting clouds and the swamp its fog.
    bool backgroundDetailShown = true;
    bool secondSkyLayer = true;
    bool hidingPlaceOption = false;
    bool aimAngleMirrors = true;
    bool safeUIAreaShown = false;
    // The hunt ends by itself once every zombie is caught or gone, with its perfect-hunt credit; some layouts clear it.
    bool levelStepOption = true;
    bool sceneStepOption = false;
    bool debugDrawRayCasts = false;
    bool skipSpawnPositions = false;
    bool flatTestGround = false;
    // The crosshair drawn from its alternative pictures, and the player steering by a held touch instead of the
    // buttons (the controls lay their buttons out for it).
    bool alternativeCrosshair = false;
    // A weapon that aims by itself (the net gun) takes the closest zombie's angle; with the tick switch it also
    // fires. Off, the reload switch gives every shot a half charge instead of filling the charge while held.
    bool useStoredAimAngle = true;
    bool playerTickSwitch = false;
    bool reloadCarriesOver = true;
    bool playerStartsAtShip = true;
    int levelNumberOverride = -1; // -1: none
    // A harpoon that leaves hit points holds all the same (0: it only sticks).
    int weaponHitKind = 1;
    bool cardShareReward = true;
    bool debugDrawPhysics = false;
    bool debugPresetOption = false;
    bool releaseBuild = true;
    bool menuRouteOption = false;
    bool layerPositionSwitch = false;
    bool kioskDebugOption = false;
    // The shoot button still fires while the player steers by touch (`alternativeCrosshair`).
    bool playerBeforeSolveSwitch = false;
    bool debugButtonHidden = true;
    bool clearCloudOnStart = false;
    bool spawnPointRangeRule = true;
    // The zombies' aware mark keeps its second sprite hidden (when it pops in and when the zombie panics).
    bool zombieTickSwitch = false;
    bool levelHazardsPresent = false;
    bool hardestZombies = false;
    bool spawnPointIndicator = true;
    bool forceLevelObjects = false;
    bool addPlayerExtras = false;
    // No boss intro, tips or first boss conversation in a hunt, no boss lessons in the kiosk or the boss popup.
    bool bossDebugOption = false;
    bool buildConversationsOff = false; // a machine's build shows no conversation
    bool droidLevelsAutoCaught = false;
    bool droidPopupTrackingOff = false;
    bool catchingMissionsEnabled = false;
    bool realLeaderboardScore = true;
    int initialLeaderboardScore = 0;
    bool notificationTestMode = false;
    // The league ranks popup without its social area, its columns lower and their boxes growing in larger steps.
    bool competitionAltLayout = true;
    bool globalRankMeterStatic = true;
    // Popup touch targets take their phone sizes on every device.
    bool phoneSizedPopupButtons = false;
    bool cloudDisabled = false;
    bool adsOff = false;
    bool offerwallOff = false;
    bool skipInitializeHelper = true;
    bool analyticsOff = false;
    bool storeOff = false;
    bool gameServicesOff = false;
    bool menuShortcutOption = false;
    // The shop lists its currency packs even before the store has answered.
    bool storeDataCheckOff = false;
    bool menuOptionB = false;
    // The main menu's second skip veto, and marking the first map tutorial done at its start.
    bool menuOptionC = false;
    bool firstMapTutorialDoneOnMenu = false;
    bool droidRollLayout = true;
    // The droid popup's go button only prints the world's random zombie set.
    bool droidGoPrintsZombies = false;
    // Every decoration area that may hold a branch holds one.
    bool allDecorationsPlaced = false;
    bool zombieInitSwitch = true;
    bool randomChallengeOption = true;
    bool slotMachineOption = true;
    float hazardScareTime = 3.0f; // seconds
    int surfPoseLongMinFrames = 120, surfPoseLongMaxFrames = 180;
    int surfPoseShortMinFrames = 30, surfPoseShortMaxFrames = 60;
    int bossHitPoints = 4;
    int bossHitPointsLeft = 4;
    bool halloweenEvent = false;
    bool winterEvent = true;
    // The cage ship's door starts shut instead of moved aside.
    bool shipDoorStartsClosed = false;
    // The hunt's controls: the whole HUD hidden; a 16:9 test screen (height 0.5625 of the width) without the trap
    // button.
    bool hudHidden = false;
    bool wideTestScreen = false;
    // A tablet's hunt camera holds the player lower.
    bool lowerTabletCamera = false;
    // The cage ship hovers at 380 instead of 420.
    bool lowerShipBase = false;
    bool crosshairHidden = false;
    // The hunt's level: the zombie list not logged, the ship hidden with the camera fixed, baits smelling twice as
    // often.
    bool zombieListPrintOff = true;
    bool shipHidden = false;
    bool fasterBaitSmell = false;
    // At the hunt's end the caught are not lifted.
    bool endLiftSuppressed = false;
};

// The process-wide record of tuning switches, an engine node so that the recording mode can run its time-out.
class DebugVariables : public GNBase<engine::Node>, public DebugVariablesValues {
public:
    static std::shared_ptr<DebugVariables> sharedVariables();
    static std::shared_ptr<DebugVariables> create();

    // Stores the defaults.
    void _init();

    // Free storage figure for the main menu's recording button; always 0 here.
    float getFreeSpace() const { return 0; }

    // Screen-recording mode (never offered with the shipped defaults).
    void startRecording();
    void stopRecording();
    void stopRecordingFromTimer();
    void videoFinishedProcessing(bool finished);

    std::string typeName() const override { return "DebugVariables"; }

    // Tag of the recording's time-out sequence.
    static constexpr int kRecordingActionTag = 501;
    // Seconds after which a running recording stops itself.
    static constexpr float kRecordingSeconds = 120;

protected:
    DebugVariables() = default;

private:
    // Never destroyed: the engine singletons it would touch may be gone at exit.
    static std::shared_ptr<DebugVariables>& _sharedVariables;
};
