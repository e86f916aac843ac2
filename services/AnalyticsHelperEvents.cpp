/*
 * Turns game happenings into analytics events whose ids are colon-separated paths, such as
 * category, level, action and world. A method that sends a design event first tests off(), then
 * builds the id with GNUtils::sprintf and passes it to trackDesignEvent through design(), or
 * through valued() when a number goes along. Plutonium spent or earned is reported separately,
 * through trackUsedPlutonium and trackEarnedPlutonium, and some purchase methods send both kinds
 * in one call. The currency shop methods also set two flags that remember how the shop was opened,
 * so their call order matters. The ids are the only link between one event and the next, so
 * changing a word in a format string starts a new series.
 */
#include "services/AnalyticsHelper.h"

#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "content/AccessoryInfo.h"
#include "content/CurrencyTypes.h"
#include "content/EquipmentIds.h"
#include "content/ItemsInfo.h"
#include "content/MachineIds.h"
#include "content/MachineInfo.h"
#include "content/ZombieIds.h"
#include "levels/WorldThemes.h"
#include "services/CurrencyPackInfo.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForCompetitionInfo.h"
#include "state/GameDataForGeneralInfo.h"

#include <algorithm>

namespace {

// The switch is read afresh on every call, so turning analyticsOff on or off takes effect with the
// next event. Methods test it before they look up names or change flags.
bool off() {
    return DebugVariables::sharedVariables()->analyticsOff;
}

// The level at the moment of the event, not at the start of the hunt. The ids print it with %02d,
// so level 7 reads 07 and level 12 reads 12, while a level of 100 or more simply takes three
// digits.
int level() {
    return GameData::sharedData()->playerLevel();
}

// Takes its spelling from themeNameWithTheme, whereas worldWord has its own fixed words. Swapping
// one helper for the other in a method can change the ids it sends.
std::string world(WorldThemes theme) {
    return AnalyticsHelper::themeNameWithTheme(theme);
}

// The world word of the find-zombies, free-zombies and watch-video events: the fallback is the lagoon.
std::string worldWord(WorldThemes theme) {
    switch (theme) {
    case WorldThemeSwamp:
        return "Swamp";
    case WorldThemeBeach:
        return "Beach";
    case WorldThemeSnow:
        return "Snow";
    case WorldThemeCity:
        return "City";
    default:
        return "Lagoon";
    }
}

// An unknown item gives an empty name rather than an error. The event still goes out, with nothing
// where the name would stand, as in "CatchWith:" followed by the world.
std::string itemName(EquipmentIds item) {
    auto info = ItemsInfo::infoWithEquipmentId(item);
    return info ? info->trackingName : std::string();
}

// Same rule as itemName: without an info the name is empty and the caller's id just lacks that
// word.
std::string machineName(MachineIds machine) {
    auto info = MachineInfo::infoWithMachineId(machine);
    return info ? info->name : std::string();
}

const char* launchWord(bool launch) {
    return launch ? "Launch" : "Continue";
}

const char* routeWord(bool fromDriveThru) {
    return fromDriveThru ? "FromDriveThru" : "FromWorldMap";
}

void design(const std::string& id) {
    AnalyticsHelper::trackDesignEvent(id);
}

// The number travels beside the id and not in it, so events with different amounts share one id
// and can be summed or averaged.
void valued(const std::string& id, int value) {
    AnalyticsHelper::trackDesignEvent(id, value);
}

// Equipment upgrades read "Coins" whatever they cost; a plutonium price shows in the sink that follows.
void equipmentUpgrade(EquipmentIds item, int upgradeLevel, const char* line, CurrencyTypes currency, int price) {
    // The line argument tells the two upgrade tracks apart and is glued to the item name. For an
    // item tracked as X, line "Upgrade1" and level 3 the id is
    // "BuyItem:Coins:XUpgrade1:UpgradeLevel3".
    const std::string name = itemName(item);
    const std::string upgrade = GNUtils::sprintf("UpgradeLevel%d", upgradeLevel);
    design(GNUtils::sprintf("%s:%s:%s%s:%s", "BuyItem", "Coins", name.c_str(), line, upgrade.c_str()));
    auto info = ItemsInfo::infoWithEquipmentId(item);
    // The design event is already sent at this point; an unknown item only loses the spending
    // report, because its equipment type can't be told.
    if (!info) return;
    // Spending is reported for guns and traps only. An upgrade of another equipment type sends its
    // design event and stops there, even at a plutonium price.
    bool counts = info->equipmentType == EquipmentTypeGun || info->equipmentType == EquipmentTypeTrap;
    if (counts && currency == CurrencyTypePremium) AnalyticsHelper::trackUsedPlutonium(price, "ItemUpgrade", name);
}

} // namespace

