// The rank and challenge panels hanging from the top edge, the boss level's bar, and the perfect hunt's flight of
// the icon from the zombie bar into the rank bar.
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/TextContainer.h"
#include "levels/LevelInfo.h"
#include "engine/actions/Actions.h"
#include "hud/ChallengeIndicator.h"
#include "hud/Controls.h"
#include "services/GameCenterHelper.h"
#include "state/GameData.h"
#include "state/ChallengeTypes.h"
#include "state/GameDataForChallengeItem.h"
#include "ui/ButtonGraphics.h"
#include "ui/GameplayProgressBar.h"
#include "ui/RankProgressBar.h"

namespace {

namespace act = engine::act;
using engine::Vec2;

// Slides and fades carry this one tag, but tags are looked up per node: the panel roots slide
// while the info panels, text and rank bar fade, so neither cancels the other.
constexpr int kPanelActionTag = 787;
// Only the maximum the bar is built with; updateZombieCountsWithTotalZombieCount passes the total
// less the escaped zombies with each later count.
constexpr int kZombieBarMaximum = 10;
// Where a panel stands or is heading: the state changes when a slide starts, not when it arrives.
// Each state has its own offset from the screen height, _infoPanelClosedY, _infoPanelOpenY or
// _infoPanelHiddenY.
constexpr int kClosed = 0, kOpen = 1, kHidden = 2;
// An empty rectangle left of and below the screen, so that no touch on the screen falls into it.
const engine::Rect kOffScreen(-100, -100, 0, 0);

// The x is read when the slide starts and kept as its target, so only the height is meant to
// change. A new slide replaces the running one, so quick state changes end at the last height
// asked for.
void moveTo(engine::Node* node, float y, float seconds, bool easeIn) {
    if (!node) return;
    node->stopActionsWithTag(kPanelActionTag);
    engine::ActionInterval* move = act::moveTo(seconds, Vec2(node->position().x, y));
    node->run(easeIn ? act::sineIn(move) : act::sineOut(move))->setTag(kPanelActionTag);
}

void fadeIn(engine::Node* node, float seconds) {
    if (!node) return;
    node->setVisible(true);
    // Drops a running fadeOut together with its final hide, which would otherwise make the
    // reopened panel vanish.
    node->stopActionsWithTag(kPanelActionTag);
    node->run(act::fadeTo(seconds, 255))->setTag(kPanelActionTag);
}

void fadeOut(engine::Node* node, float seconds) {
    if (!node) return;
    node->stopActionsWithTag(kPanelActionTag);
    // Hidden only once transparent. If fadeIn interrupts, the hide never runs and the node stays
    // visible.
    node->run(act::sequence({act::fadeTo(seconds, 0), act::hide()}))->setTag(kPanelActionTag);
}

// Made invisible and transparent, with its descendants fading along.
void prepareForFade(const std::shared_ptr<engine::Node>& node) {
    if (!node) return;
    GNUtils::setCascadeOpacityEnabledForAllChildren(node, true);
    node->setVisible(false);
    node->setOpacity(0);
}

} // namespace

// Needs _topPanelRoot, _isBossLevel and the challenge members to be set already. Each part is
// optional: one that can't be created is left null, and the later methods check for that.
void Controls::_buildInfoPanels() {
    if ((_rankInfoPanel = ButtonGraphics::create(ButtonGraphicTypes(129), ""))) {
        _rankInfoPanel->setPosition(0, 0.5f * _rankInfoPanel->buttonRect.size.height);
        prepareForFade(_rankInfoPanel);
        _topPanelRoot->addChild(_rankInfoPanel.get());
    }
    if ((_rankProgressBar = RankProgressBar::create())) {
        _rankProgressBar->setPosition(0, 170);
        prepareForFade(_rankProgressBar);
        _topPanelRoot->addChild(_rankProgressBar.get());
        updateRankProgressBar(false);
    }
    if ((_zombieProgressBar = GameplayProgressBar::createZombieProgressbarWithMaxAmount(kZombieBarMaximum))) {
        _zombieProgressBar->setPosition(0, 70);
        _topPanelRoot->addChild(_zombieProgressBar.get());
    }
    // Has to come before the button rectangle is worked out, because the challenge panel pushes
    // _topPanelRoot aside and the rectangle is taken from its x.
    if (_hasChallengeInProgress) _buildChallengePanel();
    updateRankButtonRect();

    auto level = LevelInfo::levelInfoForLevelNumber(LevelNumbers(GameState::sharedState()->currentLevelNumber));
    // An unknown level, one without all controls and a boss level show neither panel. This comes
    // last so that it overrides the rectangles computed above.
    if (!level || !level->showsAllControls || _isBossLevel) {
        _topPanelRoot->setVisible(false);
        if (_challengePanelRoot) _challengePanelRoot->setVisible(false);
        _rankButtonRect = _challengeButtonRect = kOffScreen;
    }
}

