#pragma once

#include <string>

// One daily challenge (the part of it analytics reads).
class GameDataForChallengeItem {
public:
    virtual ~GameDataForChallengeItem() = default;

    // Its name in analytics ids, such as "Headshots".
    virtual std::string trackingNameString() { return _trackingName; }
    // "Hard" or "Normal".
    virtual std::string difficultyNameString() { return _hard ? "Hard" : "Normal"; }

    int completionCount = 0;

protected:
    std::string _trackingName;
    bool _hard = false;
};
