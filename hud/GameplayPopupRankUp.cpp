/*
 * Runs the rank-up part of the popup and, when enabled, the global-rank screen that follows, then
 * hands over to the results screen. Each screen has an entrance that queues delayed actions on its
 * nodes, and the last step of its button slide sets a flag that lets the player go on. Claiming
 * clears that flag, plays the exit, pays the reward and schedules the next screen with a timer.
 * Delays are all counted from the moment a method runs, so changing one duration usually means
 * shifting others that were tuned to it.
 */
#include "hud/GameplayPopup.h"

#include "app/GameState.h"
#include "app/TextContainer.h"
#include "engine/actions/Actions.h"
#include "hud/EffectMath.h"
#include "hud/GameplayPopupDetail.h"
#include "services/FirebaseAnalyticsHelper.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameData.h"
#include "state/GameDataForRankInfo.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/GlobalRankMeter.h"

#include <algorithm>
#include <cmath>

using gameplay_popup::addSprite;
using gameplay_popup::play;

namespace act = engine::act;

namespace {

// Stars per burst. Each reward plate that pops sets off its own burst, so a rank with an accessory
// spawns 24.
constexpr int kParticleCount = 12;

} // namespace

// Queues the whole entrance in one go; nothing here waits. Without a rank-up screen it returns at
// once, so _rewardClaimable is not set by this route.
void GameplayPopup::animateRankUpScreenIn() {
    if (!_rankUpScreen) return;
    const float s = _uiScale;
    if (_rankUpTitle && _rankUpTitleEntrance) _rankUpTitle->run(_rankUpTitleEntrance.get());
    _rankUpScreen->setVisible(true);
    _rankPanel->setVisible(true);
    _rankPanel->setScale(0);
    _rankPanel->run(act::sequence({act::delay(0.6f), act::backOut(act::scaleTo(0.35f, s))}));

    // Base time for the reward plates and buttons. The badge swap below needs about 0.8 s more, so
    // it moves the base to 2.15; at the top rank there is no swap, and the sound and analytics
    // event are skipped too.
    float rewardStart = 1.35f;
    if (!_reachedTopRank) {
        rewardStart = 2.15f;
        // The old badge shrinks and fades from 1.3 s to 1.67 s. The new one appears at 1.55 s, so
        // the two overlap briefly and the spot is never empty.
        _previousRankBadge->run(act::sequence(
            {act::delay(1.3f),
             act::together({act::sineIn(act::scaleTo(0.37f, 0.75f * s)), act::sineIn(act::fadeTo(0.37f, 0))})}));
        if (_previousRankName) {
            GNUtils::setCascadeOpacityEnabledForAllChildren(_previousRankName, true);
            _previousRankName->run(act::sequence({act::delay(1.3f), act::fadeTo(0.25f, 0)}));
        }
        _badgeShine->setVisible(true);
        _badgeShine->setOpacity(127);
        _badgeShine->run(act::sequence({act::delay(1.55f), act::sineOut(act::scaleTo(0.15f, 2.8f * s)),
                                        act::sineInOut(act::scaleTo(0.35f, 2.2f * s))}));
        // Runs alongside the scale sequence above as a separate action, because an endless action
        // inside that sequence would never let it finish.
        _badgeShine->run(act::forever(act::rotateBy(3, 360)));
        GNUtils::setCascadeOpacityEnabledForAllChildren(_currentRankBadge, true);
        _currentRankBadge->setOpacity(0);
        _currentRankBadge->setVisible(true);
        _currentRankBadge->setScale(0.75f);
        // The zero-length fade makes the badge fully opaque the instant the delay ends; it then
        // overshoots to 1.2 times _badgeScale and settles back. The sound below uses the same 1.55
        // s, so keep the two in step.
        _currentRankBadge->run(act::sequence(
            {act::delay(1.55f),
             act::together({act::fadeTo(0, 255), act::sequence({act::sineOut(act::scaleTo(0.2f, 1.2f * _badgeScale)),
                                                                 act::sineInOut(act::scaleTo(0.3f, _badgeScale))})})}));
        if (_currentRankName) {
            GNUtils::setCascadeOpacityEnabledForAllChildren(_currentRankName, true);
            _currentRankName->setOpacity(0);
            _currentRankName->setVisible(true);
            _currentRankName->run(act::sequence({act::delay(1.55f), act::sineOut(act::fadeTo(0.5f, 255))}));
        }
        after("delayed_play_sound", 1.55f, [this](float) { playRankChangeSound(); });
        const auto held = GameDataForRankInfo::createWithStatus(false);
        FirebaseAnalyticsHelper::sharedHelper()->logEvent(
            "RankUp", GameDataForRankInfo::nameForRank(LeagueRankIds(held->rankId)));
    }

    if (_shareRewardText) {
        _shareRewardText->setVisible(true);
        _shareRewardText->run(act::sequence({act::delay(rewardStart), act::sineOut(act::fadeTo(0.4f, 255))}));
    }
    const auto pop = [this, s](const std::shared_ptr<engine::Node>& plate, float delay) {
        plate->setScale(0);
        plate->setVisible(true);
        // The callback reads the position when it fires, so the burst lands where the plate is
        // then. The raw pointer keeps the plate's own action from holding a shared reference to
        // the plate.
        engine::Node* at = plate.get();
        plate->run(act::sequence({act::delay(delay), act::call([this, at] { addParticleExplosionAtPosition(at->position()); }),
                                  act::backOut(act::scaleTo(0.4f, s))}));
    };
    // The accessory goes first when there is one. With a base of 2.15 it pops at 2.25 s and the
    // reward at 2.65 s; without an accessory the reward takes the 2.25 s slot.
    pop(_rankRewardNode, rewardStart + (_rankAccessoryNode ? 0.5f : 0.1f));
    if (_rankAccessoryNode) pop(_rankAccessoryNode, rewardStart + 0.1f);

    const engine::Vec2 up(0, _buttonsSlideDistance);
    _claimRewardButton->setVisible(true);
    // Both buttons slide with equal timing, so one callback at the end of this slide unlocks
    // claiming. With a base of 2.15 that happens at 4.05 s. The moves are relative, so the exit
    // must undo them with the same distance.
    _claimRewardButton->run(act::sequence({act::delay(rewardStart + 1.2f), act::sineOut(act::moveBy(0.7f, up)),
                                           act::call([this] { claimRewardButtonAnimatedIn(); })}));
    _videoRewardButton->setVisible(true);
    _videoRewardButton->run(act::sequence({act::delay(rewardStart + 1.2f), act::sineOut(act::moveBy(0.7f, up))}));
}