// Needs a non-null _challengeInProgress and a _topPanelRoot already at its height, since the new
// root copies that y.
void Controls::_buildChallengePanel() {
    const float u = _uiScale;
    const float W = _screenSize.width, H = _screenSize.height;
    const float topMargin = H - _topEdge;
    _challengePanelRoot = GNUtils::createSprite();
    _challengePanelRoot->setScale(u);
    _hudRoot->addChild(_challengePanelRoot.get());
    if ((_challengeInfoPanel = ButtonGraphics::create(ButtonGraphicTypes(130), ""))) {
        _challengeInfoPanel->setPosition(0, 0.5f * _challengeInfoPanel->buttonRect.size.height);
        prepareForFade(_challengeInfoPanel);
        _challengePanelRoot->addChild(_challengeInfoPanel.get());
    }
    // Without the info panel the text still wraps, at 440 - 30 = 410 units.
    const float panelWidth = _challengeInfoPanel ? _challengeInfoPanel->buttonRect.size.width : 440;
    if ((_challengeDescriptionText =
             TextContainer::create(_challengeInProgress->descriptionString(), TextStyleDefault, 0.35f, false,
                                   panelWidth - 30, 0, engine::TextHAlign::Center, engine::TextVAlign::Center))) {
        _challengeDescriptionText->setPosition(0, 180);
        prepareForFade(_challengeDescriptionText);
        _challengePanelRoot->addChild(_challengeDescriptionText.get());
    }
    _challengeProgressBar = GameplayProgressBar::createWithChallengeData(_challengeInProgress, ProgressbarSizes(1), true);
    // Stay zero without a bar; the two roots then stand just 46 scaled units either side of the
    // middle.
    float bw = 0, bh = 0;
    if (_challengeProgressBar) {
        _challengeProgressBar->setPosition(0, 70);
        _challengePanelRoot->addChild(_challengeProgressBar.get());
        bw = _challengeProgressBar->elementWidth();
        bh = _challengeProgressBar->elementHeight();
    }
    // Side by side on the top panel's height.
    const float y = _topPanelRoot->position().y;
    // Both offsets use the challenge bar's width. With W = 1024, u = 1 and bw = 200 the challenge
    // root goes to 512 - 100 - 46 = 366 and the top root to 658, which leaves 92 units between two
    // bars of that width.
    _challengePanelRoot->setPosition(0.5f * W - u * bw / 2 - 46 * u, y);
    _topPanelRoot->setPosition(0.5f * W + u * bw / 2 + 46 * u, y);
    const float x = _challengePanelRoot->position().x;
    // The extra width is split between both sides. With H = 768, _topEdge = 748, u = 1 and bh = 60
    // the rectangle starts at 748 - 50 - 30 = 668 and is 60 + 20 = 80 high, so it ends at 748.
    _challengeButtonRect = engine::Rect(x - u * bw / 2 - _rankButtonExtraWidth / 2, _topEdge - 50 * u - u * bh / 2,
                                        u * bw + _rankButtonExtraWidth, u * bh + topMargin);

    if (!_showChallengeHint || !_challengeProgressBar) return;
    if (const auto& icon = _challengeProgressBar->iconNode()) {
        // Runs until _endChallengeHint stops all the icon's actions and brings it back to full
        // scale.
        icon->run(act::forever(act::sequence({act::sineInOut(act::scaleTo(0.4f, 1.0f)),
                                              act::sineInOut(act::scaleTo(0.4f, 0.9f))})));
        _challengeHintArrowHolder = GNUtils::createSprite("empty_hud.png");
        if (_challengeHintArrowHolder) {
            _challengeHintArrowHolder->setAnchorPoint(Vec2(0, 0));
            const Vec2 bar = _challengeProgressBar->position();
            // The holder hangs from the panel root, beside the bar and not under it, so the bar's
            // and the icon's positions are added; the arrow then sits 20 units below the icon.
            _challengeHintArrowHolder->setPosition(bar.x + icon->position().x, bar.y + icon->position().y - 20);
            _challengePanelRoot->addChild(_challengeHintArrowHolder.get());
            if (auto arrow = GNUtils::createSprite("hud_tutorial_arrow.png")) {
                arrow->setAnchorPoint(Vec2(1, 0.5f));
                arrow->setRotation(-90);
                arrow->setScale(0.65f);
                // The arrow bobs inside its holder, so the holder can be shrunk by
                // _endChallengeHint without disturbing this movement.
                arrow->run(act::forever(act::sequence({act::sineInOut(act::moveTo(0.6f, Vec2(0, -14))),
                                                       act::sineInOut(act::moveTo(0.6f, Vec2(0, 0)))})));
                _challengeHintArrowHolder->addChild(arrow.get());
            }
        }
    }
}

