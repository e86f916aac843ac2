#pragma once

#include "engine/base/Types.h"

#include <functional>
#include <memory>
#include <string>

class ScalableBgSprite;
class TextContainer;
namespace engine {
class Button;
class Node;
} // namespace engine

// The one look of the front end's own popup panels (alert, consent, new version, settings): a dark tinted
// background, a border of the same size and a faint shine across the top, laid out around the parent's origin.
struct MenuPanel {
    std::shared_ptr<ScalableBgSprite> background, border, shine;

    // The three pieces, added to the parent in that order (z-order z each).
    static MenuPanel addTo(engine::Node* parent, int z = 0);
    // The shine's height on a panel of that height: up to an even whole number, at most 120 points.
    static float shineHeightFor(float panelHeight);

    // Background and border to width × height.
    void resize(float width, float height);
    // The shine of that size at (0, y).
    void placeShine(float width, float height, float y);
    // The shine across the top of a panel of width × panelHeight: its top edge on the panel's.
    void shineAcrossTop(float width, float panelHeight);
};

// An engine button over the atlas frame (no pressed or disabled image), scaled and placed, added to the parent
// at z-order z; a finished tap runs onClick.
engine::Button* addMenuButton(engine::Node* parent, const std::string& frame, float scale, const engine::Vec2& position,
                              std::function<void()> onClick, int z = 0);
// A caption centred on the button: style 0 at size 0.5, upper case, within maxWidth (0: no limit), scaled by 0.5.
std::shared_ptr<TextContainer> addMenuCaption(engine::Button* button, const std::string& text, float maxWidth = 0,
                                              int z = 0);
