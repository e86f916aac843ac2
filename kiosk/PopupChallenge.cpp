/*
 * Shows one challenge card and swaps the parts around it as the challenge's state changes. init()
 * builds the parts up front, and update() then calls updateAppearance() on each tick, which
 * compares the state with _shownState and lays out the popup again only on a difference. When a
 * success or failure is shown for the first time, the card hides, the titles pop in, and the end
 * of that pop brings in the claim button or the timer. Claims and changes leave through events,
 * and two flags make the maximise callbacks finish the work when the popup returns.
 */
#include "kiosk/PopupChallenge.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "app/TimerController.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "frontend/TutorialLayer.h"
#include "kiosk/ChallengeItem.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForCompetitionInfo.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/NumberBackground.h"
#include "ui/ScalableBgSprite.h"
#include "ui/TouchPointInfo.h"

namespace {

namespace act = engine::act;
constexpr float kWidth = 700, kHeight = 610;
// The card and its three boxed areas share this point, and the main buttons are placed relative to
// it, so they all move together.
const engine::Vec2 kCardAt(0, -40);

std::shared_ptr<engine::Node> emptyNode(const engine::Vec2& at) {
    auto node = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    if (node) node->setPosition(at);
    return node;
}

std::string localized(const char* key) {
    return TextManager::sharedManager()->localizedStringForKey(key);
}

// Accepts null because parts can be absent: the second title lines, for example, exist only in
// English.
void setShown(const std::shared_ptr<engine::Node>& node, bool shown) {
    if (node) node->setVisible(shown);
}

} // namespace

std::shared_ptr<PopupChallenge> PopupChallenge::create() {
    auto popup = gn_vantic_allocator<PopupChallenge>::alloc();
    if (!popup->init()) return {};
    return popup;
}

std::shared_ptr<PopupChallenge> PopupChallenge::createWithTutorialLayer(const std::shared_ptr<TutorialLayer>& layer) {
    auto popup = gn_vantic_allocator<PopupChallenge>::alloc();
    if (!popup->initWithTutorialLayer(layer)) return {};
    return popup;
}

// The layer is stored after init(), which does not need it: only maximizePopup() and
// animateInComplete() read it, and both accept null.
bool PopupChallenge::initWithTutorialLayer(const std::shared_ptr<TutorialLayer>& layer) {
    if (!init()) return false;
    _tutorialLayer = layer;
    return true;
}

