/*
 * Keeps the droid search clock of one world and shows it as a bar, with a search view while the
 * world has droids and a message when it has none. Progress is the time since a stored start plus
 * banked seconds; updateStatus adds them up, marks a droid as successful for each full interval
 * and stores both values again. They live in the general game data under the world's slot, not in
 * the bar, so a later bar picks the search up. Finding at once and shortening the wait both work
 * by raising the banked seconds and calling updateStatus. The buttons come in through
 * addFindNowButton after creation.
 */
#include "worldmap/WorldMapSearchProgress.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "app/TextStyles.h"
#include "app/TimerController.h"
#include "content/DroidInfo.h"
#include "services/FirebaseRCHelper.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "state/GameDataForDroids.h"
#include "state/GameDataForGeneralInfo.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

const char* const kViewFrame = "empty_general_hud.png";
const char* const kFindNowTutorial = "jjdibdsf9";
// The same placement that WorldMap::playDroidTimerVideo plays, so the button's state reflects the
// ad that would really be shown.
constexpr FAVideoPlacementIds kVideoPlacementSearch = FAVideoPlacementMapTimer;

// The views are placed by their lower-left corner, so whatever size the frame has, a child sits where it is put.
std::shared_ptr<Sprite> createView() {
    auto view = GNUtils::createSprite(kViewFrame, Vec2(0, 0), 1.0f, Vec2(0, 0));
    // A missing frame gives a blank sprite, so the callers add children without checking.
    return view ? view : GNUtils::createSprite();
}

// Every world outside 0..3 keeps the lagoon's clock.
int clockOf(int theme) {
    // The result stays within 0..4, whatever the theme: 2 gives 2, while 7 and -1 both give 4.
    // Every array indexed with it needs five entries.
    return theme >= 0 && theme <= 3 ? theme : 4;
}

} // namespace

std::shared_ptr<WorldMapSearchProgress> WorldMapSearchProgress::createWithTheme(int theme, bool videoSuppressed) {
    std::shared_ptr<WorldMapSearchProgress> bar = gn_vantic_allocator<WorldMapSearchProgress>::alloc();
    // A frameless bar: its children are placed from its position whatever the views' frame measures.
    if (!bar->init()) return {};
    // ViewNone equals neither real view, so the first updateStatus always shows one view and hides
    // the other.
    bar->_viewState = ViewNone;
    // Makes the first updateStatus publish the searching droid's id even if no search has ended by
    // then.
    bar->_currentDroidUpdatePending = true;
    bar->scheduleFrameUpdate();
    if (!bar->initWithTheme(theme, videoSuppressed)) return {};
    return bar;
}

WorldMapSearchProgress::~WorldMapSearchProgress() = default;

// Builds the texts and both views but no buttons, so code that runs before addFindNowButton has to
// cope with null buttons.
bool WorldMapSearchProgress::initWithTheme(int theme, bool videoSuppressed) {
    _videoSuppressed = videoSuppressed;
    _theme = theme;
    _buttonGap = 24;
    _searchView = createView();
    _noDroidsView = createView();
    addChild(_searchView);
    addChild(_noDroidsView);
    _noDronesTextHolder = createView();

    auto texts = TextManager::sharedManager();
    const float width = HardwareDetection::realWinSize().width - 400;
    if (auto message = TextContainer::create(texts->localizedStringForKey("TEXT_WORLD_MAP_NO_DRONES_ON_THEME"),
                                             TextStyles(8), 0.45f, true, 500, TextContainer::TextHAlignment::Center,
                                             TextContainer::TextVAlignment::Center)) {
        message->updateColor(Color3B(226, 0, 0));
        _noDronesTextHolder->addChild(message.get());
    }
    _noDroidsView->addChild(_noDronesTextHolder.get());
    _errorIcon = GNUtils::createSpriteOrBlank("no_droids_error_icon.png");
    _noDroidsView->addChild(_errorIcon.get());

    if (texts->isEnglish())
        _findNowTitle = GNUtils::createSpriteOrBlank("find_zombie_now_text.png");
    else
        _findNowTitle = TextContainer::create(texts->localizedStringForKey("TEXT_WORLD_MAP_FIND_ZOMBIES_INSTANTLY"),
                                              TextStyles(5), 0.6f, false, width);
    if (!_findNowTitle) _findNowTitle = GNUtils::createSprite();
    _searchView->addChild(_findNowTitle.get());

    _statusText = TextContainer::create("", TextStyles(0), 0.6f, false, width);
    if (_statusText) {
        // Set so that the half opacity given below reaches the text's children as well.
        GNUtils::setCascadeOpacityEnabledForAllChildren(_statusText, true);
        _searchView->addChild(_statusText.get());
        _statusText->setOpacity(127);
    }
    return true;
}

