/*
 * Runs a popup from construction to removal: init assembles the node tree and listeners, animateIn
 * opens it, animateOut closes it, and animateOutComplete clears it and takes it off its parent.
 * The look comes from _popupType, so that value and the size, title and scale have to be set
 * before init runs. Everything visible hangs under _contentRoot, whose origin is the frame's
 * centre; touches are converted into that space before they are compared with _frameRect.
 * _buttonsDisabled gates touches and stays true from init until the opening animation ends, and
 * again from the start of a close or a minimize. Each finger has one record in _touchPoints, and
 * at most one of them drives a scroll area at a time.
 */
#include "ui/PopupController.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "services/AdjustHelper.h"
#include "ui/GNButtonData.h"
#include "ui/MaskedContainer.h"
#include "ui/ScalableBgSprite.h"
#include "ui/ScrollController.h"
#include "ui/TouchPointInfo.h"
#include "ui/detail/BlankSprite.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kBlankFrame = "empty_popup.png";
constexpr float kDefaultWidth = 500, kDefaultHeight = 400;
// For the default 500 x 400 popup the drawn frame is 518 x 418.
constexpr float kFrameMargin = 18; // the frame reaches 9 points past the inner area on each side
constexpr float kFrameCornerSize = 34;
constexpr float kHeaderEndWidth = 25;
constexpr float kHeaderSliceWidth = 5;
constexpr int kBundleSalePopupType = 12;
const char* const kBundleSaleCloseEvent = "tb4kx2";

// What init sets for a popup type; -1 in a flag leaves the constructor's or the subclass's value.
struct PopupLook {
    int closesWhenTouchedOutside;
    int hasCloseButton;
    bool fixedSize; // 500 x 400 whatever the subclass set
    // A ratio from 0 to 1, turned into an opacity byte by dimOpacityByte when the popup opens.
    float dimOpacity;
    bool hasFrame;
    // Read only by _buildFrame, so it has no effect when hasFrame is false.
    bool hasHeader;
    engine::Color3B frameColour;
    // Applies to the coloured fill alone; the border keeps its own opacity.
    float frameOpacity;
};

// Maps a popup type to its look. Types without a case get the default row, whose -1 flags leave
// the outside-touch and close-button settings as they were before init.
PopupLook lookForType(int type) {
    const engine::Color3B grey{54, 54, 54};
    switch (type) {
    case 0:
    case 3:
    case 8:
    case 11:
    case 15:
        return {1, 1, false, 0.2f, true, true, grey, 0.9f};
    case 1:
        return {1, 1, true, 0.2f, true, true, grey, 0.9f};
    case 2:
        return {0, 1, true, 0.2f, true, true, grey, 0.9f};
    case 5:
        return {0, 1, false, 0.2f, true, true, grey, 0.9f};
    case 6:
        return {0, 1, false, 0.1f, true, false, {58, 62, 96}, 1.0f};
    case 9:
        return {1, 1, false, 0.35f, true, false, grey, 0.9f};
    case 10:
        return {0, 0, false, 0.5f, false, false, grey, 0.9f};
    case 12:
        return {0, 1, false, 0.2f, true, false, {35, 35, 35}, 0.9f};
    default:
        return {-1, -1, false, 0.2f, true, true, grey, 0.9f};
    }
}

// Clamps first, because converting a float outside 0 to 255 to uint8_t is undefined. The fraction
// is cut off: 0.2 gives 51, 0.35 gives 89 (from 89.25) and 0.5 gives 127.
uint8_t dimOpacityByte(float ratio) {
    return uint8_t(std::clamp(ratio, 0.f, 1.f) * 255);
}

} // namespace

// The shared pointer has to exist before init, which gives up when weak_from_this is empty. A
// failed init yields an empty pointer, so callers have to test the result.
std::shared_ptr<PopupController> PopupController::create() {
    auto popup = gn_vantic_allocator<PopupController>::alloc();
    if (!popup->init()) return {};
    return popup;
}

PopupController::~PopupController() {
    // A popup that goes in the middle of an animation must not leave every button of the game locked.
    if (_holdsAnimationLock) GNButtonData::setIsAnyUIAnimationRunning(false);
}

