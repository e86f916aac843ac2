/*
 * Draws one progress bar in two forms: a golden one that counts zombies against a target, and one
 * that follows a challenge record with its time, title and state. The init variants store the
 * kind, size and amounts first, because init builds different parts from them. Callers push
 * amounts into a zombie bar, while a challenge bar reads its record in update every few frames and
 * picks a new look when the state changes. Both ways end in updateProgressBar, which turns
 * _currentAmount and _maxAmount into the number and the fill. The record is shared with the game,
 * and reading its remaining time can change its state.
 */
#include "ui/GameplayProgressBar.h"

#include "app/Allocators.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/SceneIds.h"
#include "app/SceneInfo.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "app/TimerController.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "hud/ChallengeIndicator.h"
#include "hud/FrontGraphicsHolder.h"
#include "platform/SoundSource.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "ui/ButtonGraphics.h"
#include "ui/NumberBackground.h"
#include "ui/ProgressBarController.h"
#include "ui/detail/CounterMotion.h"
#include "ui/detail/FillBar.h"
#include "ui/detail/NodeVisibility.h"

#include <cmath>

namespace act = engine::act;

namespace {

// _buildBackground uses the same 14, and 28 for both ends together, as plain numbers. Change them
// together, or the fill and its background no longer share their end widths.
constexpr float kBorderWidth = 14;
constexpr float kFillSeconds = 0.2f;
// The challenge bar checks its record on every 5th frame (12 times a second at 60 frames a second).
constexpr int kFollowFrames = 5;
// Seconds of challenge time under which the time turns red.
constexpr int kRedTimeBelow = 61;
// Outside the kiosk and the map the ticking starts within the last seconds only.
constexpr int kLoudTickingFrom = 9;
const engine::Color3B kRedTime{255, 50, 50};
const engine::Color3B kOrangeTime{255, 106, 54};
// About 70 percent of 255. It dims the number of a completed challenge that shares the bar with
// the check mark; updateChallengeAppearance puts 255 back before it chooses the next look.
constexpr uint8_t kCompletedAmountOpacity = 178;
const char* const kTickingSound = "_challenge_time_is_up_tick.aifc";
const char* const kTimeIsUpSound = "_challenge_time_is_up.aifc";

std::shared_ptr<engine::Node> plainNode() {
    return gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
}

} // namespace

// --- creation ----------------------------------------------------------------------------------------------------

std::shared_ptr<GameplayProgressBar>
GameplayProgressBar::createWithChallengeData(const std::shared_ptr<GameDataForChallengeItem>& data,
                                             ProgressbarSizes sizeClass, bool inGame) {
    auto bar = gn_vantic_allocator<GameplayProgressBar>::alloc();
    if (!bar->initWithChallengeData(data, sizeClass, inGame)) return {};
    return bar;
}

bool GameplayProgressBar::initWithChallengeData(const std::shared_ptr<GameDataForChallengeItem>& data,
                                                ProgressbarSizes sizeClass, bool inGame) {
    // These fields must be set before init, which picks widths, frames and parts from them.
    // Without a record both amounts are 0 and updateChallengeAppearance leaves little more than
    // the default icon.
    _isZombieProgressBar = false;
    _sizeClass = sizeClass;
    _isInGame = inGame;
    _currentAmount = data ? data->currentScore : 0;
    _maxAmount = data ? data->targetAmount : 0;
    _challengeData = data;
    if (!init()) return false;
    if (data) {
        _shownChallengeState = data->state;
        // init writes the title only for a running challenge or an unclaimed success. Writing it
        // here gives the hidden title its text in the other states too.
        if (_titleText) _titleText->updateText(data->titleLabelForProgressBar());
    }
    return true;
}

std::shared_ptr<GameplayProgressBar> GameplayProgressBar::createZombieProgressbarWithMaxAmount(int maxAmount) {
    auto bar = gn_vantic_allocator<GameplayProgressBar>::alloc();
    if (!bar->initZombieProgressbarWithMaxAmount(maxAmount)) return {};
    return bar;
}

