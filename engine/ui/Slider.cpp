/*
 * Two touch widgets built on frame sprites: a slider that turns a touch position into a whole
 * percentage, and a check box that flips when released inside. Both react through the touch hooks
 * of Widget, update their own state and picture first and then call the stored callback. Setting
 * the value from code changes the picture without calling back.
 */
#include "engine/ui/Slider.h"

#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider* Slider::create(const std::string& barFrame, const std::string& thumbFrame) {
    auto* slider = new Slider();
    if (!slider->initWithFrames(barFrame, thumbFrame)) {
        delete slider;
        return nullptr;
    }
    slider->autorelease();
    return slider;
}

bool Slider::initWithFrames(const std::string& barFrame, const std::string& thumbFrame) {
    if (!Widget::init()) return false;
    Sprite* bar = Sprite::createWithFrameName(barFrame);
    // The bar is required because its size becomes the slider's size; a missing thumb frame merely
    // leaves the slider without a thumb.
    if (!bar) return false;
    setContentSize(bar->contentSize());
    bar->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(bar, -1);
    if (!thumbFrame.empty()) {
        _thumb = Sprite::createWithFrameName(thumbFrame);
        if (_thumb) addChild(_thumb, 1);
    }
    placeThumb();
    return true;
}

void Slider::setPercent(int percent) {
    _percent = std::clamp(percent, 0, 100);
    placeThumb();
}

void Slider::placeThumb() {
    if (_thumb) _thumb->setPosition(contentSize().width * float(_percent) / 100, contentSize().height / 2);
}

void Slider::follow(const Vec2& worldPoint) {
    float width = contentSize().width;
    // Guards the division below.
    if (width <= 0) return;
    // Touches beyond the ends count as the ends. On a bar 200 wide, x = 150 gives 75 and x = -10
    // gives 0.
    int percent = int(std::lround(std::clamp(toLocal(worldPoint).x / width, 0.f, 1.f) * 100));
    // Moves within the same whole percent are not reported.
    if (percent == _percent) return;
    setPercent(percent);
    if (_changed) {
        // Called through a copy, since the callback may replace the stored function while it runs.
        auto fn = _changed;
        fn(this, _percent);
    }
}

CheckBox* CheckBox::create(const std::string& offFrame, const std::string& onFrame) {
    auto* box = new CheckBox();
    if (!box->initWithFrames(offFrame, onFrame)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool CheckBox::initWithFrames(const std::string& offFrame, const std::string& onFrame) {
    if (!Widget::init()) return false;
    _off = offFrame;
    _on = onFrame;
    _image = Sprite::createWithFrameName(offFrame);
    if (!_image) return false;
    // The off frame sets the touch area; switching to the on frame later does not touch the
    // widget's size.
    setContentSize(_image->contentSize());
    _image->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(_image);
    return true;
}

void CheckBox::setSelected(bool selected) {
    _selected = selected;
    _image->setFrame(_selected ? _on : _off);
}

void CheckBox::touchEnded(const Vec2&, bool inside) {
    // The widget may have been disabled while the touch was held, and the release still arrives
    // here.
    if (!inside || !isEnabled()) return;
    setSelected(!_selected);
    if (_selectedFn) {
        auto fn = _selectedFn;
        fn(this, _selected);
    }
}

} // namespace engine