// --- the rank panel ---------------------------------------------------------------------------------------------

void Controls::openRankInfoPanel(bool slow) {
    // The six open, close and hide methods return at once while _perfectHuntAnimating is set,
    // which freezes both panels in the state they had when the flag went up.
    if (_rankInfoPanelState == kOpen || _perfectHuntAnimating) return;
    _rankInfoPanelState = kOpen;
    // The two panels are never opened side by side: opening one hides the other, and closing
    // either brings both back to their closed height.
    hideChallengeInfoPanel();
    moveTo(_topPanelRoot.get(), _screenSize.height + _infoPanelOpenY, slow ? 0.6f : 0.3f, false);
    fadeIn(_rankInfoPanel.get(), slow ? 0.4f : 0.2f);
    fadeIn(_rankProgressBar.get(), slow ? 0.4f : 0.2f);
}

void Controls::closeRankInfoPanel() {
    if (_rankInfoPanelState == kClosed || _perfectHuntAnimating) return;
    // Set first: the challenge panel's close calls back here.
    _rankInfoPanelState = kClosed;
    // With the rank panel open and the challenge panel hidden, this marks the challenge panel
    // closed, its call back here finds kClosed and returns, and then both slide to their closed
    // height.
    closeChallengeInfoPanel();
    moveTo(_topPanelRoot.get(), _screenSize.height + _infoPanelClosedY, 0.3f, false);
    fadeOut(_rankInfoPanel.get(), 0.2f);
    fadeOut(_rankProgressBar.get(), 0.2f);
}

// Only the root moves. An open info panel leaves the screen still visible, and its fade out comes
// with the next close.
void Controls::hideRankInfoPanel(bool slow) {
    if (_rankInfoPanelState == kHidden || _perfectHuntAnimating) return;
    _rankInfoPanelState = kHidden;
    moveTo(_topPanelRoot.get(), _screenSize.height + _infoPanelHiddenY, slow ? 0.6f : 0.3f, true);
}

// False only brings the bar up to date, as when it is built; true is passed once the perfect
// hunt's icon has flown in.
void Controls::updateRankProgressBar(bool advance) {
    if (_rankProgressBar) _rankProgressBar->updateStatus(advance);
}

