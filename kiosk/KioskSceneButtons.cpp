// The kiosk's screen-fixed buttons, the droid bar on the map button, the counters and the banner.
#include "kiosk/KioskScene.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/SceneChanger.h"
#include "app/SceneIds.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "app/TimerController.h"
#include "content/DroidInfo.h"
#include "engine/actions/Actions.h"
#include "engine/io/KeyValueStore.h"
#include "engine/nodes/ProgressFill.h"
#include "engine/nodes/Sprite.h"
#include "services/AdjustHelper.h"
#include "services/FirebaseRCHelper.h"
#include "services/IronSourceHelper.h"
#include "services/TapjoyHelper.h"
#include "state/GameData.h"
#include "ui/ButtonGraphics.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GNButtonData.h"
#include "ui/MachinePartsIndicator.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

bool interfaceHidden() {
    return DebugVariables::sharedVariables()->interfaceHidden;
}

// Sends an attribution event once per install; the store keeps the token as its flag.
void trackOnce(const char* token) {
    auto& store = engine::KeyValueStore::shared();
    if (store.getBool(token)) return;
    AdjustHelper::sharedHelper()->trackEvent(token);
    store.setBool(token, true);
}

engine::Action* pulseForever() {
    return engine::act::forever(engine::act::sequence({engine::act::sineInOut(engine::act::scaleTo(0.3f, 1.0f)),
                                                       engine::act::sineInOut(engine::act::scaleTo(0.3f, 0.9f))}));
}

// The More Games action sets this key and animateMoreGameButton reads it. Under a changed key,
// players who have already clicked would see the button pulse again.
constexpr const char* kMoreGamesClicked = "MORE_GAME_CLICKED";

} // namespace

// Maps an id to the scene's own member, so the pointer lives as long as the scene. An id outside
// the list gives null, and _createUIButtonWithId then builds nothing.
const KioskUIButton* KioskScene::uiButton(int id) const {
    switch (id) {
    case kMapButtonId: return &_mapButton;
    case kCurrencyButtonId: return &_currencyButton;
    case kMainMenuButtonId: return &_menuButton;
    case kShopButtonId: return &_shopButton;
    case kOfferwallButtonId: return &_offerwallButton;
    case kFreeCoinsButtonId: return &_freeCoinsButton;
    case kMiniGameButtonId: return &_miniGameButton;
    case kMoreGamesButtonId: return &_moreGamesButton;
    default: return nullptr;
    }
}

