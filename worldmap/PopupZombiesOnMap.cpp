/*
 * Runs the free zombie offer from the video to the caught zombies flying off the screen. While no
 * video can be played, update() polls until one is ready; a tap then plays it, and the answer
 * arrives in videoWatched(), possibly after the popup is gone. A watched video stores the zombies
 * first and only then starts the chain of animations that swaps the trap for the catch and the
 * video button for the claim button. Claiming pays nothing more: it clears the pending flag, plays
 * the flight and closes the popup.
 */
#include "worldmap/PopupZombiesOnMap.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/DravikUtil.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "app/ResetRegistry.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "app/TimerController.h"
#include "content/ZombieInfoForGameplay.h"
#include "content/ZombieInfoForProducts.h"
#include "engine/actions/Actions.h"
#include "platform/GNLOG.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsJSONBuilder.h"
#include "services/AnalyticsTracker.h"
#include "services/FirebaseAnalyticsHelper.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "state/GameDataForMiscData.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"

#include <cmath>
#include <functional>

namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr const char* kAdUnit = "FreeZombies";
const Vec2 kButtonPoint(110, -30);
const Vec2 kSlotPoint(-140, -30);

const ResetRegistry::AtLoad resetStatics("PopupZombiesOnMap", [] { PopupZombiesOnMap::leftFromWorldMap = true; });

std::string localized(const char* key) {
    return TextManager::sharedManager()->localizedStringForKey(key);
}

bool canPlayVideo() {
    return IronSourceHelper::sharedHelper()->canPlayAdWithPlacementId(FAVideoPlacementFreeZombies);
}

// Does nothing when the popup has no button with that id, so callers need not check whether
// creating it succeeded.
void setButtonEnabled(PopupController& popup, int buttonId, bool enabled) {
    if (auto data = popup.buttonWithId(buttonId)) enabled ? data->enableButton() : data->disableButton();
}

} // namespace

bool PopupZombiesOnMap::leftFromWorldMap = true;

std::shared_ptr<PopupZombiesOnMap> PopupZombiesOnMap::createWithTheme(int theme) {
    auto popup = gn_vantic_allocator<PopupZombiesOnMap>::alloc();
    if (!popup->initWithTheme(theme)) return nullptr;
    return popup;
}

std::shared_ptr<PopupZombiesOnMap> PopupZombiesOnMap::create() {
    auto popup = gn_vantic_allocator<PopupZombiesOnMap>::alloc();
    if (!popup->init()) return nullptr;
    return popup;
}

bool PopupZombiesOnMap::initWithTheme(int theme) {
    _theme = theme;
    return init();
}

bool PopupZombiesOnMap::init() {
    _popupType = kPopupType;
    _title = localized("TEXT_VIDEO_FREE_ZOMBIES_TITLE");
    _size = engine::Size(540, 400);
    if (!PopupController::init()) return false;

    // The button, spinner and text must exist before the availability check below, because both of
    // its outcomes change how they look.
    _videoButton = createButtonWithType(ButtonGraphicTypes(100), kVideoButtonId);
    if (_videoButton) {
        _videoButton->setPosition(kButtonPoint);
        _spinner = GNUtils::createSpriteOrBlank("small_loader_icon.png");
        if (_videoButton->iconLayer()) _videoButton->iconLayer()->addChild(_spinner.get());
        _spinner->run(act::forever(act::rotateBy(1.0f, 360)));
        const engine::Size button = _videoButton->buttonRect.size;
        _noVideoText = TextContainer::create(localized("TEXT_WORLD_MAP_NO_VIDEO_AVAILABLE"), TextStyles(0), 0.33f, false,
                                             0.8f * button.width, button.height, engine::TextHAlign::Center,
                                             engine::TextVAlign::Center);
        if (_noVideoText) {
            _videoButton->addChild(_noVideoText.get());
            _noVideoText->setVisible(false);
        }
    }

    // Opened with leftFromWorldMap set, the popup starts a new wait from now. Otherwise the time
    // is 0, so the whole time stamp counts as waited and the "no video" text can show at once
    // instead of the spinner. The flag is used up here, so a later popup starts a new wait only if
    // it is set again.
    _openedTime = leftFromWorldMap ? int64_t(TimerController::currentTimeStamp()) : 0;
    leftFromWorldMap = false;
    if (canPlayVideo()) {
        activateVideoButton();
    } else {
        if (_spinner) _spinner->setVisible(true);
        if (_videoButton) {
            _videoButton->updateBgColor(engine::Color3B(100, 100, 100));
            if (_videoButton->icon()) _videoButton->icon()->setVisible(false);
        }
        setButtonEnabled(*this, kVideoButtonId, false);
        showWaitingOrNoVideo();
    }

    // Shares its place with the video button and stays hidden until animateZombieViewIn() swaps
    // the two.
    _claimButton = createButtonWithType(ButtonGraphicTypes(99), kClaimButtonId);
    if (_claimButton) {
        _claimButton->setPosition(kButtonPoint);
        _claimButton->setVisible(false);
    }

    _glow = GNUtils::createSpriteOrBlank("big_icon_glow.png");
    _glow->setPosition(kSlotPoint);
    _glow->setOpacity(150);
    _contentRoot->addChild(_glow.get());
    _trap = GNUtils::createSpriteOrBlank("popup_free_zombies_trap.png");
    _trap->setPosition(kSlotPoint);
    _trap->setScale(1.15f);
    _contentRoot->addChild(_trap.get());
    // The slot carries the head and the count, so both scale and fly as one. The head stays blank
    // until catchRandomZombies() gives it a frame.
    _slot = GNUtils::createSpriteOrBlank("empty_popup.png");
    _slot->setPosition(kSlotPoint);
    _slot->setVisible(false);
    _contentRoot->addChild(_slot.get());
    _zombieHead = GNUtils::createSpriteOrBlank("empty_popup.png");
    _zombieHead->setScale(1.3f);
    _slot->addChild(_zombieHead.get());
    _countText = TextContainer::create("+1", TextStyles(3), 0.7f, true, 0, engine::TextHAlign::Left,
                                       engine::TextVAlign::Center);
    if (_countText) {
        _countText->setPosition(50, 0);
        _slot->addChild(_countText.get());
    }
    return true;
}