bool PopupChallenge::init() {
    _popupType = kPopupType;
    _size = engine::Size(kWidth, kHeight);
    _title.clear();
    const bool phone = HardwareDetection::platformType() == HardwareDetection::kPhone;
    _verticalOffset = phone ? -26 : -20;
    _popupScale = phone ? HardwareDetection::PopUpScale() * 0.9f : HardwareDetection::realWinSize().height / 768;
    if (!PopupController::init()) return false;
    // Means that nothing is laid out yet, so the updateAppearance() call that ends init() finds a
    // difference and does a full layout.
    _shownState = -1;
    // The data object is fetched once and its state is polled from then on. Without a competition
    // the pointer stays null, and updateAppearance() then refreshes nothing but the timer text.
    auto competition = GameData::sharedData()->getCompetitionInfo();
    _challengeData = competition ? competition->currentChallenge : nullptr;

    const engine::Vec2 headline(0, kHeight / 2 - 40);
    if (auto bg = GNUtils::createSprite("challenge_headline_bg.png", headline)) _contentRoot->addChild(bg.get());
    const engine::Vec2 title = headline - engine::Vec2(0, 60);
    if (TextManager::sharedManager()->isEnglish()) {
        if (auto image = GNUtils::createSprite("challenge_headline.png", title)) _contentRoot->addChild(image.get());
    } else if (auto text = TextContainer::create(localized("TEXT_CHALLENGE_TITLE"), TextStyleTitle, 0.8f, true, 435,
                                                 engine::TextHAlign::Center, engine::TextVAlign::Center)) {
        text->setPosition(title);
        _contentRoot->addChild(text.get());
    }

    // The areas must exist before the card, which takes them at creation in the order normal,
    // gradient, border. An area that could not be made is skipped when they are positioned below.
    std::shared_ptr<ScalableBgSprite> areas[3];
    int i = 0;
    for (BoxedAreaTypes kind : {BoxedAreaTypeNormal, BoxedAreaTypeGradient, BoxedAreaTypeBorder})
        areas[i++] = createBoxedAreaWithType(kind, engine::Vec2(0, 0), 100, 100);
    _challengeItem = ChallengeItem::createWithData(_challengeData, areas[0], areas[1], areas[2]);
    if (_challengeItem) {
        _challengeItem->setPosition(kCardAt);
        _contentRoot->addChild(_challengeItem.get());
    }
    for (const auto& area : areas)
        if (area) area->setPosition(kCardAt);

    _buildTitles();
    _buildNextDayTimer();
    _buildActiveNode();

    // The offsets from the card put accept at (0, -270), claim at (0, -190) and change at (200,
    // 100).
    _acceptButton = ButtonGraphics::create(ButtonGraphicTypes(20), "");
    _acceptButtonData = _addMainButton(_acceptButton, kAcceptCode, kCardAt + engine::Vec2(0, -230));
    _claimRewardButton = ButtonGraphics::create(ButtonGraphicTypes(22), "");
    _claimRewardButtonData = _addMainButton(_claimRewardButton, kClaimRewardCode, kCardAt + engine::Vec2(0, -150));
    if (_claimRewardButtonData) _claimRewardButtonData->highlightButton();
    _changeButton = ButtonGraphics::create(ButtonGraphicTypes(23), "");
    _changeButtonData = _addMainButton(_changeButton, kChangeCode, kCardAt + engine::Vec2(200, 140));
    _infoButton = createButtonWithType(ButtonGraphicTypes(32), kInfoButtonId);
    if (_infoButton) _infoButton->setPosition(56 - kWidth / 2, kHeight / 2 - 100);

    // Lays the popup out at once instead of waiting for the first update().
    updateAppearance();
    return true;
}

// English uses two pictures for each title, the failed pair slightly tilted. Other languages get
// one wrapped text for each, so both second-line pointers stay null and the code that shows or
// animates titles has to allow for that.
void PopupChallenge::_buildTitles() {
    if (TextManager::sharedManager()->isEnglish()) {
        // Both returns of this lambda must have the same type, which is why the sprite is cast to
        // a plain node.
        auto line = [this](const char* frame, float y, float rotation) {
            auto sprite = GNUtils::createSprite(frame, {0, y});
            if (!sprite) return std::shared_ptr<engine::Node>();
            sprite->setRotation(rotation);
            _contentRoot->addChild(sprite.get());
            return std::static_pointer_cast<engine::Node>(sprite);
        };
        _completedTitle = line("challenge_completed_title_line_1.png", 80, 0);
        _completedTitleLine2 = line("challenge_completed_title_line_2.png", 0, 0);
        _failedTitle = line("challenge_failed_title_line_1.png", 72, 1.3f);
        _failedTitleLine2 = line("challenge_failed_title_line_2.png", 0, -3.6f);
        return;
    }
    auto text = [this](const char* key, TextStyles style) {
        auto node = TextContainer::create(localized(key), style, 1, true, kWidth - 80, engine::TextHAlign::Center,
                                          engine::TextVAlign::Center);
        if (!node) return std::shared_ptr<engine::Node>();
        node->setPosition(0, 20);
        _contentRoot->addChild(node.get());
        return std::static_pointer_cast<engine::Node>(node);
    };
    _completedTitle = text("TEXT_CHALLENGE_CHALLENGE_COMPLETED", TextStyleTitle);
    _failedTitle = text("TEXT_CHALLENGE_CHALLENGE_FAILED", TextStyleTitleBlue);
}

