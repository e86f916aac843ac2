// Every popup over the map opens through one routine: it takes the dim layer if free, slides the map's UI away,
// switches map touching off and attaches the listeners through which the popup reports back. When the popup has
// animated out the map forgets it, runs what follows that kind, and brings the UI back with the last one.
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Value.h"
#include "engine/events/EventListener.h"
#include "frontend/PopupSlotMachine.h"
#include "frontend/ShopScreen.h"
#include "frontend/TutorialLayer.h"
#include "kiosk/PopupChallenge.h"
#include "kiosk/PopupCompetition.h"
#include "kiosk/PopupConfirmNewChallenge.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsJSONBuilder.h"
#include "services/AnalyticsTracker.h"
#include "services/FirebaseAnalyticsHelper.h"
#include "services/IronSourceHelper.h"
#include "services/TutorialIds.h"
#include "state/GameData.h"
#include "ui/ButtonGraphics.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GameplayProgressBar.h"
#include "ui/MachinePartsIndicator.h"
#include "ui/PopupNotEnoughResources.h"
#include "ui/RankProgressButton.h"
#include "worldmap/DroidShopElement.h"
#include "worldmap/PopupWatchVideo.h"
#include "worldmap/WorldMap.h"

namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr int kPopupZOrder = 800;
// tweenUiHideRatio uses the same duration, so the hide ratio and the sliding buttons arrive
// together.
constexpr float kSlideSeconds = 0.2f;
constexpr int kCurrencySlideTag = 502;
constexpr int kUiSlideTag = 503;
constexpr const char* kDroidTimerUnit = "Drone Timer";

// Moves a node to a target in 0.2 s with the easing, replacing its running move of the same tag.
void slide(engine::Node* node, const Vec2& target, bool easeIn, int tag) {
    // Callers pass the result of cornerButton straight in for most buttons, so a button this map
    // does not have is skipped here.
    if (!node) return;
    // A popup closed within 0.2 s of opening would otherwise leave two moves pulling the node to
    // different targets.
    node->stopActionsWithTag(tag);
    engine::ActionInterval* move = act::moveTo(kSlideSeconds, target);
    node->run(easeIn ? act::sineIn(move) : act::sineOut(move))->setTag(tag);
}

// Reports one step of the droid timer ad: false for the impression as the video is about to start,
// true for the reward once it was watched. Both carry the player's level at the time of sending.
void sendDroidTimerAdEvent(bool reward) {
    auto& builder = AnalyticsJSONBuilder::instance();
    const int level = GameData::sharedData()->playerLevel();
    const std::string body = reward ? builder.buildAdRewardEvent(level, kDroidTimerUnit)
                                    : builder.buildAdImpressionEvent(level, kDroidTimerUnit);
    AnalyticsTracker::instance().sendRequest(AnalyticsTracker::eventLogAddress().c_str(), body.c_str(), "adTag", true,
                                             engine::HttpMethod::Post);
}

// The cast is unchecked, so T has to be the very type the sender attached. A missing event or an
// event without data gives null, and handlers test for that before they use the result.
template <typename T>
const T* payload(engine::CustomEvent* event) {
    return event ? static_cast<const T*>(event->userData()) : nullptr;
}

} // namespace

void WorldMap::openPopupWithPopupController(const std::shared_ptr<PopupController>& popup) {
    openPopupWithPopupController(popup, Vec2(0, 0), true);
}

// The point is where the popup grows from, usually the button that opened it; it still ends at (0,
// 0).
void WorldMap::openPopupWithPopupController(const std::shared_ptr<PopupController>& popup, const Vec2& point) {
    openPopupWithPopupController(popup, point, false);
}

