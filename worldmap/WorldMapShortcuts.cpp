// The find-now and video shortcuts of the searches.
#include "ui/CurrencyIndicator.h"
#include "worldmap/WorldMap.h"

void WorldMap::rewardVideoWatched(bool, int) {
    if (_currencyCounters) _currencyCounters->stopSounds();
    holdPopup(HeldPopup::WatchVideo, nullptr);
    popupClosed();
}