bool PopupController::init() {
    if (!GNBase<engine::Node>::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _isAnimatedIn = false;
    _contentRoot = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    if (!_contentRoot) return false;
    addChild(_contentRoot);
    // The content root sits at the window's centre, so content positions are offsets from there.
    // animateInFromPosition subtracts this position again.
    const engine::Size window = HardwareDetection::realWinSize();
    _contentRoot->setPosition(window.width * 0.5f, window.height * 0.5f);
    // Only a popup held by a shared pointer can hand itself to its buttons and listeners.
    if (weak_from_this().expired()) return false;
    GNUtils::setUserInteractionEnabled(this, true);

    setContentSize(engine::Size(1, 1));
    // Touches are refused until animateInComplete, so nothing can be pressed while the popup is
    // still growing.
    _buttonsDisabled = true;
    _touchPoints.clear();
    _touchPoints.reserve(10);
    _hintBubbles.clear();
    _hintBubbles.reserve(2);
    _buttons.clear();
    _buttons.reserve(10);
    _scrollControllers.clear();
    _scrollControllers.reserve(10);
    _upgradeBlocks.clear();
    _upgradeBlocks.reserve(10);
    _maskedContainers.clear();
    _maskedContainers.reserve(10);
    // Zero means that no scale was chosen beforehand; a scale set before init is kept.
    if (_popupScale == 0) _popupScale = HardwareDetection::PopUpScale();

    _tintBaseColor = engine::Color3B(255, 255, 255);
    const PopupLook look = lookForType(_popupType);
    _frameColor = look.frameColour;
    _dimOpacity = look.dimOpacity;
    if (look.closesWhenTouchedOutside >= 0) _closesWhenTouchedOutside = look.closesWhenTouchedOutside != 0;
    if (look.hasCloseButton >= 0) _hasCloseButton = look.hasCloseButton != 0;
    // A size with either side zero counts as unset and is replaced as a whole: 600 x 0 becomes 500
    // x 400, not 600 x 400.
    if (look.fixedSize || _size.width == 0 || _size.height == 0) _size = engine::Size(kDefaultWidth, kDefaultHeight);
    const float w = _size.width, h = _size.height;
    // Centred on the content root's origin: 500 x 400 spans x from -250 to 250 and y from -200 to
    // 200. The 9 point frame margin is not included, so a touch at x = 255 is on the drawn frame
    // yet counts as outside.
    _frameRect = engine::Rect(-w / 2, -h / 2, w, h);

    _window = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    if (!_window) return false;
    _contentRoot->addChild(_window.get());
    if (look.hasFrame) _buildFrame(look.hasHeader, look.frameOpacity);

    // The title starts empty and is limited to the inner width less 120 points, 380 for a 500
    // point popup.
    _titleText = TextContainer::create(true, "", TextStyleDefault, 0.75f, true, w - 120, 0, engine::TextHAlign::Center,
                                       engine::TextVAlign::Center, "");
    if (_titleText) {
        _titleText->setPosition(0, h / 2 - 42);
        _contentRoot->addChild(_titleText.get());
    }
    _titleImageHolder = ui_detail::blankSprite(kBlankFrame, engine::Vec2(0, h / 2 - 44));
    if (_titleImageHolder) _window->addChild(_titleImageHolder.get());
    // A title image type wins over _title, which is then not read here. With a plain title the
    // image holder is emptied and hidden, so only one of the two shows.
    if (_titleImageType != TitleImageTypeNone) {
        updateTitleTextWithImage(_titleImageType, "");
    } else if (!_title.empty()) {
        if (_titleText) {
            _titleText->updateText(_title);
            _titleText->setVisible(true);
        }
        if (_titleImageHolder) {
            _titleImageHolder->removeAllChildren();
            _titleImageHolder->setVisible(false);
        }
    }

    if (_hasCloseButton) _buildCloseButton();
    // Both ids are listed whether or not the buttons exist; the call-to-action button is not
    // created in init.
    _permanentButtonIds.push_back(kCloseButtonId);
    _permanentButtonIds.push_back(kCtaButtonId);
    _registerListeners();
    return true;
}

// Adds the fill, then the header, then the border, so the border is drawn over the other two. A
// piece that cannot be created is left out and the rest is still built.
void PopupController::_buildFrame(bool hasHeader, float frameOpacity) {
    const float w = _size.width, h = _size.height;
    const float frameWidth = w + kFrameMargin, frameHeight = h + kFrameMargin;
    auto frame = ScalableBgSprite::createWithEmptySpriteName(kBlankFrame, "popup_bg_color", frameWidth, frameHeight,
                                                             kFrameCornerSize, "", 0);
    if (frame) {
        _window->addChild(frame.get());
        frame->tintToColor(DravikUtil::colorForTintingColor(_tintBaseColor, _frameColor));
        frame->updateOpacity(frameOpacity);
    }
    if (hasHeader) {
        // The holder lies at the inner area's left edge and the frame's top edge, (-250, 209) for
        // 500 x 400, so the pieces below use x values counted from the left edge.
        _header = ui_detail::blankSprite(kBlankFrame, engine::Vec2(-w / 2, frameHeight / 2));
        if (_header) {
            _window->addChild(_header.get());
            // For a width of 500 the middle is 450 points wide, so the 5 point slice is stretched
            // 90 times, from x = 25 to x = 475.
            const float middleWidth = w - 2 * kHeaderEndWidth;
            auto left = ui_detail::framedSprite("popup_header_bg_end.png", engine::Vec2(kHeaderEndWidth, 0));
            auto middle = ui_detail::framedSprite("popup_header_bg_middle.png", engine::Vec2(kHeaderEndWidth, 0));
            auto right =
                ui_detail::framedSprite("popup_header_bg_end.png", engine::Vec2(kHeaderEndWidth + middleWidth, 0));
            if (left) left->setAnchorPoint(engine::Vec2(1, 1));
            if (middle) {
                middle->setAnchorPoint(engine::Vec2(0, 1));
                middle->setScaleX(middleWidth / kHeaderSliceWidth);
            }
            if (right) {
                // The same end image serves both sides. Anchored at its right edge and flipped, it
                // extends rightwards from x = 475 instead of leftwards.
                right->setAnchorPoint(engine::Vec2(1, 1));
                right->setScaleX(-1);
            }
            for (const auto& piece : {left, middle, right}) {
                if (!piece) continue;
                piece->setColour(engine::Color3B(120, 120, 120));
                piece->setOpacity(127);
                _header->addChild(piece.get());
            }
        }
    }
    auto border = ScalableBgSprite::createWithEmptySpriteName(kBlankFrame, "popup_bg_border", frameWidth, frameHeight,
                                                              kFrameCornerSize, "", 0);
    if (border) _window->addChild(border.get());
}

void PopupController::_buildCloseButton() {
    const float w = _size.width, h = _size.height;
    const bool phoneSized = HardwareDetection::platformType() == HardwareDetection::kPhone ||
                            DebugVariables::sharedVariables()->phoneSizedPopupButtons;
    // The touch square is larger on phones, and the button sits lower to match: with a height of
    // 400 its centre is at y = 160 on phones and y = 180 elsewhere.
    const float side = phoneSized ? 100 : 80;
    auto holder = ui_detail::blankSprite(kBlankFrame, engine::Vec2(w / 2, h / 2 - (phoneSized ? 40 : 20)));
    auto image = ui_detail::framedSprite("popup_close_button.png");
    _closeButton = GNButtonData::create();
    if (!holder || !image || !_closeButton) return;
    _window->addChild(holder.get());
    holder->addChild(image.get());
    _closeButton->updateButtonWithSize(DravikMathUtil::centeredRectFromWidth(side, side), holder, image, kCloseButtonId,
                                       kButtonKindOwnAction);
    // The popup owns the button and the button owns this listener, so capturing a shared pointer
    // would form a cycle and the popup would never be freed.
    std::weak_ptr<PopupController> weak = weak_from_this();
    _closeButton->addOnButtonActionListener(
        [weak](engine::Ref*) {
            if (auto popup = weak.lock()) popup->_onCloseButton();
        },
        true);
    _buttons.push_back(_closeButton);
}

// The callbacks hold a plain pointer to the popup. The handles are kept in _eventListeners, a
// member, so that the registrations last no longer than the popup.
void PopupController::_registerListeners() {
    engine::TouchListener* touches = engine::TouchListener::create();
    touches->began = [this](engine::Touch* touch, engine::Event* event) { return touchBegan(touch, event); };
    touches->moved = [this](engine::Touch* touch, engine::Event* event) { touchMoved(touch, event); };
    touches->ended = [this](engine::Touch* touch, engine::Event* event) { touchEnded(touch, event); };
    touches->cancelled = [this](engine::Touch* touch, engine::Event* event) { touchCancelled(touch, event); };
    touches->setSwallow(true);
    _eventListeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(touches, this));

    engine::KeyListener* keys = engine::KeyListener::create();
    keys->released = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    _eventListeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(keys, this));
}