bool GameplayProgressBar::initZombieProgressbarWithMaxAmount(int maxAmount) {
    // Must come before init: the flag selects the golden fill and the zombie head, and keeps the
    // challenge parts from being built.
    _isZombieProgressBar = true;
    _sizeClass = ProgressbarSizeDefault;
    _currentAmount = 0;
    _maxAmount = maxAmount;
    return init();
}

std::shared_ptr<GameplayProgressBar> GameplayProgressBar::create() {
    auto bar = gn_vantic_allocator<GameplayProgressBar>::alloc();
    if (!bar->init()) return {};
    return bar;
}

GameplayProgressBar::~GameplayProgressBar() {
    // The ticking is a looping global sound, so it has to be stopped here or it could go on after
    // the bar is gone.
    if (_tickingSound) _tickingSound->stop();
    // The badge flies in another parent; its steps call back into this bar.
    if (_perfectHuntNode) _perfectHuntNode->stopAllActions();
}

// --- build -------------------------------------------------------------------------------------------------------

bool GameplayProgressBar::init() {
    if (!engine::Node::init()) return false;
    _barOffsetX = 30;
    _elementHeight = kElementHeight;
    if (_sizeClass == ProgressbarSizeWorldMap) {
        _barWidth = 120;
        _barOffsetX = 20;
    } else {
        _barWidth = _sizeClass == ProgressbarSizeChallengeCard ? 180 : 150;
    }
    // W is the bar's width and X shifts its centre to the right of the node's origin, leaving room
    // for the icon at -W / 2. A default bar with W 150 and X 30 runs from -45 to 105, with the
    // icon at -75.
    const float W = _barWidth, X = _barOffsetX;

    _buildBackground();
    _createProgressBar();

    const int buttonType = _isZombieProgressBar ? 1 : _sizeClass == ProgressbarSizeChallengeCard ? 87 : 86;
    _button = ButtonGraphics::create(static_cast<ButtonGraphicTypes>(buttonType), "");
    if (_button) {
        addChild(_button);
        // The rectangle starts at -W / 2 - 2 * X. At the default size that is -135 with a width of
        // 210, so it ends at 75; on the world map it is -100 with a width of 220, so it ends at
        // 120.
        const float touchWidth = _sizeClass == ProgressbarSizeWorldMap ? W + 5 * X : W + 2 * X;
        _button->buttonRect = engine::Rect(-W / 2 - 2 * X, -48, touchWidth, 96);
    }

    _iconHolder = plainNode();
    if (_iconHolder) addChild(_iconHolder);
    // Made before the icon parts because they give it a parent. It turns once in 3 seconds from
    // the start, but stays hidden at scale 0 until a look shows it.
    _shine = GNUtils::createSprite("gameplay_end_plutonium_shine.png");
    if (_shine) {
        _shine->setVisible(false);
        _shine->setScale(0);
        _shine->run(act::forever(act::rotateBy(3, 360)));
    }

    if (_isZombieProgressBar) {
        _buildZombieIcon();
    } else {
        _buildChallengeParts();
    }

    _amountLabel = ui_detail::bitmapNumberLabel("number_font.fnt", "");
    if (_amountLabel) {
        _amountLabel->setAnchorPoint(engine::Vec2(0.5f, 0.46f));
        _amountLabel->setScale(1);
        _amountLabelScale = 1;
        _amountLabel->setPosition(_sizeClass == ProgressbarSizeWorldMap ? X + 2 : X, -1);
        addChild(_amountLabel);
    }
    _checkMark = GNUtils::createSprite("check_mark.png");
    if (_checkMark) {
        _checkMark->setVisible(false);
        _checkMark->setPosition(X + W / 2 - 10, 0);
        addChild(_checkMark);
    }

    // Needs the number label and the fill controller built above. The instant form makes the bar
    // start at its amount instead of growing to it, and it never sets off the glow.
    updateProgressBar(true);
    // Runs after all parts exist, since it hides the whole set and then shows what the challenge's
    // state calls for.
    if (!_isZombieProgressBar) updateChallengeAppearance();
    scheduleFrameUpdate();
    return true;
}