// Builds one button in a fixed order: graphics, touch data, then the place and action for its id.
// If the graphics cannot be made, the button's data and graphics are not set, which is why other
// methods test them before use.
void KioskScene::_createUIButtonWithId(int id, ButtonGraphicTypes type) {
    KioskUIButton* button = const_cast<KioskUIButton*>(uiButton(id));
    if (!button) return;
    auto graphics = ButtonGraphics::create(type, "");
    if (!graphics) return;
    _uiLayer->addChild(graphics.get());
    if (interfaceHidden()) graphics->hideButtonGraphics();

    auto data = GNButtonData::create();
    data->updateButtonWithSize(graphics->buttonRect, graphics, graphics->buttonNode, id, kUiButtonKind);
    // Both are stored before the switch because the map case may call
    // updateDroidButtonToZombiesFound, which takes effect once and changes the button only when
    // data and graphics are there.
    button->data = data;
    button->graphics = graphics;
    const float s = HardwareDetection::UIScale(), m = _uiMarginUnit;
    const float L = _screenLeft, R = _screenRight, T = _screenTop, B = _screenBottom;
    // w and h are unscaled, so places on the screen multiply them by s. With R 500, m 10, w 100
    // and s 2 the map button's x is 500 - 10 - 100 = 390.
    const float w = graphics->buttonRect.size.width, h = graphics->buttonRect.size.height;
    graphics->setScale(s);

    // Each id that uiButton knows fills this in below. A new id needs a case in both switches,
    // since calling an empty std::function throws.
    std::function<void()> action;
    bool clickSound = true;
    switch (id) {
    case kMapButtonId:
        button->home = {R - m - 0.5f * w * s, B + m + 0.5f * h * s};
        _droidProgressBar = createDroidProgressBarToNode(graphics.get());
        _droidTimeLabel = TextContainer::create("", TextStyles(0), 0.3f, false, w - 20, engine::TextHAlign::Center,
                                                engine::TextVAlign::Center);
        if (_droidTimeLabel && _droidProgressBar) {
            _droidProgressBar->addChild(_droidTimeLabel.get());
            _droidTimeLabel->setPosition(0, -17);
        }
        if (GameData::sharedData()->droidsHaveFoundZombies())
            updateDroidButtonToZombiesFound(false);
        else
            updateDroidProgressBar();
        action = [this] {
            // Leaving for the map is what completes the free catching lesson.
            if (_freeCatchingMode) {
                _freeCatchingMode = false;
                GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf5");
            }
            leftScene();
            trackOnce("h9pe3x");
            SceneChanger::sharedChanger()->changeScene(SceneIdWorldMap);
            DebugVariables::sharedVariables()->stopRecording();
        };
        break;
    case kCurrencyButtonId:
        button->home = {R - m - 0.5f * w * s, T - m - 0.5f * h * s};
        clickSound = false;
        action = [this] {
            openCurrencyShopWithDefaultCurrency(-1);
            GameData::sharedData()->stopCurrentBundleSaleHighlight();
            _currencyButton.data->stopHighlightingButton();
        };
        break;
    case kMainMenuButtonId:
        button->home = {L + m + 0.5f * w * s, T - m - 0.5f * h * s};
        action = [this] { _goToMainMenu(); };
        break;
    case kShopButtonId:
        button->home = {L + m + 0.5f * w * s, B + m + 0.5f * h * s};
        clickSound = false;
        _shopMissionPointer = GNUtils::createSprite("mission_pointer_icon_hud.png", {0.5f * w - 10, 0.5f * h - 10});
        if (_shopMissionPointer && graphics->buttonNode) {
            graphics->buttonNode->addChild(_shopMissionPointer.get());
            if (interfaceHidden()) _shopMissionPointer->setVisible(false);
            _shopMissionPointer->run(engine::act::forever(engine::act::sequence(
                {engine::act::sineInOut(engine::act::rotateTo(0.6f, -6)), engine::act::delay(0),
                 engine::act::sineInOut(engine::act::rotateTo(0.6f, 6)), engine::act::delay(0)})));
        }
        action = [this] {
            trackOnce("j2my7d");
            openShop();
        };
        break;
    case kOfferwallButtonId:
        // The factors count button sizes in from the margin. With w and h 100, s 1 and m 10 this
        // button sits at R - 160, T - 160, and a free coins button of the same size one width
        // further left.
        button->home = {R - m - 1.5f * w * s, T - m - 1.5f * h * s};
        action = [this] {
            // While this is set, updateBannerState hides the banner.
            _offerwallOpen = true;
            TapjoyHelper::sharedHelper()->showOfferwall();
            _offerwallButton.data->stopHighlightingButton();
        };
        break;
    case kFreeCoinsButtonId:
        button->home = {R - m - 2.5f * w * s, T - m - 1.5f * h * s};
        action = [this] {
            _freeCoinsButton.data->stopHighlightingButton();
            openCurrencyShopWithDefaultCurrency(0);
        };
        break;
    case kMiniGameButtonId:
        // The place beside the main menu button is measured from that button, so it must have been
        // created first. Without it, or below the challenge level, the place depends on this
        // button's own size. A menu of 100 by 80 with s 1 and m 10 gives L + 152, T - 135.
        if (GameData::sharedData()->playerLevel() < GameData::sharedData()->levelWhenChallengesUnlocks() ||
            !_menuButton.data) {
            button->home = {L + m + 2.25f * w * s, T - 0.75f * h * s};
        } else {
            const engine::Size menu = _menuButton.data->touchRect.size;
            button->home = {L + 2 * m + s * menu.width + 32 * s, T - 1.5f * m - 1.5f * s * menu.height};
        }
        action = [this] { openMiniGameSlotMachine(); };
        break;
    case kMoreGamesButtonId:
        button->home = {R - m - 120 * s - 0.5f * w * s, B + 60 * s};
        clickSound = false;
        action = [this] {
            auto& store = engine::KeyValueStore::shared();
            // The first click sets the flag and stops the pulse. Later clicks skip this but are
            // still tracked and still open the shop.
            if (!store.getBool(kMoreGamesClicked)) {
                store.setBool(kMoreGamesClicked, true);
                if (_moreGamesButton.graphics && _moreGamesButton.graphics->buttonNode)
                    _moreGamesButton.graphics->buttonNode->stopAllActions();
            }
            AdjustHelper::sharedHelper()->trackEvent("u6ct4b");
            openMoreGamesShop();
        };
        break;
    default: break;
    }
    // The listener keeps its own copy of action, as the local ends with this method. The action
    // uses this, so it must not fire once the scene is gone.
    data->addOnButtonActionListener([action](engine::Ref*) { action(); }, clickSound);
    graphics->setPosition(button->home);
    // Below the ad level the button is still built and placed, just hidden, so its data and
    // graphics exist for the other methods.
    if (id == kMiniGameButtonId &&
        GameData::sharedData()->playerLevel() < FirebaseRCHelper::sharedHelper()->getLevelWhenAdsUnlockAtMiniGame())
        data->setVisible(false);
}

