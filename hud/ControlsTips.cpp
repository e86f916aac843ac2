// The controls' help: the harpoon's power tip, the boss level's aim and shoot tips, pulsing button highlights, and
// the tutorial hooks that pass conversations and tasks to the tutorial layer and decide what follows a conversation.
#include "hud/Controls.h"

#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/ResetRegistry.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/GameplayDifficultyInfo.h"
#include "engine/actions/Actions.h"
#include "frontend/TutorialLayer.h"
#include "levels/LevelInfo.h"
#include "services/AnalyticsHelper.h"
#include "state/GameData.h"

namespace act = engine::act;

namespace {

// Per process, as the player's habit is: full-power shots so far, weak ones since the last full-power one.
int powerShots = 0;
int weakShots = 0;
// Clears both counts when the registry resets; otherwise they outlive a single Controls, so shots
// add up from level to level.
const ResetRegistry::AtLoad registerReset("ControlsShotCounts", [] { powerShots = weakShots = 0; });

// Popping in and out replace each other under this tag, while the arrow's endless bobbing is
// untagged and goes on.
constexpr int kTipTag = 786;
// Compared before the count goes up, so starting from zero the tip comes with the twelfth weak
// shot in a row.
constexpr int kWeakShotsBeforeTip = 11;
constexpr int kPowerShotsToLearn = 4;
constexpr int kBossIntroConversation = 71;
constexpr int kRightArrowConversation = 2;
constexpr int kHarpoonTutorialEnd = 3;
constexpr int kBaitsTutorialEnd = 5;
constexpr int kFirstPerfectHuntConversation = 28;
constexpr int kSecondTutorialLevel = 187;
constexpr int kHarpoonTutorial = 1, kBaitsTutorial = 2;

// Swings between scale * k and 0.95 * scale until all the button's actions are stopped. With scale
// 1 and k 1.15 that is between 1.15 and 0.95.
void pulse(engine::Node* button, float scale, float k) {
    if (!button) return;
    button->run(act::forever(act::sequence({act::sineInOut(act::scaleTo(0.4f, scale * k)),
                                            act::sineInOut(act::scaleTo(0.4f, scale * 0.95f))})));
}

void popIn(engine::Node* arrow) {
    if (!arrow) return;
    arrow->stopActionsWithTag(kTipTag);
    arrow->run(act::backOut(act::scaleTo(0.4f, 1.0f)))->setTag(kTipTag);
}

// If the arrow pops in again before it has shrunk, the tagged sequence is stopped and the callback
// is dropped, so the holder of the new tip isn't hidden.
void popOut(engine::Node* arrow, std::function<void()> then) {
    if (!arrow) return;
    arrow->stopActionsWithTag(kTipTag);
    arrow->run(act::sequence({act::backIn(act::scaleTo(0.2f, 0)), act::call(std::move(then))}))->setTag(kTipTag);
}

void swapImages(const std::shared_ptr<engine::Sprite>& shown, const std::shared_ptr<engine::Sprite>& hidden) {
    if (shown) shown->setVisible(true);
    if (hidden) hidden->setVisible(false);
}

std::shared_ptr<LevelInfo> currentLevel() {
    // Can be null for an unknown level number; the callers here check for it.
    return LevelInfo::levelInfoForLevelNumber(LevelNumbers(GameState::sharedState()->currentLevelNumber));
}

} // namespace

int Controls::powerShotCount() {
    return powerShots;
}

int Controls::weakShotCount() {
    return weakShots;
}

// --- construction --------------------------------------------------------------------------------------------------