// Leaves the spinner turning until more than kVideoWaitSeconds have passed, then puts the text in
// its place. Polling goes on, so a late video can still activate the button.
void PopupZombiesOnMap::showWaitingOrNoVideo() {
    if (double(TimerController::currentTimeStamp()) - double(_openedTime) <= kVideoWaitSeconds) return;
    if (_spinner) _spinner->setVisible(false);
    if (_noVideoText) _noVideoText->setVisible(true);
}

// Undoes the grey waiting look and ends the polling for good, since nothing here sets _videoReady
// back to false.
void PopupZombiesOnMap::activateVideoButton() {
    _videoReady = true;
    if (_videoButton) {
        highlightButtonWithButtonItem(_videoButton);
        _videoButton->updateBgColor(ButtonGraphics::highlightColor());
        if (_videoButton->icon()) _videoButton->icon()->setVisible(true);
    }
    if (_spinner) _spinner->setVisible(false);
    if (_noVideoText) _noVideoText->setVisible(false);
    setButtonEnabled(*this, kVideoButtonId, true);
}

void PopupZombiesOnMap::update(float dt) {
    PopupController::update(dt);
    if (_videoReady) return;
    // Counts down by the frame-rate ratio, not by dt, and asks for a video only when the countdown
    // runs out instead of on each frame.
    _pollCountdown -= FPSManager::sharedManager()->FPSRatio();
    if (_pollCountdown > 0) return;
    _pollCountdown = kPollFrames;
    if (canPlayVideo())
        activateVideoButton();
    else
        showWaitingOrNoVideo();
}

void PopupZombiesOnMap::sendAdEvent(bool reward) const {
    auto& builder = AnalyticsJSONBuilder::instance();
    const int level = GameData::sharedData()->playerLevel();
    const std::string body = reward ? builder.buildAdRewardEvent(level, kAdUnit) : builder.buildAdImpressionEvent(level, kAdUnit);
    AnalyticsTracker::instance().sendRequest(AnalyticsTracker::eventLogAddress().c_str(), body.c_str(), "adTag", true,
                                             engine::HttpMethod::Post);
}

