/*
 * Builds a button's node tree from one row of the look table and then alters the built parts on
 * request. The tree has two branches: buttonNode carries the background, icons and shine, and the
 * text layer is its sibling, drawn above it and kept at the same scale by update(). Which parts
 * exist depends on the look, and a part the look leaves out stays a null member, so the later
 * methods test a part before calling into it. The colour and shine opacity taken from the row are
 * stored, because returning from the disabled to the enabled look needs them again.
 */
#include "ui/ButtonGraphics.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "ui/ScalableBgSprite.h"
#include "ui/detail/NodeVisibility.h"

#include <cmath>

namespace {

// Used twice: as the whole background of a Blank look, and as the sprite name handed to every
// generic layer.
const char* const kBlankFrame = "empty_general_hud.png";
const char* const kPlateFrame = "button_upgrade_squeezer.png";
// Only a starting size: updateWidth() gives the generic layers their real dimensions before
// initWithType returns.
constexpr float kGenericBuildSize = 100;
constexpr float kGenericCorner = 24;
// The generic layers reach this far beyond the face on each side.
constexpr float kGenericMargin = 12;
// About half of 255, to match the 0.5 fade of the other parts. The round background is a plain
// sprite that takes a byte, while the scalable layers take a ratio.
constexpr uint8_t kDisabledCircularOpacity = 127;

std::shared_ptr<engine::Node> makeLayer() {
    std::shared_ptr<engine::Node> layer = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    if (layer) layer->setAnchorPoint(engine::Vec2(0, 0));
    return layer;
}

std::shared_ptr<ScalableBgSprite> makeGenericLayer(const char* family) {
    return ScalableBgSprite::createWithEmptySpriteName(kBlankFrame, family, kGenericBuildSize, kGenericBuildSize,
                                                       kGenericCorner, std::string(), 0);
}

std::string shownText(const char* text) {
    return isButtonTextKey(text) ? TextManager::sharedManager()->localizedStringForKey(text) : std::string(text);
}

} // namespace

// The sizes from here to gameplayButtonSize are fixed values for callers. initWithType does not
// read them: it takes buttonRect from the width and height of the row.
engine::Rect ButtonGraphics::smallButtonSize() {
    return DravikMathUtil::centeredRectFromWidth(88, 88);
}
engine::Rect ButtonGraphics::bigButtonSize() {
    return DravikMathUtil::centeredRectFromWidth(148, 148);
}
engine::Rect ButtonGraphics::orderButtonSize() {
    return DravikMathUtil::centeredRectFromWidth(172, 86);
}
engine::Rect ButtonGraphics::cashRegisterCollectButtonSize() {
    return DravikMathUtil::centeredRectFromWidth(172, 116);
}
engine::Rect ButtonGraphics::machineUpgradeButtonSize() {
    return DravikMathUtil::centeredRectFromWidth(160, 80);
}
engine::Rect ButtonGraphics::droidSelectButtonSize() {
    return DravikMathUtil::centeredRectFromWidth(200, 120);
}
engine::Rect ButtonGraphics::catchZombiesButtonSize() {
    return DravikMathUtil::centeredRectFromWidth(160, 148);
}
engine::Rect ButtonGraphics::gameplayButtonSize() {
    return DravikMathUtil::centeredRectFromWidth(224, 152);
}

// Returns an empty pointer when the base init or one of the two main layers fails. A missing
// sprite is not a failure; the button is then built without it.
std::shared_ptr<ButtonGraphics> ButtonGraphics::create(ButtonGraphicTypes type, const std::string& iconFrameName) {
    std::shared_ptr<ButtonGraphics> graphics = gn_vantic_allocator<ButtonGraphics>::alloc();
    if (!graphics->initWithType(type, iconFrameName)) return {};
    return graphics;
}

