#include "ui/GNButtonData.h"

#include "app/Allocators.h"
#include "app/ResetRegistry.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "engine/ui/Button.h"

bool GNButtonData::_isAnyButtonAlreadyPressed = false;
bool GNButtonData::_isAnyUIAnimationRunning = false;

namespace {

const ResetRegistry::AtLoad registerReset("GNButtonData", [] {
    GNButtonData::setIsAnyButtonAlreadyPressed(false);
    GNButtonData::setIsAnyUIAnimationRunning(false);
});

const char* const kClickSound = "menu_select.aifc";
constexpr float kClickVolume = 0.8f;
constexpr int kWidgetZ = 10;
const engine::Color3B kWidgetColour(0, 0, 128);

bool endsTouch(GNButtonData::TouchPhase phase) {
    return phase == GNButtonData::TouchPhase::Ended || phase == GNButtonData::TouchPhase::Cancelled;
}

// A tagged scale of the node to `scale` in `seconds`, sine eased out.
void runTaggedScale(engine::Node& node, float seconds, float scale, int tag) {
    engine::Action* action = engine::act::sineOut(engine::act::scaleTo(seconds, scale));
    action->setTag(tag);
    node.run(action);
}

} // namespace

std::shared_ptr<GNButtonData> GNButtonData::create() {
    std::shared_ptr<GNButtonData> button = gn_vantic_allocator<GNButtonData>::alloc();
    if (!button->init()) return {};
    button->_init();
    return button;
}

GNButtonData::~GNButtonData() {
    // The widget may outlive this button in its container: it must not call back into it.
    if (_uiButton) _uiButton->onTouch(nullptr);
}

void GNButtonData::_init() {
    _isDisabled = false;
    _isHighlighted = false;
    _uiButton = _createUiButton();
    touchRect = engine::Rect(-50, -50, 100, 100);
}

std::shared_ptr<engine::Button> GNButtonData::_createUiButton() const {
    // Empty images: the widget draws nothing and only takes touches.
    return gn_vantic_allocator<engine::Button>::wrap(engine::Button::create("", "", "", true));
}

// Sizes the widget to the touch rectangle, centred on the container's origin, and puts it on the container.
void GNButtonData::_attachUiButton() {
    if (!_uiButton) return;
    const engine::Size size = touchRect.size;
    _uiButton->setColour(kWidgetColour);
    _uiButton->setTitleText(" ");
    _uiButton->titleLabel()->setDimensions(size.width, size.height);
    _uiButton->setContentSize(size);
    _uiButton->setPosition(0, 0);
    if (!_containerNode) return;
    if (_uiButton->parent() == _containerNode.get()) return;
    if (_uiButton->parent()) _uiButton->removeFromParent(false);
    _containerNode->addChild(_uiButton.get(), kWidgetZ);
}

void GNButtonData::updateButtonWithSize(const engine::Rect& rect, const std::shared_ptr<engine::Node>& container,
                                        const std::shared_ptr<engine::Node>& buttonNode, int id, int kind) {
    touchRect = rect;
    _containerNode = container;
    _buttonNode = buttonNode;
    _baseScale = buttonNode ? buttonNode->scale() : 1.0f;
    buttonId = id;
    buttonKind = kind;
    _attachUiButton();
}

void GNButtonData::updateButtonWithSize(const engine::Rect& rect, const std::shared_ptr<engine::Node>& container,
                                        const std::shared_ptr<engine::Node>& buttonNode, int id) {
    updateButtonWithSize(rect, container, buttonNode, id, 0);
}

void GNButtonData::updateButtonContainer(const std::shared_ptr<engine::Node>& container,
                                         const std::shared_ptr<engine::Node>& buttonNode) {
    _containerNode = container;
    _buttonNode = buttonNode;
    _baseScale = buttonNode ? buttonNode->scale() : 1.0f;
    // The old widget stays where it was, but no longer answers for this button.
    if (_uiButton) _uiButton->onTouch(nullptr);
    _pressCancelled = false;
    _uiButton = _createUiButton();
    _attachUiButton();
}

void GNButtonData::addOnButtonActionListener(ActionListener listener, bool playsClickSound) {
    _actionListener = std::move(listener);
    _playsClickSound = playsClickSound;
    if (!_uiButton) return;
    _uiButton->onTouch([this](engine::Ref*, TouchPhase phase) { _onWidgetEvent(phase); });
}