void WorldMapSearchProgress::update(float) {
    // Skipped frames cost nothing: progress comes from timestamps, not from adding up frame times.
    if (GameState::sharedState()->matchesFrameNumber(5)) updateStatus();
}

float WorldMapSearchProgress::interval() const {
    // Each world searches at the pace of its own droid type; a world outside the five takes the lagoon's.
    const DroidTypes type = _theme >= 0 && _theme <= 4 ? DroidTypes(DroidTypeSwamp + 50 * _theme) : DroidTypeLagoon;
    // The type ids of the worlds lie 50 apart, so world 2 asks with DroidTypeSwamp + 100. The
    // result is in seconds, the unit of the stored times.
    return DroidInfo::zombieFindIntervalWithDroidType(type);
}

// Puts the two buttons side by side around x = 0. With a gap of 24 and two buttons of 200 by 80,
// their centres lie at (-112, 40) and (112, 40), and the title goes 28 above their top edge, at y
// = 108. Each argument may be null.
void WorldMapSearchProgress::addFindNowButton(const std::shared_ptr<BuyButton>& findNow,
                                              const std::shared_ptr<ButtonGraphics>& video,
                                              const std::shared_ptr<ButtonGraphics>& getMoreDroids,
                                              const std::shared_ptr<GNButtonData>& findNowData,
                                              const std::shared_ptr<GNButtonData>& videoData,
                                              const std::shared_ptr<GNButtonData>& getMoreDroidsData) {
    const float g = _buttonGap;
    if (findNow) {
        const Size size = findNow->buttonRect.size;
        findNow->setPosition(-size.width / 2 - g / 2, size.height / 2);
        _searchView->addChild(findNow.get());
    }
    if (video) {
        const Size size = video->buttonRect.size;
        video->setPosition(size.width / 2 + g / 2, size.height / 2);
        _searchView->addChild(video.get());
    }
    const float findNowTop = findNow ? findNow->position().y + findNow->buttonRect.size.height / 2 : 0;
    const Vec2 titlePlace(0, findNowTop + 28);
    // Both texts take the same place because updateFindNowTitleWithDroidCount shows one and hides
    // the other.
    if (_statusText) _statusText->setPosition(titlePlace);
    _findNowTitle->setPosition(titlePlace);
    if (getMoreDroids) _noDroidsView->addChild(getMoreDroids.get());
    _findNowButton = findNow;
    _videoButton = video;
    _getMoreDroidsButton = getMoreDroids;
    _findNowData = findNowData;
    _videoData = videoData;
    _getMoreDroidsData = getMoreDroidsData;
    // The fields have to be filled before these two calls, since both work on the stored buttons.
    alignGraphics();
    updateStatus();
}

void WorldMapSearchProgress::alignGraphics() {
    if (!_findNowButton || !_videoButton) return;
    const float g = _buttonGap;
    const float videoY = _videoButton->position().y;
    if (_videoButton->isVisible()) {
        _findNowButton->setPosition(-_findNowButton->buttonRect.size.width / 2 - g / 2, _findNowButton->position().y);
        _videoButton->setPosition(_videoButton->buttonRect.size.width / 2 + g / 2, videoY);
    } else {
        // Without the video button beside it, the find-now button moves to the centre.
        _findNowButton->setPosition(0, videoY);
    }
}

void WorldMapSearchProgress::hideVideoButton() {
    // Testing visibility first means the layout is redone only when the button really disappears,
    // not on each status update.
    if (_videoButton && _videoButton->isVisible()) {
        _videoButton->setVisible(false);
        alignGraphics();
    }
}

