#pragma once

#include "sdk/firebase/Future.h"
#include "sdk/firebase/RemoteConfig.h"
#include "services/InAppModel.h"

#include <rapidjson/document.h>

#include <string>

namespace gn {

// The reader of remote configuration: loads the build flavour's built-in defaults into FirebaseRCHelper, runs
// the one fetch of a run and applies what the server delivered. Owned by the holder.
class FirebaseRCWrapper {
public:
    void setIsAmazonBuild();
    void initRemoteConfig();
    bool isRemoteConfigInitialised() const { return _remoteConfigInitialised; }
    void setDefaults();
    void fetchValues();

    // Called by the SDK on the thread that completed the fetch; the work goes to the game thread.
    static void OnFetchCompletionCallback(const sdk::Future& future);
    // Reads every remote key (unless skipReading), applies the server-sourced ones, sends the update events.
    static void getValues(bool skipReading);
    // A changed consent checksum clears the stored consent text, so the consent step fetches it again.
    static void updateChecksum();
    static const char* ValueSourceToString(sdk::remote_config::ValueSource source);

    // In-app offer document.
    static void parseInAppData(std::string text);
    static void parseIAPDetails(const rapidjson::Document& document);
    static void parseCommonIAPData(InAppModel& model, const rapidjson::Value& element);
    static void parseRewardIAPData(InAppModel& model, const rapidjson::Value& element);
    static void parseGiftIAPData(InAppModel& model, const rapidjson::Value& element);
    static void parsePriceStringAndStickersDataIAPData(InAppModel& model, const rapidjson::Value& element);
    static void parseBundleDataIAPData(InAppModel& model, const rapidjson::Value& element);
    static void parseTrackingDataIAPData(InAppModel& model, const rapidjson::Value& element);
    static void parseSaleDataIAPData(InAppModel& model, const rapidjson::Value& element);

    // More-games and free-coins documents.
    static void parseMoreGamesData(std::string text);
    static void parseFreeCoinsData(std::string text);
    static void parseFreeCoinsRewardDetails(const rapidjson::Document& document);

private:
    void setPlayDefaults();
    void setAmazonDefaults();
    static void sendCustomEvent(const char* name);

    bool _remoteConfigInitialised = false;
    bool _isAmazonBuild = false;
};

} // namespace gn