void Controls::_buildTips() {
    const bool english = TextManager::sharedManager()->isEnglish();
    auto tipText = [](const char* key) {
        return TextContainer::create(TextManager::sharedManager()->localizedStringForKey(key), TextStyles(0), 0.25f,
                                     true, 82, 64, engine::TextHAlign::Center, engine::TextVAlign::Center);
    };
    // A tip in other languages: the plain arrow with its text above, wrapped to fit over it.
    auto arrowWithText = [&](const char* key) {
        auto holder = GNUtils::createSprite("empty_hud.png");
        // A null holder is passed on as it is, and place skips it; the tip then has no arrow,
        // which popIn and popOut accept.
        if (!holder) return holder;
        if (auto arrow = GNUtils::createSprite("power_tip_arrow_2.png")) {
            arrow->setAnchorPoint(engine::Vec2(0.5f, 0));
            holder->addChild(arrow.get());
        }
        if (auto text = tipText(key)) {
            text->setPosition(0, 76);
            // Added after the arrow, which makes the text child 1. The aim tip relies on that
            // order to turn it upright.
            holder->addChild(text.get());
        }
        return holder;
    };
    auto picture = [](const char* frame) {
        auto sprite = GNUtils::createSprite(frame);
        if (sprite) sprite->setAnchorPoint(engine::Vec2(0.5f, 0));
        return sprite;
    };
    if (_isBossLevel) {
        // The boss level's shoot tip and the power tip share this arrow and its holder, so
        // showPowerTip and hidePossiblePowerTip keep off while the boss tip shows.
        _shootTipArrow = english ? picture("tip_arrow_boss_gameplay_shoot.png") : arrowWithText("TEXT_GAMEPLAY_BOSS_TOOLTIP_SHOOT");
        _aimTipArrow = english ? picture("tip_arrow_boss_gameplay_aim.png") : arrowWithText("TEXT_GAMEPLAY_BOSS_TOOLTIP_AIM");
        if (_aimTipArrow) {
            _aimTipArrow->setRotation(90);
            // The text stays upright on the turned arrow.
            if (!english && _aimTipArrow->children().size() > 1) _aimTipArrow->children()[1]->setRotation(-90);
        }
    } else {
        _shootTipArrow = english ? picture("power_tip_arrow.png") : arrowWithText("TEXT_GAMEPLAY_HOLD_FOR_MORE_POWER");
    }
    auto place = [](const std::shared_ptr<engine::Sprite>& arrow, const std::shared_ptr<engine::Sprite>& holder,
                    const engine::Vec2& bob) {
        if (!arrow || !holder) return;
        // Starts at zero size and so stays unseen until popIn scales it up. The bobbing runs all
        // the while, on the position only.
        arrow->setScale(0);
        holder->addChild(arrow.get());
        arrow->run(act::forever(
            act::sequence({act::sineInOut(act::moveTo(1, bob)), act::sineInOut(act::moveTo(1, engine::Vec2(0, 0)))})));
    };
    place(_shootTipArrow, _shootTipHolder, engine::Vec2(0, 10));
    place(_aimTipArrow, _aimTipHolder, engine::Vec2(10, 0));

    // The power tip teaches new hunters with armoured zombies about to come.
    auto game = GameData::sharedData();
    const int level = game->playerLevel();
    // On from the level that unlocks the first zombie armour up to level 9.
    _powerTipEnabled = level < 10 && level >= GameplayDifficultyInfo::levelWhenZombieArmorLevel1Unlocks();
    if (_powerTipEnabled && !game->isTutorialCompleted("jjdibdsf10")) {
        // One above the threshold, so the very first weak shot brings up the tip. A player who has
        // already completed jjdibdsf11 starts from zero and needs twelve weak shots in a row.
        weakShots = kWeakShotsBeforeTip + 1;
        if (game->isTutorialCompleted("jjdibdsf11")) weakShots = 0;
    }
}

// --- tips ----------------------------------------------------------------------------------------------------------

void Controls::weakShotWithHarpoon() {
    // The count keeps growing past the threshold, so each further weak shot asks for the tip again
    // until a power shot resets it; showPowerTip ignores the request while it is up.
    if (weakShots++ >= kWeakShotsBeforeTip) showPowerTip();
}

void Controls::powerShotWithHarpoon() {
    auto game = GameData::sharedData();
    // Completed only if the shot was made while the tip was showing, so this must be read before
    // hidePossiblePowerTip clears the flag.
    if (_powerTipEnabled && _powerTipShown) game->updateTutorialAsCompleted("jjdibdsf10");
    // Tested for equality, so the fourth power shot records it once and later ones don't repeat
    // it.
    if (++powerShots == kPowerShotsToLearn) game->updateTutorialAsCompleted("jjdibdsf11");
    weakShots = 0;
    hidePossiblePowerTip();
}