std::string PopupController::eventName(const char* name) const {
    // "ANIMATED_OUT" for type 12 becomes "ANIMATED_OUT_12". Hosts have to build their listener
    // names the same way.
    return GNUtils::sprintf("%s_%d", name, _popupType);
}

void PopupController::_dispatchPopupEvent(const char* name, void* userData) {
    GNUtils::dispatchCustomEvent(eventName(name), userData);
}

// The flag is shared by all popups, so each popup also notes that it set it; the destructor then
// clears the flag only for a popup that still holds it.
void PopupController::_setAnimationLock(bool locked) {
    GNButtonData::setIsAnyUIAnimationRunning(locked);
    _holdsAnimationLock = locked;
}

void PopupController::_onCloseButton() {
    // While a finger is scrolling, a click on the close button is ignored, so a drag that ends
    // there does not close the popup.
    if (_scrollTouch) return;
    if (_popupType == kBundleSalePopupType) AdjustHelper::sharedHelper()->trackEvent(kBundleSaleCloseEvent);
    animateOut();
}

// Hides the layer at once, without a fade; animateIn makes it visible again.
void PopupController::hideDimLayer() {
    if (_dimLayer) _dimLayer->setVisible(false);
}

// --- opening and closing --------------------------------------------------------------------------------------

void PopupController::animateIn() {
    _setAnimationLock(true);
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_popup_open-1.aifc", 1.0f);
    // The offset is added to the current position, so the host has to place the popup before this
    // call.
    setPositionY(position().y + _verticalOffset * _popupScale);
    if (_dimLayer) {
        _dimLayer->setVisible(true);
        // Drops a fade still running on the layer, which the host shares with the popup, so that
        // two fades do not compete over its opacity.
        _dimLayer->stopAllActions();
        _dimLayer->run(engine::act::sineOut(engine::act::fadeTo(kOpenSeconds, dimOpacityByte(_dimOpacity))));
    }
    _contentRoot->setScale(0.1f * _popupScale);
    // Grows from a tenth of the popup's scale to its full scale, then animateInComplete unlocks
    // the buttons. Stopping the content root's actions before that also cancels the completion.
    _contentRoot->run(engine::act::sequence({engine::act::sineInOut(engine::act::scaleTo(kOpenSeconds, _popupScale)),
                                             engine::act::call([this] { animateInComplete(); })}));
    // From here update refreshes the masks each frame, as the clipped areas move and grow with the
    // popup.
    _updatesMasks = true;
    scheduleFrameUpdate();
}