// Returns null if the base sprite fails, and an unattached base if there is no node. The base is
// parent to the background, the fill and later the time label, so hiding it hides them all.
std::shared_ptr<engine::Sprite> KioskScene::createDroidProgressBarToNode(engine::Node* node) {
    auto base = GNUtils::createSprite("empty_general_hud.png", {0, 0}, 1, {0, 0});
    if (!base || !node) return base;
    node->addChild(base.get(), 10);
    if (auto background = GNUtils::createSprite("button_droid_progress_bg.png", {0, 0}, 0.75f)) base->addChild(background.get());
    if (auto full = GNUtils::createSprite("button_droid_progress_full.png", {0, 0}, 0.75f)) {
        _droidProgressTimer = gn_vantic_allocator<engine::ProgressFill>::wrap(engine::ProgressFill::create(full.get()));
        if (_droidProgressTimer) {
            // A bar with its midpoint at the left edge that changes in x only fills from left to
            // right. The 50 stands until updateDroidProgressBar sets the real share.
            _droidProgressTimer->setType(engine::ProgressFill::Type::Bar);
            _droidProgressTimer->setMidpoint(engine::Vec2(0, 0.5f));
            _droidProgressTimer->setBarChangeRate(engine::Vec2(1, 0));
            _droidProgressTimer->setPercentage(50);
            _droidProgressTimer->setScale(0.75f);
            base->addChild(_droidProgressTimer.get());
        }
    }
    return base;
}

void KioskScene::updateDroidProgressBar() {
    if (_droidZombiesFoundShown) return;
    auto next = GameData::sharedData()->nextDroidToFindZombies();
    // A null result or a set flag switches the button over. The null test has to come first
    // because the lines below read next.
    if (!next || next->flag) {
        updateDroidButtonToZombiesFound(true);
        return;
    }
    if (_droidTimeLabel) _droidTimeLabel->updateText(TimerController::formatTime(next->secondsLeft));
    // A search of no length reads as done rather than dividing by it.
    const float done = next->searchInterval > 0 ? 1 - float(next->secondsLeft) / next->searchInterval : 1;
    // With 50 of 200 seconds left done is 0.75 and the bar shows 75; 1 second left gives 99.5,
    // shown as 99. The clamp gives 0 when more time is left than the interval holds.
    if (_droidProgressTimer) _droidProgressTimer->setPercentage(std::clamp(std::floor(done * 100), 0.0f, 100.0f));
}

void KioskScene::updateDroidButtonToZombiesFound(bool playSound) {
    if (_droidZombiesFoundShown) return;
    // A one-way latch: repeated updates do not play the sound again, and updateDroidProgressBar
    // returns early once it is set.
    _droidZombiesFoundShown = true;
    if (_mapButton.data && _mapButton.graphics) {
        _mapButton.graphics->changeIconToSecondary();
        _mapButton.data->highlightButton();
        _mapButton.graphics->updateBgColor(ButtonGraphics::highlightColor());
        _mapButton.graphics->updateBgOpacity(1);
        _mapButton.graphics->updateText(TextManager::sharedManager()->localizedStringForKey("TEXT_UI_BUTTON_ZOMBIES_FOUND"));
    }
    if (_droidProgressBar) _droidProgressBar->setVisible(false);
    if (playSound) SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("zombies_found_01.aifc", 1);
}

// Does nothing until the mini game button exists. The glow goes behind the node's other content
// through order -1, and each call adds one more, so call it once per button.
void KioskScene::addGlowToMiniGameButton() {
    if (!_miniGameButton.graphics || !_miniGameButton.graphics->buttonNode) return;
    auto glow = GNUtils::createSprite("gameplay_end_plutonium_shine.png", {0, 0}, 1.2f);
    if (!glow) return;
    glow->run(engine::act::forever(engine::act::rotateBy(3, 360)));
    _miniGameButton.graphics->buttonNode->addChild(glow.get(), -1);
}

// Pulses until the player has clicked More Games once, on this visit or an earlier one. The button
// must exist before the call.
void KioskScene::animateMoreGameButton() {
    if (engine::KeyValueStore::shared().getBool(kMoreGamesClicked)) return;
    if (_moreGamesButton.graphics && _moreGamesButton.graphics->buttonNode)
        _moreGamesButton.graphics->buttonNode->run(pulseForever());
}

void KioskScene::updateCurrencyValue() {
    if (_currencyIndicator) _currencyIndicator->updateCurrencyLabels();
}

void KioskScene::updateCashAmount() {
    if (_currencyIndicator) _currencyIndicator->updateCurrencyLabels();
    if (_machinePartsIndicator) _machinePartsIndicator->updateCurrencyLabels();
}

void KioskScene::updateTapjoyCurrency(float) {
    // The timer cancels itself by name, so the balance is updated once per start. The name must
    // match the one it was started under.
    cancelTimer("updateTapjoyCurrency");
    TapjoyHelper::sharedHelper()->updateTapjoyCurrencyBalance();
}

// Works from the two flags as they stand now, so it has to be called again after either changes.
void KioskScene::updateBannerState() {
    auto ads = IronSourceHelper::sharedHelper();
    if (_bannerSuppressed || _offerwallOpen)
        ads->hideBanner();
    else
        ads->showBanner();
}