// --- hunts ---------------------------------------------------------------------------------------------------------

void AnalyticsHelper::trackGameplayStartEventWithTheme(WorldThemes theme) {
    if (off()) return;
    // At level 7 the id reads "Gameplay:ValueAtLevel07:StartedLevel:" plus the world name. The
    // completed and left events keep the same layout, so the three can be set against each other
    // level by level.
    design(GNUtils::sprintf("%s:%s%02d:StartedLevel:%s", "Gameplay", "ValueAtLevel", level(), world(theme).c_str()));
}

void AnalyticsHelper::trackGameplayCatchEvent(EquipmentIds item, int count, WorldThemes theme) {
    if (off()) return;
    // The item is part of the id and the count is the value, so each item has its own series per
    // level and world.
    valued(GNUtils::sprintf("%s:%s%02d:CatchWith%s:%s", "Gameplay", "ValueAtLevel", level(), itemName(item).c_str(),
                            world(theme).c_str()),
           count);
}

void AnalyticsHelper::trackGameplayCompletedEventWithCatchPercentage(float fraction, WorldThemes theme) {
    if (off()) return;
    // The cast drops the decimals instead of rounding: 87.9 is sent as 87.
    valued(GNUtils::sprintf("%s:%s%02d:CompletedLevel:%s", "Gameplay", "ValueAtLevel", level(), world(theme).c_str()),
           static_cast<int>(fraction));
}

void AnalyticsHelper::trackGameplayLeftEventWithCatchPercentage(float fraction, WorldThemes theme) {
    if (off()) return;
    // Cut to a whole number in the same way as in the completed event, so that the two values stay
    // comparable.
    valued(GNUtils::sprintf("%s:%s%02d:LeftLevel:%s", "Gameplay", "ValueAtLevel", level(), world(theme).c_str()),
           static_cast<int>(fraction));
}

void AnalyticsHelper::trackSpawnedPlutoniumZombieWithTheme(WorldThemes theme) {
    if (off()) return;
    // These ids carry "PlutZombie" where the other hunt events carry the level, so they are
    // counted per world across all levels.
    design(GNUtils::sprintf("%s:%s:Spawned:%s", "Gameplay", "PlutZombie", world(theme).c_str()));
}

void AnalyticsHelper::trackEscapedPlutoniumZombieWithTheme(WorldThemes theme) {
    if (off()) return;
    design(GNUtils::sprintf("%s:%s:Escaped:%s", "Gameplay", "PlutZombie", world(theme).c_str()));
}

void AnalyticsHelper::trackCaughtPlutoniumZombieWithItemId(EquipmentIds item, WorldThemes theme) {
    if (off()) return;
    // The item stands in the id between the fixed word and the world. An escape has no item, which
    // is why trackEscapedPlutoniumZombieWithTheme takes only the theme.
    design(GNUtils::sprintf("%s:%s:CatchWith%s:%s", "Gameplay", "PlutZombie", itemName(item).c_str(),
                            world(theme).c_str()));
}

// --- boss levels ---------------------------------------------------------------------------------------------------

void AnalyticsHelper::trackBossLevelStart(WorldThemes theme) {
    if (off()) return;
    design(GNUtils::sprintf("%s:Start:%s", "Boss", world(theme).c_str()));
}

void AnalyticsHelper::trackBossLevelGivenUp(WorldThemes theme) {
    if (off()) return;
    design(GNUtils::sprintf("%s:GaveUp:%s", "Boss", world(theme).c_str()));
}

void AnalyticsHelper::trackBossLevelContinue(WorldThemes theme) {
    if (off()) return;
    design(GNUtils::sprintf("%s:Continue:%s", "Boss", world(theme).c_str()));
}

