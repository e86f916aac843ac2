/*
 * Starts the remote-configuration reader and answers the questions that need more than a stored
 * value. Starting, loading defaults and fetching are passed to the reader, which initRemoteConfig
 * has to create first. The other methods combine stored settings with the player's level and paid
 * status from GameData, or search the more-games list.
 */
#include "services/FirebaseRCHelper.h"

#include "app/Allocators.h"
#include "app/ResetRegistry.h"
#include "platform/GNLOG.h"
#include "services/FirebaseRCWrapper.h"
#include "services/JsonReaders.h"
#include "state/GameData.h"

#include <algorithm>

FirebaseRCHelper::FirebaseRCHelper() = default;
FirebaseRCHelper::~FirebaseRCHelper() = default;
FirebaseRCHelper::FirebaseRCHelper(FirebaseRCHelper&&) noexcept = default;
FirebaseRCHelper& FirebaseRCHelper::operator=(FirebaseRCHelper&&) noexcept = default;

std::shared_ptr<FirebaseRCHelper> FirebaseRCHelper::sharedHelper() {
    static std::shared_ptr<FirebaseRCHelper> helper;
    if (!helper) {
        helper = create();
        ResetRegistry::addHolder("FirebaseRCHelper", helper);
    }
    return helper;
}

std::shared_ptr<FirebaseRCHelper> FirebaseRCHelper::create() {
    auto helper = gn_managed_allocator<FirebaseRCHelper>::alloc();
    helper->init();
    return helper;
}

void FirebaseRCHelper::initRemoteConfig() {
    if (_initialised) {
        GNLOG::LOG("FirebaseRCHelper RemoteConfig already inited!");
        return;
    }
    // A retry after a failed start comes through here too and replaces the earlier reader. The
    // build flavour is set before the start.
    _reader = std::make_unique<gn::FirebaseRCWrapper>();
    _reader->setIsAmazonBuild();
    _reader->initRemoteConfig();
    _initialised = _reader->isRemoteConfigInitialised();
}

// Both need initRemoteConfig first; without a reader there is nothing to drive.
void FirebaseRCHelper::setDefaults() {
    if (_reader) _reader->setDefaults();
}

void FirebaseRCHelper::fetchValues() {
    if (_reader) _reader->fetchValues();
}

// The cheap checks come first and the document is read last. Both level limits must be met, so the
// higher one decides: with 5 and 8, interstitials can begin at level 8.
bool FirebaseRCHelper::isInterstitialLevelPlayEnable() {
    if (!_enableInterstitialAds) return false;
    auto data = GameData::sharedData();
    if (data->isPaidUser()) return false;
    int level = data->playerLevel();
    if (level < _minLevelToShowInterstitial) return false;
    if (level < getMinUserLevelToShowLevelPlayAd()) return false;
    return JsonReaders::isTrue(_interstitialData, "levelPlayAdEnabled");
}

int32_t FirebaseRCHelper::getFreeCoinsRewardedVideoRewardAmount() {
    int level = GameData::sharedData()->playerLevel();
    for (const auto& row : _freeCoinsData) {
        if (row.playerLevel != level) continue;
        if (row.variants.empty()) {
            // A matching row without variants pays nothing, and that 0 also replaces the amount
            // kept from before.
            _freeCoinsRewardedVideoRewardAmount = 0;
        } else if (row.currentVariant >= 1 && static_cast<size_t>(row.currentVariant) <= row.variants.size()) {
            // Variant numbers count from 1: variant 2 of 50, 80, 100 gives 80.
            _freeCoinsRewardedVideoRewardAmount = row.variants[row.currentVariant - 1];
        }
        // A variant number outside the row keeps the amount in force.
        break;
    }
    return _freeCoinsRewardedVideoRewardAmount;
}

void FirebaseRCHelper::setMoreGamesData(std::vector<MoreGamesModel> games) {
    // Sorting here is what lets getMoreGameUnitWithTag fall back to the entry with the lowest
    // order by taking the first.
    _moreGamesData = std::move(games);
    std::sort(_moreGamesData.begin(), _moreGamesData.end(),
              [](const MoreGamesModel& a, const MoreGamesModel& b) { return a.order < b.order; });
}

bool FirebaseRCHelper::isMoreGameAvailable() const {
    return std::any_of(_moreGamesData.begin(), _moreGamesData.end(),
                       [](const MoreGamesModel& game) { return game.enabled; });
}

MoreGamesModel FirebaseRCHelper::getMoreGameUnitWithTag(int32_t tag) const {
    for (const auto& game : _moreGamesData)
        if (game.tag == tag) return game;
    return _moreGamesData.empty() ? MoreGamesModel() : _moreGamesData.front();
}
