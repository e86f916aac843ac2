// The two shortcuts of a world's search: find-now ends it for plutonium, the video shortens it. A button's id names
// the world; the world's bar acts on its current search droid.
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "services/AdjustHelper.h"
#include "services/AnalyticsHelper.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "ui/BuyButton.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GNButtonData.h"
#include "ui/MachinePartsIndicator.h"
#include "ui/PopupNotEnoughResources.h"
#include "worldmap/Droid.h"
#include "worldmap/PopupWatchVideo.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapSearchProgress.h"

namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr int kFirstFindNowId = 6;
constexpr int kFirstVideoId = 11;

// 6..10 and 11..15 name the worlds in order; any other id the lagoon's.
int worldOfButton(int buttonId, int firstId) {
    // Id 13 counted from 11 gives world 2. Id 5 counted from 6 gives -1, which falls back to the
    // last world, so the result is a valid world index whatever id comes in.
    const int world = buttonId - firstId;
    return world >= 0 && world < WorldMap::kWorlds ? world : WorldMap::kWorlds - 1;
}

// The result -1 stands for no such button, and callers stop on a negative id before they work out
// a world from it.
int idAt(const std::vector<std::shared_ptr<GNButtonData>>& list, int index) {
    return index >= 0 && std::size_t(index) < list.size() ? list[std::size_t(index)]->buttonId : -1;
}

} // namespace

// The index is a place in _findZombiesButtons, not a world; the world comes from the id of the
// button found there. Every check that can end the press stands before the payment, so a press
// that leads nowhere costs nothing.
void WorldMap::findZombiesButtonAction(int index) {
    if (index < 0 || std::size_t(index) >= _findZombiesButtons.size()) return;
    const std::shared_ptr<GNButtonData>& data = _findZombiesButtons[std::size_t(index)];
    const int world = worldOfButton(data->buttonId, kFirstFindNowId);
    if (std::size_t(world) >= _searchBars.size() || !_searchBars[std::size_t(world)]) return;
    WorldMapSearchProgress& bar = *_searchBars[std::size_t(world)];
    if (bar.allDroidsFound()) {
        showAllDronesFoundZombiesMessageWithSearchBar(bar);
        return;
    }
    // Without a searching droid nothing would be found: no charge.
    if (!bar.dataForCurrentSearchDroid()) return;
    // A container that is not a BuyButton gives null here, and the press ends without a charge
    // because there is no price to read.
    auto button = std::dynamic_pointer_cast<BuyButton>(data->getContainerNode());
    if (!button) return;
    // Copied before the purchase, so the event below reports the price at the moment of the press
    // even if the button's price changes meanwhile.
    const int price = button->price;
    // False means the plutonium was not taken, so the search has to go on. The search is ended
    // further down, only once the payment has gone through.
    if (!findNowButtonPressed(button)) return;
    AnalyticsHelper::trackBuyItemEventForFindZombiesWithTheme(WorldThemes(world), price);
    GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf9");
    bar.findZombiesNow();
}

// Returns true only when the plutonium has been taken, so callers may hand over the goods on true
// alone. A balance equal to the price is enough: with a price of 12, a balance of 12 pays and a
// balance of 11 opens the popup.
bool WorldMap::findNowButtonPressed(const std::shared_ptr<BuyButton>& button) {
    if (!button) return false;
    const int price = button->price;
    if (GameData::sharedData()->currentPremiumCurrencyAmount() < price) {
        auto popup = PopupNotEnoughResources::createWithPrice(price, CurrencyTypes(1));
        holdPopup(HeldPopup::NotEnoughResources, popup);
        openPopupWithPopupController(popup);
        return false;
    }
    buySomethingForPremiumCurrencyAmount(price, button->playsPurchaseSound);
    return true;
}

// Does not compare the amount with the balance; findNowButtonPressed does that before it calls.
// The labels are refreshed after the removal so that they can pick up the new balance, and either
// counter may be absent.
void WorldMap::buySomethingForPremiumCurrencyAmount(int amount, bool playSound) {
    GameData::sharedData()->removePremiumCurrencyWithAmount(amount, true);
    if (_currencyCounters) _currencyCounters->updateCurrencyLabels();
    if (_partCounters) _partCounters->updateCurrencyLabels();
    if (playSound) SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("plutonium_purchase.aifc", 1.0f);
}

void WorldMap::watchVideoButtonAction(int index) {
    const int buttonId = idAt(_videoButtons, index);
    if (buttonId < 0) return;
    const int world = worldOfButton(buttonId, kFirstVideoId);
    if (std::size_t(world) >= _searchBars.size() || !_searchBars[std::size_t(world)]) return;
    const WorldMapSearchProgress& bar = *_searchBars[std::size_t(world)];
    if (bar.allDroidsFound()) {
        showAllDronesFoundZombiesMessageWithSearchBar(bar);
    } else if (bar.videoUnavailable()) {
        showNoAdAvailableMessageWithSearchBar(bar);
    } else if (IronSourceHelper::sharedHelper()->canPlayAdWithPlacementId(FAVideoPlacementMapTimer)) {
        // The popup's own world: an id outside the list names the swamp here.
        const int popupWorld = buttonId >= kFirstVideoId && buttonId < kFirstVideoId + kWorlds ? buttonId - kFirstVideoId : 0;
        // Opens only the offer. The search is shortened later, in rewardVideoWatched, once the
        // video is reported as watched.
        openWatchVideoPopupWithTheme(popupWorld);
    }
}