bool ButtonGraphics::initWithType(ButtonGraphicTypes type, const std::string& iconFrameName) {
    if (!init()) return false;
    scheduleFrameUpdate();
    // The number is kept as passed, even when it lies outside the table and the look comes from
    // the fallback row.
    _type = type;
    const ButtonLook& look = buttonLookForType(type);
    _shineOpacity = look.shineOpacity;
    _backgroundColour = look.colour;
    // This is the face alone; the generic layers are drawn larger, by the margin that updateWidth
    // adds.
    buttonRect = DravikMathUtil::centeredRectFromWidth(look.width, look.height);
    setAnchorPoint(engine::Vec2(0, 0));

    // Must exist before the build steps below, which add their nodes to it without testing it.
    buttonNode = makeLayer();
    if (!buttonNode) return false;
    addChild(buttonNode);
    _buildBackground(look);
    _buildIcons(look, buttonIconFrameForType(type, iconFrameName));
    // Added to this node after buttonNode, not inside it, so texts are drawn over the shine
    // although _buildShine runs later.
    _textLayer = makeLayer();
    if (!_textLayer) return false;
    addChild(_textLayer);
    _buildTexts(look);
    // Comes after the icons so that, at equal z order, the shine lies over them. For generic looks
    // this step also gives the background and border their size.
    _buildShine(look);
    return true;
}

void ButtonGraphics::_buildBackground(const ButtonLook& look) {
    switch (look.kind) {
    // The Blank and Plate sprites are stored in no member, so updateBgColor, updateBgOpacity and
    // the disabled look do not change them.
    case ButtonBackgroundKind::Blank:
        if (auto blank = GNUtils::createSprite(kBlankFrame)) buttonNode->addChild(blank.get());
        break;
    case ButtonBackgroundKind::Plate:
        if (auto plate = GNUtils::createSprite(kPlateFrame)) buttonNode->addChild(plate.get());
        break;
    case ButtonBackgroundKind::Circular:
    case ButtonBackgroundKind::CircularBig: {
        const bool big = look.kind == ButtonBackgroundKind::CircularBig;
        _roundBackground = GNUtils::createSprite(big ? "round_button_bg_big.png" : "round_button_bg.png");
        if (_roundBackground) {
            _roundBackground->setOpacity(ScalableBgSprite::opacityFromRatio(look.circularOpacity));
            _roundBackground->setColour(_backgroundColour);
            buttonNode->addChild(_roundBackground.get());
        }
        // The effects go in here, below the icons; the matching round shine is added above them by
        // _buildShine.
        if (look.shine) {
            auto effects =
                GNUtils::createSprite(big ? "round_button_bg_effects_big.png" : "round_button_bg_effects.png",
                                      engine::Vec2(), look.circularScale);
            if (effects) buttonNode->addChild(effects.get());
        }
        if (_roundBackground) _roundBackground->setScale(look.circularScale);
        break;
    }
    case ButtonBackgroundKind::Generic:
    case ButtonBackgroundKind::GenericSlim:
        _background = makeGenericLayer("generic_button_bg");
        if (_background) {
            _background->updateOpacity(look.genericOpacity);
            _background->tintToColor(_backgroundColour);
            buttonNode->addChild(_background.get());
        }
        // Slim and normal generic looks differ only in this border. The border is not tinted, so
        // it keeps its own colours.
        _border = makeGenericLayer(look.kind == ButtonBackgroundKind::GenericSlim ? "generic_button_s_border"
                                                                                  : "generic_button_border");
        if (_border) buttonNode->addChild(_border.get());
        break;
    }
}

void ButtonGraphics::_buildIcons(const ButtonLook& look, const std::string& iconFrame) {
    _iconLayer = makeLayer();
    if (!_iconLayer) return;
    // The shine is added later at the default order, so 1 lifts the icons above it and 0 leaves
    // them beneath.
    buttonNode->addChild(_iconLayer.get(), look.iconsOverShine ? 1 : 0);
    _iconOffset = look.iconOffset;
    _secondaryIconOffset = look.secondOffset;
    _showsSecondaryIcon = look.secondShown;
    _secondaryIconOpacity = look.secondOpacity;

    // Icons sit 2 points above their offsets.
    if (!iconFrame.empty()) {
        // Only the primary icon takes the row's anchor; the scale is shared with the secondary
        // one.
        _icon = GNUtils::createSprite(iconFrame, _iconOffset + engine::Vec2(0, 2), look.iconScale, look.iconAnchor);
        if (_icon) _iconLayer->addChild(_icon.get());
    }
    // Tests the first character, so "" means no secondary icon. The pointer itself must not be
    // null.
    if (*look.secondFrame) {
        _secondaryIcon =
            GNUtils::createSprite(look.secondFrame, _secondaryIconOffset + engine::Vec2(0, 2), look.iconScale);
        if (_secondaryIcon) {
            _iconLayer->addChild(_secondaryIcon.get());
            _secondaryIcon->setVisible(_showsSecondaryIcon);
            _secondaryIcon->setOpacity(ScalableBgSprite::opacityFromRatio(_secondaryIconOpacity));
        }
    }
}