void PopupController::animateInFromPosition(const engine::Vec2& start, const engine::Vec2& target) {
    animateIn();
    // Replaces the position animateIn has just set. The content root's own offset is taken off so
    // that the frame's centre starts at the given point: with the root at (500, 300), a start of
    // (700, 400) puts the popup at (200, 100).
    setPosition(start - _contentRoot->position());
    // The target is the popup node's position, not the frame's centre, so the root's offset is not
    // taken off. The vertical offset is added again because setPosition overwrote the one from
    // animateIn.
    const engine::Vec2 raised(target.x, target.y + _verticalOffset * _popupScale);
    run(engine::act::sineOut(engine::act::moveTo(kOpenSeconds, raised)));
    _animateInStart = start;
    _animateInTarget = raised;
}

void PopupController::animateInComplete() {
    _setAnimationLock(false);
    _isAnimatedIn = true;
    _buttonsDisabled = false;
    updateContainerMasks();
}

void PopupController::animateOut() {
    // A second request, such as the Back key during a close, must not restart the animation or
    // send the events twice.
    if (_isAnimatingOut) return;
    _setAnimationLock(true);
    // Sent before _isAnimatingOut is set, so a listener still reads isAnimatingOut() as false.
    _dispatchPopupEvent("START_ANIMATING_OUT", this);
    removeAllHintBubblesWithTouch(nullptr);
    _isAnimatingOut = true;
    stopAllActions();
    // No opening completes inside a close.
    _contentRoot->stopAllActions();
    if (_dimLayer) {
        _dimLayer->stopAllActions();
        // Hidden once fully faded, so that no invisible layer stays active over the scene.
        _dimLayer->run(engine::act::sequence({engine::act::fadeTo(kCloseSeconds, 0), engine::act::hide()}));
    }
    _contentRoot->run(engine::act::sequence({engine::act::sineIn(engine::act::scaleTo(kCloseSeconds, 0.3f)),
                                             engine::act::call([this] { animateOutComplete(); })}));
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_popup_close-1.aifc", 1.0f);
    _buttonsDisabled = true;
}