void GameplayProgressBar::_buildBackground() {
    const float W = _barWidth, X = _barOffsetX;
    _background = plainNode();
    if (!_background) return;
    addChild(_background, -2);
    // The end piece is anchored at its right edge, so it grows outwards from 14 points inside the
    // bar's left end. The right end is the same frame mirrored by a scale of -1, which makes it
    // grow to the right from its own anchor.
    auto leftEnd = GNUtils::createSprite("gameplay_progressbar_bg_end.png", engine::Vec2(X - W / 2 + 14, 0), 1,
                                         engine::Vec2(1, 0.5f));
    auto slice = GNUtils::createSprite("gameplay_progressbar_bg_slice.png", engine::Vec2(X, 0));
    auto rightEnd = GNUtils::createSprite("gameplay_progressbar_bg_end.png", engine::Vec2(X + W / 2 - 14, 0), 1,
                                          engine::Vec2(1, 0.5f));
    // Stretches the slice over the space between the two ends: a width of 150 gives (150 - 28) /
    // 10 = 12.2.
    if (slice) slice->setScaleX((W - 28) / 10);
    if (rightEnd) rightEnd->setScaleX(-1);
    for (const auto& piece : {leftEnd, slice, rightEnd})
        if (piece) _background->addChild(piece.get());
}

void GameplayProgressBar::_createProgressBar() {
    const std::string look = _isZombieProgressBar ? "golden" : "challenge";
    ui_detail::FillBar fill = ui_detail::makeFillBar(
        *this, _barOffsetX, "gameplay_progressbar_progress_" + look + "_end.png",
        "gameplay_progressbar_progress_" + look + "_slice.png", 5.0f / 12, kBorderWidth, _barWidth);
    _progressBar = fill.node;
    _leftEndSprite = fill.leftEnd;
    _rightEndSprite = fill.rightEnd;
    _sliceSprite = fill.slice;
    _progressBarController = fill.controller;
}

void GameplayProgressBar::_buildZombieIcon() {
    if (_iconHolder) {
        // Placed before the end of this method, where addChallengeIndicator reads the holder's
        // position to set its own.
        _iconHolder->setPosition(-_barWidth / 2, 0);
        if (_shine) _iconHolder->addChild(_shine.get());
    }
    _icon = GNUtils::createSprite("gameplay_mission_zombie_head.png");
    if (_icon) {
        if (_iconHolder) _iconHolder->addChild(_icon.get());
        _iconScale = _icon->scale();
        // The head becomes the button's visual node, so that press effects act on the head.
        if (_button) _button->buttonNode = _icon;
    }
    if (GameData::sharedData()->shouldAddChallengeIconForPerfectHunt()) addChallengeIndicator();
}

