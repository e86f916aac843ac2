// The popups over the kiosk: how one opens (dim layer, touch locks, the interface sliding away), the sixteen
// listeners it carries, what each kind's close leads to, and the hand-overs after a level-up or a droid purchase.
#include "kiosk/KioskScene.h"

#include "app/GNUtils.h"
#include "app/SceneChanger.h"
#include "app/SceneIds.h"
#include "app/TextContainer.h"
#include "app/TimerController.h"
#include "content/DroidInfo.h"
#include "content/LevelProgressionData.h"
#include "content/LevelProgressionInfo.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/LayerColor.h"
#include "kiosk/KioskGraphics.h"
#include "kiosk/LevelUpMissions.h"
#include "kiosk/PopupChallenge.h"
#include "kiosk/PopupConfirmNewChallenge.h"
#include "kiosk/PopupMachine.h"
#include "kiosk/ZombieMachine.h"
#include "services/AdjustHelper.h"
#include "services/AnalyticsHelper.h"
#include "services/FirebaseRCHelper.h"
#include "services/IronSourceHelper.h"
#include "services/TapjoyHelper.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForKiosk.h"
#include "ui/ButtonGraphics.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GNButtonData.h"
#include "ui/GameplayProgressBar.h"
#include "ui/MachinePartsIndicator.h"
#include "ui/PopupController.h"
#include "ui/PopupNotEnoughResources.h"

#include <algorithm>

namespace {

namespace act = engine::act;

// Every interface move here, and the fade of _uiHideRatio, takes this one duration, so the buttons
// and the ratio arrive together.
constexpr float kSlideSeconds = 0.2f;
constexpr int kCurrencySlideTag = 980;
// Used both on the sliding buttons and on the scene itself for _uiHideRatio. The two don't disturb
// each other, because actions are stopped on the node that runs them.
constexpr int kUiSlideTag = 983;
constexpr int kTopLevel = 82;

// Moves a node to a target in 0.2 s with the easing, replacing its running move of the same tag.
void slide(engine::Node* node, const engine::Vec2& target, bool easeIn, int tag) {
    // Callers pass nodes that may not exist yet; a null node is skipped.
    if (!node) return;
    // A negative tag means that nothing is stopped and the new action stays untagged. The caller
    // must then clear the node's running moves itself, as is done for the map button.
    if (tag >= 0) node->stopActionsWithTag(tag);
    engine::ActionInterval* move = act::moveTo(kSlideSeconds, target);
    engine::Action* action = node->run(easeIn ? act::sineIn(move) : act::sineOut(move));
    if (tag >= 0) action->setTag(tag);
}

// A missing equipment record counts as not owned.
bool jetpackOwned() {
    auto jetpack = GameData::sharedData()->equipmentDataWithId(EquipmentIds(15));
    return jetpack && jetpack->isOwned;
}

} // namespace

// Returns the slot by reference, so callers can fill, reset or test it in place. The slots hold
// the shared ownership of a popup, while _openPopups keeps bare pointers only.
std::shared_ptr<PopupController>& KioskScene::popupSlot(PopupSlot slot) {
    return _popupSlots[std::size_t(slot)];
}

// Opens the popup in place at the origin, without a point to grow from.
void KioskScene::openPopupWithPopupController(const std::shared_ptr<PopupController>& popup) {
    openPopupWithPopupController(popup, engine::Vec2(0, 0), true);
}

// Opens the popup from the given position; it still ends at the origin like a centred one.
void KioskScene::openPopupWithPopupController(const std::shared_ptr<PopupController>& popup, const engine::Vec2& position) {
    openPopupWithPopupController(popup, position, false);
}

