/*
 * Declares a class of static functions and flags, so call sites report events without creating or
 * holding an object. sessionStarted links the senders: the first gated one to find it false gives
 * up its event for the start event. The two shop flags supply the origin in the short purchase
 * report, so they take effect only if set before that call. Game enums and item types are only
 * declared, which keeps their headers out of this one.
 */
#pragma once

#include <memory>
#include <string>

// The fixed underlying type lets these enums be passed by value before they are defined. Each
// definition must name the same type, int, or it will not compile together with this header.
enum AccessoryIds : int;
enum EquipmentIds : int;
enum MachineIds : int;
enum TutorialIds : int;
enum WorldThemes : int;
enum ZombieIds : int;

// A shared_ptr may be declared over an incomplete type; code that creates one or reads its fields
// needs the full definition.
struct CurrencyPackInfo;
class GameDataForChallengeItem;

// The one place where analytics events get their ids. Each function composes an id and hands its body to the
// event log. "StartGame" is the first event of every run: until it went out, the first design, resource or
// progression event is replaced by it.
class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;

    // Tells whether the start event was triggered, not whether it arrived; the senders read no
    // result of the request.
    static bool sessionStarted;
    // Read by the one-argument purchase report; the three-argument form takes the origin from its
    // caller.
    static bool shopOpenedFromGetMoreButton;
    static bool shopOpenedFromDriveThru;

    // Start event and senders.
    static void initializeHelper();
    // Does not test or set the flag itself: once sessionStarted is true and analytics is on, each
    // further call sends another "StartGame". Use initializeHelper for a start that happens once.
    static void newSessionStarted();
    // Not a plain query: it may open the session and then returns false. After that it returns
    // true even with analytics switched off, since the senders test the switch themselves.
    static bool canSendEvents();
    static void trackDesignEvent(const std::string& id);
    static void trackDesignEvent(const std::string& id, int value);
    static void trackUsedPlutonium(int amount, const std::string& itemType, const std::string& itemId);
    static void trackEarnedPlutonium(int amount, const std::string& itemType, const std::string& itemId);
    static void trackProgressionEventWithPlayerLevel(int level);
    static void trackPurchaseEventWithInAppPurchaseItemId(std::string productId);
    // A productId that IAPInfo does not resolve is ignored. This form suits a caller that kept the
    // origin from an earlier moment, as the flags may have changed since.
    static void trackPurchaseEventWithInAppPurchaseItemId(std::string productId, bool fromGetMoreButton,
                                                          bool fromDriveThru);

    // "Swamp" for any value other than 1 to 4.
    static std::string themeNameWithTheme(WorldThemes theme);
    // "NotDefined" for any value other than 0 to 7.
    static std::string tutorialStringWithTutorialId(TutorialIds id);

    // Hunts. Fractions are truncated: 1 only when every zombie was caught.
    static void trackGameplayStartEventWithTheme(WorldThemes theme);
    // item and theme are different enum types, so swapping them does not compile; an enum does
    // convert to int, so a theme given as count would.
    static void trackGameplayCatchEvent(EquipmentIds item, int count, WorldThemes theme);
    // Expects a fraction with 1 for a complete catch, not a number up to 100.
    static void trackGameplayCompletedEventWithCatchPercentage(float fraction, WorldThemes theme);
    static void trackGameplayLeftEventWithCatchPercentage(float fraction, WorldThemes theme);
    static void trackSpawnedPlutoniumZombieWithTheme(WorldThemes theme);
    static void trackEscapedPlutoniumZombieWithTheme(WorldThemes theme);
    static void trackCaughtPlutoniumZombieWithItemId(EquipmentIds item, WorldThemes theme);

    // Boss levels; attempts above 3 are sent as 3.
    static void trackBossLevelStart(WorldThemes theme);
    static void trackBossLevelGivenUp(WorldThemes theme);
    static void trackBossLevelContinue(WorldThemes theme);
    static void trackBossLevelFail(WorldThemes theme, int attempt);
    static void trackBossLevelSuccess(WorldThemes theme, int attempt);

    // Navigation.
    static void trackNavigationFacebookPage(bool launch);
    static void trackNavigationTwitterPage(bool launch);
    static void trackNavigationMoreGames(bool launch);
    static void trackNavigationCredits(bool launch);
    static void trackNavigationPlayButton(bool launch);
    static void trackNavigationCurrencyShop(bool fromDriveThru);
    static void trackNavigationToMainMenu(bool fromDriveThru);
    static void trackNavigationGameCenter(bool fromMainMenu);
    static void trackNavigationGetMoreCoins(int amount);
    static void trackNavigationGetMorePlutonium(int amount);
    static void trackFacebookFirstLogin();
    static void trackFacebookFirstLogout();
    static void trackFacebookDeclinedPermissions();
    static void trackFacebookGrantedPermissions();
    static void trackZombieCardShare(ZombieIds id);
    static void trackResetGameProgress();
    static void trackNavigationPerfectScoreSharedViaFacebook();
    static void trackNavigationPerfectScoreSharedViaTwitter();
    static void trackCodeRedeemTry();
    static void trackCloudEventOutdatedVersion();
    static void trackCloudEventManualLoad();
    static void trackCloudEventManualSave();
    static void trackCloudEventAutomaticLoad();
    static void trackBuyItemEventForWatchVideoForZombiesWithTheme(WorldThemes theme);

    // Purchases in the game's currencies.
    static void trackBuyItemEventForMachine(MachineIds machine);
    static void trackBuyItemEventForMachineUpgrade(MachineIds machine, int level);
    static void trackBuyItemPlutoniumEventForBoostMachine(MachineIds machine, int cost);
    static void trackBuyItemEventForEquipment(EquipmentIds item, bool withPlutonium);
    static void trackBuyItemEventForEquipmentUpgrade1(EquipmentIds item, int level);
    static void trackBuyItemEventForEquipmentUpgrade2(EquipmentIds item, int level);
    static void trackBuyItemEventForFindZombiesWithTheme(WorldThemes theme, int cost);
    static void trackBuyItemEventForWatchVideoWithTheme(WorldThemes theme, int value);
    static void trackBuyItemEventForWatchVideoOnKiosk(int value);
    static void trackBuyItemEventForAmmoStock(EquipmentIds item);
    static void trackBuyItemEventForSingleAmmoStock(EquipmentIds item);
    static void trackBuyItemEventForDroid(int droidCount);
    static void trackBuyItemEventForAccessory(AccessoryIds accessory);

    // Plutonium spent (sinks) and received (sources).
    static void trackUsedPlutoniumForSqueezerBoost(int amount, const std::string& id);
    static void trackUsedPlutoniumForUnlockItem(int amount, const std::string& id);
    static void trackUsedPlutoniumForItemUpgrade(int amount, const std::string& id);
    static void trackUsedPlutoniumForFindZombies(int amount, const std::string& id);
    static void trackUsedPlutoniumForBuyAccessory(int amount, const std::string& id);
    static void trackUsedPlutoniumForAmmoStock(int amount, const std::string& id);
    // Both arguments are int, so a swapped amount and droidCount still compile; the amount comes
    // first.
    static void trackUsedPlutoniumForDrone(int amount, int droidCount);
    static void trackUsedPlutoniumForBossContinue(int amount, WorldThemes theme);
    static void trackUsedPlutoniumForBossLure(int amount, WorldThemes theme);
    static void trackUsedPlutoniumForSqueezerParts(int amount, const std::string& id);
    static void trackEarnedPlutoniumFromLevelup(int amount);
    static void trackEarnedPlutoniumFromRankUp(int amount);
    static void trackEarnedPlutoniumFromSlotMachine(int amount);
    static void trackEarnedPlutoniumFromZombies(int amount);
    static void trackEarnedPlutoniumFromPlutoniumZombie(int amount);
    // Taken by value, so the call shares ownership and the pack stays alive until it returns.
    static void trackEarnedPlutoniumFromIAP(std::shared_ptr<CurrencyPackInfo> pack);

    // Played time.
    static void trackGameplayTimePassedInMinutes(int minutes);
    static void trackGameplayTimePassedInHours(int hours);

    // The level-up report of the level just completed: the progression event, then seventeen counters.
    static void trackCurrentLevelUpInformation();

    // Tutorials.
    static void trackTutorialStartEventWithTutorialId(TutorialIds id);
    // An int does not convert to TutorialIds by itself, so a stored number needs a cast, and
    // passing a plain int task first does not compile.
    static void trackTutorialTaskEventWithTutorialId(TutorialIds id, int task);
    static void trackTutorialEndEventWithTutorialId(TutorialIds id);

    // Daily challenges: a specific event and one naming only the difficulty.
    static void trackChallengeChangedEventWithChallengeItem(std::shared_ptr<GameDataForChallengeItem> item);
    static void trackChallengeStartedEventWithChallengeItem(std::shared_ptr<GameDataForChallengeItem> item);
    static void trackChallengeFinishedEventWithChallengeItem(std::shared_ptr<GameDataForChallengeItem> item,
                                                             bool success);

    // Tests: a new process's flags.
    static void resetForTesting();
};