void AnalyticsHelper::trackBossLevelFail(WorldThemes theme, int attempt) {
    if (off()) return;
    // Attempts from the third on share one id: attempts 1, 2, 3 and 5 give Failed1, Failed2,
    // Failed3 and Failed3. This keeps the number of different ids small. Only the upper end is
    // capped; a 0 would be sent as Failed0.
    design(GNUtils::sprintf("%s:Failed%d:%s", "Boss", std::min(attempt, 3), world(theme).c_str()));
}

void AnalyticsHelper::trackBossLevelSuccess(WorldThemes theme, int attempt) {
    if (off()) return;
    // Uses the same cap of 3 as the failures, so Success3 stands for a win at the third or any
    // later attempt. Change both caps together or the two series no longer match.
    design(GNUtils::sprintf("%s:Success%d:%s", "Boss", std::min(attempt, 3), world(theme).c_str()));
}

// --- navigation ----------------------------------------------------------------------------------------------------

void AnalyticsHelper::trackNavigationFacebookPage(bool launch) {
    if (off()) return;
    // The flag picks the last word: true gives "Navigation:FBPage:Launch", false gives
    // "Navigation:FBPage:Continue". The next four methods follow the same pattern with another
    // page word.
    design(GNUtils::sprintf("%s:FBPage:%s", "Navigation", launchWord(launch)));
}

void AnalyticsHelper::trackNavigationTwitterPage(bool launch) {
    if (off()) return;
    design(GNUtils::sprintf("%s:TwitterPage:%s", "Navigation", launchWord(launch)));
}

void AnalyticsHelper::trackNavigationMoreGames(bool launch) {
    if (off()) return;
    design(GNUtils::sprintf("%s:MoreGames:%s", "Navigation", launchWord(launch)));
}

void AnalyticsHelper::trackNavigationCredits(bool launch) {
    if (off()) return;
    design(GNUtils::sprintf("%s:Credits:%s", "Navigation", launchWord(launch)));
}

void AnalyticsHelper::trackNavigationPlayButton(bool launch) {
    if (off()) return;
    design(GNUtils::sprintf("%s:PlayButton:%s", "Navigation", launchWord(launch)));
}

void AnalyticsHelper::trackNavigationCurrencyShop(bool fromDriveThru) {
    if (off()) return;
    // Remembers the route for code that runs while the shop is open. With analytics off the method
    // has already returned, so both flags keep their former values.
    shopOpenedFromDriveThru = fromDriveThru;
    // A plain visit clears the mark left by a get-more button. trackNavigationGetMoreCoins or
    // trackNavigationGetMorePlutonium must therefore be called after this method if the mark is to
    // last for the same visit.
    shopOpenedFromGetMoreButton = false;
    design(GNUtils::sprintf("%s:CurrencyShop:%s", "Navigation", routeWord(fromDriveThru)));
}

void AnalyticsHelper::trackNavigationToMainMenu(bool fromDriveThru) {
    if (off()) return;
    design(GNUtils::sprintf("%s:ToMainMenu:%s", "Navigation", routeWord(fromDriveThru)));
}

void AnalyticsHelper::trackNavigationGameCenter(bool fromMainMenu) {
    if (off()) return;
    // There are just two sources here, so false means the ending screen and not merely "somewhere
    // else".
    design(
        GNUtils::sprintf("%s:GameCenterOpened:%s", "Navigation", fromMainMenu ? "FromMainMenu" : "FromEndingScreen"));
}

void AnalyticsHelper::trackNavigationGetMoreCoins(int amount) {
    if (off()) return;
    // Sets only the get-more mark and leaves shopOpenedFromDriveThru as it was. The mark stays
    // until the next trackNavigationCurrencyShop call clears it.
    shopOpenedFromGetMoreButton = true;
    valued(GNUtils::sprintf("%s:GetMoreCoins", "Navigation"), amount);
}

void AnalyticsHelper::trackNavigationGetMorePlutonium(int amount) {
    if (off()) return;
    // Same mark as for coins; the flag alone doesn't say which currency was wanted, only the event
    // id does.
    shopOpenedFromGetMoreButton = true;
    valued(GNUtils::sprintf("%s:GetMorePlutonium", "Navigation"), amount);
}