void GameplayPopup::claimRewardButtonAnimatedIn() {
    if (_buttonData8) _buttonData8->highlightButton();
    _rewardClaimable = true;
    if (_buttonData12) _buttonData12->highlightButton();
}

void GameplayPopup::playRankChangeSound() { play("_rank_up_badge_change.aifc"); }

void GameplayPopup::addParticleExplosionAtPosition(const engine::Vec2& position) {
    play("level_up_items.aifc");
    const float s = _uiScale;
    for (int i = 0; i < kParticleCount; ++i) {
        const float dx = effects::signedR() * 6;
        const float dy = effects::signedR() * 6;
        auto star = addSprite(_rankUpScreen.get(), "reward_star_particle.png", position + engine::Vec2(dx, dy));
        star->setRotation(effects::signedR() * 20);
        star->setScale(0);
        const float life = 0.6f + 0.3f * effects::r();
        const float distance = 60 + 40 * effects::r();
        const float angle = 2 * effects::kPi * effects::r();
        const engine::Vec2 target = position + engine::Vec2(distance * std::cos(angle), distance * std::sin(angle));
        // The jitter can push the delay below zero: a signedR() of -0.8 gives -0.03, which is
        // clamped to 0.
        const float start = std::max(0.0f, 0.05f + 0.1f * effects::signedR());
        const float size = (0.2f + 0.4f * effects::r()) * s;
        // The fade starts 0.3 s before the flight ends and takes 0.2 s, after which the star
        // removes itself. For a life of 0.6 it is gone 0.5 s after its start, still moving, so it
        // never hangs at its target. A life under 0.3 would make the inner delay negative.
        star->run(act::sequence(
            {act::delay(start),
             act::together({act::sineInOut(act::scaleTo(0.1f, size)), act::easeOut(act::moveTo(life, target), 3),
                            act::sequence({act::delay(life - 0.3f), act::fadeTo(0.2f, 0), act::removeSelf()})})}));
    }
}

// Does nothing until the button slide has finished. The exit runs before the payment and clears
// _rewardClaimable, so a second tap, or a claim made from within the event, pays nothing. The exit
// also plays when there is nothing to pay.
void GameplayPopup::claimReward(int extraAmount) {
    if (!_rewardClaimable) return;
    animateRankUpScreenOut();
    // A rank without plutonium of its own pays nothing, not even the video's extra.
    if (_premiumFromRankUp < 1) return;
    // The remote extra is outside input: a negative one adds nothing.
    int amount = gameplay_popup::saturatingSum(_premiumFromRankUp, std::max(extraAmount, 0));
    // The event carries a pointer to a local variable, valid only until this method returns, so a
    // listener must copy the number during the dispatch.
    GNUtils::dispatchCustomEvent("ADD_ONE_PLUTONIUM_TO_PLAYER", &amount);
}

