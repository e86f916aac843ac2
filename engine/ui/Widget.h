#pragma once

#include "engine/nodes/Node.h"

#include <functional>

namespace engine {

class Touch;
class TouchListener;

// Base of the touchable widgets. A touch begins on the widget when it starts inside the content rectangle (in the
// widget's own space), the widget is enabled, it and its ancestors are visible, and every clipping scroll view
// above it contains the point; the widget then claims the touch. It reports Moved for every move of that touch,
// inside or outside, Ended when released inside and Cancelled when released outside or cancelled by the system,
// also when it was disabled meanwhile.
class Widget : public Node {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };
    using TouchFn = std::function<void(Ref* sender, Phase phase)>;

    bool init() override;

    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    // Whether a claimed touch is kept from the listeners behind. Off by default: a press may still turn into a
    // drag of what lies behind.
    void setSwallow(bool swallow);
    bool swallows() const { return _swallow; }
    void setActionTag(int tag) { _actionTag = tag; }
    int actionTag() const { return _actionTag; }
    // A new function replaces the old one.
    void onTouch(TouchFn fn) { _onTouch = std::move(fn); }
    // Called on Ended while enabled.
    void onClick(std::function<void(Ref* sender)> fn) { _onClick = std::move(fn); }
    // A touch is held on the widget now.
    bool isPressed() const { return _pressed; }
    bool hitTest(const Vec2& worldPoint) const;

protected:
    // Subclasses follow the touch here; the default does nothing.
    virtual void touchBegan(const Vec2&) {}
    virtual void touchMoved(const Vec2&) {}
    virtual void touchEnded(const Vec2&, bool) {}
    virtual void pressedChanged() {}

private:
    void report(Phase phase);

    TouchListener* _listener = nullptr;
    bool _enabled = true;
    bool _swallow = false;
    bool _pressed = false;
    int _actionTag = 0;
    TouchFn _onTouch;
    std::function<void(Ref*)> _onClick;
};

} // namespace engine