void Controls::showPowerTip() {
    if (_bossShootTipShown || !_powerTipEnabled || _powerTipShown) return;
    _powerTipShown = true;
    if (_shootTipHolder) _shootTipHolder->setVisible(true);
    popIn(_shootTipArrow.get());
}

void Controls::hidePossiblePowerTip() {
    if (_bossShootTipShown || !_powerTipShown) return;
    _powerTipShown = false;
    // The holder is hidden only after the arrow has shrunk; hiding it here would cut the animation
    // off.
    popOut(_shootTipArrow.get(), [this] { powerTipArrowHidden(); });
}

void Controls::powerTipArrowHidden() {
    if (_shootTipHolder) _shootTipHolder->setVisible(false);
}

void Controls::bossAimTipArrowHidden() {
    if (_aimTipHolder) _aimTipHolder->setVisible(false);
}

void Controls::showBossShootTip() {
    // Waits for the aim tip, so that the player gets one instruction at a time.
    if (_bossShootTipShown || _bossAimTipShown) return;
    _bossShootTipShown = true;
    highlightShootButton();
    if (_shootTipHolder) _shootTipHolder->setVisible(true);
    popIn(_shootTipArrow.get());
}

void Controls::hidePossibleBossShootTip() {
    if (!_bossShootTipShown) return;
    _bossShootTipShown = false;
    // Recorded when the tip goes away, which keeps _updateBossTips from showing it again.
    GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf38");
    popOut(_shootTipArrow.get(), [this] { bossShootTipArrowHidden(); });
}

void Controls::showBossAimTip() {
    if (_bossAimTipShown) return;
    _bossAimTipShown = true;
    pulse(_rightButton.get(), _hudScale, 1.1f);
    // The pressed image stays on while the button pulses, and hidePossibleBossAimTip swaps it
    // back.
    swapImages(_rightButtonPressedImage, _rightButtonImage);
    if (_aimTipHolder) _aimTipHolder->setVisible(true);
    popIn(_aimTipArrow.get());
}

void Controls::hidePossibleBossAimTip() {
    if (!_bossAimTipShown) return;
    _bossAimTipShown = false;
    GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf37");
    // The pulse never ends by itself.
    if (_rightButton) _rightButton->stopAllActions();
    swapImages(_rightButtonImage, _rightButtonPressedImage);
    popOut(_aimTipArrow.get(), [this] { bossAimTipArrowHidden(); });
}

void Controls::_updateBossTips(float dt) {
    auto game = GameData::sharedData();
    _bossAimTipDelay -= dt;
    // Once the delay has run out this is asked on each update; the shown flag and then the
    // completed tutorial stop it. If both delays end together the aim tip comes first and holds
    // back the shoot tip until it is hidden.
    if (_bossAimTipDelay < 0 && !game->isTutorialCompleted("jjdibdsf37")) showBossAimTip();
    _bossShootTipDelay -= dt;
    if (_bossShootTipDelay < 0 && !game->isTutorialCompleted("jjdibdsf38") && !_bossShootTipShown &&
        !_bossAimTipShown)
        showBossShootTip();
}

void Controls::highlightShootButton() {
    // The flag keeps a second pulse from being started on top of the first.
    if (_shootButtonHighlighted) return;
    _shootButtonHighlighted = true;
    pulse(_shootButton.get(), _hudScale, 1.15f);
}

void Controls::highlightRightArrowButton() {
    pulse(_rightButton.get(), _hudScale, 1.1f);
    swapImages(_rightButtonPressedImage, _rightButtonImage);
}

void Controls::highlightJumpButton() {
    // A held button already shows its pressed image and size, and a pulse would fight with that.
    if (_jumpButtonPressed) return;
    pulse(_jumpButton.get(), _hudScale, 1.1f);
    swapImages(_jumpButtonPressedImage, _jumpButtonImage);
}

// --- tutorial hooks ------------------------------------------------------------------------------------------------