// Callers that track their popup put it in its _popups slot before coming here, because
// popupAnimatedOut recognises a popup by the slot it sits in. A null popup returns before any map
// state has changed, so the UI is not slid away for nothing.
void WorldMap::openPopupWithPopupController(const std::shared_ptr<PopupController>& popup, const Vec2& point,
                                            bool centred) {
    if (!popup) return;
    if (_tutorialLayer && _droidTransferTutorialPending) _tutorialLayer->hideUiArrow();
    if (_tutorialLayer && _secondBeachStepPending) {
        _tutorialLayer->hideUiArrow();
        AnalyticsHelper::trackTutorialTaskEventWithTutorialId(TutorialIds(7), 1);
    }
    _popupOpen = true;
    popUpOpened();
    addChild(popup.get(), kPopupZOrder);
    popup->setPosition(centred ? Vec2(0, 0) : point);
    // A visible dim layer already belongs to a popup further down. The new popup then opens
    // without one instead of taking it over.
    if (_dimLayer && !_dimLayer->isVisible()) popup->addDimLayer(_dimLayer);

    const int type = popup->popupType();
    // Builds the event name for this kind of popup: with type 7, "ANIMATED_OUT" becomes
    // "ANIMATED_OUT_7".
    auto suffixed = [type](const char* name) { return GNUtils::sprintf("%s_%d", name, type); };
    // Listeners are handed to the popup rather than to the map, so popupAnimatedOut can drop the
    // whole set with clearHostEventListeners.
    auto add = [&popup](const std::string& name, std::function<void(engine::CustomEvent*)> handler) {
        popup->addHostEventListener(GNUtils::addCustomEventListenerCallWithEventCustom(name, std::move(handler)));
    };
    using Resources = PopupController::NotEnoughResourcesInfo;
    // Popups of one type share the event: each listener answers only for its own popup.
    add(suffixed("ANIMATED_OUT"), [this, own = popup.get()](engine::CustomEvent* e) {
        // The event's data is only compared as an address here, never read through.
        if (e && e->userData() == own) popupAnimatedOut(own);
    });
    add(suffixed("CASH_AMOUNT_UPDATED"), [this](engine::CustomEvent*) { cashAmountUpdated(); });
    // A popup minimized below another of its type (the droid popup below a shop) hides itself: only the one on
    // screen asks, so one purchase opens one missing-currency popup.
    add(suffixed("NOT_ENOUGH_RESOURCES"), [this, own = popup.get()](engine::CustomEvent* e) {
        const auto* info = payload<Resources>(e);
        if (info && own->isVisible()) notEnoughResources(*info);
    });
    add(suffixed("OPEN_SHOP_TO_BUY_RESOURCES"), [this](engine::CustomEvent* e) {
        if (const auto* info = payload<Resources>(e)) openShopToBuyResources(*info);
    });
    // Only the shop's own closing keeps the dim layer dark for the droid popup: a popup closing over the shop
    // leaves it the layer, which it fades itself if it later loses the way back.
    add(suffixed("START_ANIMATING_OUT"), [this](engine::CustomEvent* e) {
        // The shop is looked up when the event arrives, not when the listener is made, so this
        // also holds for a shop opened after this popup.
        PopupController* shop = heldPopup(HeldPopup::Shop);
        if (e && shop && e->userData() == shop) popupStartedAnimatingOut();
    });
    add(suffixed("CHANGED_VIEW"), [this](engine::CustomEvent*) { popupChangedView(); });
    add(suffixed("DROID_RADAR_UPGRADED"), [this](engine::CustomEvent* e) {
        if (const auto* info = payload<GNUtils::IntIdInfo>(e)) droidRadarUpgraded(*info);
    });
    add(suffixed("WANTS_TO_UPGRADE_EQUIPMENT"), [this](engine::CustomEvent* e) {
        if (const auto* info = payload<GNUtils::IntIdInfo>(e)) wantsToUpgradeEquipment(*info);
    });
    add(suffixed("WANTS_TO_BUY_ACCESSORY"), [this](engine::CustomEvent*) { wantsToBuyAccessory(); });
    add(suffixed("PLAYER_WENT_TO_DROID_LEVEL"), [this](engine::CustomEvent* e) {
        if (const auto* info = payload<GNUtils::DoubleIntIdInfo>(e)) playerWentToDroidLevel(*info);
    });
    add(suffixed("PLAYER_WENT_TO_BOSS_LEVEL"), [this](engine::CustomEvent* e) {
        if (const auto* info = payload<GNUtils::DoubleIntIdInfo>(e)) playerWentToBossLevel(*info);
    });
    add(suffixed("PLAYER_WANTS_TO_KIOSK"), [this](engine::CustomEvent*) { changeToKiosk(); });
    add(suffixed("DROID_SWAPPED_TO_OTHER_THEME"), [this](engine::CustomEvent* e) {
        if (const auto* info = payload<GNUtils::DoubleIntIdInfo>(e)) droidSwappedToOtherTheme(*info);
    });
    add(suffixed("FIND_ZOMBIES_INSTANTLY"), [this](engine::CustomEvent* e) {
        // The droid's id travels inside an engine::Value, unlike the id structs that the other
        // events carry.
        if (const auto* droidId = payload<engine::Value>(e)) findZombiesInstantly(droidId->toInt());
    });

    // The animation starts last, when the listeners are in place to hear whatever it sends.
    if (centred)
        popup->animateIn();
    else
        popup->animateInFromPosition(point, Vec2(0, 0));
}

