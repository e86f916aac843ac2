#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Label;
class Sprite;

// A push button over three frames of the frame cache: normal, pressed and disabled (an empty name draws nothing
// in that state; a missing pressed or disabled frame shows the normal one). Sized by the normal frame until a
// content size is set; a nine-slice button stretches its image to the content size.
class Button : public Widget {
public:
    static Button* create(const std::string& normal, const std::string& pressed = std::string(),
                          const std::string& disabled = std::string(), bool nineSlice = false);
    virtual bool initWithImages(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                bool nineSlice);

    void setContentSize(const Size& size) override;
    void setEnabled(bool enabled) override;
    bool isNineSlice() const { return _nineSlice; }
    // The frame name shown now (empty when the state has none).
    const std::string& shownImage() const { return _shown; }

    // The title: a system-font label centred on the button, made on first use.
    void setTitleText(const std::string& text);
    std::string titleText() const;
    void setTitleFontName(const std::string& font);
    void setTitleFontSize(float size);
    void setTitleColour(const Color3B& colour);
    Label* titleLabel();

    std::string typeName() const override { return "Button"; }

protected:
    void pressedChanged() override;

private:
    void showState();
    void layout();

    std::string _normal, _pressedImage, _disabledImage, _shown;
    bool _nineSlice = false;
    bool _sizeSet = false;
    Sprite* _image = nullptr;
    Label* _title = nullptr;
};

} // namespace engine