void PopupController::animateOutComplete() {
    // The host's listeners may drop their references and the parent lets go below: the popup lives on until
    // the end of the frame.
    retain();
    autorelease();
    // Released before the event goes out: a listener may open another popup, and clearing the flag
    // afterwards would undo the lock that popup has just taken.
    _setAnimationLock(false);
    stopFrameUpdate();
    setVisible(false);
    // Listeners run while the buttons, blocks and indicators are still in place; the references
    // are dropped only after they return.
    _dispatchPopupEvent("ANIMATED_OUT", this);
    _dimLayer.reset();
    _upgradeBlocks.clear();
    _buttons.clear();
    _touchPoints.clear();
    _scrollControllers.clear();
    _maskedContainers.clear();
    _currencyIndicator.reset();
    _machinePartsIndicator.reset();
    _activeScrollController.reset();
    _scrollTouch.reset();
    GNUtils::setUserInteractionEnabled(this, false);
    removeFromParent();
}

// Shrinks the popup and hides it but keeps its content and its place in the tree, so maximizePopup
// can bring it back unchanged.
void PopupController::minimizePopup() {
    _buttonsDisabled = true;
    _contentRoot->stopAllActions();
    _contentRoot->run(
        engine::act::sequence({engine::act::sineIn(engine::act::scaleTo(kMinimizeSeconds, 0.3f * _popupScale)),
                               engine::act::call([this] { hideWindowAfterMinimize(); })}));
}

void PopupController::maximizePopup() {
    // Visible first, as the minimize ended by hiding the popup. Stopping the actions next drops a
    // minimize still under way, whose last step would hide it again.
    setVisible(true);
    _contentRoot->stopAllActions();
    _contentRoot->run(engine::act::sequence({engine::act::sineOut(engine::act::scaleTo(kMinimizeSeconds, _popupScale)),
                                             engine::act::call([this] { _buttonsDisabled = false; }),
                                             engine::act::call([this] { popupMaximized(); })}));
}

void PopupController::popupMaximized() {}
void PopupController::itemBought(int) {}
void PopupController::updateTweenAction(float, const std::string&) {}

// --- touches --------------------------------------------------------------------------------------------------

std::shared_ptr<TouchPointInfo> PopupController::_touchRecord(engine::Touch* touch) const {
    // Records are matched by the engine's touch object. A touch that began while the buttons were
    // disabled has no record, and the result is empty.
    for (const auto& record : _touchPoints)
        if (record->engineTouch == touch) return record;
    return {};
}

bool PopupController::touchBegan(engine::Touch* touch, engine::Event*) {
    // A refused touch still closes open hint bubbles, but it leaves no record.
    if (_buttonsDisabled) {
        removeAllHintBubblesWithTouch(nullptr);
        return false;
    }
    const engine::Vec2 location = touch->point();
    std::shared_ptr<TouchPointInfo> record = TouchPointInfo::create(location);
    if (!record) return false;
    record->engineTouch = touch;
    // Stored before the bubbles close, because touchClosedHintBubbles may have to look through the
    // records of the fingers that are down.
    _touchPoints.push_back(record);
    removeAllHintBubblesWithTouch(record);
    const engine::Vec2 local = _contentRoot->toLocal(location);
    // An outside touch may still start a scroll when the popup does not close on outside touches;
    // otherwise it is marked as a possible closing press.
    if (_frameRect.contains(local) || !_closesWhenTouchedOutside) {
        std::shared_ptr<ScrollController> controller = scrollAreaAtTouchPosition(location);
        // A second finger cannot take over a scroll in progress. The area is looked up with the
        // world point, then checked with the local one.
        if (controller && !_activeScrollController && !_scrollTouch && controller->touchArea().contains(local))
            setScrollControllerActive(record, controller);
    } else {
        record->touchTag = 1; // began outside the frame
    }
    touchBeganWithTouchInfo(record);
    return true;
}