// Both overloads end here. The caller should have stored the popup in its slot first, since the
// list below does not keep it alive. Everything locked here is released in popupAnimatedOut once
// no popup is left.
void KioskScene::openPopupWithPopupController(const std::shared_ptr<PopupController>& popup, const engine::Vec2& position,
                                              bool centred) {
    if (!popup) return;
    _popupOpen = true;
    // One entry per popup: the stack counts as closed when this list is empty, so a popup opened
    // again while still listed must not be added twice.
    if (std::find(_openPopups.begin(), _openPopups.end(), popup.get()) == _openPopups.end())
        _openPopups.push_back(popup.get());
    popUpOpened();
    // Background and interface touches are both refused until the last popup has closed, so
    // onTouchBegan records no new finger under a popup.
    _uiTouchEnabled = _bgTouchEnabled = false;
    addChild(popup.get(), PopupController::kPopupZOrder);
    popup->setPosition(centred ? engine::Vec2(0, 0) : position);
    // The dim layer is handed over only while it is hidden, so a popup opened on top of a dimmed
    // one does not take it away from there.
    if (_dimLayer && !_dimLayer->isVisible()) popup->addDimLayer(_dimLayer);
    registerPopupListeners(popup);
    if (centred)
        popup->animateIn();
    else
        popup->animateInFromPosition(position, engine::Vec2(0, 0));
}

// Names with the popup type appended are meant for popups of that type, for example ANIMATED_OUT_5
// for type 5. Names without it reach the listeners of every popup open at the time, so their
// handlers must cope with being called more than once.
void KioskScene::registerPopupListeners(const std::shared_ptr<PopupController>& popup) {
    const int type = popup->popupType();
    auto suffixed = [type](const char* name) { return GNUtils::sprintf("%s_%d", name, type); };
    // The event data has to point to an int holding the machine id. An event without data yields
    // MachineIdNone, and the handlers are still called with it.
    auto machineIdOf = [](engine::CustomEvent* event) {
        const auto* id = event ? static_cast<const int*>(event->userData()) : nullptr;
        return id ? MachineIds(*id) : MachineIdNone;
    };
    // Each listener is handed to the popup, so that a single clearHostEventListeners call drops
    // the whole set when the popup goes.
    auto add = [&popup](const std::string& name, std::function<void(engine::CustomEvent*)> action) {
        popup->addHostEventListener(GNUtils::addCustomEventListenerCallWithEventCustom(name, std::move(action)));
    };
    // Captured as a bare pointer: a shared one inside a listener that the popup holds would make
    // the popup keep itself alive.
    PopupController* raw = popup.get();
    // The popup that closed comes from the event and not from the capture, as the listener may
    // belong to another popup of the same type.
    add(suffixed("ANIMATED_OUT"), [this](engine::CustomEvent* event) {
        if (event && event->userData()) popupAnimatedOut(static_cast<PopupController*>(event->userData()));
    });
    add(suffixed("CASH_AMOUNT_UPDATED"), [this](engine::CustomEvent*) { updateCashAmount(); });
    // The data is cast unchecked and passed by reference, so the sender must supply a
    // NotEnoughResourcesInfo that lives until the handler returns. The same holds for the shop
    // event below.
    add(suffixed("NOT_ENOUGH_RESOURCES"), [this](engine::CustomEvent* event) {
        if (event && event->userData())
            notEnoughResources(*static_cast<const PopupController::NotEnoughResourcesInfo*>(event->userData()));
    });
    add(suffixed("OPEN_SHOP_TO_BUY_RESOURCES"), [this](engine::CustomEvent* event) {
        if (event && event->userData())
            openShopToBuyResources(*static_cast<const PopupController::NotEnoughResourcesInfo*>(event->userData()));
    });
    add("SQUEEZER_VIEW_OPENED", [this](engine::CustomEvent*) { squeezerViewOpened(); });
    add("SQUEEZER_VIEW_CLOSED", [this](engine::CustomEvent*) { squeezerViewClosed(); });
    add("SHOW_MACHINE_PART_TUTORIAL", [this](engine::CustomEvent*) { showMachinePartTutorial(); });
    add(suffixed("MACHINE_BOOSTED"), [this, machineIdOf](engine::CustomEvent* e) { machineBoosted(machineIdOf(e)); });
    add(suffixed("MACHINE_BOUGHT"), [this, machineIdOf](engine::CustomEvent* e) { machineBought(machineIdOf(e)); });
    add(suffixed("MACHINE_PRODUCT_UPGRADED"),
        [this, machineIdOf](engine::CustomEvent* e) { machineProductUpgraded(machineIdOf(e)); });
    // Passes the popup whose listener fired, because the handler clears that popup's listeners
    // before the scene changes.
    add("DROID_BOUGHT", [this, raw](engine::CustomEvent*) { moveToWorldMapAfterDroidBought(raw); });
    add("ACCESSORY_BOUGHT", [this](engine::CustomEvent*) { productIncreaseAccessoryBought(); });
    add("CHALLENGE_REWARD_CLAIMED", [this](engine::CustomEvent*) { openSlotMachine(); });
    add("CHALLENGE_CHANGE", [this](engine::CustomEvent*) { openNewChallengeConfirm(); });
    add("RESTART_SCENE_EVENT", [this](engine::CustomEvent*) { handleRestartScene(); });
    add(suffixed("USE_BOSS_IN_SQUEEZER"),
        [this, machineIdOf](engine::CustomEvent* e) { addBossZombieToMachine(machineIdOf(e)); });
}

