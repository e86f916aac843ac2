#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>

// The aiming crosshair the player places around itself or on its target (least form: its states and its charge
// fill are kept, nothing is drawn).
class Crosshair : public GNBase<engine::Node> {
public:
    // Hidden; `variant` picks the alternative look.
    static std::shared_ptr<Crosshair> createWithVariant(bool variant);

    void showCrosshair();
    // The faint look of a weapon that could aim now.
    void showCrosshairGhost();
    void hideCrosshair(bool animated);
    // Charge fill 0..1.
    void updateRatio(float ratio) { _ratio = ratio; }

    bool isShown() const { return _shown; }
    bool isGhost() const { return _ghost; }
    float ratio() const { return _ratio; }
    bool _variant = false;

    std::string typeName() const override { return "Crosshair"; }

protected:
    Crosshair() = default;

private:
    bool _shown = false;
    bool _ghost = false;
    float _ratio = 0;
};
