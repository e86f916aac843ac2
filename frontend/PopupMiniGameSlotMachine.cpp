/*
 * Runs the mini game's pay-and-spin flow on top of SlotMachinePopup: the prizes are already drawn
 * when the machine is built, and a payment grants them and starts the reels. Both ways to pay,
 * itemBought for the purchase and videoFinished for the video's answer, end in addPrizeToInventory
 * followed by handleMiniGame. update and startSignIdleAnimation keep the two buttons in step with
 * the state of the machine. _waitingForVideo ties a running video to this popup; closing or
 * destroying the popup swaps the video's callback for one that only resets the shared flags.
 */
#include "frontend/PopupMiniGameSlotMachine.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "frontend/SlotPrizeDraw.h"
#include "services/AdjustHelper.h"
#include "services/FirebaseAnalyticsHelper.h"
#include "services/FirebaseRCHelper.h"
#include "services/IronSourceHelper.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"
#include "ui/TouchPointInfo.h"

namespace {

using namespace engine;

constexpr const char* kFirstOpeningTutorialId = "jjdibdsf44";
constexpr int kFirstOpeningConversation = 73;
// Attribution tokens: every paid play, then how it was paid.
constexpr const char* kPlayEvent = "rv2pw7";
constexpr const char* kPaidWithPlutoniumEvent = "gz8nt3";
constexpr const char* kPaidWithVideoEvent = "wd5mj1";
constexpr const char* kNoVideoText = "TEXT_MINI_GAME_NO_VIDEO_AVAILABLE";

} // namespace

std::shared_ptr<PopupMiniGameSlotMachine> PopupMiniGameSlotMachine::createWithTutorialLayer(
    const std::shared_ptr<TutorialLayer>& tutorial) {
    auto popup = gn_vantic_allocator<PopupMiniGameSlotMachine>::alloc();
    if (!popup->initWithTutorialLayer(tutorial)) return {};
    return popup;
}

std::shared_ptr<PopupMiniGameSlotMachine> PopupMiniGameSlotMachine::create() {
    return createWithTutorialLayer(nullptr);
}

bool PopupMiniGameSlotMachine::initWithTutorialLayer(const std::shared_ptr<TutorialLayer>& tutorial) {
    if (!init()) return false;
    // Stored after init has built the machine, so nothing that runs during the build can rely on
    // _tutorialLayer.
    _tutorialLayer = tutorial;
    return true;
}

bool PopupMiniGameSlotMachine::init() {
    if (!_initPopup()) return false;
    _buildMachine({"slot_bg_miniGame.png", "slot_sign_bg_miniGame.png", "slot_sign_miniGame.png"});
    return true;
}

// Both buttons start disabled and are opened later through _setButtonsEnabled. Either may be null
// when its creation fails, which is why each use of them here checks first.
void PopupMiniGameSlotMachine::_buildControls() {
    _buyButton = createBuybuttonWithType(ButtonGraphicTypes(51), kBuyButtonId,
                                         FirebaseRCHelper::sharedHelper()->getPriceForPlayMiniGame(), "");
    if (_buyButton) {
        _buyButton->setPosition(-100, -250);
        _buyButton->disableButtonWithState();
    }
    _videoButton = createButtonWithType(ButtonGraphicTypes(63), kVideoButtonId);
    if (_videoButton) {
        _videoButton->setPosition(100, -250);
        _videoButton->showDisabledState();
    }
}

PopupMiniGameSlotMachine::~PopupMiniGameSlotMachine() {
    // Covers a popup destroyed without animateOut; after an animateOut the flag is already clear
    // and this does nothing.
    _dropVideoCallback();
}

std::shared_ptr<MiniGameSlotPrizeInfo> PopupMiniGameSlotMachine::randomPrize(bool allowNeededPart) {
    auto prize = gn_managed_allocator<MiniGameSlotPrizeInfo>::alloc();
    SlotPrizeDraw::drawPrize(*prize, allowNeededPart, SlotPrizeOdds::miniGameOdds());
    return prize;
}

std::vector<std::shared_ptr<SlotPrizeInfo>> PopupMiniGameSlotMachine::_drawPrizes() {
    std::vector<std::shared_ptr<MiniGameSlotPrizeInfo>> prizes = SlotPrizeDraw::drawMachinePrizes<MiniGameSlotPrizeInfo>(
        SlotPrizeOdds::miniGameOdds(), &PopupMiniGameSlotMachine::randomPrize);
    DravikMathUtil::shuffleArray<MiniGameSlotPrizeInfo>(prizes);
    // The pointers are converted to the base type one by one but still own MiniGameSlotPrizeInfo
    // objects, which the static cast in _createRoll depends on.
    return {prizes.begin(), prizes.end()};
}