// Runs for every popup opened, also for one on top of another. The targets are computed from each
// button's home and not from its present place, so a repeated call does not push anything further
// out.
void KioskScene::popUpOpened() {
    _bannerSuppressed = true;
    if (_currencyButton.graphics)
        slide(_currencyButton.graphics.get(), _currencyButton.home + engine::Vec2(200, 0), false, kCurrencySlideTag);
    for (KioskUIButton* button : {&_menuButton, &_miniGameButton})
        if (button->graphics) slide(button->graphics.get(), button->home + engine::Vec2(0, 250), true, kUiSlideTag);
    if (_moreGamesButton.graphics)
        slide(_moreGamesButton.graphics.get(), _moreGamesButton.home + engine::Vec2(0, -250), true, kUiSlideTag);
    if (_mapButton.graphics) {
        // Stops everything running on the map button, not only an earlier slide, so no other
        // action can pull against the move. That is why the slide needs no tag.
        _mapButton.graphics->stopAllActions();
        slide(_mapButton.graphics.get(), _mapButton.home + engine::Vec2(0, -250), true, -1);
    }
    if (_currencyIndicator) _currencyIndicator->tweenToPopupOpenPosition();
    for (const auto& machine : _machines) machine->_isPopupOpen = true;
    tweenUiHideRatio(1);
}

// The counterpart of popUpOpened: whatever is moved, flagged or suppressed there has to be
// restored here. It may run during an opening slide, as slide() replaces the running move.
void KioskScene::allPopupsClosed() {
    _bannerSuppressed = false;
    if (_currencyButton.graphics) slide(_currencyButton.graphics.get(), _currencyButton.home, false, kCurrencySlideTag);
    for (KioskUIButton* button : {&_menuButton, &_miniGameButton})
        if (button->graphics) slide(button->graphics.get(), button->home, false, kUiSlideTag);
    if (_moreGamesButton.graphics) slide(_moreGamesButton.graphics.get(), _moreGamesButton.home, true, kUiSlideTag);
    if (_mapButton.graphics) {
        _mapButton.graphics->stopAllActions();
        slide(_mapButton.graphics.get(), _mapButton.home, false, -1);
    }
    if (_currencyIndicator) _currencyIndicator->tweenToDefaultPosition();
    for (const auto& machine : _machines) machine->_isPopupOpen = false;
    tweenUiHideRatio(0);
}

// Starts from the present value, so a change of direction does not jump: closing while the ratio
// is 0.4 runs from 0.4 to 0. The property is addressed by its name as a string, so renaming the
// member means changing the string too.
void KioskScene::tweenUiHideRatio(float target) {
    stopActionsWithTag(kUiSlideTag);
    engine::ActionInterval* tween = act::tween(kSlideSeconds, "_uiHideRatio", _uiHideRatio, target);
    engine::Action* action = run(target > _uiHideRatio ? act::sineIn(tween) : act::sineOut(tween));
    action->setTag(kUiSlideTag);
}

