#pragma once

#include "app/GNBase.h"
#include "content/ZombieIds.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

// One zombie standing in a squeezer machine's glass: a figure that the machine's press squashes vertically. It
// springs towards the squash the press asks for and reports, once per squeeze, when it was pressed far enough to
// give juice. The machine popup and the shop show the same figures unsqueezed.
class KioskZombieGraphics : public GNBase<engine::Sprite> {
public:
    // The flag picks the node's blank frame: the interface atlas's when true, the kiosk's when false. Empty when
    // that frame or the figure's own frame is missing.
    static std::shared_ptr<KioskZombieGraphics> createWithZombieId(ZombieIds zombieId, bool interfaceAtlas);
    bool initWithZombieId(ZombieIds zombieId, bool unused);

    void tintAsSilhouetteZombie();
    void tintAsBackZombie();
    void tintAsFrontZombie();

    // Press plate height in pixels above the figure's standing point; the first call starts the spring.
    void scaleToSqueezerPosition(float position);
    // True once per squeeze: the figure came back above 0.9 of its height and is now pressed to its threshold.
    bool tryExtractJuice();

    void update(float dt) override;
    std::string typeName() const override { return "KioskZombieGraphics"; }

    ZombieIds zombieId() const { return _zombieId; }
    float juiceThreshold() const { return _juiceThreshold; }
    float figureHeight() const { return _figureHeight; }
    const std::shared_ptr<engine::Sprite>& figureSprite() const { return _figureSprite; }

    // Set by the machine once the figure stands at its place in the glass: later places are glided to.
    bool _isPlaced = false;

protected:
    KioskZombieGraphics() = default;

private:
    std::shared_ptr<engine::Sprite> _figureSprite;
    bool _isSqueezing = false;
    float _targetScaleY = 1;
    float _scaleSpeed = 0;
    float _squeezeRatio = 0; // press position over figure height; caps the y scale
    float _juiceThreshold = 0;
    ZombieIds _zombieId = ZombieIdNone;
    float _figureHeight = 0; // pixels the press squashes the figure over
    bool _juiceReady = false;
};