void WorldMap::openWatchVideoPopupWithTheme(int world) {
    auto popup = PopupWatchVideo::createWithTheme(world);
    if (!popup) return;
    holdPopup(HeldPopup::WatchVideo, popup);
    openPopupWithPopupController(popup);
}

// Closes the video offer in both cases. Only a watched video shortens the search and sends the
// events; otherwise just the cleanup at the end runs.
void WorldMap::rewardVideoWatched(bool watched, int world) {
    if (watched) {
        // Read before updateDroneStatus, because shortening the search can lower the find-now
        // price and the event should carry the price the video was weighed against. It stays 0
        // when the world has no find-now button.
        int price = 0;
        // World 2 looks for id 8, the reverse of the mapping in worldOfButton.
        if (auto data = findZombiesButtonDataWithId(kFirstFindNowId + world))
            if (auto button = std::dynamic_pointer_cast<BuyButton>(data->getContainerNode())) price = button->price;
        if (world >= 0 && std::size_t(world) < _searchBars.size() && _searchBars[std::size_t(world)])
            _searchBars[std::size_t(world)]->updateDroneStatus();
        // The popup's own theme goes into the event, with the world passed in as the fallback.
        // This has to happen while the popup is still in its slot, which is emptied below.
        auto video = std::dynamic_pointer_cast<PopupWatchVideo>(_popups[std::size_t(HeldPopup::WatchVideo)]);
        AnalyticsHelper::trackBuyItemEventForWatchVideoWithTheme(WorldThemes(video ? video->theme() : world), price);
        AdjustHelper::sharedHelper()->trackEvent("n7kd2q");
    }
    if (_currencyCounters) _currencyCounters->stopSounds();
    holdPopup(HeldPopup::WatchVideo, nullptr);
    popupClosed();
}

namespace {

// The point lies 40 units along y from the bar's anchor. A bar of 200 by 80 anchored at its middle
// gives the local point (100, 80), which is then turned into world coordinates.
Vec2 messagePointOf(const WorldMapSearchProgress& bar) {
    const engine::Size size = bar.contentSize();
    return bar.toWorld(Vec2(size.width * bar.anchorPoint().x, size.height * bar.anchorPoint().y + 40));
}

} // namespace

void WorldMap::showAllDronesFoundZombiesMessageWithSearchBar(const WorldMapSearchProgress& bar) {
    showMessageAtPosition(messagePointOf(bar),
                          TextManager::sharedManager()->localizedStringForKey("TEXT_WORLD_MAP_ALL_DRONES_READY"));
}

void WorldMap::showNoAdAvailableMessageWithSearchBar(const WorldMapSearchProgress& bar) {
    showMessageAtPosition(messagePointOf(bar),
                          TextManager::sharedManager()->localizedStringForKey("TEXT_WORLD_MAP_NO_VIDEO_AVAILABLE"));
}

// Shows one message at a time: while _messageShowing is set, a further request is dropped, not
// queued, so repeated presses do not stack texts.
void WorldMap::showMessageAtPosition(const Vec2& position, const std::string& text) {
    if (_messageShowing) return;
    auto message = TextContainer::create(text, TextStyles(0), 0.4f, true);
    if (!message) return;
    // Set only after the text exists. Setting it before a failed creation would block later
    // messages, as no fade would follow to report the end.
    _messageShowing = true;
    // Lets the fades below reach the text's child nodes as well.
    message->setOpacityCascades(true);
    message->setPosition(position);
    addChild(message.get());
    message->setScale(0.5f);
    message->setOpacity(0);
    // The message rises 100 units in 0.4 seconds while it fades in and grows, stays for 1 second
    // and fades out in 0.2, about 1.6 seconds in all. The callback stands before removeSelf, so it
    // runs while the message is still attached to the map.
    message->run(act::sequence({
        act::together({act::sequence({act::sineOut(act::scaleTo(0.2f, 1.0f)), act::sineIn(act::scaleTo(0.2f, 1.0f))}),
                       act::fadeTo(0.1f, 255),
                       act::sineOut(act::moveTo(0.4f, Vec2(position.x, position.y + 100)))}),
        act::delay(1.0f),
        act::sineIn(act::fadeTo(0.2f, 0)),
        act::call([this] { messageFadedAway(); }),
        act::removeSelf(),
    }));
}

void WorldMap::findZombiesInstantly(int droidId) {
    if (auto droid = droidWithDroidId(droidId)) droid->findZombiesInstantly();
}

// Searches by id, while the button actions work by list position. Returns null when no button
// carries the id, so the caller has to check.
std::shared_ptr<GNButtonData> WorldMap::findZombiesButtonDataWithId(int buttonId) const {
    for (const auto& data : _findZombiesButtons)
        if (data->buttonId == buttonId) return data;
    return nullptr;
}
