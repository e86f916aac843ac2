/*
 * A widget that shows one of three images according to its state, with an optional title on top.
 * Changes of the enabled or pressed state go through showState(), which picks the frame and then
 * calls layout() to centre image and title. The size follows the shown frame until
 * setContentSize() is called from outside.
 */
#include "engine/ui/Button.h"

#include "engine/labels/Label.h"
#include "engine/nodes/Frame.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Sprite.h"

namespace engine {

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       bool nineSlice) {
    auto* button = new Button();
    if (!button->initWithImages(normal, pressed, disabled, nineSlice)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool Button::initWithImages(const std::string& normal, const std::string& pressed, const std::string& disabled,
                            bool nineSlice) {
    if (!Widget::init()) return false;
    _normal = normal;
    _pressedImage = pressed;
    _disabledImage = disabled;
    _nineSlice = nineSlice;
    // The button's colour and opacity tint its image and title.
    setColourCascades(true);
    setOpacityCascades(true);
    _image = Sprite::create();
    Node::addChild(_image, -1);
    showState();
    return true;
}

void Button::setContentSize(const Size& size) {
    // From now on a change of image no longer changes the button's size.
    _sizeSet = true;
    Node::setContentSize(size);
    layout();
}

void Button::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    showState();
}

void Button::pressedChanged() {
    showState();
}

void Button::showState() {
    // The image exists only once initWithImages() has made it; earlier state changes have nothing
    // to show.
    if (!_image) return;
    const std::string* wanted = &_normal;
    // find() tests that the frame exists, so a missing disabled or pressed image falls back to a
    // later choice, in the end the normal one. A disabled button without a usable disabled image
    // can still show the pressed one.
    if (!isEnabled() && !_disabledImage.empty() && FrameCache::shared().find(_disabledImage))
        wanted = &_disabledImage;
    else if (isPressed() && !_pressedImage.empty() && FrameCache::shared().find(_pressedImage))
        wanted = &_pressedImage;
    _shown = *wanted;
    Frame* frame = _shown.empty() ? nullptr : FrameCache::shared().frame(_shown);
    _image->setVisible(frame != nullptr);
    if (frame) {
        _image->setFrame(frame);
        // Calls Node's version because the button's own would set _sizeSet and freeze the size at
        // the first frame.
        if (!_sizeSet) Node::setContentSize(frame->originalSize());
    }
    layout();
}

void Button::layout() {
    Size size = contentSize();
    if (_image) {
        _image->setPosition(size.width / 2, size.height / 2);
        // Only a nine-slice image is stretched to the button; a plain one keeps its size and is
        // just centred.
        if (_nineSlice && _image->frame()) _image->setContentSize(size);
    }
    if (_title) _title->setPosition(size.width / 2, size.height / 2);
}

// Creates the label on first use, so the title setters work in any order; titleText() reads
// without creating one.
Label* Button::titleLabel() {
    if (!_title) {
        _title = Label::createWithSystemFont("", "DEFAULT", 20, Size(), TextHAlign::Center, TextVAlign::Center);
        Node::addChild(_title, 1);
        layout();
    }
    return _title;
}

void Button::setTitleText(const std::string& text) {
    titleLabel()->setString(text);
}
std::string Button::titleText() const {
    return _title ? _title->text() : std::string();
}
void Button::setTitleFontName(const std::string& font) {
    // The test is case-sensitive and needs a name before the suffix: "Title.ttf" loads as a font
    // file, while "Title.TTF" and a bare ".ttf" are taken as system font names.
    if (font.size() > 4 && font.compare(font.size() - 4, 4, ".ttf") == 0)
        titleLabel()->setTTFFont(font);
    else
        titleLabel()->setSystemFontName(font);
}
void Button::setTitleFontSize(float size) {
    titleLabel()->setFontSize(size);
}
void Button::setTitleColour(const Color3B& colour) {
    titleLabel()->setColour(colour);
}

} // namespace engine
