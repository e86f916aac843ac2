#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"
#include "ui/ButtonGraphicTypes.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}
class ScalableBgSprite;
class TextContainer;

// The drawn face of a button, built from the look of its ButtonGraphicTypes value. It only draws: a GNButtonData
// takes the touches, with this node as its container, buttonNode as the node that scales and buttonRect as the
// touch rectangle. The node's position is the button's centre; every layer is placed around the origin.
//
// Layers: buttonNode holds the background, the icon layer and the shine; the text layer is a sibling after it
// that copies buttonNode's scale every frame, so texts shrink and pulse with the press and stay on top.
class ButtonGraphics : public GNBase<engine::Node> {
public:
    // Size classes: rectangles centred on the origin.
    static engine::Rect smallButtonSize();               // 88 x 88
    static engine::Rect bigButtonSize();                 // 148 x 148
    static engine::Rect orderButtonSize();               // 172 x 86
    static engine::Rect cashRegisterCollectButtonSize(); // 172 x 116
    static engine::Rect machineUpgradeButtonSize();      // 160 x 80
    static engine::Rect droidSelectButtonSize();         // 200 x 120
    static engine::Rect catchZombiesButtonSize();        // 160 x 148
    static engine::Rect gameplayButtonSize();            // 224 x 152
    static engine::Color3B buybuttonColor() { return {55, 170, 55}; }
    static engine::Color3B premiumBuybuttonColor() { return {0, 150, 200}; }
    static engine::Color3B highlightColor() { return {0, 150, 0}; }
    // The grey of the disabled look.
    static engine::Color3B disabledColor() { return {90, 90, 90}; }
    // The colour the enabled look applies from now on.
    void setBackgroundColour(const engine::Color3B& colour) { _backgroundColour = colour; }

    // iconFrameName is the primary icon of types that name none (screens pass an empty name). Empty only when the
    // node itself cannot be made.
    static std::shared_ptr<ButtonGraphics> create(ButtonGraphicTypes type, const std::string& iconFrameName);
    virtual bool initWithType(ButtonGraphicTypes type, const std::string& iconFrameName);

    void updateText(const std::string& text);
    void updateButtonSubText(const std::string& text);
    void updateBgOpacity(float ratio);
    // The type's own colour comes back with the next enabled look.
    void updateBgColor(const engine::Color3B& colour);
    void changeIconToSecondary();
    void changeIconToPrimary();
    void hideSecondaryIcon();
    void showSecondaryIcon();
    // Background, border, shine, icons and texts; the circular background and the touch area stay.
    void hideButtonGraphics();
    void showButtonGraphics();
    // Resizes the generic background, border and shine around a face of w x h points.
    void updateWidth(float width, float height);
    virtual void showDisabledState();
    virtual void showEnabledState();

    // Read only while the second phase builds the icons: writing them later moves nothing.
    const engine::Vec2& getIconOffset() const { return _iconOffset; }
    void setIconOffset(const engine::Vec2& offset) { _iconOffset = offset; }
    const engine::Vec2& getIconOffset2() const { return _secondaryIconOffset; }
    void setIconOffset2(const engine::Vec2& offset) { _secondaryIconOffset = offset; }
    float getIconOpacity2() const { return _secondaryIconOpacity; }
    void setIconOpacity2(float opacity) { _secondaryIconOpacity = opacity; }

    void update(float dt) override;
    std::string typeName() const override { return "ButtonGraphics"; }

    ButtonGraphicTypes type() const { return _type; }
    bool showsDisabledLook() const { return _showsDisabledLook; }
    // The layers, for owners and tests; empty where the type built none.
    const std::shared_ptr<ScalableBgSprite>& background() const { return _background; }
    const std::shared_ptr<ScalableBgSprite>& border() const { return _border; }
    const std::shared_ptr<ScalableBgSprite>& shine() const { return _shine; }
    const std::shared_ptr<engine::Sprite>& roundBackground() const { return _roundBackground; }
    const std::shared_ptr<engine::Sprite>& icon() const { return _icon; }
    const std::shared_ptr<engine::Sprite>& secondaryIcon() const { return _secondaryIcon; }
    const std::shared_ptr<TextContainer>& text() const { return _text; }
    const std::shared_ptr<TextContainer>& subText() const { return _subText; }
    const std::shared_ptr<TextContainer>& styledText() const { return _styledText; }
    const std::shared_ptr<TextContainer>& styledSubText() const { return _styledSubText; }
    const std::shared_ptr<engine::Node>& iconLayer() const { return _iconLayer; }
    const std::shared_ptr<engine::Node>& textLayer() const { return _textLayer; }

    // The button's size, centred on the origin; the touch rectangle screens pass to GNButtonData.
    engine::Rect buttonRect;
    // A string of the owner's (a language button keeps its language code here).
    std::string stringValue;
    // Holds every layer that scales when the button is pressed.
    std::shared_ptr<engine::Node> buttonNode;

protected:
    ButtonGraphics() = default;

    float _secondaryIconOpacity = 1;
    engine::Vec2 _iconOffset;
    engine::Vec2 _secondaryIconOffset;
    ButtonGraphicTypes _type = ButtonGraphicTypeFirst;
    std::shared_ptr<ScalableBgSprite> _shine;
    std::shared_ptr<ScalableBgSprite> _border;
    std::shared_ptr<ScalableBgSprite> _background;
    std::shared_ptr<engine::Sprite> _secondaryIcon;
    std::shared_ptr<engine::Sprite> _roundBackground;
    bool _showsSecondaryIcon = false;
    float _shineOpacity = 0.25f;
    std::shared_ptr<TextContainer> _styledText, _styledSubText;
    std::shared_ptr<TextContainer> _text, _subText;
    bool _showsDisabledLook = false;
    engine::Color3B _backgroundColour{0, 0, 0};
    std::shared_ptr<engine::Node> _iconLayer;
    std::shared_ptr<engine::Sprite> _icon;
    std::shared_ptr<engine::Node> _textLayer;

private:
    void _buildBackground(const ButtonLook& look);
    void _buildIcons(const ButtonLook& look, const std::string& iconFrame);
    void _buildTexts(const ButtonLook& look);
    void _buildShine(const ButtonLook& look);
    void _applyLook(const engine::Color3B& colour, bool disabled);
    void _setButtonGraphicsShown(bool shown);
};
