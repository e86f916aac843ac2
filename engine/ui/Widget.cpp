/*
 * Turns the raw touch events of one listener into press state, subclass hooks and user callbacks.
 * Each touch step updates the pressed flag where it changes, runs the hooks and then reports the
 * phase, so a callback sees a subclass that is already up to date; a click comes last.
 */
#include "engine/ui/Widget.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/ui/ScrollView.h"

namespace engine {

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _listener = TouchListener::create();
    _listener->setSwallow(_swallow);
    _listener->began = [this](Touch* touch, Event*) {
        if (!_enabled || !hitTest(touch->point())) return false;
        // A callback may release the widget, and members are still used after it returns.
        RefGuard keep(this);
        _pressed = true;
        pressedChanged();
        touchBegan(touch->point());
        report(Phase::Began);
        return true;
    };
    _listener->moved = [this](Touch* touch, Event*) {
        RefGuard keep(this);
        touchMoved(touch->point());
        report(Phase::Moved);
    };
    _listener->ended = [this](Touch* touch, Event*) {
        RefGuard keep(this);
        // Tested before any hook or callback runs, as these may move the widget.
        bool inside = hitTest(touch->point());
        _pressed = false;
        pressedChanged();
        touchEnded(touch->point(), inside);
        report(inside ? Phase::Ended : Phase::Cancelled);
        // Read after the report, so a touch callback that disables the widget also suppresses the
        // click.
        if (inside && _enabled && _onClick) {
            auto click = _onClick;
            click(this);
        }
    };
    _listener->cancelled = [this](Touch* touch, Event*) {
        RefGuard keep(this);
        _pressed = false;
        pressedChanged();
        // Passing false lets subclasses treat a system cancel like a release outside.
        touchEnded(touch->point(), false);
        report(Phase::Cancelled);
    };
    Director::shared().eventDispatcher().addNodeListener(_listener, this);
    return true;
}

void Widget::setSwallow(bool swallow) {
    _swallow = swallow;
    // Before init there is no listener; init then applies the stored flag.
    if (_listener) _listener->setSwallow(swallow);
}

void Widget::report(Phase phase) {
    if (!_onTouch) return;
    TouchFn fn = _onTouch; // the callback may replace itself
    fn(this, phase);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    Vec2 local = toLocal(worldPoint);
    if (!Rect(0, 0, _contentSize.width, _contentSize.height).contains(local)) return false;
    // A widget scrolled out of a clipping view is not drawn there, so it must not take touches
    // there either.
    for (const Node* up = parent(); up; up = up->parent()) {
        auto* scroll = dynamic_cast<const ScrollView*>(up);
        if (scroll && scroll->isClipping() && !scroll->containsWorldPoint(worldPoint)) return false;
    }
    return true;
}

} // namespace engine