void GameplayProgressBar::_buildChallengeParts() {
    const float W = _barWidth, X = _barOffsetX;
    const bool card = _sizeClass == ProgressbarSizeChallengeCard;
    engine::Node* buttonNode = _button ? _button->buttonNode.get() : nullptr;
    // A child of the button's visual node at depth -1: it is drawn behind that node and follows
    // its scaling.
    if (_shine && buttonNode) buttonNode->addChild(_shine.get(), -1);

    if (_challengeData) {
        _icon = GNUtils::createSprite(_challengeData->iconFrameName());
        // What was scored before the bar existed shows at once.
        _challengeData->newPoints = 0;
    } else {
        _icon = GNUtils::createSprite(defaultChallengeIcon());
    }
    if (_icon) {
        // The scale is set before it is recorded. updateChallengeAppearance returns to _iconScale
        // each time and uses 0.8 of it for the default icon: 0.75 becomes 0.6 outside the card.
        if (!card) _icon->setScale(0.75f);
        _iconScale = _icon->scale();
        if (_button && _button->iconLayer()) _button->iconLayer()->addChild(_icon.get());
    }
    if (_button) _button->setPosition(-W / 2, 0);

    _pointerIcon = GNUtils::createSprite("challenge_pointer_icon.png", engine::Vec2(28, 24), 0.8f);
    if (_pointerIcon && buttonNode) buttonNode->addChild(_pointerIcon.get());

    const engine::Vec2 platePosition(X, card ? -44 : -40);
    _timeBackground = NumberBackground::createWithType(NumberBackgroundTypeSmall, NumberBackground::kAlignCentre, 100);
    if (_timeBackground) {
        _timeBackground->setPosition(platePosition);
        _timeBackground->setScale(0.65f);
        _timeBackground->updateOpacity(0.6f);
        addChild(_timeBackground);
    }
    _timeText = TextContainer::create("", TextStyleShadowed, card ? 0.45f : 0.35f, false);
    if (_timeText) {
        _timeText->setPosition(platePosition);
        addChild(_timeText);
    }
    _nextChallengeTimeText = TextContainer::create("", TextStyleDefault, 0.35f, false, W - 20);
    if (_nextChallengeTimeText) {
        _nextChallengeTimeText->setPosition(X, 0);
        _nextChallengeTimeText->setVisible(false);
        addChild(_nextChallengeTimeText);
    }
    // Called once the plate and both time texts exist, so they have content from the start. It can
    // also turn an expired challenge into a failed one, and init then already picks the look for
    // the new state.
    updateTimeLabel();
    _titleText = TextContainer::create("", TextStyleShadowed, 0.3f, false, W + 16, engine::TextHAlign::Center,
                                       engine::TextVAlign::Bottom);
    if (_titleText) {
        _titleText->setPosition(X, 28);
        addChild(_titleText);
    }
}

// --- updates -----------------------------------------------------------------------------------------------------

void GameplayProgressBar::updateCurrentAmount(int current, int full) {
    // On a challenge bar with a record, update soon replaces this amount with the record's own.
    // Lasting values set from outside are for zombie bars.
    _currentAmount = current;
    _maxAmount = full;
    updateProgressBar(false);
}

void GameplayProgressBar::updateCurrentAmount(int current) {
    _currentAmount = current;
    updateProgressBar(false);
}

void GameplayProgressBar::updateMaxAmount(int full) {
    _maxAmount = full;
    updateProgressBar(false);
}

void GameplayProgressBar::updateChallengeItem(const std::shared_ptr<GameDataForChallengeItem>& data) {
    _challengeData = data;
    // Also accepts an empty record, which leads to the default icon look. On a zombie bar the call
    // changes nothing visible.
    updateChallengeAppearance();
}

void GameplayProgressBar::zombieEscaped() {
    // The escape counts once and is not taken back here. From then on updateProgressBar no longer
    // starts the glow, even when the target is reached.
    if (_zombieEscaped) return;
    _zombieEscaped = true;
    removeChallengeIndicator();
    DravikUtil::changeFrameForSprite(_icon, "gameplay_mission_zombie_head_no_color.png");
}

void GameplayProgressBar::updateProgressBar(bool instant) {
    if (_amountLabel) {
        _amountLabel->setString(GNUtils::sprintf("%d/%d", _currentAmount, _maxAmount));
        // Fits the number into the bar less 20 points, starting from its base scale, so a long
        // text such as 1000/1000 stays inside.
        DravikUtil::scaleLabel(_amountLabel, _barWidth - 20, _amountLabelScale);
    }
    // An empty target draws a full bar.
    const float ratio = _maxAmount == 0 ? 1.0f : static_cast<float>(_currentAmount) / _maxAmount;
    if (!_progressBarController) return;
    if (instant) {
        _progressBarController->updateBarWidthInstantlyWithRatio(ratio);
        return;
    }
    // The cast above keeps the fraction: 3 of 12 gives 0.25. The ratio is not limited here, so an
    // amount above the target passes more than 1 to the controller.
    _progressBarController->tweenBarToWidthWithRatio(ratio, kFillSeconds);
    // Reached only by animated updates. A zombie bar created with a target of 0 is full at once
    // but does not glow until a later update.
    if (_isZombieProgressBar && _currentAmount >= _maxAmount && !_zombieEscaped) activateGlow();
}

