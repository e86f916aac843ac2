#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"
#include "levels/WindowTypes.h"

#include <memory>
#include <string>

// A lit window of a city facade: one of its style's two pictures, centred on the node. About one window in five of
// the first two styles switches to its other picture now and then (someone turning a light on or off).
class BuildingWindow : public GNBase<engine::Sprite> {
public:
    static std::shared_ptr<BuildingWindow> createWithWindowType(WindowTypes type);
    bool initWithWindowType(WindowTypes type);
    // The full height of a style's window (px).
    static float windowHeightWithType(WindowTypes type);

    // Every 0.1 s while it switches: counts down and flips the picture when due.
    void tryToChangeWindowGraphics();

    std::string typeName() const override { return "BuildingWindow"; }

    std::string _firstFrameName;
    std::string _secondFrameName;
    bool _changes = false;
    WindowTypes _windowType = WindowTypeSmall;
    bool _showsSecondFrame = false;
    std::shared_ptr<engine::Sprite> _windowSprite;
    float _switchCountdown = 0; // ratio units
};