// These names carry no type, so attaching them for each popup would run a handler once per open
// popup: with two popups open, one purchase would call droidBought twice.
void WorldMap::listenToPopupsOncePerMap() {
    // Events no popup suffixes with its type: one handler for the map, so two open popups run it once.
    listen("DROID_BOUGHT", [this](engine::CustomEvent*) { droidBought(); });
    listen("CHALLENGE_REWARD_CLAIMED", [this](engine::CustomEvent*) { challengeRewardClaimed(); });
    listen("CHALLENGE_CHANGE", [this](engine::CustomEvent*) { openChallengeChangePopup(); });
    // Only a flag is set. restartIfRequested rebuilds the map later, once the enter transition is
    // over and this map is the running scene.
    listen("RESTART_SCENE_EVENT", [this](engine::CustomEvent*) { _restartRequested = true; });
    listen("FREE_ZOMBIE_VIDEO_WATCHED", [this](engine::CustomEvent*) { hideAndDisableZombiesOnMap(); });
    listen("ACCESSORY_BOUGHT", [this](engine::CustomEvent*) { accessoryBought(); });
}

// Runs for each popup, including one that opens over another. The targets are home positions plus
// a fixed offset, not offsets from the current place, so a second call moves nothing further out.
void WorldMap::popUpOpened() {
    if (_firstMapTutorial) {
        // The toggle keeps the tutorial step from being reported again when more popups open on
        // the same map.
        if (!_popupOpenedToggle) {
            _popupOpenedToggle = true;
            AnalyticsHelper::trackTutorialTaskEventWithTutorialId(TutorialIds(5), 1);
        }
        if (_tutorialLayer) _tutorialLayer->hideUiArrow();
    }
    removeAllHintBubbles();
    disableMapTouching();
    if (ButtonGraphics* currency = cornerButton(2))
        slide(currency, cornerButtonHome(2) + Vec2(200, 0), false, kCurrencySlideTag);
    if (_currencyCounters) _currencyCounters->tweenToPopupOpenPosition();
    tweenUiHideRatio(1);
    slide(_rankButton.get(), _rankButtonHome + Vec2(-250, 0), true, kUiSlideTag);
    slide(_challengeBar.get(), _challengeBarHome + Vec2(0, 250), true, kUiSlideTag);
    // Button 4 leaves in the opposite vertical direction to 1, 3 and 23.
    for (const auto& [id, dy] : {std::pair<int, float>{1, -250}, {3, -250}, {4, 250}, {23, -250}})
        slide(cornerButton(id), cornerButtonHome(id) + Vec2(0, dy), true, kUiSlideTag);
}

// The counterpart of popUpOpened: whatever is slid out there has to be sent home here, or it stays
// off its place after the last popup closes.
void WorldMap::popUpScreenClosed() {
    enableMapTouching();
    if (ButtonGraphics* currency = cornerButton(2)) slide(currency, cornerButtonHome(2), false, kCurrencySlideTag);
    if (_currencyCounters) _currencyCounters->tweenToDefaultPosition();
    tweenUiHideRatio(0);
    slide(_rankButton.get(), _rankButtonHome, false, kUiSlideTag);
    slide(_challengeBar.get(), _challengeBarHome, false, kUiSlideTag);
    for (int id : {1, 3, 4}) slide(cornerButton(id), cornerButtonHome(id), false, kUiSlideTag);
    // Handled outside the loop because it returns with the ease-in curve, while the other three
    // ease out.
    slide(cornerButton(23), cornerButtonHome(23), true, kUiSlideTag);
}