// Runs in a fixed order: add up the time, finish due searches, count the droids, set the view and
// buttons, then store the clock. The count has to follow the finishing so that droids successful
// in this very call are included.
void WorldMapSearchProgress::updateStatus() {
    auto game = GameData::sharedData();
    auto general = game->getGeneralInfo();
    const int slot = clockOf(_theme);
    const double I = interval();
    const double now = TimerController::currentTimeStamp();
    const double banked = general->droidBankedSeconds[slot];
    const auto records = game->getDroidData();

    bool hasDroids = false;
    for (const auto& record : records) hasDroids = hasDroids || record->worldTheme == _theme;

    // If the device clock was set back, the elapsed part would be negative; it counts as 0 and the
    // banked seconds survive.
    const double total = std::max(now - general->droidSearchStart[slot], 0.0) + banked;
    // Two candidates for the new bank: leftover is used while a droid is still searching, kept
    // when none is. Before an interval is full, leftover is the whole total and kept is the old
    // bank, which freezes the clock.
    double kept = banked, leftover = total;
    const bool ended = total >= I;
    if (!ended) {
        // Rounded up, so the time left never shows as 0 while a search runs: with an interval of
        // 600 and a total of 419.5, it is 181.
        _timeLeft = int(std::ceil(I - total));
        if (_findNowButton) {
            _findNowButton->updatePrice(priceWithTimeLeft(_timeLeft));
            _findNowButton->showEnabledState();
        }
        if (_findNowData) _findNowData->enableButton();
        _allDroidsFound = false;
    } else {
        // After a long absence several searches may be due: 1900 seconds at an interval of 600
        // finish three. Each pass marks one droid, so the next pass gets the next one, and the
        // loop stops early when nobody is left searching.
        const double searches = std::floor(total / I);
        for (double n = 0; n < searches; ++n) {
            auto droid = dataForCurrentSearchDroid();
            if (!droid) break;
            droid->hasFoundZombies = true;
            int id = droid->droidId;
            // The event carries the address of a local, so listeners have to copy the id before
            // the dispatch returns.
            GNUtils::dispatchCustomEvent("DROID_FOUND_ZOMBIES", &id);
        }
        dataForCurrentSearchDroid();
        updateCurrentDroidId();
        if (dataForCurrentSearchDroid()) {
            // What exceeds the full intervals counts towards the next droid: 1900 % 600 leaves
            // 100. The lower bound of 1 prevents a division by zero for an interval under one
            // second.
            const long whole = std::max(1L, long(I));
            leftover = double(long(total) % whole);
        } else {
            // With nobody searching, the surplus is dropped, so a droid that arrives later starts
            // from zero.
            kept = leftover = 0;
        }
    }

    int count = 0, found = 0;
    for (const auto& record : records) {
        if (record->worldTheme != _theme) continue;
        ++count;
        if (record->hasFoundZombies) ++found;
    }

    bool videoAvailable = false;
    const int level = game->playerLevel();
    const bool videosLocked = level < game->levelWhenCanWatchVideos() || _videoSuppressed;
    if (hasDroids) {
        if (_viewState != ViewSearch) {
            _viewState = ViewSearch;
            _searchView->setVisible(true);
            _noDroidsView->setVisible(false);
        }
        updateFindNowTitleWithDroidCount(count, found);
        if (found == count) {
            if (_findNowButton) {
                // No search is running, so the price shown on the disabled button is that of a
                // full interval.
                _findNowButton->updatePrice(priceWithTimeLeft(int(I)));
                _findNowButton->showDisabledState();
            }
            _allDroidsFound = true;
            if (_videoButton) _videoButton->showDisabledState();
            _videoUnavailable = true;
            if (videosLocked) hideVideoButton();
        } else if (videosLocked) {
            hideVideoButton();
        } else if (IronSourceHelper::sharedHelper()->canPlayAdWithPlacementId(kVideoPlacementSearch) &&
                   _timeLeft > 29) {
            // Needs a playable ad and at least 30 whole seconds left. Otherwise the button is only
            // disabled, which keeps the layout as it is.
            if (_videoButton) _videoButton->showEnabledState();
            _videoUnavailable = false;
            videoAvailable = true;
        } else {
            if (_videoButton) _videoButton->showDisabledState();
            _videoUnavailable = true;
        }
    } else if (_viewState != ViewNoDroids) {
        _viewState = ViewNoDroids;
        _searchView->setVisible(false);
        _noDroidsView->setVisible(true);
        updateNoDroidsMessage();
    }

    // Comes after the normal choice because it overrides it: up to level 8, with the tutorial open
    // and no droid successful yet, the video is offered even if the branches above hid or disabled
    // it.
    if (!game->isTutorialCompleted(kFindNowTutorial) && level <= 8 &&
        FirebaseRCHelper::sharedHelper()->isRVAvailableInTutorial() && !game->droidsHaveFoundZombies()) {
        if (_videoButton) {
            _videoButton->setVisible(true);
            _videoButton->showEnabledState();
        }
        alignGraphics();
        videoAvailable = true;
    }

    // The elapsed time has moved into the bank, so the start has to move to now; otherwise the
    // next update would count the same seconds twice.
    general->droidSearchStart[slot] = now;
    // Also true for a world without droids, where both counts are 0, so its clock stands still.
    general->droidBankedSeconds[slot] = found == count ? kept : leftover;
    GameState::sharedState()->searchVideoAvailable[slot] = videoAvailable;

    if (_currentDroidUpdatePending) {
        updateCurrentDroidId();
        _currentDroidUpdatePending = false;
    }
    // The clock changes with each update, but only a finished search is worth a save here;
    // WorldMap::sceneChanged saves the general data when the map is left.
    if (ended) game->saveGeneralData();
}

