#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"
#include "levels/LevelBgItemTypes.h"

#include <memory>

// One prop of a world's background or foreground: a snow palm or front item that sways all the time and leans
// over when a gust reaches it, or a still building-like object of the city or lagoon. An empty sprite with its
// pictures as children; mirrored at random. Phases are per frame; the gust cooldown is in frame-time units.
class LevelBgItem : public GNBase<engine::Sprite> {
public:
    // The variant fills the "%d" of the kind's picture names. Empty when the sprite cannot be made.
    static std::shared_ptr<LevelBgItem> createWithType(LevelBgItemTypes kind, int variant);
    bool initWithType(LevelBgItemTypes kind, int variant);

    // Starts a gust of the strength ratio; ignored during a gust and its cooldown.
    void addWindWithRatio(float strength, bool rightward);
    // Pixels before the item's own scale.
    float itemWidth() const { return _baseWidth * _widthScale; }
    // Nominal height in pixels: the main picture's 160 scaled, else 200.
    float spriteHeight() const;
    void update(float dt) override;

    std::string typeName() const override { return "LevelBgItem"; }

    std::shared_ptr<engine::Sprite> _mainSprite; // kinds 1, 3 and 5
    float _swayPhase = 0;                        // 0..2
    bool _gustRightward = false;                 // leans with positive skew
    float _gustStrength = 0;
    float _gustPhase = 0;  // 0 at the start of a gust, ends above 2
    float _windOffset = 0; // spring position of the lean, follows the gust
    float _windSpeed = 0;
    float _gustCooldown = 0;
    bool _gustActive = false;
    bool _swaying = false;
    float _baseWidth = 0;
    float _widthScale = 0;
};
