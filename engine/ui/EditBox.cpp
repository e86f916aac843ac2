/*
 * Builds a one-line text field from an optional background sprite and one label, and plays typed
 * input into it. The setters for text, placeholder, font sizes and colour store their value and
 * call refresh, which writes the whole look to the label, so they need an initialised box.
 * simulateTyping takes the same path one code point at a time and tells the delegate as it goes.
 */
#include "engine/ui/EditBox.h"

#include "engine/labels/Label.h"
#include "engine/nodes/Frame.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Sprite.h"

namespace engine {
namespace {

// Byte length of the UTF-8 sequence that starts with c.
std::size_t sequenceLength(unsigned char c) {
    // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte counts as one, so a loop stepping by this result still advances.
    return c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
}

} // namespace

EditBox* EditBox::create(const Size& size, const std::string& backgroundFrame) {
    auto* box = new EditBox();
    if (!box->initWithSize(size, backgroundFrame)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

bool EditBox::initWithSize(const Size& size, const std::string& backgroundFrame) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    if (!backgroundFrame.empty()) {
        // A name with no frame in the cache leaves the box without a background, and creation
        // still succeeds.
        if (Frame* frame = FrameCache::shared().frame(backgroundFrame)) {
            _background = Sprite::createWithFrame(frame);
            _background->setContentSize(size);
            _background->setPosition(size.width / 2, size.height / 2);
            addChild(_background, -1);
        }
    }
    _label = Label::createWithSystemFont("", "DEFAULT", _fontSize, Size(), TextHAlign::Left, TextVAlign::Center);
    _label->setAnchorPoint(Vec2(0, 0.5f));
    _label->setPosition(0, size.height / 2);
    addChild(_label, 1);
    refresh();
    return true;
}

void EditBox::refresh() {
    bool showPlaceholder = _text.empty();
    _label->setString(showPlaceholder ? _placeholder : _text);
    _label->setFontSize(showPlaceholder ? _placeholderFontSize : _fontSize);
    _label->setColour(showPlaceholder ? Color3B(128, 128, 128) : _fontColour);
}

void EditBox::setText(const std::string& text) {
    _text = text;
    refresh();
}

void EditBox::setPlaceholder(const std::string& text) {
    _placeholder = text;
    refresh();
}

void EditBox::setFontSize(float size) {
    _fontSize = size;
    refresh();
}

void EditBox::setPlaceholderFontSize(float size) {
    _placeholderFontSize = size;
    refresh();
}

void EditBox::setFontColour(const Color3B& colour) {
    _fontColour = colour;
    refresh();
}

void EditBox::simulateTyping(const std::string& typed) {
    // A delegate may release the box in a callback; the guard holds it until the last call is
    // done.
    RefGuard keep(this);
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
    int length = 0;
    for (std::size_t i = 0; i < _text.size(); i += sequenceLength(static_cast<unsigned char>(_text[i])))
        ++length;
    std::size_t at = 0;
    while (at < typed.size()) {
        // A sequence cut off by the end of the input is shortened to the bytes left.
        std::size_t n = std::min(sequenceLength(static_cast<unsigned char>(typed[at])), typed.size() - at);
        std::string point = typed.substr(at, n);
        at += n;
        if (point == "\n" || point == "\r") continue;
        // The rest of the input is dropped, yet end and return are still sent: with a maximum of 3
        // and "ab" present, typing "cd" adds just "c".
        if (_maxLength > 0 && length >= _maxLength) break;
        if (_inputFlag == kInputFlagInitialCapsAllCharacters && point.size() == 1 && point[0] >= 'a' && point[0] <= 'z')
            point[0] = char(point[0] - 'a' + 'A');
        _text += point;
        ++length;
        refresh();
        if (_delegate) _delegate->editBoxTextChanged(this, _text);
    }
    if (_delegate) _delegate->editBoxEditingDidEnd(this);
    if (_delegate) _delegate->editBoxReturn(this);
}

} // namespace engine
