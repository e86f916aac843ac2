#pragma once

#include <cstdint>
#include <string>

// One promoted game of the shop's more-games view.
struct MoreGamesModel {
    int32_t tag = 0;
    int32_t order = 0;
    std::string gameName;
    std::string gameImage;
    std::string playButtonImage;
    std::string googlePlayURL;
    std::string appStoreURL;
    std::string trackingId;
    bool enabled = false;
};
