#pragma once

#include "app/GNBase.h"
#include "engine/nodes/ProgressFill.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

// The player's aiming mark: a ring whose fill shows the charge and pulses when full. The player places and turns
// it every step and says whether it shows, fades to a faint ghost or hides; the crosshair fades itself per frame.
class Crosshair : public GNBase<engine::Sprite> {
public:
    static std::shared_ptr<Crosshair> create();
    bool init() override;

    void showCrosshair();
    void showCrosshair(bool instant);
    void hideCrosshair(bool instant);
    // The faint look; shown or hidden stays as it was.
    void showCrosshairGhost() { _isGhost = true; }
    // Charge fill 0..1; a full ring pulses.
    void updateRatio(float ratio);
    void highlightCrosshair();
    void unhighlightCrosshair();
    void update(float dt) override;

    bool isShown() const { return _isShown; }
    bool isGhost() const { return _isGhost; }
    float ratio() const { return _fillRatio; }
    std::string typeName() const override { return "Crosshair"; }

    std::shared_ptr<engine::Sprite> _crosshairBackground, _crosshairFullImage;
    std::shared_ptr<engine::ProgressFill> _crosshairFill;
    float _fillRatio = 1;
    float _visibility = 0;
    bool _isShown = false;
    bool _isGhost = false;
    bool _isHighlighted = false;
    float _crosshairScale = 0.9f;
    float _hiddenVisibility = 0;
    float _ghostVisibility = 0.4f;

protected:
    Crosshair() = default;
};