// Caption, plate and label hang on one node so that they can be shown, hidden and faded together.
// The label starts empty and gets its text from updateAppearance().
void PopupChallenge::_buildNextDayTimer() {
    _nextDayTimerNode = emptyNode({0, -120});
    if (!_nextDayTimerNode) return;
    _contentRoot->addChild(_nextDayTimerNode.get());
    if (auto caption = TextContainer::create(localized("TEXT_CHALLENGE_TIMER_TEXT"), TextStyleGrey, 0.45f, true, 260,
                                             engine::TextHAlign::Center, engine::TextVAlign::Center))
        _nextDayTimerNode->addChild(caption.get());
    const engine::Vec2 plate(0, -40);
    if (auto background = NumberBackground::createWithType(NumberBackgroundTypes(8), NumberBackground::kAlignCentre, 240)) {
        background->setPosition(plate);
        _nextDayTimerNode->addChild(background.get());
    }
    _nextDayTimerLabel = TextContainer::create("", TextStyleDefault, 0.45f, false, 240, engine::TextHAlign::Center,
                                               engine::TextVAlign::Center);
    if (_nextDayTimerLabel) {
        _nextDayTimerLabel->setPosition(plate);
        _nextDayTimerNode->addChild(_nextDayTimerLabel.get());
    }
}

void PopupChallenge::_buildActiveNode() {
    _activeChallengeNode = emptyNode({0, -250});
    if (!_activeChallengeNode) return;
    _contentRoot->addChild(_activeChallengeNode.get());
    if (auto text = TextContainer::create(localized("TEXT_CHALLENGE_CHALLENGE_IS_ACTIVE"), TextStyleDefault, 0.45f, true,
                                          kWidth - 40, engine::TextHAlign::Center, engine::TextVAlign::Center)) {
        text->setPosition(0, -20);
        _activeChallengeNode->addChild(text.get());
    }
    if (auto check = GNUtils::createSprite("check_mark.png", {0, 16})) _activeChallengeNode->addChild(check.get());
}

// Adds a hidden button that updateAppearance() shows when the state calls for it. The main buttons
// share kMainButtonId, so the code passed here is what tells them apart in buttonClicked(). Null
// graphics give null button data, which callers must test.
std::shared_ptr<GNButtonData> PopupChallenge::_addMainButton(const std::shared_ptr<ButtonGraphics>& graphics, int code,
                                                            const engine::Vec2& at) {
    if (!graphics) return {};
    graphics->setPosition(at);
    graphics->setVisible(false);
    _contentRoot->addChild(graphics.get());
    return _addButtonForGraphics(graphics, kMainButtonId, code);
}

// Polling on each tick is how a state change made elsewhere reaches the screen. It stays cheap
// because updateAppearance() returns early while the state is the same.
void PopupChallenge::update(float dt) {
    PopupController::update(dt);
    updateAppearance();
}

void PopupChallenge::_showTitles(bool completed, bool shown) {
    setShown(completed ? _completedTitle : _failedTitle, shown);
    setShown(completed ? _completedTitleLine2 : _failedTitleLine2, shown);
}