void AnalyticsHelper::trackFacebookFirstLogin() {
    if (off()) return;
    design(GNUtils::sprintf("%s:FacebookLogin", "Navigation"));
}

void AnalyticsHelper::trackFacebookFirstLogout() {
    if (off()) return;
    design(GNUtils::sprintf("%s:FacebookLogout", "Navigation"));
}

void AnalyticsHelper::trackFacebookDeclinedPermissions() {
    if (off()) return;
    design(GNUtils::sprintf("%s:FacebookDeclinedPerms", "Navigation"));
}

void AnalyticsHelper::trackFacebookGrantedPermissions() {
    if (off()) return;
    design(GNUtils::sprintf("%s:FacebookGrantedPerms", "Navigation"));
}

void AnalyticsHelper::trackZombieCardShare(ZombieIds id) {
    if (off()) return;
    // The number is the enum value itself, so reordering or inserting entries in ZombieIds would
    // shift the meaning of ids sent from then on.
    const std::string shared = GNUtils::sprintf("zombieCardShared%d", static_cast<int>(id));
    design(GNUtils::sprintf("%s:%s", "Navigation", shared.c_str()));
}

void AnalyticsHelper::trackResetGameProgress() {
    if (off()) return;
    design(GNUtils::sprintf("%s:GameProgressReset", "Navigation"));
}

void AnalyticsHelper::trackNavigationPerfectScoreSharedViaFacebook() {
    if (off()) return;
    design(GNUtils::sprintf("%s:PerfectHuntSharedFacebook", "Navigation"));
}

void AnalyticsHelper::trackNavigationPerfectScoreSharedViaTwitter() {
    if (off()) return;
    // The same id as the Facebook share.
    design(GNUtils::sprintf("%s:PerfectHuntSharedFacebook", "Navigation"));
}

void AnalyticsHelper::trackCodeRedeemTry() {
    if (off()) return;
    design(GNUtils::sprintf("%s:CodeRedeemingTried", "Navigation"));
}

void AnalyticsHelper::trackCloudEventOutdatedVersion() {
    if (off()) return;
    design(GNUtils::sprintf("%s:CloudEvent_outdatedVersion", "Navigation"));
}

void AnalyticsHelper::trackCloudEventManualLoad() {
    if (off()) return;
    design(GNUtils::sprintf("%s:CloudEvent_manualLoad", "Navigation"));
}

void AnalyticsHelper::trackCloudEventManualSave() {
    if (off()) return;
    design(GNUtils::sprintf("%s:CloudEvent_manualSave", "Navigation"));
}

void AnalyticsHelper::trackCloudEventAutomaticLoad() {
    if (off()) return;
    design(GNUtils::sprintf("%s:CloudEvent_automaticLoad", "Navigation"));
}

void AnalyticsHelper::trackBuyItemEventForWatchVideoForZombiesWithTheme(WorldThemes theme) {
    if (off()) return;
    // Gives for example "Navigation:FreeZombiesSnow". It is filed under Navigation and carries no
    // value, unlike the watch-video events further down, which are filed under BuyItem.
    const std::string word = "FreeZombies" + worldWord(theme);
    design(GNUtils::sprintf("%s:%s", "Navigation", word.c_str()));
}

// --- buy-item events -----------------------------------------------------------------------------------------------

void AnalyticsHelper::trackBuyItemEventForMachine(MachineIds machine) {
    if (off()) return;
    // Machines are always filed under Coins; there is no currency argument to choose by, as there
    // is for equipment.
    design(GNUtils::sprintf("%s:%s:%sBuy", "BuyItem", "Coins", machineName(machine).c_str()));
}

void AnalyticsHelper::trackBuyItemEventForMachineUpgrade(MachineIds machine, int upgradeLevel) {
    if (off()) return;
    // The level becomes a part of its own at the end of the id, so level 2 ends in
    // ":UpgradeLevel2" and each step of a machine is counted separately.
    const std::string upgrade = GNUtils::sprintf("UpgradeLevel%d", upgradeLevel);
    design(GNUtils::sprintf("%s:%s:%sUpgrade:%s", "BuyItem", "Coins", machineName(machine).c_str(), upgrade.c_str()));
}