void PopupController::setScrollControllerActive(const std::shared_ptr<TouchPointInfo>& touch,
                                                const std::shared_ptr<ScrollController>& controller) {
    // The touch and its controller are set together here and cleared together in removeTouchPoint,
    // so one without the other should not occur.
    if (_activeScrollController || _scrollTouch || !touch || !controller) return;
    _scrollTouch = touch;
    _activeScrollController = controller;
    controller->addTouchPointForScrolling(touch);
}

void PopupController::touchMoved(engine::Touch* touch, engine::Event*) {
    std::shared_ptr<TouchPointInfo> record = _touchRecord(touch);
    if (!record) return;
    const engine::Vec2 location = touch->point();
    // Other touches keep their earlier point until touchEnded updates it, unless they are
    // scrolling.
    if (record->touchButton || record->touchTag == 1) record->currentPoint = location;
    if (record == _scrollTouch) {
        record->saveLastPoint();
        record->currentPoint = location;
    }
    touchMovedVirtual(record);
}

void PopupController::touchEnded(engine::Touch* touch, engine::Event*) {
    // With the buttons disabled the touch triggers nothing, but its record is still removed below.
    std::shared_ptr<TouchPointInfo> record = _buttonsDisabled ? nullptr : _touchRecord(touch);
    if (record) {
        const engine::Vec2 location = touch->point();
        if (record->touchTag == 1 && _shouldPopupBeClosedWhenPressedOutside) {
            // Both press and release have to be outside: in a 500 point wide frame, a press at x =
            // 300 released at x = 260 closes the popup, while one released at x = 240 does not.
            if (!_frameRect.contains(_contentRoot->toLocal(location)) && !_scrollTouch) animateOut();
        } else {
            record->currentPoint = location;
            touchEndedWithTouchInfo(record);
        }
    }
    // Last, so that the checks and hooks above can still see whether a scroll was in progress.
    removeTouchPoint(touch);
}

// A cancelled touch neither closes the popup nor reaches touchEndedWithTouchInfo.
void PopupController::touchCancelled(engine::Touch* touch, engine::Event*) {
    removeTouchPoint(touch);
}

void PopupController::removeTouchPoint(engine::Touch* touch) {
    for (auto it = _touchPoints.begin(); it != _touchPoints.end();) {
        if ((*it)->engineTouch != touch) {
            ++it;
            continue;
        }
        if (*it == _scrollTouch) {
            // The controller lets go of the touch before the references are dropped, which frees
            // the popup for the next scroll.
            if (_activeScrollController) _activeScrollController->removeCurrentTouchPoint();
            _scrollTouch.reset();
            _activeScrollController.reset();
        }
        it = _touchPoints.erase(it);
    }
}

void PopupController::onKeyReleased(engine::KeyCode key, engine::Event* event) {
    if (key != engine::KeyCode::Back) return;
    // Stopped so that one press is not also handled by a listener below, such as the screen under
    // the popup.
    if (event) event->stop();
    // Not tied to the look flags: type 10 has no close button and ignores outside presses, yet
    // Back closes it.
    animateOut();
}

// Empty hooks for subclasses. The began hook also gets touches marked as outside, so an override
// has to check touchTag if it cares.
void PopupController::touchBeganWithTouchInfo(const std::shared_ptr<TouchPointInfo>&) {}
void PopupController::touchEndedWithTouchInfo(const std::shared_ptr<TouchPointInfo>&) {}
void PopupController::touchMovedVirtual(const std::shared_ptr<TouchPointInfo>&) {}

void PopupController::update(float dt) {
    // Idle until animateIn sets the flag and schedules the updates; animateOutComplete stops them.
    if (_updatesMasks) updateForContainerMasks(dt);
}