// Must be called again whenever _topPanelRoot has moved sideways, because the rectangle is centred
// on its x. If the level doesn't show all controls or the bar is missing, the old rectangle is
// kept, subject to the check at the end.
void Controls::updateRankButtonRect() {
    const float u = _uiScale;
    auto level = LevelInfo::levelInfoForLevelNumber(LevelNumbers(GameState::sharedState()->currentLevelNumber));
    if (level && level->showsAllControls && _zombieProgressBar) {
        const float x = _topPanelRoot->position().x;
        const float bw = _zombieProgressBar->elementWidth(), bh = _zombieProgressBar->elementHeight();
        const float m = _screenSize.height - _topEdge;
        _rankButtonRect = engine::Rect(x - bw * 0.5f * u - _rankButtonExtraWidth * 0.5f, _topEdge - 50 * u - u * bh * 0.5f,
                                       bw * u + _rankButtonExtraWidth, u * bh + m);
    }
    auto game = GameData::sharedData();
    // Checked last so that it wins over the rectangle above: below the leaderboard level the bar
    // can't be pressed.
    if (game->playerLevel() < game->levelWhenLeaderboardsUnlocks()) _rankButtonRect = kOffScreen;
}

// --- the challenge panel ----------------------------------------------------------------------------------------

void Controls::openChallengeInfoPanel() {
    if (_challengeInfoPanelState == kOpen || _perfectHuntAnimating || !_challengePanelRoot) return;
    // The first opening is what the hint asks for, so it ends here and its tutorial is recorded as
    // completed.
    if (_showChallengeHint) _endChallengeHint();
    hideRankInfoPanel();
    _challengeInfoPanelState = kOpen;
    moveTo(_challengePanelRoot.get(), _screenSize.height + _infoPanelOpenY, 0.3f, false);
    fadeIn(_challengeInfoPanel.get(), 0.2f);
    fadeIn(_challengeDescriptionText.get(), 0.2f);
}

void Controls::closeChallengeInfoPanel() {
    // Without a challenge panel this returns before it reaches the rank panel, so callers that
    // want both closed must close the rank panel themselves.
    if (_challengeInfoPanelState == kClosed || _perfectHuntAnimating || !_challengePanelRoot) return;
    // Set first: the rank panel's close calls back here.
    _challengeInfoPanelState = kClosed;
    closeRankInfoPanel();
    moveTo(_challengePanelRoot.get(), _screenSize.height + _infoPanelClosedY, 0.3f, false);
    fadeOut(_challengeInfoPanel.get(), 0.2f);
    fadeOut(_challengeDescriptionText.get(), 0.2f);
}

void Controls::hideChallengeInfoPanel() {
    if (_challengeInfoPanelState == kHidden || _perfectHuntAnimating || !_challengePanelRoot) return;
    _challengeInfoPanelState = kHidden;
    moveTo(_challengePanelRoot.get(), _screenSize.height + _infoPanelHiddenY, 0.3f, true);
}

void Controls::_endChallengeHint() {
    if (_challengeHintArrowHolder) {
        _challengeHintArrowHolder->run(act::sequence({act::backIn(act::scaleTo(0.2f, 0)), act::removeSelf()}));
        // The member is let go at once while the node shrinks under its parent and then removes
        // itself, so a second call finds no arrow to end.
        _challengeHintArrowHolder.reset();
    }
    if (_challengeProgressBar && _challengeProgressBar->iconNode()) {
        const auto& icon = _challengeProgressBar->iconNode();
        // The pulse repeats forever and would fight the scale back to 1.0.
        icon->stopAllActions();
        icon->run(act::sineOut(act::scaleTo(0.1f, 1.0f)));
    }
    _showChallengeHint = false;
    GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf33");
}

void Controls::_updateFailedChallenge() {
    // As long as any challenge is running there is nothing to clear away.
    if (GameData::sharedData()->isAnyChallengeRunning()) return;
    for (const auto& icon : {_weaponChallengeIcon, _trapChallengeIcon})
        if (icon) icon->setVisible(false);
    if (_challengeEndHandled || !_hasChallengeInProgress || !_challengeInProgress ||
        _challengeInProgress->state != ChallengeStateFailed)
        return;
    // Makes the slide and the fade below run once, however often this is called. The rank
    // rectangle is recomputed only at the end of the slide, since it is read from the root's x.
    _challengeEndHandled = true;
    // The rank panel takes the middle alone; the panel states stay as they are.
    _topPanelRoot->run(act::sequence({act::sineInOut(act::moveTo(0.2f, Vec2(0.5f * _screenSize.width,
                                                                              _topPanelRoot->position().y))),
                                      act::call([this] { updateRankButtonRect(); })}));
    if (_challengePanelRoot) {
        // Lets the root's fade reach the bar, the text and the panel hanging from it.
        GNUtils::setCascadeOpacityEnabledForAllChildren(_challengePanelRoot, true);
        _challengePanelRoot->run(act::fadeTo(0.2f, 0));
    }
    _challengeButtonRect = kOffScreen;
}