std::shared_ptr<SlotMachineLight> PopupMiniGameSlotMachine::_createLight(bool isSignLight) const {
    return MiniGameSlotMachineLight::createWithType(isSignLight);
}

std::shared_ptr<SlotRoll> PopupMiniGameSlotMachine::_createRoll(
    const std::shared_ptr<SlotPrizeInfo>& prize, const std::shared_ptr<SlotMachineLight>& lockLight) const {
    // Both come from this machine's own factories (_drawPrizes, _createLight).
    return MiniGameSlotRoll::createWithPrize(std::static_pointer_cast<MiniGameSlotPrizeInfo>(prize),
                                             std::static_pointer_cast<MiniGameSlotMachineLight>(lockLight));
}

// --- buttons and the per-frame look ---------------------------------------------------------------------------

void PopupMiniGameSlotMachine::_setButtonsEnabled(bool enabled) {
    // Equality here means the button is in the wrong state: blocked (true) while enabled is wanted
    // (true), or open (false) while disabled is wanted (false). update calls this every frame, so
    // the state is touched only when it has to change.
    if (_buyButton && _buyButton->isBlocked == enabled) {
        if (enabled)
            _buyButton->enableButtonWithState();
        else
            _buyButton->disableButtonWithState();
    }
    // Same test as above, on the disabled look instead of isBlocked.
    if (_videoButton && _videoButton->showsDisabledLook() == enabled) {
        if (enabled)
            _videoButton->showEnabledState();
        else
            _videoButton->showDisabledState();
    }
}

void PopupMiniGameSlotMachine::startSignIdleAnimation() {
    // Read before the base call, so the choice below rests on the state in which the idle
    // animation was asked for. Once the lever has been pulled, this method leaves the buttons as
    // they are.
    const bool wasPulled = isPulled();
    SlotMachinePopup::startSignIdleAnimation();
    if (!wasPulled) _setButtonsEnabled(true);
}

void PopupMiniGameSlotMachine::update(float dt) {
    SlotMachinePopup::update(dt);
    // When the machine is neither chasing nor idle blinking, the buttons keep the state they last
    // had.
    if (isChasing())
        _setButtonsEnabled(false);
    else if (isIdleBlinking())
        _setButtonsEnabled(isPullAllowed());
}

// --- paying ---------------------------------------------------------------------------------------------------

void PopupMiniGameSlotMachine::itemBought(int) {
    auto adjust = AdjustHelper::sharedHelper();
    adjust->trackEvent(kPlayEvent);
    adjust->trackEvent(kPaidWithPlutoniumEvent);
    // The grant comes before the spin, so the prizes do not depend on the reels coming to rest or
    // on the popup staying open.
    addPrizeToInventory();
    handleMiniGame();
}

void PopupMiniGameSlotMachine::buttonClicked(int buttonId, const std::shared_ptr<TouchPointInfo>&,
                                             const std::shared_ptr<GNButtonData>&) {
    // buttonClicked can arrive while the button shows its disabled look, so the look is checked
    // here as well.
    if (buttonId != kVideoButtonId || !_videoButton || _videoButton->showsDisabledLook()) return;
    auto ads = IronSourceHelper::sharedHelper();
    if (!ads->canPlayAdWithPlacementId(FAVideoPlacementMiniGame)) {
        _showNoVideoMessage();
        return;
    }
    // Both flags are set before the video is requested. If the answer came back within the call
    // itself, setting them afterwards would undo what videoFinished had just reset.
    GameSettings::sharedSettings()->rewardedVideoAvailable = false;
    _waitingForVideo = true;
    // The answer may come after the popup has gone.
    std::weak_ptr<PopupController> weak = weak_from_this();
    // If the lock fails nothing runs, not even _videoOver, and rewardedVideoAvailable would stay
    // false. That is why _dropVideoCallback replaces this callback before the popup goes.
    ads->playAdWithPlacementId(FAVideoPlacementMiniGame, [weak](bool watched) {
        if (auto self = std::static_pointer_cast<PopupMiniGameSlotMachine>(weak.lock())) self->videoFinished(watched);
    });
}

void PopupMiniGameSlotMachine::videoFinished(bool watched) {
    // Cleared first, so that an animateOut reached from the calls below finds no pending video and
    // leaves the callback alone.
    _waitingForVideo = false;
    if (watched) {
        auto adjust = AdjustHelper::sharedHelper();
        adjust->trackEvent(kPlayEvent);
        adjust->trackEvent(kPaidWithVideoEvent);
        addPrizeToInventory();
        handleMiniGame();
        FirebaseAnalyticsHelper::sharedHelper()->logEvent(FirebaseAnalyticsHelper::rewardedAdImpresionLogEventName,
                                                          "minigame");
    } else {
        _showNoVideoMessage();
    }
    _videoOver();
}