// Takes a closed popup out of the bookkeeping, runs what its slot's kind leads to, and unlocks the
// kiosk if nothing else is open. The order matters: slot freed, then the kind's handling, then the
// check for an empty stack, then the level-up follow-up.
void KioskScene::popupAnimatedOut(PopupController* popup) {
    if (!popup) return;
    const std::shared_ptr<PopupController> keep = popup->shared_from_this(); // the slot may hold the last reference
    popup->clearHostEventListeners();
    // Popups of one type hear each other's close, so this can run twice for the same popup.
    _openPopups.erase(std::remove(_openPopups.begin(), _openPopups.end(), popup), _openPopups.end());

    // The search stops at the first slot holding the popup. A slot missing from this list would
    // never be emptied here, so a new kind of popup needs an entry as well as a case below.
    static constexpr PopupSlot kOrder[] = {PopupSlot::LevelUp,    PopupSlot::Shop,        PopupSlot::BundleSale,
                                           PopupSlot::LeagueRank, PopupSlot::Challenge,   PopupSlot::MiniGame,
                                           PopupSlot::SlotMachine, PopupSlot::Machine,    PopupSlot::NotEnoughResources,
                                           PopupSlot::NewChallenge};
    // Count stands for no slot, as on a second run for the same popup. The switch then does
    // nothing, but the check for an empty stack still happens.
    PopupSlot closed = PopupSlot::Count;
    for (PopupSlot slot : kOrder)
        if (popupSlot(slot).get() == popup) {
            // Emptied before the handling below, so that a case which opens a new popup of the
            // same kind does not have its slot cleared afterwards.
            popupSlot(slot).reset();
            closed = slot;
            break;
        }
    // Brings back only the first popup found, so the order of the list is the priority. If a shop
    // lies over a machine popup and the resources popup closes, the shop returns first, and the
    // machine popup follows when the shop closes.
    auto maximize = [this](std::initializer_list<PopupSlot> slots) {
        for (PopupSlot slot : slots)
            if (auto& held = popupSlot(slot)) {
                held->maximizePopup();
                return;
            }
    };
    // Purchases and upgrades made in a popup can complete missions, so both mission views are
    // refreshed and a completed set leads on to the level-up display. Either view may be absent.
    auto missionsRefresh = [this] {
        for (const auto& panel : {_levelUpMissionsPanel, _levelUpMissionsList})
            if (panel) panel->updateStatus();
        if (LevelProgressionInfo::sharedInfo()->areAllMissionsCompleted()) showLevelUpGraphicsWithSoundEffect(true);
    };

    switch (closed) {
    case PopupSlot::LevelUp: levelUpClosed(); break;
    case PopupSlot::Shop: {
        const bool premium = popup->shouldOpenPremiumShop();
        missionsRefresh();
        updateShopButtonHelperIcons();
        // The jetpack tutorial ends when the shop closes with the jetpack owned, however it was
        // bought. The completed flag keeps the end event from being sent again on later closes.
        if (!GameData::sharedData()->isTutorialCompleted("jjdibdsf4") && jetpackOwned()) {
            AnalyticsHelper::trackTutorialEndEventWithTutorialId(TutorialIds(4));
            _jetpackTutorialMode = false;
            GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf4");
        }
        maximize({PopupSlot::Machine, PopupSlot::MiniGame});
        // Opened after the popup beneath has been brought back, so the currency shop comes last.
        if (premium) openCurrencyShopWithDefaultCurrency(1);
        break;
    }
    case PopupSlot::BundleSale:
        if (popup->shouldOpenPremiumShop()) openCurrencyShopWithDefaultCurrency(1);
        // The interstitial is switched remotely. Its place has to be set before it is shown, so
        // that the call uses this one and not the place of an earlier ad.
        if (FirebaseRCHelper::sharedHelper()->isInterstitialOnFirstTimeBundleEnable()) {
            IronSourceHelper::sharedHelper()->setCurrentInterstitialPlace(FAInterstitialPlaceBundleSale);
            IronSourceHelper::sharedHelper()->showIronSourceInterstitial();
        }
        break;
    case PopupSlot::LeagueRank:
        // The same popup can also be closed outside the introduction; only a running introduction
        // is brought to its end. The challenge case does likewise.
        if (_rankIntroRunning) rankIntroFinished();
        break;
    case PopupSlot::Challenge:
        if (_challengeBar) _challengeBar->updateChallengeItem(GameData::sharedData()->getCurrentChallengeData());
        if (_challengeIntroRunning) challengeIntroFinished();
        break;
    case PopupSlot::MiniGame:
    case PopupSlot::SlotMachine:
        // Both kinds share this path. The challenge popup is restored because claiming a challenge
        // reward opens the slot machine, which may leave it waiting underneath.
        if (_machinePartsIndicator) _machinePartsIndicator->tweenToHidePosition();
        refreshZombieList();
        maximize({PopupSlot::Challenge});
        break;
    case PopupSlot::Machine:
        updateMachineHelperIcons();
        missionsRefresh();
        break;
    case PopupSlot::NotEnoughResources: maximize({PopupSlot::Shop, PopupSlot::Machine, PopupSlot::MiniGame}); break;
    case PopupSlot::NewChallenge: {
        // The answer is read from the kept reference, because the slot was already emptied above.
        // The challenge is changed before its popup is brought back.
        auto confirm = std::dynamic_pointer_cast<PopupConfirmNewChallenge>(keep);
        auto challenge = std::dynamic_pointer_cast<PopupChallenge>(popupSlot(PopupSlot::Challenge));
        if (challenge && confirm && confirm->confirmed()) challenge->changeChallenge();
        maximize({PopupSlot::Challenge});
        break;
    }
    default: break;
    }

    // What is open, not the slots, so that a popup no slot tracks any more still keeps the stack open.
    if (_openPopups.empty()) {
        // While a build is pending the touch locks stay on, although the interface slides back and
        // the popup state is cleared.
        if (!_buildPending) _uiTouchEnabled = _bgTouchEnabled = true;
        allPopupsClosed();
        _popupOpen = false;
    }
    // Comes after the unlocking above, which would otherwise overwrite touch flags or popup state
    // set by a tutorial or introduction started here.
    if (closed == PopupSlot::LevelUp) levelUpFollowUp();
}

