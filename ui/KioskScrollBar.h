#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}
class ButtonGraphics;
class GNButtonData;

// The vertical scroll bar beside the kiosk's list of stored zombies: a column of dots, one per entry, and a handle
// that slides from the first dot (y = 0) down to the last (y = -currentHeight()). It scrolls nothing itself: the
// kiosk hit-tests the handle's button data, reports presses and drags, and maps handle positions and list ratios
// (0 first entry, 1 last) both ways.
class KioskScrollBar : public GNBase<engine::Node> {
public:
    static constexpr float kDotSpacing = 40;

    static std::shared_ptr<KioskScrollBar> create();
    void _init();

    // Button data of the handle for the owner's own hit tests (the touch widget is dropped); call before
    // updateAppearanceWithTotalCount, which sets its touch rectangle.
    std::shared_ptr<GNButtonData> buttonDataForHandleWithId(int id);
    // One dot per entry within maxHeight points; the handle is left where it is.
    void updateAppearanceWithTotalCount(int count, int unused, float maxHeight);
    // The handle's travel in points.
    float currentHeight() const;
    void updateHandlePositionWithRatio(float ratio);
    float ratioFromHandlePosition() const;
    void dragPositionUpdated(const engine::Vec2& worldPosition);
    void handlePressed();
    void handleReleased();
    std::string typeName() const override { return "KioskScrollBar"; }

    const std::vector<std::shared_ptr<engine::Sprite>>& dots() const { return _dots; }
    const std::shared_ptr<engine::Sprite>& handleNode() const { return _handleNode; }
    const std::shared_ptr<ButtonGraphics>& handleButton() const { return _handleButton; }
    float dotSpacing() const { return _dotSpacing; }

    // The handle is held; read by the kiosk scene.
    bool isHandlePressed = false;

protected:
    KioskScrollBar() = default;

private:
    void _fadeAll(float dotOpacity, float handleOpacity);

    std::shared_ptr<ButtonGraphics> _handleButton;
    std::shared_ptr<engine::Sprite> _handleNode;
    std::shared_ptr<engine::Sprite> _trackNode;
    std::vector<std::shared_ptr<engine::Sprite>> _dots;
    float _dotPressedOpacity = 0.5f;
    float _dotOpacity = 0.3f;
    float _handlePressedOpacity = 0.9f;
    float _handleOpacity = 0.7f;
    float _dotSpacing = 0;
    int _totalCount = 0;
    std::shared_ptr<GNButtonData> _handleButtonData;
};
