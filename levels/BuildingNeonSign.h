#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"
#include "levels/NeonSignTypes.h"

#include <memory>
#include <string>

// A neon sign over two or three windows of a city facade: a housing with a light picture over it. Half of the food
// and open signs flicker in bursts and rattle; the dragon always blinks, steadily and silently; the rest keep
// their first light for good.
class BuildingNeonSign : public GNBase<engine::Sprite> {
public:
    static std::shared_ptr<BuildingNeonSign> createWithSignType(NeonSignTypes type);
    bool initWithSignType(NeonSignTypes type);
    // How many windows the sign covers.
    static int signWidthWithType(NeonSignTypes type);

    void update(float dt) override;

    std::string typeName() const override { return "BuildingNeonSign"; }

    std::string _firstFrameName;
    std::string _secondFrameName;
    NeonSignTypes _signType = NeonSignFood;
    bool _showsSecondFrame = false;
    std::shared_ptr<engine::Sprite> _lightSprite;
    float _flickerTimer = 0; // ratio units
    int _flickerCount = 0;
    bool _flickers = false;
    float _rattleCooldown = 0; // ratio units

private:
    void showLight();
};