void WorldMap::tweenUiHideRatio(float target) {
    stopActionsWithTag(kUiSlideTag);
    engine::ActionInterval* tween = act::tween(kSlideSeconds, "_uiHideRatio", _uiHideRatio, target);
    run(target > 0 ? act::sineIn(tween) : act::sineOut(tween))->setTag(kUiSlideTag);
}

// Shares the tag of the currency button's slide, so on that node the newer of the two moves
// replaces the older.
void WorldMap::tweenCurrencyElement(const std::shared_ptr<engine::Node>& node, const Vec2& point) {
    slide(node.get(), point, false, kCurrencySlideTag);
}

// Reached from popupAnimatedOut only when no counted popup is left. The transfer flag is cleared
// before the elements are shown, so they are brought back once per step.
void WorldMap::popupClosed() {
    popUpScreenClosed();
    _popupOpen = false;
    if (_droidTransferStep) {
        _droidTransferStep = false;
        showAllUIElements();
    }
}

void WorldMap::popupAnimatedOut(PopupController* popup) {
    if (!popup) return;
    const std::shared_ptr<PopupController> keep = popup->shared_from_this(); // its field may hold the last reference
    // From here on the closing popup can no longer report to the map.
    popup->clearHostEventListeners();
    // Returns the slot itself by reference, so reset() on the result empties the map's own field.
    auto held = [this](HeldPopup slot) -> std::shared_ptr<PopupController>& { return _popups[std::size_t(slot)]; };
    auto maximize = [&held](HeldPopup slot) {
        if (auto& p = held(slot)) p->maximizePopup();
    };

    // The chain compares the popup with each slot in turn and runs the follow-up of the one that
    // matches. A popup held in no slot matches nothing and goes on to the check at the end.
    if (held(HeldPopup::Shop).get() == popup) {
        const bool premiumRequested = popup->shouldOpenPremiumShop();
        held(HeldPopup::Shop).reset();
        // A droid or boss popup minimized below the shop comes back; an empty slot is passed over.
        maximize(HeldPopup::Droid);
        maximize(HeldPopup::Boss);
        if (_cachedDroid) {
            // The routine that opens popups gives the dim layer only to a popup that finds it
            // hidden. Hiding it first lets the reopened droid popup take it.
            if (_dimLayer) _dimLayer->setVisible(false);
            // Moving the pointer out empties _cachedDroid before the popup opens, so the next shop
            // to close does not reopen the same droid.
            const std::shared_ptr<GameDataForDroids> droid = std::move(_cachedDroid);
            openDroidPopupWithDroidData(droid, nullptr);
        }
        // Has to follow the reset of the shop slot. With the slot still filled, the call would
        // change the view of the shop that has just animated out instead of opening a new one.
        if (premiumRequested) openCurrencyShopWithDefaultCurrency(1);
    } else if (held(HeldPopup::WatchVideo).get() == popup) {
        auto video = std::dynamic_pointer_cast<PopupWatchVideo>(keep);
        // While the slot stays filled, the loop at the end returns early and the UI stays away for
        // the length of the video.
        if (video && video->videoRequested())
            playDroidTimerVideo(video->theme()); // the field stays filled until the result
        else
            held(HeldPopup::WatchVideo).reset();
    } else if (held(HeldPopup::Droid).get() == popup) {
        held(HeldPopup::Droid).reset();
    } else if (held(HeldPopup::FreeZombies).get() == popup) {
        held(HeldPopup::FreeZombies).reset();
    } else if (held(HeldPopup::Boss).get() == popup) {
        held(HeldPopup::Boss).reset();
    } else if (held(HeldPopup::NotEnoughResources).get() == popup) {
        held(HeldPopup::NotEnoughResources).reset();
        // One level is uncovered at a time: with a shop open, the droid or boss popup beneath it
        // waits until the shop itself closes.
        if (held(HeldPopup::Shop)) {
            maximize(HeldPopup::Shop);
        } else {
            maximize(HeldPopup::Droid);
            maximize(HeldPopup::Boss);
        }
    } else if (held(HeldPopup::Competition).get() == popup) {
        held(HeldPopup::Competition).reset();
    } else if (held(HeldPopup::Challenge).get() == popup) {
        held(HeldPopup::Challenge).reset();
        // The challenge may have been changed or claimed while its popup was open, so the bar
        // reads the current one again.
        if (_challengeBar) _challengeBar->updateChallengeItem(GameData::sharedData()->getCurrentChallengeData());
    } else if (held(HeldPopup::SlotMachine).get() == popup) {
        held(HeldPopup::SlotMachine).reset();
        // Undoes what openSlotMachine set up: the part counters, the minimized challenge popup and
        // the lowered music.
        if (_partCounters) _partCounters->tweenToHidePosition();
        maximize(HeldPopup::Challenge);
        SoundPlayer::sharedPlayer()->updateBackgroundMusicVolume(1.0f);
    } else if (held(HeldPopup::NewChallengeConfirm).get() == popup) {
        if (auto challenge = std::dynamic_pointer_cast<PopupChallenge>(held(HeldPopup::Challenge))) {
            auto confirm = std::dynamic_pointer_cast<PopupConfirmNewChallenge>(keep);
            // The answer is read from the closing popup, and the challenge is changed before its
            // popup is maximized, so the swap is made by the time it returns.
            if (confirm && confirm->confirmed()) challenge->changeChallenge();
            challenge->maximizePopup();
        }
        held(HeldPopup::NewChallengeConfirm).reset();
    }

    // Any other filled slot means a popup is still open or waiting, so the UI stays hidden. No
    // branch above empties the MoreGamesShop slot; if it counted, a closed one would still pass
    // for open.
    for (std::size_t i = 0; i < _popups.size(); ++i)
        if (HeldPopup(i) != HeldPopup::MoreGamesShop && _popups[i]) return;
    popupClosed();
}

