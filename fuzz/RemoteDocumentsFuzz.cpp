// The remote configuration's documents come from the server: any text must be refused or read without a crash,
// and a text that is not JSON must leave every value its reader gives at the built-in fallback.
#include "engine/base/Log.h"
#include "services/FirebaseRCHelper.h"
#include "services/FirebaseRCWrapper.h"
#include "services/JsonReaders.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Every value read out of the rule documents, by level or id where the reader takes one.
std::vector<double> values(const FirebaseRCHelper& h) {
    // Entries are pushed in a fixed order, 36 single values and then 4 for each of 6 numbers, 60
    // in all, so two results can be compared position by position.
    std::vector<double> out;
    out.push_back(double(h.getInterstitialLevelUpInterval()));
    out.push_back(double(h.getTimeSpentInSessionInterval()));
    out.push_back(double(h.isInterstitialOnLevelUpEnable()));
    out.push_back(double(h.getInterstitialLevelPlayInterval()));
    out.push_back(double(h.getMinUserLevelToShowLevelPlayAd()));
    out.push_back(double(h.isInterstitialOnFirstTimeBundleEnable()));
    out.push_back(double(h.isDriveThuruOfferWallEnable()));
    out.push_back(double(h.isSqueezerOfferWallEnable()));
    out.push_back(double(h.isAmmoRefillOfferWallEnable()));
    out.push_back(double(h.isInAppOfferWallEnable()));
    out.push_back(double(h.isSpenderOfferWallEnable()));
    out.push_back(double(h.getMinLevelforShowOffwerWall()));
    out.push_back(double(h.getMinSecondsLeftOnSqueezer()));
    out.push_back(double(h.getPriceForPlayMiniGame()));
    out.push_back(double(h.getOnePartWinProb()));
    out.push_back(double(h.getTwoPartsWinProb()));
    out.push_back(double(h.getThreePartsWinProb()));
    out.push_back(double(h.getNoPartWinProb()));
    out.push_back(double(h.getDoublePartsWinProb()));
    out.push_back(double(h.getEmptySlotProb()));
    out.push_back(double(h.getPlutoWinProb()));
    out.push_back(double(h.getZombieWinProb()));
    out.push_back(double(h.getCoinsWinProb()));
    out.push_back(double(h.getTwoPlutoWinProb()));
    out.push_back(double(h.getFourPlutoWinProb()));
    out.push_back(double(h.getFivePlutoWinProb()));
    out.push_back(double(h.getCoinsFirstPrizeWinProb()));
    out.push_back(double(h.getCoinsSecondPrizeWinProb()));
    out.push_back(double(h.getCoinsThirdPrizeWinProb()));
    out.push_back(double(h.getCoinsFourthPrizeWinProb()));
    out.push_back(double(h.getAdsPerDayLimitMiniGame()));
    out.push_back(double(h.getLevelWhenAdsUnlockAtMiniGame()));
    out.push_back(double(h.minLevelForMoreGame()));
    out.push_back(double(h.maxLevelForMoreGame()));
    out.push_back(double(h.getAndroidRewardForInstallGame()));
    out.push_back(double(h.getIOSRewardForInstallGame()));
    // Levels and ids at and past the edges: a negative one, zero, ordinary ones, and 1000 to go
    // far beyond them. A reader has to answer for each, whether or not the document has a row for
    // it.
    for (int32_t n : {-1, 0, 1, 7, 82, 1000}) {
        out.push_back(double(h.getDroneTimerByLevel(n)));
        out.push_back(double(h.getDroneResetNumberByLevel(n)));
        out.push_back(double(h.getAdditionalRankUpRewardByTotalPerfectCatches(n)));
        out.push_back(double(h.getDronePriceByDroneId(n)));
    }
    return out;
}

using Setter = void (FirebaseRCHelper::*)(rapidjson::Document&);
// The first input byte picks an entry modulo the table's size, so the order is part of what an
// input means: with 8 entries, byte 10 picks index 2, setMiniGameData. Reordering or adding
// entries sends existing inputs to other setters.
const Setter kSetters[] = {
    &FirebaseRCHelper::setInterstitialData,     &FirebaseRCHelper::setOfferWallData,
    &FirebaseRCHelper::setMiniGameData,         &FirebaseRCHelper::setDroneMetaData,
    &FirebaseRCHelper::setDroneTimerMetaData,   &FirebaseRCHelper::setDroneResetMetaData,
    &FirebaseRCHelper::setAdditionalRankUpRewardData, &FirebaseRCHelper::setMoreGamePlacements,
};

// The helper is shared by all runs in the process, so documents set by one input would otherwise
// still be there for the next.
void clearDocuments(FirebaseRCHelper& helper) {
    for (Setter set : kSetters) {
        // A default-constructed document is JSON null, with no members to read. Setters take it by
        // non-const reference, so each gets a new one.
        rapidjson::Document empty;
        (helper.*set)(empty);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::setEcho(false), true);
    (void)quiet;
    // Without a first byte there is no setter to choose, and size - 1 below would wrap around.
    if (size == 0) return 0;
    FirebaseRCHelper& helper = *FirebaseRCHelper::sharedHelper();
    clearDocuments(helper);
    // Taken once, on the first input that is not empty. It has to stand after the clearing and
    // before any setter sees input, or fetched values would pass for fallbacks.
    static const std::vector<double> fallbacks = values(helper);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    // The in-app offers, more-games and free-coins documents.
    gn::FirebaseRCWrapper::parseInAppData(text);
    gn::FirebaseRCWrapper::parseMoreGamesData(text);
    gn::FirebaseRCWrapper::parseFreeCoinsData(text);
    // Whatever the text held, an offer must be filed under its own product id.
    for (const auto& entry : helper.getInAppData())
        if (entry.first != entry.second.productId) std::abort();
    helper.isMoreGameAvailable();
    helper.getFreeCoinsRewardedVideoRewardAmount();

    // The rule documents, one chosen by the first byte.
    rapidjson::Document document;
    // A failed parse is not the end: the document goes to the setter in whatever state it was
    // left.
    const bool json = JsonReaders::parse(document, text);
    (helper.*kSetters[data[0] % (sizeof kSetters / sizeof kSetters[0])])(document);
    const std::vector<double> read = values(helper);
    // All values are compared, not just those of the chosen document. Text that is JSON may change
    // them, so it is only required not to crash.
    if (!json && read != fallbacks) std::abort();
    return 0;
}
