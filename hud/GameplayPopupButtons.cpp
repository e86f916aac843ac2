/*
 * Turns the popup's button presses and touches into the events the hunt scene acts on, and runs
 * the closing animation. buttonClicked is the gate: it ignores everything while _buttonsDisabled
 * is set, and the branches that leave the popup set that flag so that a second press cannot leave
 * twice. Touch records are matched by the engine's touch pointer from began to moved or cancelled.
 * animateOut shrinks the popup away once, with _updateEnabled as its guard, and animateOutComplete
 * then announces the end and detaches the node.
 */
#include "hud/GameplayPopup.h"

#include "app/GameState.h"
#include "engine/actions/Actions.h"
#include "hud/GameplayPopupDetail.h"
#include "levels/LevelInfo.h"
#include "services/AnalyticsHelper.h"
#include "services/FirebaseAnalyticsHelper.h"
#include "services/FirebaseRCHelper.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "ui/ButtonGraphics.h"
#include "ui/TouchPointInfo.h"

#include <algorithm>

using gameplay_popup::play;

namespace act = engine::act;

namespace {

// On these levels leaving the pause screen goes to the menu instead of the map.
bool isTutorialLevel(int level) { return level == 186 || level == 187; }

} // namespace

void GameplayPopup::buttonClicked(int buttonId) {
    if (_buttonsDisabled) return;
    play("menu_select.aifc", 0.8f);
    std::shared_ptr<GameData> data = GameData::sharedData();
    const int price = data->plutoniumPriceForBuyingBossRetry();
    // The pause popup may have no level record, so the theme falls back to the swamp.
    const WorldThemes theme = _levelInfo ? _levelInfo->theme : WorldThemeSwamp;
    switch (buttonId) {
    case PauseLeaveButton:
        _buttonsDisabled = true;
        if (isTutorialLevel(GameState::sharedState()->currentLevelNumber)) {
            GameState::sharedState()->huntLeftToMenu = true;
            GNUtils::dispatchCustomEvent("GAMEPLAY_POPUP_LEAVE_TO_MENU", this);
        } else {
            GNUtils::dispatchCustomEvent("GAMEPLAY_POPUP_LEAVE_TO_MAP", this);
        }
        break;
    case PauseResumeButton:
        GNUtils::dispatchCustomEvent("UNPAUSE_BUTTON_PRESSED", this);
        _buttonsDisabled = true;
        animateOut();
        break;
    case EndMapButton:
        if (_isBossLevel()) AnalyticsHelper::trackBossLevelGivenUp(theme);
        _buttonsDisabled = true;
        // Pays what the bar has not credited yet before the scene hears the event and starts to
        // go.
        _creditUnpaidPlutonium();
        GNUtils::dispatchCustomEvent("GAMEPLAY_POPUP_LEAVE_TO_MAP", this);
        break;
    case EndKioskButton:
        _buttonsDisabled = true;
        _creditUnpaidPlutonium();
        GNUtils::dispatchCustomEvent("GAMEPLAY_POPUP_LEAVE_TO_KIOSK", this);
        break;
    case RankUpClaimButton: claimReward(0); break;
    case LeaderboardContinueButton:
        // Clearing the flag makes the screen leave once, however often the button is pressed.
        if (!_leaderboardContinuable) break;
        _leaderboardContinuable = false;
        animateLeaderboardScreenOut();
        break;
    case BossRetryButton:
        // With too little currency nothing happens and the buttons stay enabled, so another way
        // out can still be chosen.
        if (data->currentPremiumCurrencyAmount() < price) break;
        data->removePremiumCurrencyWithAmount(price, true);
        AnalyticsHelper::trackUsedPlutoniumForBossContinue(price, theme);
        play("plutonium_purchase.aifc");
        _buttonsDisabled = true;
        _creditUnpaidPlutonium();
        GNUtils::dispatchCustomEvent("GAMEPLAY_POPUP_RETRY_LEVEL", this);
        AnalyticsHelper::trackBossLevelContinue(theme);
        break;
    case RankUpVideoButton: {
        auto ads = IronSourceHelper::sharedHelper();
        if (!ads->canPlayAdWithPlacementId(FAVideoPlacementLevelEndSecond)) break;
        // The video may outlast the popup, so the callback holds only a weak pointer and does not
        // keep the popup alive.
        std::weak_ptr<GameplayPopup> weak = shared_from_this();
        ads->playAdWithPlacementId(FAVideoPlacementLevelEndSecond, [weak](bool watched) {
            // Cleared before the popup is looked up, so that the flag also falls when the popup is
            // gone or the video was not watched to the end.
            GameState::sharedState()->externalScreenOpen = false;
            auto self = weak.lock();
            if (!self || !watched) return;
            const int extra = FirebaseRCHelper::sharedHelper()->getAdditionalRankUpRewardByTotalPerfectCatches(
                GameData::sharedData()->currentRankScore());
            FirebaseAnalyticsHelper::sharedHelper()->logEvent("RewardedVideoImpression", "rank up reward");
            self->claimReward(extra);
        });
        break;
    }
    default: break;
    }
}