// Droids search one after another, lowest id first: of 3, 7 and 12 with 3 already successful, 7 is
// next. 10000 means nobody is searching, so ids have to stay below it.
std::shared_ptr<GameDataForDroids> WorldMapSearchProgress::dataForCurrentSearchDroid() const {
    int lowest = 10000;
    for (const auto& record : GameData::sharedData()->getDroidData())
        if (record->worldTheme == _theme && !record->hasFoundZombies) lowest = std::min(lowest, record->droidId);
    return lowest == 10000 ? nullptr : GameData::sharedData()->droidWithDroidId(lowest);
}

// The opposite order to the search: of the successful droids, the one with the highest id is
// offered. Gives null if there is none.
std::shared_ptr<GameDataForDroids> WorldMapSearchProgress::droidDataForCatchButton() const {
    int highest = -1;
    for (const auto& record : GameData::sharedData()->getDroidData())
        if (record->worldTheme == _theme && record->hasFoundZombies) highest = std::max(highest, record->droidId);
    return highest == -1 ? nullptr : GameData::sharedData()->droidWithDroidId(highest);
}

// Publishes who is searching through GameState, with -1 for nobody.
void WorldMapSearchProgress::updateCurrentDroidId() {
    auto droid = dataForCurrentSearchDroid();
    GameState::sharedState()->currentDroidForWorld[clockOf(_theme)] = droid ? droid->droidId : -1;
}

// Charges one unit per started minute, but never less than the minimum: 60 seconds cost 1, 61 cost
// 2. Dividing by 60.0 keeps the fraction that the rounding up needs. Until the tutorial is
// completed, players below level 9 pay the minimum whatever the time.
int WorldMapSearchProgress::priceWithTimeLeft(int seconds) const {
    const int minimum = DroidInfo::minimumZombieFindCost();
    auto game = GameData::sharedData();
    if (!game->isTutorialCompleted(kFindNowTutorial) && game->playerLevel() < 9) return minimum;
    const int price = int(std::ceil(std::max(seconds, 0) / 60.0));
    return std::max(price, minimum);
}

void WorldMapSearchProgress::updateFindNowTitleWithDroidCount(int droids, int found) {
    if (found == 0) {
        _findNowTitle->setVisible(true);
        if (_statusText) _statusText->setVisible(false);
        return;
    }
    // Runs with each status update, so the text is left alone while both numbers match the ones
    // last written.
    if (found == _shownFoundCount && droids == _shownDroidCount) return;
    _shownFoundCount = found;
    _shownDroidCount = droids;
    if (_statusText) {
        const std::string format = TextManager::sharedManager()->localizedStringForKey("TEXT_WORLD_MAP_DRONE_STATUS");
        // The inner call fills in the successful droids, the outer one the total.
        _statusText->updateText(GNUtils::textWithNumber(GNUtils::textWithNumber(format, found), droids));
        _statusText->setVisible(true);
    }
    _findNowTitle->setVisible(false);
}

