/*
 * Turns game events into JSON bodies and posts them to the event log through AnalyticsTracker.
 * Design, resource and progression senders first test the analytics switch, then pass the session
 * gate, which sends "StartGame" instead of the event that opens the session. Business events test
 * only the switch. The static flags carry the session state and the origin of a shop visit between
 * calls.
 */
#include "services/AnalyticsHelper.h"

#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/ResetRegistry.h"
#include "levels/WorldThemes.h"
#include "services/AnalyticsJSONBuilder.h"
#include "services/AnalyticsTracker.h"
#include "services/CurrencyPackInfo.h"
#include "services/IAPInfo.h"
#include "services/TutorialIds.h"

bool AnalyticsHelper::sessionStarted = false;
bool AnalyticsHelper::shopOpenedFromGetMoreButton = false;
bool AnalyticsHelper::shopOpenedFromDriveThru = false;

namespace {

// Built during static initialization, this hands ResetRegistry the function that clears the three
// flags.
const ResetRegistry::AtLoad registerReset("AnalyticsHelper", &AnalyticsHelper::resetForTesting);

bool analyticsOff() {
    return DebugVariables::sharedVariables()->analyticsOff;
}

void send(const std::string& body) {
    AnalyticsTracker::instance().sendRequest(AnalyticsTracker::eventLogAddress().c_str(), body.c_str(), "notag", true,
                                             engine::HttpMethod::Post);
}

// False (and "StartGame" sent in place of the caller's event) until the session has started.
bool sessionGate() {
    if (AnalyticsHelper::sessionStarted) return true;
    // Set before the call below: newSessionStarted comes back here through trackDesignEvent, and
    // with the flag still false it would recurse without end.
    AnalyticsHelper::sessionStarted = true;
    AnalyticsHelper::newSessionStarted();
    return false;
}

} // namespace

void AnalyticsHelper::resetForTesting() {
    sessionStarted = shopOpenedFromGetMoreButton = shopOpenedFromDriveThru = false;
}

void AnalyticsHelper::initializeHelper() {
    // With analytics off the flag stays false, so the start event is still due if analytics is
    // turned on later.
    if (analyticsOff() || sessionStarted) return;
    sessionStarted = true;
    newSessionStarted();
}

void AnalyticsHelper::newSessionStarted() {
    trackDesignEvent("StartGame");
}

bool AnalyticsHelper::canSendEvents() {
    if (sessionStarted) return true;
    // With analytics on, asking is enough to send "StartGame": the first call returns false, the
    // next one true.
    if (!analyticsOff()) sessionGate();
    return false;
}

void AnalyticsHelper::trackDesignEvent(const std::string& id) {
    if (analyticsOff() || !sessionGate()) return;
    send(AnalyticsJSONBuilder::instance().buildDesignEventJSONWithEventId(id));
}

void AnalyticsHelper::trackDesignEvent(const std::string& id, int value) {
    if (analyticsOff() || !sessionGate()) return;
    send(AnalyticsJSONBuilder::instance().buildDesignEventJSONWithEventId(id, value));
}

void AnalyticsHelper::trackUsedPlutonium(int amount, const std::string& itemType, const std::string& itemId) {
    // The amount is tested last, so a call with 0 as the first event still sends "StartGame".
    if (analyticsOff() || !sessionGate() || amount <= 0) return;
    send(AnalyticsJSONBuilder::instance().buildResourceEventJSONWithFlowType(2, "Plutonium", amount, itemType, itemId));
}

void AnalyticsHelper::trackEarnedPlutonium(int amount, const std::string& itemType, const std::string& itemId) {
    if (analyticsOff() || !sessionGate() || amount <= 0) return;
    send(AnalyticsJSONBuilder::instance().buildResourceEventJSONWithFlowType(1, "Plutonium", amount, itemType, itemId));
}

void AnalyticsHelper::trackProgressionEventWithPlayerLevel(int level) {
    if (analyticsOff() || !sessionGate()) return;
    // Level 12 gives "ProgressionLevelUp12"; the two further parts stay empty.
    send(AnalyticsJSONBuilder::instance().buildProgressionEventJSONWithProgressionStatus(
        1, GNUtils::sprintf("ProgressionLevelUp%d", level), "", ""));
}

void AnalyticsHelper::trackPurchaseEventWithInAppPurchaseItemId(std::string productId) {
    // The flags are read, not cleared, so they also apply to later purchases until something
    // changes them.
    trackPurchaseEventWithInAppPurchaseItemId(std::move(productId), shopOpenedFromGetMoreButton,
                                              shopOpenedFromDriveThru);
}

void AnalyticsHelper::trackPurchaseEventWithInAppPurchaseItemId(std::string productId, bool fromGetMoreButton,
                                                                bool fromDriveThru) {
    auto pack = IAPInfo::sharedInfo()->updatedCurrencyPackInfoWithProductId(productId);
    if (!pack) return; // a product the shop does not list has nothing to report
    // The first flag wins: true and true give "FromGetMoreButton", false and false give
    // "FromWorldMap".
    const char* cartType = fromGetMoreButton ? "FromGetMoreButton" : fromDriveThru ? "FromDriveThru" : "FromWorldMap";
    std::string itemType = "Coins";
    if (pack->currencyType == 1) {
        itemType = "Plutonium";
        // A Plutonium pack reports twice, as a resource gain and as a sale below. An empty reward
        // list gives 0, which trackEarnedPlutonium does not send. As the first event of a run, the
        // gain is replaced by "StartGame" while the sale still goes out.
        trackEarnedPlutonium(pack->rewardAmounts.empty() ? 0 : pack->rewardAmounts.front(), "IAP",
                             pack->trackingProductId);
    }
    if (analyticsOff()) return;
    send(AnalyticsJSONBuilder::instance().buildBusinessEventJSONWithCurrency(
        pack->currency, pack->priceInCents, itemType, pack->trackingProductId, cartType, true));
}

std::string AnalyticsHelper::themeNameWithTheme(WorldThemes theme) {
    switch (theme) {
    case WorldThemeBeach:
        return "Beach";
    case WorldThemeSnow:
        return "Snow";
    case WorldThemeCity:
        return "City";
    case WorldThemeLagoon:
        return "Lagoon";
    default:
        return "Swamp";
    }
}

std::string AnalyticsHelper::tutorialStringWithTutorialId(TutorialIds id) {
    static const char* const names[] = {"TutorialIntro",          "TutorialHarpoon",       "TutorialBaits",
                                        "TutorialZombieUsage",    "TutorialEquipmentShop", "TutorialWorldMap",
                                        "TutorialUpgradeMachine", "TutorialDroidTransfer"};
    // The bounds must match the array: id 7 gives "TutorialDroidTransfer", id 8 gives
    // "NotDefined".
    return id >= 0 && id < 8 ? names[id] : "NotDefined";
}