// --- touches ------------------------------------------------------------------------------------------------------

bool GameplayPopup::touchBegan(engine::Touch* touch, engine::Event*) {
    if (_buttonsDisabled) return false;
    std::shared_ptr<TouchPointInfo> record = TouchPointInfo::create(touch->point());
    if (!record) return false;
    // The pointer is the key by which touchMoved and removeTouchPoint find this record again.
    record->engineTouch = touch;
    _touchPoints.push_back(record);
    // A tap during the results brings the ways out in at once.
    if (_popupType == GameplayPopupTypeLevelEnd && !_buttonsShown) showButtons();
    return true;
}

void GameplayPopup::touchMoved(engine::Touch* touch, engine::Event*) {
    for (const auto& point : _touchPoints) {
        if (point->engineTouch == touch) {
            point->currentPoint = touch->point();
            return;
        }
    }
}

void GameplayPopup::touchCancelled(engine::Touch* touch, engine::Event*) { removeTouchPoint(touch); }

// A touch without a record, such as one refused while the buttons were disabled, is ignored.
void GameplayPopup::removeTouchPoint(engine::Touch* touch) {
    const auto found = std::find_if(_touchPoints.begin(), _touchPoints.end(),
                                    [touch](const std::shared_ptr<TouchPointInfo>& point) { return point->engineTouch == touch; });
    if (found != _touchPoints.end()) _touchPoints.erase(found);
}

// --- the frame and the closing ----------------------------------------------------------------------------------

void GameplayPopup::update(float) {
    // Video results reach their callbacks here, on the game thread.
    if (_updateEnabled) IronSourceHelper::sharedHelper()->update();
}

void GameplayPopup::animateOut() {
    // A second call ends here, because the first one clears _updateEnabled at its end.
    if (!_updateEnabled) return;
    // Must come before the new actions: the branch without a background runs its closing delay on
    // this same node.
    stopAllActions();
    const auto away = [] { return act::sineIn(act::scaleTo(kAnimateOutSeconds, 0)); };
    if (_background) {
        // Only the width shrinks to 0 while the height keeps its scale, and the end of this action
        // triggers the completion.
        _background->run(act::sequence({act::sineIn(act::scaleTo(kAnimateOutSeconds, 0, _background->scaleY())),
                                        act::call([this] { animateOutComplete(); })}));
    } else {
        run(act::sequence({act::delay(kAnimateOutSeconds), act::call([this] { animateOutComplete(); })}));
    }
    for (const auto& title : {_titleText, _titlePart1, _titlePart2})
        if (title) title->run(away());
    for (const auto& button : {_firstButton, _secondButton})
        if (button) button->run(act::sineIn(act::moveBy(kAnimateOutSeconds, engine::Vec2(0, -300))));
    _updateEnabled = false;
    _buttonsDisabled = true;
}

void GameplayPopup::animateOutComplete() {
    // The scene may drop its last pointer to the popup while it hears the event.
    std::shared_ptr<GameplayPopup> self = shared_from_this();
    GNUtils::dispatchCustomEvent("GAMEPLAY_POPUP_ANIMATED_OUT", this);
    _touchPoints.clear();
    removeFromParent();
}
