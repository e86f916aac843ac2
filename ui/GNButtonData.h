#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <memory>

namespace engine {
class Button;
class Ref;
} // namespace engine

// Turns any node of a screen into a button. It draws nothing: it puts an invisible engine touch widget of the
// touch rectangle's size, centred, on a container node (usually a ButtonGraphics), scales a visual node on press
// and highlight, plays the click sound and calls the owner's action when a touch is released on the widget.
// Two process-wide locks keep buttons still while another button is held or while a UI animation runs.
class GNButtonData : public GNBase<engine::Node> {
public:
    using ActionListener = std::function<void(engine::Ref* sender)>;
    using TouchPhase = engine::Widget::Phase;

    // Action tags on the visual node.
    static constexpr int kHighlightTag = 877;
    static constexpr int kPressTag = 878;
    static constexpr float kPressedScale = 0.9f; // of the base scale
    static constexpr float kPressSeconds = 0.05f;
    static constexpr float kPulseHalfSeconds = 0.3f;

    static std::shared_ptr<GNButtonData> create();
    ~GNButtonData() override;

    void updateButtonWithSize(const engine::Rect& rect, const std::shared_ptr<engine::Node>& container,
                              const std::shared_ptr<engine::Node>& buttonNode, int id, int kind);
    void updateButtonWithSize(const engine::Rect& rect, const std::shared_ptr<engine::Node>& container,
                              const std::shared_ptr<engine::Node>& buttonNode, int id);
    // Moves the button onto new nodes with a new widget, which has no action listener until one is added again.
    void updateButtonContainer(const std::shared_ptr<engine::Node>& container,
                               const std::shared_ptr<engine::Node>& buttonNode);

    void setContainerNode(const std::shared_ptr<engine::Node>& node) { _containerNode = node; }
    const std::shared_ptr<engine::Node>& getContainerNode() const { return _containerNode; }
    void setButtonNode(const std::shared_ptr<engine::Node>& node) { _buttonNode = node; }
    const std::shared_ptr<engine::Node>& getButtonNode() const { return _buttonNode; }
    // The touch widget; owners set its swallowing or tag, or take its touches over with a listener of their own.
    engine::Button* getUiButtonObject() const { return _uiButton.get(); }

    // The click: called with the widget when a touch is released on an enabled button. Replaces any earlier one.
    void addOnButtonActionListener(ActionListener listener, bool playsClickSound);

    // The look is left alone: owners show the graphic's disabled and enabled looks themselves.
    void disableButton() { _isDisabled = true; }
    void enableButton() { _isDisabled = false; }
    bool isDisabled() const { return _isDisabled; }
    bool isPressed() const { return _isPressed; }
    bool isHighlighted() const { return _isHighlighted; }
    // Shows or hides the container node.
    void setVisible(bool visible) override;

    // The press (true) or release (false) look, as a touch gives it, without touching the locks.
    void pressed(bool isPressed);
    void showPressAnimation() { pressed(true); }
    void showReleaseAnimation() { pressed(false); }
    void highlightButton();
    void startHighlightAnimation();
    void stopHighlightingButton();
    void stopHightlightAnimation();
    void touchHandlingOfEvent(TouchPhase phase, bool playSound);
    // The owner takes the held touch over (a press that turned into a drag): the button lets go of it now, and
    // the rest of that touch neither presses nor clicks it.
    void cancelPress();

    static void setIsAnyButtonAlreadyPressed(bool pressed) { _isAnyButtonAlreadyPressed = pressed; }
    static bool isAnyButtonAlreadyPressed() { return _isAnyButtonAlreadyPressed; }
    static void setIsAnyUIAnimationRunning(bool running) { _isAnyUIAnimationRunning = running; }
    static bool isAnyUIAnimationRunning() { return _isAnyUIAnimationRunning; }
    static bool canAllowTouches() { return !_isAnyButtonAlreadyPressed && !_isAnyUIAnimationRunning; }

    std::string typeName() const override { return "GNButtonData"; }

    // The touch area in the container's space; its size also sizes the widget.
    engine::Rect touchRect;
    // The owner's id of the button and a second code it interprets (popups route clicks by it).
    int buttonId = 0;
    int buttonKind = 0;

protected:
    GNButtonData() = default;

private:
    void _init();
    std::shared_ptr<engine::Button> _createUiButton() const;
    void _attachUiButton();
    void _onWidgetEvent(TouchPhase phase);
    void _showPressLook();
    void _showReleaseLook();
    void _startPulse();
    void _scaleBack(int tag);

    bool _isPressed = false;
    bool _isDisabled = false;
    bool _isHighlighted = false;
    float _baseScale = 1;
    std::shared_ptr<engine::Node> _containerNode;
    std::shared_ptr<engine::Node> _buttonNode;
    std::shared_ptr<engine::Button> _uiButton;
    ActionListener _actionListener;
    bool _playsClickSound = false;
    // A touch took the press lock on this button and has not ended yet: its end releases the lock even when the
    // button was disabled meanwhile.
    bool _holdsPressLock = false;
    bool _pressCancelled = false; // until the held touch ends

    static bool _isAnyButtonAlreadyPressed;
    static bool _isAnyUIAnimationRunning;
};