void PopupZombiesOnMap::buttonClicked(int buttonId) {
    if (buttonId == kClaimButtonId) {
        claimZombies();
        return;
    }
    if (buttonId != kVideoButtonId) return;
    sendAdEvent(false);
    // Polling stopped when the button became active, so the video may be gone by now and is asked
    // for again. If it is, the button stays enabled for another try.
    if (!canPlayVideo()) return;
    // Blocks a second tap while the video runs. videoWatched() enables the button again if no
    // zombie was given.
    setButtonEnabled(*this, kVideoButtonId, false);
    GameSettings::sharedSettings()->rewardedVideoAvailable = false;
    // The popup may be gone when the answer comes: then it only ends the video.
    _videoPlaying = true;
    // A weak pointer, so the pending video does not keep a closed popup alive. The cast is valid
    // because the pointer was taken from this very object.
    std::weak_ptr<PopupController> self = weak_from_this();
    IronSourceHelper::sharedHelper()->playAdWithPlacementId(FAVideoPlacementFreeZombies, [self](bool watched) {
        if (auto popup = self.lock()) {
            static_cast<PopupZombiesOnMap&>(*popup).videoWatched(watched);
        } else {
            videoOver();
        }
    });
}

// Touches only shared state and no popup member, so it can also run after the popup is gone.
void PopupZombiesOnMap::videoOver() {
    GameSettings::sharedSettings()->rewardedVideoAvailable = true;
    GameState::sharedState()->externalScreenOpen = false;
}

void PopupZombiesOnMap::videoWatched(bool watched) {
    _videoPlaying = false;
    // The catch is tried only after a fully watched video. If it fails because the world has no
    // unlocked zombie, the player gets the video button back as if the video had been broken off.
    // videoOver() runs on both paths.
    if (watched && catchRandomZombies()) {
        AnalyticsHelper::trackBuyItemEventForWatchVideoForZombiesWithTheme(WorldThemes(_theme));
        changeToZombieClaimView();
        GNUtils::dispatchCustomEvent("FREE_ZOMBIE_VIDEO_WATCHED");
        sendAdEvent(true);
        FirebaseAnalyticsHelper::sharedHelper()->logEvent(FirebaseAnalyticsHelper::rewardedAdImpresionLogEventName,
                                                          std::string(kAdUnit));
    } else {
        setButtonEnabled(*this, kVideoButtonId, true);
    }
    videoOver();
}

// Picks a zombie, remembers it and puts it into storage at once, before the claim view is shown,
// so the reward does not depend on the claim button being pressed. Returns false, with nothing
// changed, when the world has no unlocked zombie.
bool PopupZombiesOnMap::catchRandomZombies() {
    auto game = GameData::sharedData();
    auto list = game->arrayWithCurrentlyUnlockedZombiesWithTheme(_theme, false);
    if (list.empty()) {
        GNLOG::LOG("No unlocked zombie to give in world %d", _theme);
        return false;
    }
    auto misc = game->getMiscData();
    DravikMathUtil::shuffleArray(list);
    // One more shuffle makes a repeat of the last gift rarer but not impossible. With four zombies
    // and even shuffles the chance falls from 1/4 to 1/16; with a single unlocked zombie it always
    // repeats.
    if (list.front()->zombieId == misc->lastFreeZombieId) DravikMathUtil::shuffleArray(list);
    const std::shared_ptr<ZombieInfoForProducts> zombie = list.front();
    misc->lastFreeZombieId = zombie->zombieId;
    game->saveMiscData();

    auto gameplay = ZombieInfoForGameplay::createWithZombieTemplate(zombie->actorTemplate);
    // The last world's smallest and biggest zombies come one at a time; the other worlds' small and big ones
    // carry the same flags but come in ones to threes.
    const bool single = zombie->zombieId == 124 || zombie->zombieId == 125;
    const int count = single ? 1 : int(DravikMathUtil::randomNumberFrom(1, 3));
    if (_countText) _countText->updateText(GNUtils::sprintf("+%d", count));
    _zombieCount = count;
    _zombieId = zombie->zombieId;
    DravikUtil::changeFrameForSprite(_zombieHead, zombie->headFrame);
    game->addZombieToStorageWithZombieInfo(gameplay, count);
    return true;
}

// From here the popup can be left only through the claim button, so outside taps and the close
// button are switched off. The claim button itself stays disabled until its entrance has finished.
void PopupZombiesOnMap::changeToZombieClaimView() {
    setShouldPopupBeClosedWhenPressedOutside(false);
    if (_closeButton) {
        _closeButton->setVisible(false);
        _closeButton->disableButton();
    }
    setButtonEnabled(*this, kVideoButtonId, false);
    setButtonEnabled(*this, kClaimButtonId, false);
    animateWatchViewOut();
}