void Controls::showConversationWithId(int id) {
    if (id == kBossIntroConversation) {
        // The boss's introduction stops the game, so the intro texts are paused with it;
        // resumeAnimations sets them going again.
        for (engine::Node* text : _introTexts())
            if (text) text->pause();
        GNUtils::dispatchCustomEvent("PAUSE_GAME", this);
    }
    if (_tutorialLayer) _tutorialLayer->showConversationWithId(id);
}

void Controls::showEndConversation() {
    hideAndDisableEverything(false, false);
    auto level = currentLevel();
    // An unknown level asks for conversation 0.
    showConversationWithId(level ? level->tutorialEndConversationId : 0);
}

void Controls::showEndConversationWithId(int id) {
    // Conversation 28 follows the perfect hunt with the rank panel still open, and hiding
    // everything would take that panel away. It goes when the conversation ends.
    if (id != kFirstPerfectHuntConversation) hideAndDisableEverything(false, false);
    showConversationWithId(id);
}

void Controls::showTaskList(int list) {
    if (_tutorialLayer) _tutorialLayer->showTaskList(list);
}

void Controls::taskCompleted(int task) {
    if (task == 1) {
        _shootingEnabled = true;
        if (_shootButton) {
            _shootButton->setVisible(true);
            // Must come before highlightShootButton, because stopping all actions afterwards would
            // end the new pulse as well.
            _shootButton->stopAllActions();
            _shootButton->run(act::sineOut(act::scaleTo(0.3f, _hudScale)));
        }
        highlightShootButton();
    }
    if (_tutorialLayer) _tutorialLayer->taskCompleted(task);
}

// Decides by the conversation that has just ended. The three endings in the switch return without
// bringing the controls back; the others, including 2 and 71 after their own steps, go on to the
// default case.
void Controls::tutorialLayerAnimatedOut() {
    // Without a tutorial layer this is 0, which leads to the default case.
    const int c = _tutorialLayer ? _tutorialLayer->conversationId() : 0;
    auto hideBars = [this] {
        if (_tutorialLayer) _tutorialLayer->hideBlackBars();
    };
    if (c == kRightArrowConversation) highlightRightArrowButton();
    if (c == kBossIntroConversation) {
        _pausedByPlayer = false;
        showAndEnableEverything();
        GNUtils::dispatchCustomEvent("RESUME_BUTTON_PRESSED", this);
        GNUtils::dispatchCustomEvent("UNPAUSE_BUTTON_PRESSED", this);
        hideBars();
    }
    auto level = currentLevel();
    // Read before the switch, because the harpoon ending changes the current level number and the
    // id belongs to the level just played.
    const std::string tutorialId = level ? level->tutorialId : std::string();
    auto game = GameData::sharedData();
    switch (c) {
    case kFirstPerfectHuntConversation:
        GNUtils::dispatchCustomEvent("SHOW_ENDING_SCREEN", this);
        hideBars();
        hideRankInfoPanelForEnding();
        return;
    case kBaitsTutorialEnd:
        // A level without a tutorial id is neither tracked nor recorded, but its ending screen
        // still follows.
        if (!tutorialId.empty()) {
            AnalyticsHelper::trackTutorialEndEventWithTutorialId(TutorialIds(kBaitsTutorial));
            game->updateTutorialAsCompleted(tutorialId);
        }
        GNUtils::dispatchCustomEvent("SHOW_ENDING_SCREEN", this);
        hideBars();
        return;
    case kHarpoonTutorialEnd:
        if (!tutorialId.empty()) {
            AnalyticsHelper::trackTutorialEndEventWithTutorialId(TutorialIds(kHarpoonTutorial));
            game->updateTutorialAsCompleted(tutorialId);
        }
        // Straight on to the second tutorial level; the controls and the bars stay.
        GameState::sharedState()->currentLevelNumber = kSecondTutorialLevel;
        // Sent after the level number has changed, so a listener that reads it gets the second
        // tutorial level.
        GNUtils::dispatchCustomEvent("PLAYER_LEFT_TO_NEXT_LEVEL", this);
        return;
    default:
        // An ordinary conversation in the middle of a level: play goes on, so the controls, the
        // panels and the pause button come back.
        showAndEnableEverything();
        hideBars();
        GNUtils::dispatchCustomEvent("CHARACTER_BUBBLE_HIDDEN", this);
    }
}