// Both ways out end in rewardVideoWatched: at once with false when no video can start, otherwise
// from the callback with the player's result.
void WorldMap::playDroidTimerVideo(int world) {
    auto ads = IronSourceHelper::sharedHelper();
    // A video that cannot start gives no result: answer at once, so the popup goes and the UI comes back. It was
    // never shown, so no impression is reported.
    if (!ads->canPlayAdWithPlacementId(FAVideoPlacementMapTimer)) {
        rewardVideoWatched(false, world);
        return;
    }
    sendDroidTimerAdEvent(false);
    // The map clears the held callback when it goes, so the result never reaches a map that is gone.
    ads->playAdWithPlacementId(FAVideoPlacementMapTimer, [this, world](bool watched) {
        rewardVideoWatched(watched, world);
        // While this flag is set, enteredForeground does not ask for a map rebuild. It is cleared
        // ahead of the early return, so an abandoned video ends that state too.
        GameState::sharedState()->externalScreenOpen = false;
        if (!watched) return;
        sendDroidTimerAdEvent(true);
        FirebaseAnalyticsHelper::sharedHelper()->logEvent("RewardedVideoImpression", std::string("worldmap"));
        auto game = GameData::sharedData();
        // WorldMapSearchProgress checks the same key as kFindNowTutorial: once it is completed,
        // the minimum price for low levels and the forced video button end.
        if (!game->isTutorialCompleted("jjdibdsf9")) game->updateTutorialAsCompleted("jjdibdsf9");
    });
}

void WorldMap::cashAmountUpdated() {
    updateCurrencyValue();
    if (_partCounters) _partCounters->updateCurrencyLabels();
}

void WorldMap::updateCurrencyValue() {
    if (_currencyCounters) _currencyCounters->updateCurrencyLabels();
}