void AnalyticsHelper::trackBuyItemPlutoniumEventForBoostMachine(MachineIds machine, int cost) {
    if (off()) return;
    // Looked up once and used for both reports, so the design event and the spending name the
    // machine alike.
    const std::string name = machineName(machine);
    valued(GNUtils::sprintf("%s:%s:%sBoost", "BuyItem", "Plutonium", name.c_str()), cost);
    // The spending is reported here already, under the same "SqueezerBoost" type that
    // trackUsedPlutoniumForSqueezerBoost uses. Calling that method as well for the same boost
    // would count the plutonium twice.
    trackUsedPlutonium(cost, "SqueezerBoost", name);
}

void AnalyticsHelper::trackBuyItemEventForEquipment(EquipmentIds item, bool withPlutonium) {
    if (off()) return;
    const std::string name = itemName(item);
    design(GNUtils::sprintf("%s:%s:%sBuy", "BuyItem", withPlutonium ? "Plutonium" : "Coins", name.c_str()));
    // A purchase with coins ends here, since only plutonium has a spending report in these
    // methods.
    if (!withPlutonium) return;
    auto info = ItemsInfo::infoWithEquipmentId(item);
    // The amount comes from the item's premiumPrice and not from the caller, so a discount given
    // elsewhere would not show. An unknown item has no price and is left out of the spending.
    if (info) trackUsedPlutonium(info->premiumPrice, "ItemUnlock", name);
}

void AnalyticsHelper::trackBuyItemEventForEquipmentUpgrade1(EquipmentIds item, int upgradeLevel) {
    if (off()) return;
    // Ammo upgrades. The currency and price are looked up at upgradeLevel - 1 while the id shows
    // upgradeLevel itself: buying level 3 reads the price entry 2 and reports "UpgradeLevel3".
    equipmentUpgrade(item, upgradeLevel, "Upgrade1",
                     ItemsInfo::ammoUpgradeCurrencyTypeForItemId(item, upgradeLevel - 1),
                     ItemsInfo::ammoUpgradePriceForItemId(item, upgradeLevel - 1));
}

void AnalyticsHelper::trackBuyItemEventForEquipmentUpgrade2(EquipmentIds item, int upgradeLevel) {
    if (off()) return;
    // Refill-time upgrades, with the same step down by one for the price lookup. Only the
    // "Upgrade2" word separates them from the ammo track, so mixing up the two words would merge
    // the series.
    equipmentUpgrade(item, upgradeLevel, "Upgrade2",
                     ItemsInfo::refillTimeUpgradeCurrencyTypeForItemId(item, upgradeLevel - 1),
                     ItemsInfo::refillTimeUpgradePriceForItemId(item, upgradeLevel - 1));
}

void AnalyticsHelper::trackBuyItemEventForFindZombiesWithTheme(WorldThemes theme, int cost) {
    if (off()) return;
    const std::string word = worldWord(theme);
    // For the snow world the event is "BuyItem:Plutonium:FindZombiesFromSnow", while the spending
    // below uses the bare word "Snow" as its item id under the type "FindZombies".
    const std::string what = "FindZombiesFrom" + word;
    valued(GNUtils::sprintf("%s:%s:%s", "BuyItem", "Plutonium", what.c_str()), cost);
    trackUsedPlutonium(cost, "FindZombies", word);
}

void AnalyticsHelper::trackBuyItemEventForWatchVideoWithTheme(WorldThemes theme, int value) {
    if (off()) return;
    const std::string what = "WatchVideo" + worldWord(theme);
    // Filed under Plutonium with the given value, but no plutonium is reported as spent, neither
    // here nor in the kiosk variant.
    valued(GNUtils::sprintf("%s:%s:%s", "BuyItem", "Plutonium", what.c_str()), value);
}

void AnalyticsHelper::trackBuyItemEventForWatchVideoOnKiosk(int value) {
    if (off()) return;
    valued(GNUtils::sprintf("%s:%s:WatchVideoKiosk", "BuyItem", "Plutonium"), value);
}