// Brings the kiosk up to the new level once the level-up popup is gone: ads, droid button,
// missions, machines, build buttons and scroll bar. The player level must already have been
// raised, as each step reads it afresh.
void KioskScene::levelUpClosed() {
    auto data = GameData::sharedData();
    showAdsAtPlayerLevelUp();
    const int level = data->playerLevel();
    // There may be no record for the level, so it is tested before use; the droids' own finds can
    // still switch the button.
    auto record = LevelProgressionData::levelProgressionDataForLevel(level);
    auto kiosk = data->getKioskInfo();
    // Dates the first boost back by one whole cooldown, so the time elapsed since then already
    // equals it. With a cooldown of 600 and a present time of 10000, the value becomes 9400.
    kiosk->firstBoostTime = TimerController::currentTimeStamp() - kiosk->boostCooldown;
    if (!_droidZombiesFoundShown && ((record && record->_showZombiesFound) || data->droidsHaveFoundZombies()))
        updateDroidButtonToZombiesFound(true);
    for (const auto& panel : {_levelUpMissionsPanel, _levelUpMissionsList})
        if (panel) panel->updateStatus();
    updateMissionButtonTouch();
    if (LevelProgressionInfo::sharedInfo()->areAllMissionsCompleted()) showLevelUpGraphicsWithSoundEffect(true);
    // From this level on, the text takes the place of further missions and stays visible on later
    // calls.
    if (level >= kTopLevel && _missionsComingSoonText) _missionsComingSoonText->setVisible(true);
    if (_kioskGraphics) {
        KioskGraphics* building = _kioskGraphics.get();
        // Delayed by half a second. The callback is scheduled on the building it refers to, which
        // is why it captures a bare pointer.
        building->after("updateGraphics", 0.5f, [building](float) { building->updateGraphics(); });
    }
    updateMachineHelperIcons();
    updateShopButtonHelperIcons();
    for (const auto& machine : _machines) {
        machine->playerLevelUpped();
        updateBuildButtonWithMachineId(machine->machineId());
    }
    // The number of scroll stops depends on which machines the level allows, so a level-up can add
    // one.
    updateScrollBar();
    checkChallengeAndRankVisiblity();
    // Tested for equality, so the button appears and the game opens only on the level-up that
    // reaches this level. A popup opened here goes on the open list before popupAnimatedOut checks
    // it, so the kiosk stays locked.
    if (level == FirebaseRCHelper::sharedHelper()->getLevelWhenAdsUnlockAtMiniGame()) {
        if (_miniGameButton.data) _miniGameButton.data->setVisible(true);
        openMiniGameSlotMachine();
    }
}