void GameplayPopup::animateRankUpScreenOut() {
    _rewardClaimable = false;
    if (!_rankUpScreen) return;
    const engine::Vec2 down(0, -_buttonsSlideDistance);
    for (const auto& button : {_claimRewardButton, _videoRewardButton}) {
        button->setVisible(true);
        button->run(act::sineIn(act::moveBy(0.3f, down)));
    }
    // Ends at 1.0 s, the last of the exit moves, which matches the 1 s timers below that bring in
    // the next screen.
    if (_rankUpTitle) _rankUpTitle->run(act::sequence({act::delay(0.5f), act::sineIn(act::moveBy(0.5f, engine::Vec2(0, 400)))}));
    if (_shareRewardText) _shareRewardText->run(act::sineIn(act::fadeTo(0.5f, 0)));
    _rankRewardNode->run(act::backIn(act::scaleTo(0.5f, 0)));
    if (_rankAccessoryNode) _rankAccessoryNode->run(act::backIn(act::scaleTo(0.5f, 0)));
    GNUtils::setCascadeOpacityEnabledForAllChildren(_rankPanel, true);
    _rankPanel->run(act::sequence(
        {act::delay(0.5f), act::together({act::sineIn(act::scaleTo(0.4f, 0)), act::fadeTo(0.3f, 0)})}));
    // Either route plays the jingle once: here when going straight to the results, otherwise in
    // animateLeaderboardScreenOut.
    if (GlobalRankMeter::showGlobalRank()) {
        after("animate_leaderboards_in", 1, [this](float) { animateLeaderboardScreenIn(); });
    } else {
        after("animate_results_in", 1, [this](float) { animateResultsScreenIn(); });
        play("jingle-1.aifc");
    }
}

// --- the global-rank screen -------------------------------------------------------------------------------------

void GameplayPopup::animateLeaderboardScreenIn() {
    if (!_leaderboardScreen) return;
    const float s = _uiScale;
    // The exit only shrinks and fades the pieces, so the old screen itself is still visible until
    // it is hidden here.
    if (_rankUpScreen) _rankUpScreen->setVisible(false);
    _leaderboardScreen->setVisible(true);
    if (_leaderboardTitle) {
        GNUtils::setCascadeOpacityEnabledForAllChildren(_leaderboardTitle, true);
        _leaderboardTitle->setOpacity(0);
        _leaderboardTitle->run(act::fadeTo(0.4f, 255));
    }
    if (_globalRankMeter) {
        GNUtils::setCascadeOpacityEnabledForAllChildren(_globalRankMeter, true);
        _globalRankMeter->setOpacity(76);
        _globalRankMeter->setScale(0.7f * s);
        // The meter grows for 0.5 s, holds for 0.2 s, and only then starts its own animation, so
        // its movement begins at 0.7 s on a still meter. It stays at 1.15 times the UI scale until
        // the exit.
        _globalRankMeter->run(act::together(
            {act::fadeTo(0.4f, 255), act::sequence({act::backOut(act::scaleTo(0.5f, 1.15f * s)), act::delay(0.2f),
                                                    act::call([this] { globalRankMeterAnimatedIn(); })})}));
    }
    _leaderboardContinueButton->setVisible(true);
    // The flag that permits continuing is set at 2.2 s, when the button has come to rest.
    _leaderboardContinueButton->run(act::sequence({act::delay(1.5f),
                                                   act::sineOut(act::moveBy(0.7f, engine::Vec2(0, _buttonsSlideDistance))),
                                                   act::call([this] { continueButtonAnimatedIn(); })}));
}

void GameplayPopup::globalRankMeterAnimatedIn() {
    if (_globalRankMeter) _globalRankMeter->animateToCurrentStatus();
}

void GameplayPopup::continueButtonAnimatedIn() {
    _leaderboardContinuable = true;
    if (_buttonData9) _buttonData9->highlightButton();
}

void GameplayPopup::animateLeaderboardScreenOut() {
    if (!_leaderboardScreen) return;
    const float s = _uiScale;
    if (_leaderboardTitle) _leaderboardTitle->run(act::sineIn(act::fadeTo(0.4f, 0)));
    if (_globalRankMeter)
        _globalRankMeter->run(
            act::together({act::sineIn(act::fadeTo(0.4f, 0)), act::sineIn(act::scaleTo(0.5f, 0.7f * s))}));
    _leaderboardContinueButton->run(act::sineIn(act::moveBy(0.3f, engine::Vec2(0, -_buttonsSlideDistance))));
    // Waits for the longest exit tween, the meter's 0.5 s shrink, before the results come in.
    after("animate_results_in", 0.5f, [this](float) { animateResultsScreenIn(); });
    play("jingle-1.aifc");
}

void GameplayPopup::continueToEndingScreen() {
    // Cleared before the exit starts, so code that tests the flag sees the button as spent while
    // it is still sliding away.
    _leaderboardContinuable = false;
    animateLeaderboardScreenOut();
}