void GameplayProgressBar::update(float) {
    // Switching appearanceUpdatesEnabled off also stops the time label, and with it this bar's
    // check for an expired challenge and the start or end of the ticking.
    if (_isZombieProgressBar || !_challengeData || !appearanceUpdatesEnabled) return;
    if (!GameState::sharedState()->matchesFrameNumber(kFollowFrames)) return;
    // New points are held back until newPoints is lowered elsewhere: a score of 7 with 2 new
    // points shows 5.
    const int shown = _challengeData->currentScore - _challengeData->newPoints;
    if (shown != _currentAmount) {
        _currentAmount = shown;
        updateProgressBar(false);
    }
    if (_shownChallengeState != _challengeData->state) updateChallengeAppearance();
    // Comes last, so when reading the time fails the challenge here, the changed state is noticed
    // and the look replaced on the next checked frame.
    updateTimeLabel();
}

void GameplayProgressBar::_showAmounts(int current, int full) {
    _currentAmount = current;
    _maxAmount = full;
}

void GameplayProgressBar::_setIconFrame(const std::string& frameName, float scale) {
    DravikUtil::changeFrameForSprite(_icon, frameName);
    if (_icon) _icon->setScale(scale);
}

void GameplayProgressBar::updateChallengeAppearance() {
    if (_isZombieProgressBar) return;
    // Undoes the smaller default icon of an earlier look. Then everything that depends on the
    // state is hidden, so the branches below only have to show their own parts and need not know
    // which look came before.
    if (_icon) _icon->setScale(_iconScale);
    ui_detail::setNodesVisible({_nextChallengeTimeText.get(), _titleText.get(), _timeText.get(), _timeBackground.get(),
                                _amountLabel.get(), _progressBar.get(), _background.get(), _checkMark.get(),
                                _pointerIcon.get(), _shine.get()},
                               false);
    if (_shine) {
        _shine->setOpacity(255);
        _shine->setScale(1.3f);
    }
    if (_amountLabel) _amountLabel->setOpacity(255);
    // Ends a running highlight first; the states that want one start it again below.
    if (_isHighlighted) stopButtonHightlight();

    if (!_challengeData) {
        _setIconFrame(defaultChallengeIcon(), _iconScale * 0.8f);
        updateProgressBar(true);
        return;
    }
    GameDataForChallengeItem& challenge = *_challengeData;
    // Stored before the early returns, otherwise update would see a difference and rebuild the
    // look on each check.
    _shownChallengeState = challenge.state;
    // During a game a failed challenge keeps all these parts hidden, the background included.
    if (challenge.state == ChallengeStateFailed && _isInGame) return;

    const std::string iconFrame = challenge.iconFrameName();
    // The card leaves before the switch: it has the time, the number and the bar, but no title,
    // shine or highlight, and it takes the whole score.
    if (_sizeClass == ProgressbarSizeChallengeCard) {
        ui_detail::setNodesVisible({_timeText.get(), _amountLabel.get(), _progressBar.get(), _background.get()}, true);
        _showAmounts(challenge.currentScore, challenge.targetAmount);
        DravikUtil::changeFrameForSprite(_icon, iconFrame);
        updateProgressBar(true);
        return;
    }

    const bool claimed = challenge.rewardClaimed;
    switch (challenge.state) {
    case ChallengeStateNew:
    case ChallengeStateChanged:
        ui_detail::setNodesVisible({_shine.get(), _pointerIcon.get()}, true);
        startButtonHightlight();
        // The bar stays hidden in these states; the amounts are only made ready for the next look.
        _showAmounts(challenge.currentScore, challenge.targetAmount);
        DravikUtil::changeFrameForSprite(_icon, iconFrame);
        break;
    case ChallengeStateSuccess:
        if (!claimed) {
            ui_detail::setNodesVisible({_titleText.get(), _amountLabel.get(), _progressBar.get(), _background.get()},
                                       true);
            if (_amountLabel) _amountLabel->setOpacity(kCompletedAmountOpacity);
            if (_isInGame) {
                animateCheckMarkIn();
            } else {
                ui_detail::setNodesVisible({_checkMark.get(), _shine.get()}, true);
                startButtonHightlight();
            }
            // Holds back the new points as update does, so its next check finds the same amount
            // and the bar does not jump.
            _showAmounts(challenge.currentScore - challenge.newPoints, challenge.targetAmount);
            if (_titleText) _titleText->updateText(challenge.titleLabelForProgressBar());
            DravikUtil::changeFrameForSprite(_icon, iconFrame);
            break;
        }
        // A success whose reward is claimed looks like a failed one: the default icon and the time
        // until the next challenge.
        [[fallthrough]];
    case ChallengeStateFailed:
        ui_detail::setNodesVisible({_nextChallengeTimeText.get(), _background.get()}, true);
        _setIconFrame(defaultChallengeIcon(), _iconScale * 0.8f);
        break;
    case ChallengeStateInProgress:
        ui_detail::setNodesVisible({_titleText.get(), _timeText.get(), _timeBackground.get(), _amountLabel.get(),
                                    _progressBar.get(), _background.get()},
                                   true);
        _showAmounts(challenge.currentScore - challenge.newPoints, challenge.targetAmount);
        if (_titleText) _titleText->updateText(challenge.titleLabelForProgressBar());
        DravikUtil::changeFrameForSprite(_icon, iconFrame);
        break;
    default:
        break;
    }
    updateProgressBar(true);
}