// Stacks the view from the bottom up. With a button 80 high, the button lies at 50, the text at
// 120 and the icon at 180; without it, the text drops to 46 and the icon to 106.
void WorldMapSearchProgress::updateNoDroidsMessage() {
    auto game = GameData::sharedData();
    const bool canBuy = game->currentDroidCountForDroidType(DroidTypes(100), false) <
                        DroidInfo::maxDroidCountWithDroidType(DroidTypes(100));
    if (canBuy && _getMoreDroidsButton) {
        const float h = _getMoreDroidsButton->buttonRect.size.height;
        _getMoreDroidsButton->setVisible(true);
        _getMoreDroidsButton->setPosition(0, h / 2 + 10);
        _noDronesTextHolder->setPosition(0, _getMoreDroidsButton->position().y + h / 2 + 30);
    } else {
        if (_getMoreDroidsButton) _getMoreDroidsButton->setVisible(false);
        _noDronesTextHolder->setPosition(0, 46);
    }
    _errorIcon->setPosition(0, _noDronesTextHolder->position().y + 60);
}

// Fills the bank to one full interval and lets updateStatus finish the search as if the time had
// passed, with the same event and save. Nothing is charged here. Without a searching droid it
// returns before touching the clock.
void WorldMapSearchProgress::findZombiesNow() {
    if (!dataForCurrentSearchDroid()) return;
    auto general = GameData::sharedData()->getGeneralInfo();
    const int slot = clockOf(_theme);
    general->droidBankedSeconds[slot] = interval();
    general->droidSearchStart[slot] = TimerController::currentTimeStamp();
    GameData::sharedData()->saveGeneralData();
    updateStatus();
}

void WorldMapSearchProgress::findZombiesNowWithDelay() {
    // Further requests during the five seconds are ignored, so one wait finishes one search.
    if (_delayedFindPending) return;
    _delayedFindPending = true;
    after("delayed_zombie_find", 5.0f, [this](float) { findZombiesNowDelayEnded(); });
}

void WorldMapSearchProgress::findZombiesNowDelayEnded() {
    _delayedFindPending = false;
    findZombiesNow();
}

// Cuts the remaining time by a remotely set share. With an interval of 600, 200 banked and a share
// of 0.5, half of the 400 left is added, leaving 200. If what is left does not exceed the remote
// minimum, all of it is added and updateStatus ends the search at once.
void WorldMapSearchProgress::updateDroneStatus() {
    if (!dataForCurrentSearchDroid()) return;
    auto remote = FirebaseRCHelper::sharedHelper();
    const float share = float(remote->getReducedPercentageTimerForDrone());
    const double minimum = remote->getMinRemainingTimeToFinish();
    auto general = GameData::sharedData()->getGeneralInfo();
    const int slot = clockOf(_theme);
    const double left = interval() - general->droidBankedSeconds[slot];
    general->droidBankedSeconds[slot] += left > minimum ? left * share : left;
    general->droidSearchStart[slot] = TimerController::currentTimeStamp();
    GameData::sharedData()->saveGeneralData();
    updateStatus();
}

void WorldMapSearchProgress::showFindNowView() {
    if (_viewState == ViewSearch) return;
    _viewState = ViewSearch;
    _searchView->setVisible(true);
    _noDroidsView->setVisible(false);
}

void WorldMapSearchProgress::showNoDroidsView() {
    if (_viewState == ViewNoDroids) return;
    _viewState = ViewNoDroids;
    _searchView->setVisible(false);
    _noDroidsView->setVisible(true);
    updateNoDroidsMessage();
}

// The purchase may have reached the droid limit, in which case the button goes and the text moves
// down.
void WorldMapSearchProgress::droidBought() {
    updateNoDroidsMessage();
}

void WorldMapSearchProgress::droidPositionsUpdated() {
    // Droids may have changed worlds, and updateStatus by itself publishes the id only on its
    // first run or when a search ends.
    updateCurrentDroidId();
    updateStatus();
}

void WorldMapSearchProgress::showAndEnable() {
    setVisible(true);
    // The data objects are null until addFindNowButton has run.
    for (const auto& data : {_findNowData, _getMoreDroidsData, _videoData})
        if (data) data->enableButton();
}

void WorldMapSearchProgress::hideAndDisable() {
    setVisible(false);
    for (const auto& data : {_findNowData, _getMoreDroidsData, _videoData})
        if (data) data->disableButton();
}
