#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <memory>

// A container whose children are drawn only above a surface line that follows the camera: what sinks into a swamp
// or below the lagoon's water vanishes behind it. It clips with the scissor test, on just before its children are
// drawn and off just after; until the camera first tells it where it is, it shows nothing.
class MaskedActorContainer : public GNBase<engine::Sprite> {
public:
    // yOffset: the surface line in game-layer points.
    static std::shared_ptr<MaskedActorContainer> createWithYOffset(float yOffset);
    bool initWithYOffset(float yOffset);
    // A container showing "game_assets.png" (the game makes its containers empty).
    static std::shared_ptr<MaskedActorContainer> create();
    bool init() override;

    // Camera y in points and its zoom; the clip box's lower edge becomes the surface line on screen.
    void updateCameraPositionY(float cameraY, float zoom);
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform, uint32_t flags) override;

    float yOffset() const { return _yOffset; }
    float cameraY() const { return _cameraY; }
    float cameraScale() const { return _zoom; }
    std::string typeName() const override { return "MaskedActorContainer"; }

    float _cameraY = 0;
    float _yOffset = 0;
    float _zoom = 1;
    engine::Rect _scissorRect; // screen pixels

private:
    void _beginClip() const;
};