// The popup goes into its slot first, so that its closing can bring back the shop, droid or boss
// popup it covered.
void WorldMap::notEnoughResources(const PopupController::NotEnoughResourcesInfo& info) {
    auto popup = PopupNotEnoughResources::createWithPrice(info.amount, info.currencyType);
    if (!popup) return;
    holdPopup(HeldPopup::NotEnoughResources, popup);
    openPopupWithPopupController(popup);
}

// Forgetting the cached droid means that closing this shop does not reopen a droid popup for it.
void WorldMap::openShopToBuyResources(const PopupController::NotEnoughResourcesInfo& info) {
    openCurrencyShopWithDefaultCurrency(int(info.currencyType));
    _cachedDroid.reset();
}

namespace {

// Without a node the popup grows from the origin.
Vec2 worldPointOf(engine::Node* node) {
    return node ? node->toWorld(Vec2(0, 0)) : Vec2(0, 0);
}

} // namespace

// The slot is passed apart from the view because it decides what happens on closing: a shop in the
// Shop slot brings back the popups below it, one in MoreGamesShop does not.
void WorldMap::openShop(ShopViews view, HeldPopup slot, engine::Node* from) {
    auto shop = ShopScreen::createWithShopViewId(view, _tutorialLayer);
    if (!shop) return;
    if (view == ShopViewDrones && (_intro1Pending || _intro2Pending)) shop->setHighlightDroneBuyOnOpen(true);
    holdPopup(slot, shop);
    openPopupWithPopupController(shop, worldPointOf(from));
}

void WorldMap::openDroidShop() {
    openShop(ShopViewDrones, HeldPopup::Shop, _droidShopElement.get());
}

void WorldMap::openEquipmentShop() {
    openShop(ShopViewMain, HeldPopup::Shop, cornerButton(3));
}

void WorldMap::openMoreGamesShop() {
    openShop(ShopViewMoreGames, HeldPopup::MoreGamesShop, cornerButton(23));
}

// 0 opens coins, 1 the premium currency and any other number the general currency view. If the
// Shop slot already holds a shop, that one switches view, so a second is never stacked on it.
void WorldMap::openCurrencyShopWithDefaultCurrency(int currency) {
    const ShopViews view = currency == 0 ? ShopViewCoins : currency == 1 ? ShopViewPremiumCurrency : ShopViewCurrency;
    if (auto open = std::dynamic_pointer_cast<ShopScreen>(_popups[std::size_t(HeldPopup::Shop)])) {
        open->changeView(view);
        return;
    }
    openShop(view, HeldPopup::Shop, cornerButton(2));
}

void WorldMap::openCompetition() {
    auto popup = PopupCompetition::createWithTutorialLayer(_tutorialLayer);
    if (!popup) return;
    holdPopup(HeldPopup::Competition, popup);
    openPopupWithPopupController(popup, worldPointOf(_rankButton.get()));
}

void WorldMap::openChallenges() {
    auto popup = PopupChallenge::createWithTutorialLayer(_tutorialLayer);
    if (!popup) return;
    holdPopup(HeldPopup::Challenge, popup);
    openPopupWithPopupController(popup, worldPointOf(_challengeBar.get()));
}

void WorldMap::openNewChallengeConfirm() {
    auto popup = PopupConfirmNewChallenge::create();
    if (!popup) return;
    holdPopup(HeldPopup::NewChallengeConfirm, popup);
    openPopupWithPopupController(popup);
}

// The indicators are linked before the popup opens. The part counters, the challenge popup and the
// music are changed only after it has opened, and popupAnimatedOut puts all three back.
void WorldMap::openSlotMachine() {
    auto popup = PopupSlotMachine::createWithTutorialLayer(_tutorialLayer);
    if (!popup) return;
    holdPopup(HeldPopup::SlotMachine, popup);
    popup->linkCurrencyIndicator(_currencyCounters);
    popup->linkMachinePartsIndicator(_partCounters);
    openPopupWithPopupController(popup);
    if (_partCounters) _partCounters->tweenToPopupOpenPosition();
    if (PopupController* challenge = heldPopup(HeldPopup::Challenge)) challenge->minimizePopup();
    SoundPlayer::sharedPlayer()->updateBackgroundMusicVolume(0.1f);
}