void GNButtonData::_onWidgetEvent(TouchPhase phase) {
    if (_pressCancelled) {
        // A new press means the taken-over touch ended out of this widget's sight.
        if (phase != TouchPhase::Began) {
            if (endsTouch(phase)) _pressCancelled = false;
            return;
        }
        _pressCancelled = false;
    }
    if (!_isPressed && !canAllowTouches()) {
        // Another button or an animation holds the screen; only the end of this button's own press gets through,
        // to give its lock back.
        if (endsTouch(phase) && _holdsPressLock) {
            _holdsPressLock = false;
            setIsAnyButtonAlreadyPressed(false);
        }
        return;
    }
    // The listener may drop the last owner of this button: keep it until the event is handled.
    engine::RefGuard keep(this);
    touchHandlingOfEvent(phase, _playsClickSound);
    if (phase == TouchPhase::Ended && _actionListener && !_isDisabled) {
        ActionListener click = _actionListener;
        click(_uiButton.get());
    }
}

void GNButtonData::cancelPress() {
    if (_pressCancelled || !_uiButton || !_uiButton->isPressed()) return;
    _pressCancelled = true;
    touchHandlingOfEvent(TouchPhase::Cancelled, false);
}

void GNButtonData::touchHandlingOfEvent(TouchPhase phase, bool playSound) {
    const bool releasesLock = endsTouch(phase) && _holdsPressLock;
    if (endsTouch(phase)) _holdsPressLock = false;
    if (_isDisabled) {
        // Disabled while held: the touch's end still lets go of the press.
        if (releasesLock) {
            _showReleaseLook();
            setIsAnyButtonAlreadyPressed(false);
        }
        return;
    }
    switch (phase) {
    case TouchPhase::Began:
        _showPressLook();
        setIsAnyButtonAlreadyPressed(true);
        _holdsPressLock = true;
        break;
    case TouchPhase::Moved:
        _showPressLook();
        break;
    case TouchPhase::Ended:
        if (playSound) SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(kClickSound, kClickVolume);
        _showReleaseLook();
        setIsAnyButtonAlreadyPressed(false);
        break;
    case TouchPhase::Cancelled:
        _showReleaseLook();
        setIsAnyButtonAlreadyPressed(false);
        break;
    }
}

void GNButtonData::setVisible(bool visible) {
    if (_containerNode) _containerNode->setVisible(visible);
}

void GNButtonData::pressed(bool isPressed) {
    if (!_buttonNode) return;
    if (isPressed)
        _showPressLook();
    else
        _showReleaseLook();
}

// The pressed state holds without a visual node too; only the scaling needs one.
void GNButtonData::_showPressLook() {
    if (_isDisabled || _isPressed) return;
    _isPressed = true;
    if (!_buttonNode) return;
    _buttonNode->stopActionsWithTag(kHighlightTag);
    _buttonNode->stopActionsWithTag(kPressTag);
    runTaggedScale(*_buttonNode, kPressSeconds, kPressedScale * _baseScale, kPressTag);
}

void GNButtonData::_showReleaseLook() {
    if (!_isPressed) return;
    _isPressed = false;
    if (!_buttonNode) return;
    if (_isHighlighted && !_isDisabled) {
        _startPulse();
        return;
    }
    _buttonNode->stopActionsWithTag(kPressTag);
    runTaggedScale(*_buttonNode, kPressSeconds, _baseScale, kPressTag);
}

// Without a visual node the highlight looks do nothing, the flag included.
void GNButtonData::highlightButton() {
    if (_isDisabled || !_buttonNode) return;
    _isHighlighted = true;
    _startPulse();
}

void GNButtonData::startHighlightAnimation() {
    if (!_isDisabled) _startPulse();
}

void GNButtonData::stopHighlightingButton() {
    if (!_buttonNode) return;
    _isHighlighted = false;
    _scaleBack(kHighlightTag);
}

void GNButtonData::stopHightlightAnimation() {
    _scaleBack(kHighlightTag);
}

void GNButtonData::_scaleBack(int tag) {
    if (!_buttonNode) return;
    _buttonNode->stopActionsWithTag(tag);
    runTaggedScale(*_buttonNode, kPressSeconds, _baseScale, tag);
}

// One cycle of 0.6 s that begins by returning to the base scale.
void GNButtonData::_startPulse() {
    if (!_buttonNode || _isDisabled) return;
    _buttonNode->stopActionsWithTag(kHighlightTag);
    using namespace engine::act;
    engine::Action* pulse = forever(sequence({
        sineInOut(scaleTo(kPulseHalfSeconds, _baseScale)),
        sineInOut(scaleTo(kPulseHalfSeconds, kPressedScale * _baseScale)),
    }));
    pulse->setTag(kHighlightTag);
    _buttonNode->run(pulse);
}
