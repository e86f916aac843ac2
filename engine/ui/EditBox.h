#pragma once

#include "engine/nodes/Node.h"

#include <string>

namespace engine {

class EditBox;
class Label;
class Sprite;

// Told what happens in an edit box.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox* box) = 0;
};

// Single-line text entry. There is no keyboard here: simulateTyping plays what a user's typing would do.
class EditBox : public Node {
public:
    // Input flags and modes, as the platform numbers them.
    static constexpr int kInputFlagInitialCapsAllCharacters = 4;
    static constexpr int kInputModeSingleLine = 6;

    // The background is a frame of the frame cache (empty: none).
    static EditBox* create(const Size& size, const std::string& backgroundFrame);
    virtual bool initWithSize(const Size& size, const std::string& backgroundFrame);

    void setText(const std::string& text);
    const std::string& text() const { return _text; }
    void setPlaceholder(const std::string& text);
    const std::string& placeholder() const { return _placeholder; }
    void setFontSize(float size);
    void setPlaceholderFontSize(float size);
    void setFontColour(const Color3B& colour);
    // Code points; 0 or less: no limit.
    void setMaxLength(int length) { _maxLength = length; }
    int maxLength() const { return _maxLength; }
    void setInputFlag(int flag) { _inputFlag = flag; }
    int inputFlag() const { return _inputFlag; }
    void setInputMode(int mode) { _inputMode = mode; }
    int inputMode() const { return _inputMode; }
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* delegate() const { return _delegate; }

    // Begin, one change per code point typed (up to the maximum length; upper-cased ASCII under the capitals
    // flag; line breaks dropped), end, return.
    void simulateTyping(const std::string& typed);
    // The label that shows the text, or the placeholder while the text is empty.
    Label* label() const { return _label; }

    std::string typeName() const override { return "EditBox"; }

private:
    void refresh();

    std::string _text, _placeholder;
    float _fontSize = 20, _placeholderFontSize = 20;
    Color3B _fontColour = Color3B::WHITE;
    int _maxLength = 0;
    int _inputFlag = 0, _inputMode = kInputModeSingleLine;
    EditBoxDelegate* _delegate = nullptr;
    Sprite* _background = nullptr;
    Label* _label = nullptr;
};

} // namespace engine