// However the video ended, with or without this popup: the kiosk handles the background again.
void PopupMiniGameSlotMachine::_videoOver() {
    // Uses no member of the popup, so the replacement callback in _dropVideoCallback can run it
    // after the popup is destroyed.
    GameSettings::sharedSettings()->rewardedVideoAvailable = true;
    GameState::sharedState()->externalScreenOpen = false;
}

void PopupMiniGameSlotMachine::_showNoVideoMessage() {
    if (!_videoButton) return;
    // The offset (0, 40) is in the button's own space; going through world space gives the popup's
    // space, where the message is added as a child.
    showMessageAtPosition(toLocal(_videoButton->toWorld(Vec2(0, 40))),
                          TextManager::sharedManager()->localizedStringForKey(kNoVideoText));
}

void PopupMiniGameSlotMachine::_dropVideoCallback() {
    if (!_waitingForVideo) return;
    _waitingForVideo = false;
    // The answer pays nothing any more, but still ends the video.
    IronSourceHelper::sharedHelper()->setCallback([](bool) { _videoOver(); });
}

// One play per opening: a video answer after a purchase (or the reverse) pays nothing twice.
void PopupMiniGameSlotMachine::addPrizeToInventory() {
    _grantPrizes();
}

void PopupMiniGameSlotMachine::handleMiniGame() {
    // Waiting prizes come first, so they are claimed instead of a second pull being started. If
    // neither condition holds, the call does nothing.
    if (prizesClaimable())
        claimPrizes();
    else if (isPullAllowed())
        pullHandle();
}

// --- touches, opening and closing -----------------------------------------------------------------------------

void PopupMiniGameSlotMachine::touchBeganWithTouchInfo(const std::shared_ptr<TouchPointInfo>& touch) {
    // A null touch counts as outside both buttons and goes on to claim or close.
    if (touch && _touchesButton(touch->startPoint)) return;
    if (prizesClaimable())
        claimPrizes();
    else
        animateOut();
}

// The two buttons take their touches, shown disabled or not: paying must not also close the popup.
bool PopupMiniGameSlotMachine::_touchesButton(const Vec2& worldPoint) const {
    // The casts give both pointers one type, as the braced list needs. buttonRect is tested in
    // each button's local space, and a hidden button does not hold back the touch.
    for (const ButtonGraphics* button : {static_cast<const ButtonGraphics*>(_buyButton.get()),
                                         static_cast<const ButtonGraphics*>(_videoButton.get())})
        if (button && button->isVisible() && button->buttonRect.contains(button->toLocal(worldPoint))) return true;
    return false;
}

void PopupMiniGameSlotMachine::animateInComplete() {
    SlotMachinePopup::animateInComplete();
    _showFirstConversation(kFirstOpeningTutorialId, kFirstOpeningConversation);
}

void PopupMiniGameSlotMachine::animateOut() {
    // Done before the closing starts, so a late answer cannot grant prizes or pull the lever on a
    // popup that is already leaving.
    _dropVideoCallback();
    SlotMachinePopup::animateOut();
}

void PopupMiniGameSlotMachine::showMessageAtPosition(const Vec2& position, const std::string& text) {
    if (_messageShowing) return;
    _message = TextContainer::create(text, TextStyles(0), 0.4f, true);
    if (!_message) return;
    // Set only once the text exists; set earlier, a failed creation would block every later
    // message, since only the end of the animation clears it.
    _messageShowing = true;
    // Lets the opacity set on the container reach its children, so the whole message fades as one.
    GNUtils::setCascadeOpacityEnabledForAllChildren(_message, true);
    addChild(_message);
    _message->setPosition(position);
    _message->setScale(0.5f);
    _message->setOpacity(0);
    // The scaling (0.2 + 0.2 s), the fade in (0.1 s) and the rise (0.4 s) run together and take
    // 0.4 s. With the 1.0 s hold and the 0.2 s fade out, the message blocks others for about 1.6
    // s.
    _message->run(act::sequence(
        {act::together({act::sequence({act::sineOut(act::scaleTo(0.2f, 1)), act::sineIn(act::scaleTo(0.2f, 1))}),
                        act::fadeTo(0.1f, 255), act::sineOut(act::moveBy(0.4f, Vec2(0, 100)))}),
         act::delay(1.0f), act::sineIn(act::fadeTo(0.2f, 0)), act::call([this] { messageFadedAway(); })}));
}