void ButtonGraphics::_buildTexts(const ButtonLook& look) {
    const std::string text = shownText(look.text);
    // Without a main text no label is made, not even for a sub text, and updateText() later has
    // nothing to fill. A row whose text arrives only at run time therefore needs always(), which
    // builds the label empty.
    if (text.empty() && !look.textAlways) return;
    const std::string subText = shownText(look.subText);
    const float width = look.textFitWidth();
    const auto middle = engine::TextVAlign::Center;
    auto place = [this](const std::shared_ptr<TextContainer>& node, const engine::Vec2& at) {
        if (!node) return;
        node->setPosition(at);
        _textLayer->addChild(node.get());
    };

    switch (look.layout) {
    case ButtonTextLayout::Styled: {
        const auto style = static_cast<TextStyles>(look.textStyle);
        _styledText = TextContainer::create(text, style, look.textSize, false, width, look.textAlign, middle);
        place(_styledText, look.textOffset);
        // The styled layout makes a sub label only if the row has a sub text; the other two
        // layouts make an empty one that updateButtonSubText() can fill later.
        if (!subText.empty()) {
            _styledSubText = TextContainer::create(subText, style, 0.5f, false, width, look.subAlign, middle);
            place(_styledSubText, look.subOffset);
        }
        break;
    }
    case ButtonTextLayout::Fit:
        _text = TextContainer::create(text, TextStyleDefault, look.textSize, true, width, look.textAlign, middle);
        _subText = TextContainer::create(subText, TextStyleDefault, 0.5f, true, width, look.subAlign, middle);
        break;
    case ButtonTextLayout::Wrap:
        _text = TextContainer::create(text, TextStyleDefault, look.textSize, true, width, 0, look.textAlign, middle);
        _subText = TextContainer::create(subText, TextStyleDefault, 0.5f, true, width, 0, look.subAlign, middle);
        break;
    }
    // Both pointers are null in the styled layout, so the row's text colours apply to Fit and Wrap
    // only.
    if (_text) _text->updateColor(look.textColour);
    if (_subText) _subText->updateColor(look.subColour);
    place(_text, look.textOffset);
    place(_subText, look.subOffset);
}

void ButtonGraphics::_buildShine(const ButtonLook& look) {
    if (look.isCircular()) {
        if (!look.shine) return;
        const bool big = look.kind == ButtonBackgroundKind::CircularBig;
        auto shine = GNUtils::createSprite(big ? "round_button_shine_big.png" : "round_button_shine.png",
                                           engine::Vec2(), look.circularScale);
        if (shine) buttonNode->addChild(shine.get());
        // Round looks are sized by circularScale alone, so they leave before updateWidth.
        return;
    }
    // A Blank look gets no shine even though shine is on by default; a Plate look goes on and can
    // get the generic one.
    if (look.kind == ButtonBackgroundKind::Blank) return;
    if (look.shine) {
        _shine = makeGenericLayer("generic_button_shine");
        if (_shine) {
            _shine->updateOpacity(_shineOpacity);
            buttonNode->addChild(_shine.get());
        }
    }
    updateWidth(look.width, look.height);
}

// Takes the size of the face. The margin is added once to each dimension, so a 160 by 80 face
// gives layers of 172 by 92.
void ButtonGraphics::updateWidth(float width, float height) {
    const float outerWidth = width + kGenericMargin, outerHeight = height + kGenericMargin;
    if (_background) _background->updateDimensionsWithWidth(outerWidth, outerHeight);
    if (_border) _border->updateDimensionsWithWidth(outerWidth, outerHeight);
    if (!_shine) return;
    // The shine covers the upper part of the face, kept even.
    double shineHeight = std::ceil(outerHeight * 0.4 + kGenericCorner);
    if (std::fmod(shineHeight, 2.0) != 0) shineHeight += 1;
    _shine->updateDimensionsWithWidth(outerWidth, static_cast<float>(shineHeight));
    // Raises the shine by half the height it leaves uncovered, which brings its top edge to that
    // of the background. With 92: (55.2 - 24) / 2 = 15.6, floored to 15, and 15 + 31 is 46, half
    // of 92.
    _shine->setPosition(0, static_cast<float>(std::floor((outerHeight * 0.6 - kGenericCorner) * 0.5)));
}