// --- all panels and the boss bar --------------------------------------------------------------------------------

void Controls::hideInfoPanels() {
    // Each call moves its own panel only; hiding, unlike closing, doesn't pass from one panel to
    // the other.
    hideRankInfoPanel();
    hideChallengeInfoPanel();
    if (_bossBarRoot) moveTo(_bossBarRoot.get(), _screenSize.height + 100, 0.3f, false);
}

// Showing means closing: at the closed height the bars stand at the top edge with their info
// panels faded out.
void Controls::showInfoPanels() {
    closeRankInfoPanel();
    closeChallengeInfoPanel();
    if (_bossBarRoot) moveTo(_bossBarRoot.get(), _screenSize.height - 75, 0.3f, true);
}

void Controls::closeInfoPanels() {
    closeRankInfoPanel();
    // Not redundant: if the rank panel is already closed, the first call returns before it gets to
    // the challenge panel.
    closeChallengeInfoPanel();
}

void Controls::showBossLevelProgressbar(bool slow) {
    if (_bossBarRoot) moveTo(_bossBarRoot.get(), _screenSize.height - 75, slow ? 0.6f : 0.3f, true);
}

void Controls::hideBossLevelProgressbar() {
    if (_bossBarRoot) moveTo(_bossBarRoot.get(), _screenSize.height + 100, 0.3f, false);
}

// --- the perfect hunt -------------------------------------------------------------------------------------------

void Controls::showPerfectHuntChallengeAnimation() {
    if (_zombieProgressBar) _zombieProgressBar->tweenChallengeIndicatorToHud();
}

void Controls::showPerfectHuntAnimation() {
    openRankInfoPanel(true);
    // Repeated for the case that the rank panel was already open and the call above returned at
    // once.
    hideChallengeInfoPanel();
    // Set after the panels have their new states and before the controls are hidden:
    // hideAndDisableControls begins by closing both panels, and the flag makes those calls do
    // nothing, so the rank panel stays open.
    _perfectHuntAnimating = true;
    after("start_perfect_hunt_animation", 0.5f, [this](float) { startPerfectHuntAnimation(); });
    hideAndDisableControls(false, false);
}

void Controls::startPerfectHuntAnimation() {
    // Stays zero when a bar or the icon is missing; the rank bar then advances without a flight
    // and the ending still follows.
    float seconds = 0;
    if (_zombieProgressBar && _rankProgressBar && _rankProgressBar->perfectHuntIcon()) {
        // The icon's anchor, where it sits in the rank bar; its local origin would be its lower left corner.
        const auto& icon = _rankProgressBar->perfectHuntIcon();
        const Vec2 end = _rankProgressBar->toWorld(icon->position());
        seconds = _zombieProgressBar->showPerfectHuntAnimationWithEndPosition(end, _topPanelRoot);
    }
    // The bar advances when the flight's time is over. With a flight of 1.2 seconds it advances at
    // 1.2 and the panel is hidden for the ending at 1.7.
    after("update_rank_progress_bar", seconds, [this](float) { updateRankProgressBar(true); });
    // Cleared as the flight begins, so from here on the panels can be closed and hidden again.
    _perfectHuntAnimating = false;
    if (willShowFirstPerfectHuntTutorial()) return; // conversation 28 slides the panel away when it ends
    after("hide_rank_info_panel_for_ending", seconds + 0.5f, [this](float) { hideRankInfoPanelForEnding(); });
}

bool Controls::willShowFirstPerfectHuntTutorial() const {
    if (_isBossLevel) return false;
    auto game = GameData::sharedData();
    // The leaderboards must be unlocked, the score still zero and the tutorial not yet completed.
    return game->playerLevel() >= game->levelWhenLeaderboardsUnlocks() &&
           GameCenterHelper::sharedHelper()->currentScore() == 0 && !game->isTutorialCompleted("drgfkehn51");
}