void PopupZombiesOnMap::animateWatchViewOut() {
    // The next step hangs on the end of the button's shrinking. Without a button there is nothing
    // to wait for, so it follows directly and the chain does not stop.
    if (_videoButton)
        _videoButton->run(act::sequence({act::sineIn(act::scaleTo(0.2f, 0)), act::call([this] { animateZombieViewIn(); })}));
    else
        animateZombieViewIn();
    _trap->run(act::sineIn(act::scaleTo(0.2f, 0)));
}

// The entrances overlap: the slot grows from 0.1 to 0.5 seconds with the sound at its start, the
// count from 0.3 to 0.7, and the claim button from 0.6 to 1.2, after which it is enabled.
// _zombieCount must already be set, as it picks the singular or plural texts.
void PopupZombiesOnMap::animateZombieViewIn() {
    const bool several = _zombieCount >= 2;
    updateTitleText(localized(several ? "TEXT_VIDEO_ZOMBIES_CAUGHT" : "TEXT_VIDEO_ZOMBIE_CAUGHT"));
    if (_videoButton) _videoButton->setVisible(false);
    _trap->setVisible(false);
    if (_claimButton) {
        _claimButton->updateText(localized(several ? "TEXT_VIDEO_CLAIM_ZOMBIES" : "TEXT_VIDEO_CLAIM_ZOMBIE"));
        _claimButton->setVisible(true);
        _claimButton->setScale(0);
        _claimButton->run(act::sequence({act::delay(0.6f), act::backOut(act::scaleTo(0.6f, 1)),
                                         act::call([this] { animatedZombieViewIn(); })}));
    }
    _slot->setVisible(true);
    _slot->setScale(0);
    _slot->run(act::sequence({act::delay(0.1f), act::call([] {
                                  SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("zombie_catch-1.aifc", 1.0f);
                              }),
                              act::backOut(act::scaleTo(0.4f, 1))}));
    if (_countText) {
        _countText->setScale(0);
        _countText->run(act::sequence({act::delay(0.3f), act::backOut(act::scaleTo(0.4f, 1))}));
    }
    _glow->run(act::forever(act::rotateBy(3.0f, 360)));
}

// Ends the entrance. Enabling the button only now keeps a tap from starting the flight while the
// slot is still growing.
void PopupZombiesOnMap::animatedZombieViewIn() {
    setButtonEnabled(*this, kClaimButtonId, true);
    if (_claimButton) highlightButtonWithButtonItem(_claimButton);
}

void PopupZombiesOnMap::claimZombies() {
    // The slot is moved from the content root to the popup below, so its parent tells whether the
    // claim has already begun and a second tap does nothing.
    if (_slot->parent() != _contentRoot.get()) return; // already flying
    if (_claimButton) _claimButton->run(act::sineIn(act::scaleTo(0.2f, 0)));
    // The head leaves the frame and flies off the bottom of the screen.
    const Vec2 world = _contentRoot->toWorld(_slot->position());
    const float scale = _slot->scale() * _contentRoot->scale();
    _slot->removeFromParent(false);
    addChild(_slot);
    const Vec2 start = toLocal(world);
    _slot->setPosition(start);
    _slot->setScale(scale);
    const Vec2 target = toLocal(Vec2(HardwareDetection::realWinSize().width / 2, -200));
    // Both control points lie halfway across at the starting height, so the head first moves
    // sideways and then drops. From (100, 300) to (500, -200) the control point is (300, 300).
    const Vec2 control(start.x + (target.x - start.x) / 2, start.y);
    // Waits 0.2 seconds while the claim button shrinks, flies for 0.6, then closes the popup and
    // removes the slot.
    _slot->run(act::sequence({act::delay(0.2f), act::sineIn(act::bezierTo(0.6f, control, control, target)),
                              act::call([this] {
                                  animateOut();
                                  SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(
                                      "_squeezer_part_tween_complete.aifc", 1.0f);
                              }),
                              act::removeSelf()}));
    auto game = GameData::sharedData();
    // Cleared and saved at the tap and not after the flight, so leaving during the animation does
    // not bring the claim back.
    game->getMiscData()->freeZombiesPending = false;
    game->saveMiscData();
}

void PopupZombiesOnMap::animateOutComplete() {
    // A closed popup is paid nothing, but the answer still ends the video.
    std::function<void(bool)> after;
    // The lambda captures nothing, so it may outlive the popup. With no video running, the empty
    // function leaves no callback behind.
    if (_videoPlaying) after = [](bool) { videoOver(); };
    IronSourceHelper::sharedHelper()->setCallback(after);
    _videoPlaying = false;
    PopupController::animateOutComplete();
}