// At most one of the two labels exists, depending on the layout. The text is passed on as given;
// the key lookup done while building is not repeated here.
void ButtonGraphics::updateText(const std::string& text) {
    if (_text) _text->updateText(text);
    if (_styledText) _styledText->updateText(text);
}

void ButtonGraphics::updateButtonSubText(const std::string& text) {
    if (_subText) _subText->updateText(text);
    if (_styledSubText) _styledSubText->updateText(text);
}

void ButtonGraphics::updateBgOpacity(float ratio) {
    if (_background) _background->updateOpacity(ratio);
    if (_roundBackground) _roundBackground->setOpacity(ScalableBgSprite::opacityFromRatio(ratio));
}

// Does not change the stored _backgroundColour, so the next showEnabledState() brings back the
// colour of the row.
void ButtonGraphics::updateBgColor(const engine::Color3B& colour) {
    if (_background) _background->tintToColor(colour);
    if (_roundBackground) _roundBackground->setColour(colour);
}

void ButtonGraphics::changeIconToSecondary() {
    ui_detail::setNodesVisible({_icon.get()}, false);
    ui_detail::setNodesVisible({_secondaryIcon.get()}, true);
}

void ButtonGraphics::changeIconToPrimary() {
    ui_detail::setNodesVisible({_icon.get()}, true);
    ui_detail::setNodesVisible({_secondaryIcon.get()}, false);
}

void ButtonGraphics::hideSecondaryIcon() {
    ui_detail::setNodesVisible({_secondaryIcon.get()}, false);
}

// Leaves the primary icon alone, so both can be visible together; changeIconToSecondary() swaps
// them instead.
void ButtonGraphics::showSecondaryIcon() {
    ui_detail::setNodesVisible({_secondaryIcon.get()}, true);
}

void ButtonGraphics::hideButtonGraphics() {
    _setButtonGraphicsShown(false);
}

void ButtonGraphics::showButtonGraphics() {
    _setButtonGraphicsShown(true);
}

// Switches the icon layer and not the single icons, so the choice between primary and secondary
// survives hiding and showing.
void ButtonGraphics::_setButtonGraphicsShown(bool shown) {
    ui_detail::setNodesVisible({_background.get(), _border.get(), _shine.get(), _textLayer.get(), _iconLayer.get()},
                               shown);
}

void ButtonGraphics::showDisabledState() {
    _applyLook(disabledColor(), true);
}

void ButtonGraphics::showEnabledState() {
    _applyLook(_backgroundColour, false);
}

// The enabled look is fully opaque, whatever opacity the type was built with.
void ButtonGraphics::_applyLook(const engine::Color3B& colour, bool disabled) {
    const float fade = disabled ? 0.5f : 1.0f;
    _showsDisabledLook = disabled;
    // The secondary icon stands for the disabled state here, which overrides an earlier
    // changeIconToSecondary() or changeIconToPrimary().
    ui_detail::setNodesVisible({_icon.get()}, !disabled);
    ui_detail::setNodesVisible({_secondaryIcon.get()}, disabled);
    updateBgColor(colour);
    if (_background) _background->updateOpacity(fade);
    if (_roundBackground) _roundBackground->setOpacity(disabled ? kDisabledCircularOpacity : 255);
    // Scales the row's own opacity instead of replacing it: the default 0.25 becomes 0.125 when
    // disabled and returns to 0.25 when enabled.
    if (_shine) _shine->updateOpacity(_shineOpacity * fade);
    if (_border) _border->updateOpacity(fade);
    if (_text) _text->updateOpacity(fade);
    if (_styledText) _styledText->updateOpacity(fade);
}

void ButtonGraphics::update(float dt) {
    GNBase<engine::Node>::update(dt);
    // The text layer does not inherit the scale of buttonNode, being its sibling, so it is copied
    // on each update. A scale set directly on the text layer is overwritten here.
    if (_textLayer && buttonNode) _textLayer->setScale(buttonNode->scaleX(), buttonNode->scaleY());
}