// The one place that decides which parts are visible. It hides all the state-dependent parts first
// and then shows those of the current state, so a new part must be added to the hiding list as
// well as to its case.
void PopupChallenge::updateAppearance() {
    auto data = GameData::sharedData();
    // Comes before the early return so that the countdown runs on while the state stays the same.
    if (_nextDayTimerLabel)
        _nextDayTimerLabel->updateText(
            TimerController::formatTime(int(data->timeLeftForCompetitionToday()), TimeFormatTypes(5)));
    // While the card is claiming, the layout is put off. _shownState is left untouched, so a later
    // call still sees the difference and catches up.
    if (!_challengeData || !_challengeItem || _challengeItem->isClaiming() || _challengeData->state == _shownState)
        return;
    // Stored before the switch so that the next tick does not enter the same case again and start
    // its animation a second time.
    _shownState = _challengeData->state;
    for (const auto& node : {_acceptButton, _changeButton, _claimRewardButton}) setShown(node, false);
    setShown(_activeChallengeNode, false);
    setShown(_nextDayTimerNode, false);
    _showTitles(true, false);
    _showTitles(false, false);

    const bool claimed = _challengeData->rewardClaimed, played = _challengeData->finishAnimationPlayed;
    switch (_shownState) {
    case ChallengeStateNew:
        setShown(_acceptButton, true);
        setShown(_changeButton, true);
        // Only a new challenge asks the card to show itself; the changed state leaves the card as
        // it is.
        _challengeItem->showItem(true);
        break;
    case ChallengeStateChanged:
        setShown(_acceptButton, true);
        setShown(_changeButton, true);
        break;
    case ChallengeStateInProgress: setShown(_activeChallengeNode, true); break;
    case ChallengeStateSuccess:
        // A success has three looks: already claimed shows title and timer, not yet played starts
        // the animation, and played but unclaimed shows title and claim button at once.
        if (claimed) {
            setShown(_nextDayTimerNode, true);
            _challengeItem->hideItem(true);
            _showTitles(true, true);
        } else if (!played) {
            // Reported before the animation starts and not at its end, so the report stands even
            // if the popup closes halfway.
            data->challengeFinishAnimationPlayed();
            // The result of hideItem() is the wait before the titles appear. The claim button
            // stays hidden until animateRewardButtonIn() runs at the end of the title pop.
            after("animate_complete_screen_in", _challengeItem->hideItem(false),
                  [this](float) { animateCompleteScreenIn(); });
        } else {
            _challengeItem->hideItem(true);
            _showTitles(true, true);
            setShown(_claimRewardButton, true);
        }
        break;
    case ChallengeStateFailed:
        // A failure has no reward to claim, so only the played flag matters: the final screen
        // appears at once, or the animation leads to it.
        if (played) {
            _challengeItem->hideItem(true);
            _showTitles(false, true);
            setShown(_nextDayTimerNode, true);
        } else {
            data->challengeFinishAnimationPlayed();
            after("animate_fail_screen_in", _challengeItem->hideItem(false), [this](float) { animateFailScreenIn(); });
        }
        break;
    default: break;
    }
    // Stands after the switch so that it overrides the cases that show the change button: a
    // challenge marked as changed cannot be changed again.
    if (_challengeData->changed) setShown(_changeButton, false);
}

// Shows the titles, plays the sound and pops each line in. The continuation is tied to the first
// line, because that one exists in every language when its node could be made.
void PopupChallenge::_popTitlesIn(bool completed, const char* sound, std::function<void()> then) {
    _showTitles(completed, true);
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(sound, 1);
    auto pop = [](engine::Node& line, float delay, std::function<void()> done) {
        // The line's own scale is kept as the target. With a scale of 1 it grows from 0.3 to 1.2
        // in 0.25 seconds and settles at 1 after another 0.15, while the fade takes only the first
        // 0.1.
        const float s = line.scale();
        line.setScale(0.3f);
        line.setOpacity(0);
        std::vector<engine::FiniteTimeAction*> steps;
        if (delay > 0) steps.push_back(act::delay(delay));
        steps.push_back(act::together({act::sequence({act::sineOut(act::scaleTo(0.25f, 1.2f * s)),
                                                      act::sineInOut(act::scaleTo(0.15f, s))}),
                                       act::fadeTo(0.1f, 255)}));
        if (done) steps.push_back(act::call(std::move(done)));
        line.run(act::sequence(std::move(steps)));
    };
    const auto& first = completed ? _completedTitle : _failedTitle;
    const auto& second = completed ? _completedTitleLine2 : _failedTitleLine2;
    // Without a first line the continuation runs at once; otherwise the claim button or the timer
    // would never appear.
    if (first)
        pop(*first, 0, std::move(then));
    else if (then)
        then();
    // Starts 0.1 seconds later and so ends 0.1 seconds after the continuation has been called.
    if (second) pop(*second, 0.1f, nullptr);
}

void PopupChallenge::animateCompleteScreenIn() {
    _popTitlesIn(true, "_challenge_complete.aifc", [this] { animateRewardButtonIn(); });
}

void PopupChallenge::animateFailScreenIn() {
    _popTitlesIn(false, "_challenge_failed.aifc", [this] { animateNextDayTimerIn(); });
}

// Opacity has to cascade for the fade to reach the button's children. It is set to 0 before the
// button becomes visible, so the button does not flash at full strength for a moment.
void PopupChallenge::animateRewardButtonIn() {
    if (!_claimRewardButton) return;
    GNUtils::setCascadeOpacityEnabledForAllChildren(_claimRewardButton.get(), true);
    _claimRewardButton->setOpacity(0);
    _claimRewardButton->setVisible(true);
    _claimRewardButton->run(act::together({act::sineOut(act::scaleTo(0.2f, 1)), act::fadeTo(0.1f, 255)}));
}