// At most one tutorial or introduction per level-up, with the fixed levels ahead of the
// configurable ones. If the leaderboards were set to unlock at level 5, only the machine upgrade
// introduction would start there.
void KioskScene::levelUpFollowUp() {
    auto data = GameData::sharedData();
    const int level = data->playerLevel();
    if (level == 2) {
        if (!jetpackOwned()) showJetpackTutorial();
    } else if (level == 3) {
        showFreeCatchingTutorial();
    } else if (level == 5) {
        showMachineUpgradeIntro();
    } else if (level == data->levelWhenLeaderboardsUnlocks()) {
        showRankIntro();
    } else if (level == data->levelWhenChallengesUnlocks()) {
        showChallengeIntro();
    }
}

// The popup grows out of the tapped point. If none can be created, the slot keeps what it held and
// nothing is locked.
void KioskScene::openTurboPopupForMachine(MachineIds id, const engine::Vec2& worldPoint) {
    auto popup = PopupMachine::createTurboPopupWithMachineId(id, _tutorialLayer);
    if (!popup) return;
    popupSlot(PopupSlot::Machine) = popup;
    openPopupWithPopupController(popup, worldPoint);
}

// Shares the Machine slot with the turbo popup, so closing either leads to the same refresh of
// icons and missions.
void KioskScene::openUseBossPopupForMachine(MachineIds id, const engine::Vec2& worldPoint, bool playerHasBoss) {
    auto popup = PopupMachine::createUseBossPopupWithMachineId(id, _tutorialLayer, playerHasBoss);
    if (!popup) return;
    popupSlot(PopupSlot::Machine) = popup;
    openPopupWithPopupController(popup, worldPoint);
}

// Usually lies over the popup that asked for the purchase; closing it brings that one back through
// the slot order in popupAnimatedOut.
void KioskScene::notEnoughResources(const PopupController::NotEnoughResourcesInfo& info) {
    auto popup = PopupNotEnoughResources::createWithPrice(info.amount, info.currencyType);
    if (!popup) return;
    popupSlot(PopupSlot::NotEnoughResources) = popup;
    openPopupWithPopupController(popup);
}

void KioskScene::openShopToBuyResources(const PopupController::NotEnoughResourcesInfo& info) {
    openCurrencyShopWithDefaultCurrency(int(info.currencyType));
}

void KioskScene::squeezerViewOpened() {
    if (_machinePartsIndicator) _machinePartsIndicator->tweenToPopupOpenPosition();
}

void KioskScene::squeezerViewClosed() {
    if (_machinePartsIndicator) _machinePartsIndicator->tweenToHidePosition();
}