void AnalyticsHelper::trackBuyItemEventForAmmoStock(EquipmentIds item) {
    if (off()) return;
    // Sends the design event only. The amount paid has its own report,
    // trackUsedPlutoniumForAmmoStock, which the caller has to make.
    design(GNUtils::sprintf("%s:%s:%sAmmoStocked", "BuyItem", "Plutonium", itemName(item).c_str()));
}

void AnalyticsHelper::trackBuyItemEventForSingleAmmoStock(EquipmentIds item) {
    if (off()) return;
    design(GNUtils::sprintf("%s:%s:%sAmmoStockedSingle", "BuyItem", "Plutonium", itemName(item).c_str()));
}

void AnalyticsHelper::trackBuyItemEventForDroid(int droidCount) {
    if (off()) return;
    // The count is part of the id, so the first and second droid give DroidBought1 and
    // DroidBought2. As with ammo, the amount goes out separately, through
    // trackUsedPlutoniumForDrone.
    design(GNUtils::sprintf("%s:%s:DroidBought%d", "BuyItem", "Plutonium", droidCount));
}

void AnalyticsHelper::trackBuyItemEventForAccessory(AccessoryIds accessory) {
    if (off()) return;
    auto info = ItemsInfo::accessoryInfoWithId(accessory);
    // An unknown accessory sends nothing at all. This differs from equipment, where the design
    // event still goes out with an empty name.
    if (!info) return;
    // The accessory's own currency decides both the word in the id and whether spending is
    // reported, so the two can't disagree.
    bool plutonium = info->currency == CurrencyTypePremium;
    design(GNUtils::sprintf("%s:%s:%sBuy", "BuyItem", plutonium ? "Plutonium" : "Coins", info->trackingName.c_str()));
    if (plutonium) trackUsedPlutonium(info->price, "Accessory", info->trackingName);
}

// --- resources -----------------------------------------------------------------------------------------------------

void AnalyticsHelper::trackUsedPlutoniumForSqueezerBoost(int amount, const std::string& id) {
    // The forwarders in this group fix the item type word and pass amount and id on unchanged.
    // They have no off() test of their own, so that decision is left to trackUsedPlutonium.
    trackUsedPlutonium(amount, "SqueezerBoost", id);
}

void AnalyticsHelper::trackUsedPlutoniumForUnlockItem(int amount, const std::string& id) {
    trackUsedPlutonium(amount, "ItemUnlock", id);
}

void AnalyticsHelper::trackUsedPlutoniumForItemUpgrade(int amount, const std::string& id) {
    trackUsedPlutonium(amount, "ItemUpgrade", id);
}

void AnalyticsHelper::trackUsedPlutoniumForFindZombies(int amount, const std::string& id) {
    trackUsedPlutonium(amount, "FindZombies", id);
}

void AnalyticsHelper::trackUsedPlutoniumForBuyAccessory(int amount, const std::string& id) {
    trackUsedPlutonium(amount, "Accessory", id);
}

void AnalyticsHelper::trackUsedPlutoniumForAmmoStock(int amount, const std::string& id) {
    trackUsedPlutonium(amount, "AmmoStock", id);
}

void AnalyticsHelper::trackUsedPlutoniumForDrone(int amount, int droidCount) {
    if (off()) return;
    // The droid count makes the item id, so the second one is reported as "Drone2". The count is
    // not multiplied into the amount, which must already be the full price.
    trackUsedPlutonium(amount, "Drone", GNUtils::sprintf("Drone%d", droidCount));
}

void AnalyticsHelper::trackUsedPlutoniumForBossContinue(int amount, WorldThemes theme) {
    // The world name serves as the item id here, in the spelling of the boss events above, so a
    // paid continue can be matched with its boss level.
    trackUsedPlutonium(amount, "BossContinue", world(theme));
}

void AnalyticsHelper::trackUsedPlutoniumForBossLure(int amount, WorldThemes theme) {
    trackUsedPlutonium(amount, "BossLure", world(theme));
}

void AnalyticsHelper::trackUsedPlutoniumForSqueezerParts(int amount, const std::string& id) {
    trackUsedPlutonium(amount, "SqueezerParts", id);
}