// Fades the whole timer group in, with the same order of cascade, zero opacity and visibility as
// the claim button.
void PopupChallenge::animateNextDayTimerIn() {
    if (!_nextDayTimerNode) return;
    GNUtils::setCascadeOpacityEnabledForAllChildren(_nextDayTimerNode.get(), true);
    _nextDayTimerNode->setOpacity(0);
    _nextDayTimerNode->setVisible(true);
    _nextDayTimerNode->run(act::fadeTo(0.15f, 255));
}

// Updates the card's data side now and leaves the animation to popupMaximized(). It therefore has
// to be called before the popup is back at full size.
void PopupChallenge::changeChallenge() {
    if (_challengeItem) _challengeItem->challengeChanged();
    _challengeChanged = true;
}

void PopupChallenge::buttonClicked(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
                                   const std::shared_ptr<GNButtonData>& button) {
    // The main buttons are recognised by their code and the info button by its id. A click without
    // button data becomes 0, matches no case and goes on to the info test.
    switch (button ? button->buttonKind : 0) {
    case kAcceptCode:
        if (_challengeItem) _challengeItem->challengeAccepted();
        return;
    case kClaimRewardCode:
        // Set before the event goes out, so a listener that maximises the popup during the
        // dispatch already finds the flag.
        _rewardClaimed = true;
        GNUtils::dispatchCustomEvent("CHALLENGE_REWARD_CLAIMED", this);
        if (_challengeItem) _challengeItem->challengeClaimReward();
        return;
    case kChangeCode:
        GNUtils::dispatchCustomEvent("CHALLENGE_CHANGE", this);
        // The popup is minimised, not closed, so the same object can later take changeChallenge()
        // and play the card's animation.
        minimizePopup();
        return;
    default: break;
    }
    // The hint test comes after the id test, so it runs only for the info button. If this touch
    // has just closed a bubble, no new one opens, and a second tap can thus dismiss the help.
    if (buttonId != kInfoButtonId || touchClosedHintBubbles(touch) || !_infoButton) return;
    addChallengeHelpText(localized("CHALLENGE_CONCEPT_DESCRIPTION"), _infoButton->toWorld(engine::Vec2(50, 0)));
}

void PopupChallenge::maximizePopup() {
    PopupController::maximizePopup();
    // A return from the change dialogue also passes through here and stops at this line, as no
    // reward was claimed.
    if (!_rewardClaimed) return;
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("_challenge_reward_claimed.aifc", 1);
    _rewardClaimed = false;
    if (_challengeItem) _challengeItem->refreshAfterRewardClaim();
    // The state may still be the same success as before the claim, and then updateAppearance()
    // would skip the layout. Resetting to -1 forces it, and if the card is still claiming, a later
    // tick does the work.
    _shownState = -1;
    updateAppearance();
    auto data = GameData::sharedData();
    // A popup made without a tutorial layer leaves the lesson for a later opening.
    if (_tutorialLayer && !data->isTutorialCompleted("jjdibdsf32")) {
        data->updateTutorialAsCompleted("jjdibdsf32");
        _tutorialLayer->showConversationWithId(ConversationId(26));
    }
}

void PopupChallenge::popupMaximized() {
    PopupController::popupMaximized();
    if (!_challengeChanged) return;
    // Cleared before the animation so that one change is animated once, however often the popup is
    // maximised later.
    _challengeChanged = false;
    if (_challengeItem) _challengeItem->animateChallengeChange();
}

void PopupChallenge::animateInComplete() {
    PopupController::animateInComplete();
    auto data = GameData::sharedData();
    // The first lesson needs a tutorial layer and is given once. It is marked as completed before
    // the conversation starts, and the accept button is then highlighted as the next step.
    if (!_tutorialLayer || data->isTutorialCompleted("jjdibdsf30")) return;
    data->updateTutorialAsCompleted("jjdibdsf30");
    _tutorialLayer->showConversationWithId(ConversationId(24));
    if (_acceptButtonData) _acceptButtonData->highlightButton();
}
