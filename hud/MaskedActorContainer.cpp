/*
 * Draws a sprite subtree through a scissor box whose lower edge is a surface line.
 * updateCameraPositionY turns camera and zoom into a pixel rectangle; visit then queues the
 * switch-on, makes the ordinary sprite visit and queues the switch-off, in that order. The
 * rectangle is kept between frames, so a camera move that is not reported leaves the clip line
 * where it was.
 */
#include "hud/MaskedActorContainer.h"

#include "app/Allocators.h"
#include "app/AppDelegate.h"
#include "app/HardwareDetection.h"
#include "engine/render/Renderer.h"

std::shared_ptr<MaskedActorContainer> MaskedActorContainer::createWithYOffset(float yOffset) {
    auto container = gn_vantic_allocator<MaskedActorContainer>::alloc();
    if (!container->initWithYOffset(yOffset)) return {};
    return container;
}

bool MaskedActorContainer::initWithYOffset(float yOffset) {
    if (!init()) return false;
    _yOffset = yOffset;
    return true;
}

std::shared_ptr<MaskedActorContainer> MaskedActorContainer::create() {
    auto container = gn_vantic_allocator<MaskedActorContainer>::alloc();
    if (!container->initWithFrameName("game_assets.png")) return {};
    return container;
}

bool MaskedActorContainer::init() {
    if (!Sprite::init()) return false;
    _cameraY = 0;
    _scissorRect = engine::Rect();
    return true;
}

void MaskedActorContainer::updateCameraPositionY(float cameraY, float zoom) {
    _cameraY = cameraY;
    _zoom = zoom;
    const engine::Size window = HardwareDetection::realWinSizeForMasks();
    const float f = AppDelegate::getScreenScaleFactor();
    // With a scale factor of 2, a camera y of -100, an offset of 300 and a zoom of 0.5, the lower
    // edge is 2 * (-100 + 150) = 100 pixels. The box keeps the full window height above that edge.
    _scissorRect = engine::Rect(0, f * (cameraY + _yOffset * zoom), window.width, window.height);
}

void MaskedActorContainer::_beginClip() const {
    engine::gl::enable(engine::gl::SCISSOR_TEST);
    engine::gl::scissor(int(_scissorRect.origin.x), int(_scissorRect.origin.y), int(_scissorRect.size.width),
                        int(_scissorRect.size.height));
}

void MaskedActorContainer::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform, uint32_t flags) {
    if (!isVisible()) return;
    renderer.addCustomCommand(globalZ(), [this] { _beginClip(); }, this);
    Sprite::visit(renderer, parentTransform, flags);
    renderer.addCustomCommand(globalZ(), [] { engine::gl::disable(engine::gl::SCISSOR_TEST); }, this);
}