void AnalyticsHelper::trackEarnedPlutoniumFromLevelup(int amount) {
    // For income the second argument names the kind of source and the third the source itself.
    // What is won in play shares "Gameplay"; only purchases use "IAP".
    trackEarnedPlutonium(amount, "Gameplay", "LevelUp");
}

void AnalyticsHelper::trackEarnedPlutoniumFromRankUp(int amount) {
    trackEarnedPlutonium(amount, "Gameplay", "RankUp");
}

void AnalyticsHelper::trackEarnedPlutoniumFromSlotMachine(int amount) {
    trackEarnedPlutonium(amount, "Gameplay", "SlotMachine");
}

void AnalyticsHelper::trackEarnedPlutoniumFromZombies(int amount) {
    trackEarnedPlutonium(amount, "Gameplay", "Zombies");
}

void AnalyticsHelper::trackEarnedPlutoniumFromPlutoniumZombie(int amount) {
    // Kept apart from the "Zombies" source, so one catch should be reported through one of the two
    // methods and not through both.
    trackEarnedPlutonium(amount, "Gameplay", "PlutoniumZombie");
}

void AnalyticsHelper::trackEarnedPlutoniumFromIAP(std::shared_ptr<CurrencyPackInfo> pack) {
    // Without a pack there is neither an amount nor a product to name, so nothing is reported.
    if (!pack) return;
    // Only the first reward amount counts as plutonium earned; further amounts of the pack are
    // ignored. A pack without rewards is still reported, with 0, because front() on an empty
    // vector is undefined.
    trackEarnedPlutonium(pack->rewardAmounts.empty() ? 0 : pack->rewardAmounts.front(), "IAP", pack->trackingProductId);
}

// --- played time ---------------------------------------------------------------------------------------------------

void AnalyticsHelper::trackGameplayTimePassedInMinutes(int minutes) {
    if (off()) return;
    // The minutes are part of the id and no value is sent. Every different number is an id of its
    // own, so callers should report at chosen marks rather than at each tick.
    design(GNUtils::sprintf("%s:Minutes%d", "GameplayTime", minutes));
}

void AnalyticsHelper::trackGameplayTimePassedInHours(int hours) {
    if (off()) return;
    design(GNUtils::sprintf("%s:Hours%d", "GameplayTime", hours));
}

// --- level-up report -----------------------------------------------------------------------------------------------

void AnalyticsHelper::trackCurrentLevelUpInformation() {
    if (off()) return;
    auto data = GameData::sharedData();
    // Read once, so the progression event and all the figures below carry the same level even if
    // the player's level should change meanwhile.
    const int completed = data->playerLevel();
    trackProgressionEventWithPlayerLevel(completed);
    // The counters are only read here and not reset. The ones ending in SinceLevelup must still
    // hold the finished level's figures, so this report has to run before they are cleared.
    auto general = data->getGeneralInfo();
    auto challenges = data->getCompetitionInfo();
    // The report carries 32-bit counts: the cash counters go out as their low 32 bits.
    auto low32Bits = [](int64_t value) { return static_cast<int>(value); };
    // Each entry pairs the last word of the id with its figure. Figures for the level and for the
    // lifetime are separate entries, and earned plutonium is the sum of what zombies and level-ups
    // gave.
    const std::pair<const char*, int> stats[] = {
        {"ZombiesCaught", general->zombiesCaughtSinceLevelup},
        {"ZombiesCaughtLifetime", general->zombiesCaughtTotal},
        {"EarnedCoins", low32Bits(general->cashEarnedSinceLevelup)},
        {"EarnedCoinsLifetime", low32Bits(general->cashEarnedTotal)},
        {"UsedCoins", low32Bits(general->cashSpentSinceLevelup)},
        {"UsedCoinsLifetime", low32Bits(general->cashSpentTotal)},
        {"EarnedPlutoniumLifetime", general->premiumCurrencyFromZombies + general->premiumCurrencyFromLevelups},
        {"UsedPlutonium", general->premiumCurrencySpentSinceLevelup},
        {"UsedPlutoniumLifetime", general->premiumCurrencySpentTotal},
        {"LevelsPlayed", general->levelStartsSinceLevelup},
        {"LevelsPlayedLifetime", general->levelStartsTotal},
        {"BoughtCoins", general->cashBoughtSinceLevelup},
        {"BoughtCoinsLifetime", general->cashBoughtTotal},
        {"BoughtPlutonium", general->premiumCurrencyBoughtSinceLevelup},
        {"BoughtPlutoniumLifetime", general->premiumCurrencyBoughtTotal},
        {"ChallengesCompleted", challenges->challengesCompleted},
        {"ChallengesFailed", challenges->challengesFailed},
    };
    for (const auto& stat : stats) {
        // The stat name is joined into the format string itself and sprintf then fills the three
        // places before it. At level 7 this gives "LevelUp:ValueAtLevel07:ZombiesCaught". A name
        // with a percent sign would be read as another place to fill.
        const std::string format = std::string("%s:%s%02d:") + stat.first;
        valued(GNUtils::sprintf(format.c_str(), "LevelUp", "ValueAtLevel", completed), stat.second);
    }
}