void GameplayProgressBar::updateTimeLabel() {
    if (!_challengeData) return;
    GameDataForChallengeItem& challenge = *_challengeData;
    std::shared_ptr<GameData> game = GameData::sharedData();
    if (_nextChallengeTimeText) {
        // Rounded up, so 0.2 seconds still count as 1 and zero appears only when no time is left.
        const int untilNext = static_cast<int>(std::ceil(game->timeLeftForCompetitionToday()));
        _nextChallengeTimeText->updateText(TimerController::formatTime(untilNext, TimeFormatAllParts));
    }

    // Read before timeLeftForChallenge, which may change it. The comparison below then saves the
    // failure in the call that caused it and not again in later ones.
    const int stateBefore = challenge.state;
    // May turn a running challenge into a failed one.
    const int left = challenge.timeLeftForChallenge();
    // A short pulse for each new second; -1 means no time has been shown yet. The old pulse is
    // stopped first so that two never scale the text at once.
    if (left != _shownTimeLeft && _shownTimeLeft != -1 && _timeText) {
        _timeText->stopAllActions();
        _timeText->run(act::sequence({
            act::sineOut(act::scaleTo(0.1f, 0.9f)),
            act::sineInOut(act::scaleTo(0.15f, 1.0f)),
        }));
    }
    if (stateBefore == ChallengeStateInProgress) {
        if (challenge.state == ChallengeStateFailed) game->saveCompetitionData();
        // At 61 seconds the time is still orange, at 60 it turns red.
        if (_timeText) _timeText->updateColor(left < kRedTimeBelow ? kRedTime : kOrangeTime);
        if (_timeTextUpdated) {
            const int scene = SceneInfo::sharedInfo()->shownScene;
            const bool kioskOrMap = scene == SceneIdKiosk || scene == SceneIdWorldMap;
            // In the kiosk and on the map any remaining time is enough to start the quiet ticking.
            // Elsewhere 10 seconds are still silent and 9 start the loud one.
            const bool due = kioskOrMap ? left >= 1 : left >= 1 && left <= kLoudTickingFrom;
            if (due && !_tickingStarted) {
                // Set even when startTickingSound declines for a card, so the sound is asked for
                // once and not on each update.
                _tickingStarted = true;
                startTickingSound(!kioskOrMap);
            }
        }
    } else if (_timeText) {
        _timeText->updateColor(engine::Color3B::WHITE);
    }
    // The end sound depends on a ticking sound being held, so it plays once and not for a
    // challenge that had already expired.
    if (left == 0 && _tickingSound) {
        SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(kTimeIsUpSound, 1.0f);
        stopTickingSound();
    }
    _timeTextUpdated = true;
    if (_timeText) _timeText->updateText(TimerController::formatTime(left));
    // The text must be updated first, because its width sizes the plate. Dividing by the plate's
    // own scale cancels that scale: a text 73 points wide gives (73 - 8) / 0.65 = 100.
    if (left != _shownTimeLeft) {
        // Laid out again only when the shown second changes.
        if (_timeBackground && _timeText && _timeBackground->scaleX() != 0)
            _timeBackground->updateWidth((_timeText->contentWidth() * _timeText->scaleX() - 8) /
                                         _timeBackground->scaleX());
        _shownTimeLeft = left;
    }
}