// Leaves for the world map only when the second swamp droid has been bought below level 9 and the
// tutorial is still open. In other cases the popup stays as it is.
void KioskScene::moveToWorldMapAfterDroidBought(PopupController* popup) {
    if (_sceneLeft || !popup) return; // one hand-over however many popups heard the purchase
    auto data = GameData::sharedData();
    if (data->isTutorialCompleted("jjdibdsf17") || data->currentDroidCountForDroidType(DroidTypeSwamp, false) != 2 ||
        data->playerLevel() >= 9)
        return;
    // This popup's listeners capture the scene, so they go before the scene is left.
    popup->clearHostEventListeners();
    leftScene();
    SceneChanger::sharedChanger()->changeScene(SceneIdWorldMap);
}

// Called from levelUpClosed once per level-up. The equality tests rely on that: each level is met
// once, so the banner, the offerwall button and the events are triggered only on the level-up that
// reaches it.
void KioskScene::showAdsAtPlayerLevelUp() {
    auto rc = FirebaseRCHelper::sharedHelper();
    auto ads = IronSourceHelper::sharedHelper();
    const int level = GameData::sharedData()->playerLevel();
    if (level == rc->getMinLevelforActivateBanner()) ads->loadIronSourceBanner();
    if (level == rc->getMinLevelforShowOffwerWall() && TapjoyHelper::sharedHelper()->canShowOfferwallForType(OfferwallTypeDriveThru) &&
        !_offerwallButton.data)
        _createUIButtonWithId(kOfferwallButtonId, ButtonGraphicTypes(139));
    if (rc->isInterstitialOnLevelUpEnable()) {
        // With a first level of 5 and an interval of 3, ads fall on levels 5, 8, 11 and so on.
        // Testing the interval first also avoids a remainder by zero. The session timer counts by
        // itself, even below the first level.
        const int first = rc->getMinLevelToShowInterstitial(), every = rc->getInterstitialLevelUpInterval();
        // From the first level on, every `every`-th level-up; an interval of 0 or less leaves only the others.
        const bool byInterval = every > 0 && level >= first && (level - first) % every == 0;
        if (ads->isTimeSpentInSessionTimerUp() || level == first || byInterval) {
            ads->setCurrentInterstitialPlace(FAInterstitialPlaceLevelUp);
            ads->showIronSourceInterstitial();
        }
    }
    // Levels that are not in the table send no event.
    static constexpr struct {
        int level;
        const char* token;
    } kLevelEvents[] = {{2, "p3ku9a"}, {3, "f6yr2c"}, {4, "z4dw8j"}, {7, "e7qh3s"}};
    for (const auto& event : kLevelEvents)
        if (event.level == level) AdjustHelper::sharedHelper()->trackEvent(event.token);
    // The button is on show from the minimum to the maximum level inclusive. With 4 and 9 it
    // appears on reaching 4 and disappears on reaching 10, where running actions are stopped too,
    // so nothing goes on animating a hidden button.
    if (rc->isMoreGameAvailable() && _moreGamesButton.data) {
        if (level == rc->minLevelForMoreGame()) {
            _moreGamesButton.data->setVisible(true);
            animateMoreGameButton();
        } else if (level == rc->maxLevelForMoreGame() + 1) {
            _moreGamesButton.data->setVisible(false);
            if (_moreGamesButton.graphics && _moreGamesButton.graphics->buttonNode)
                _moreGamesButton.graphics->buttonNode->stopAllActions();
        }
    }
}

// The effect may reach every machine, so each one is told, and missions are refreshed as well.
void KioskScene::productIncreaseAccessoryBought() {
    for (const auto& machine : _machines) machine->productUpgraded();
    for (const auto& panel : {_levelUpMissionsPanel, _levelUpMissionsList})
        if (panel) panel->updateStatus();
    auto data = GameData::sharedData();
    // The event does not say which accessory was bought, so the current sale's accessory is looked
    // up and checked for ownership. Only then do the currency button and the sale highlight go
    // back to normal.
    auto bundle = data->accessoryDataWithId(AccessoryIds(data->bundleSaleAccessoryId()));
    if (bundle && bundle->isOwned) {
        if (_currencyButton.graphics) _currencyButton.graphics->changeIconToPrimary();
        if (_currencyButton.data) _currencyButton.data->stopHighlightingButton();
        data->stopCurrentBundleSaleHighlight();
    }
}
