#pragma once

#include <rapidjson/document.h>

#include <memory>

// Remote configuration values with their built-in defaults.
class FirebaseRCHelper {
public:
    static std::shared_ptr<FirebaseRCHelper> sharedHelper();

    void setMaxDronePurchaseCount(int count);
    // Take over the document's content (the caller gets the former one back).
    void setDroneMetaData(rapidjson::Document& document);
    void setDroneTimerMetaData(rapidjson::Document& document);

    int getMaxDronePurchaseCount();
    // Member named by the decimal text of n in the droid-price object; 1 when there is none.
    int getDronePriceByDroneId(int n);
    // "time" of the first row with startLevel <= level <= endLevel; 600 seconds when none matches.
    int getDroneTimerByLevel(int level);

private:
    int _maxDronePurchaseCount = 6;
    rapidjson::Document _droneMetaData;
    rapidjson::Document _droneTimerMetaData;
};