void GameplayProgressBar::startTickingSound(bool loud) {
    if (_sizeClass == ProgressbarSizeChallengeCard) return;
    _tickingSound = SoundPlayer::sharedPlayer()->playLoopingGlobalSoundWithFile(kTickingSound, loud ? 0.7f : 0.25f);
}

void GameplayProgressBar::stopTickingSound() {
    if (!_tickingSound) return;
    // _tickingStarted stays set, so updateTimeLabel does not start the loop again after this.
    _tickingSound->stop();
    _tickingSound.reset();
}

// --- the challenge pointer and layout ----------------------------------------------------------------------------

void GameplayProgressBar::tweenChallengeIndicatorToHud() {
    if (!_challengeIndicator) return;
    std::shared_ptr<FrontGraphicsHolder> front = FrontGraphicsHolder::sharedHolder();
    if (!front) return;
    // Taken while the icon still hangs on the bar. Going through world space keeps it at the same
    // place on screen when its parent changes.
    const engine::Vec2 world = _challengeIndicator->toWorld(engine::Vec2());
    const engine::Vec2 inFront = front->toLocal(world);
    // Empties the member, so a later removeChallengeIndicator leaves the moved icon alone, while
    // the local pointer keeps it alive between the two parents.
    std::shared_ptr<ChallengeIndicator> icon = std::move(_challengeIndicator);
    // Its wobble goes on in the new parent.
    icon->removeFromParent(false);
    front->addFrontUIItem(icon);
    icon->setPosition(inFront);
    front->addChallengeIndicatorForHud(icon);
}

void GameplayProgressBar::addChallengeIndicator() {
    if (_challengeIndicator) return;
    _challengeIndicator = ChallengeIndicator::createWithType(false);
    if (!_challengeIndicator) return;
    _challengeIndicator->setScale(1);
    _challengeIndicator->activateIcon(true);
    addChild(_challengeIndicator);
    const engine::Vec2 holder = _iconHolder ? _iconHolder->position() : engine::Vec2();
    // Below and to the left of the icon: with the holder at (-75, 0) the pointer sits at (-100,
    // -25).
    _challengeIndicator->setPosition(holder - engine::Vec2(25, 25));
}

void GameplayProgressBar::removeChallengeIndicator() {
    if (!_challengeIndicator) return;
    _challengeIndicator->hideAndRemoveIcon();
    _challengeIndicator.reset();
}

engine::Rect GameplayProgressBar::buttonArea() const {
    const float width = elementWidth();
    // Centred on the node's origin, not on the bar, whose centre is shifted by _barOffsetX.
    return engine::Rect(-width / 2, -_elementHeight / 2, width, _elementHeight);
}

float GameplayProgressBar::leftAligmentOffset() const {
    const engine::Node* icon = _isZombieProgressBar ? _iconHolder.get() : _button.get();
    // The distance from the left edge of an icon area as wide as the element is high to the node's
    // origin. With the icon at -75 it is half the height plus 75; without an icon node the same -W
    // / 2 stands in for its position.
    return _elementHeight / 2 - (icon ? icon->position().x : -_barWidth / 2);
}