// --- tutorials -----------------------------------------------------------------------------------------------------

void AnalyticsHelper::trackTutorialStartEventWithTutorialId(TutorialIds id) {
    if (off()) return;
    design(GNUtils::sprintf("%s:%s:Begin", "Tutorial", tutorialStringWithTutorialId(id).c_str()));
}

void AnalyticsHelper::trackTutorialTaskEventWithTutorialId(TutorialIds id, int task) {
    if (off()) return;
    // Task numbers have two digits, so Task02 sorts before Task10 in a report.
    design(GNUtils::sprintf("%s:%s:Task%02d", "Tutorial", tutorialStringWithTutorialId(id).c_str(), task));
}

void AnalyticsHelper::trackTutorialEndEventWithTutorialId(TutorialIds id) {
    if (off()) return;
    design(GNUtils::sprintf("%s:%s:End", "Tutorial", tutorialStringWithTutorialId(id).c_str()));
}

// --- challenges ----------------------------------------------------------------------------------------------------

void AnalyticsHelper::trackChallengeChangedEventWithChallengeItem(std::shared_ptr<GameDataForChallengeItem> item) {
    // The item is used for both names below, so a null one ends the method before anything is
    // sent.
    if (off() || !item) return;
    const std::string name = item->trackingNameString(), difficulty = item->difficultyNameString();
    design(GNUtils::sprintf("ChallengeChanged:%s:%s", name.c_str(), difficulty.c_str()));
    // A second event without the challenge's name gives the total per difficulty. The difficulty
    // follows "Any" directly, with no colon, so the total is a two-part id and can't be taken for
    // a challenge called Any.
    design(GNUtils::sprintf("ChallengeChanged:Any%s", difficulty.c_str()));
}

void AnalyticsHelper::trackChallengeStartedEventWithChallengeItem(std::shared_ptr<GameDataForChallengeItem> item) {
    if (off() || !item) return;
    const std::string name = item->trackingNameString(), difficulty = item->difficultyNameString();
    design(GNUtils::sprintf("ChallengeStarted:%s:%s", name.c_str(), difficulty.c_str()));
    // Same pair as for a changed challenge. Adding the named events to the "Any" ones would count
    // each start twice.
    design(GNUtils::sprintf("ChallengeStarted:Any%s", difficulty.c_str()));
}

void AnalyticsHelper::trackChallengeFinishedEventWithChallengeItem(std::shared_ptr<GameDataForChallengeItem> item,
                                                                   bool success) {
    if (off() || !item) return;
    // The result replaces the first part of the id, so completed and failed challenges form two
    // separate trees.
    const char* word = success ? "ChallengeCompleted" : "ChallengeFailed";
    const std::string name = item->trackingNameString(), difficulty = item->difficultyNameString();
    // Both events carry the number of levels played, so the effort can be read per challenge and
    // per difficulty, for failures as well as for successes.
    valued(GNUtils::sprintf("%s:%s:%s", word, name.c_str(), difficulty.c_str()), item->levelsPlayed);
    valued(GNUtils::sprintf("%s:Any%s", word, difficulty.c_str()), item->levelsPlayed);
}
