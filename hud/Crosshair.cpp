#include "hud/Crosshair.h"

#include "app/Allocators.h"

std::shared_ptr<Crosshair> Crosshair::createWithVariant(bool variant) {
    auto crosshair = gn_vantic_allocator<Crosshair>::alloc();
    if (!crosshair->init()) return {};
    crosshair->_variant = variant;
    crosshair->setVisible(false);
    return crosshair;
}

void Crosshair::showCrosshair() {
    _shown = true;
    _ghost = false;
    setVisible(true);
}

void Crosshair::showCrosshairGhost() {
    _shown = _ghost = true;
    setVisible(true);
}

void Crosshair::hideCrosshair(bool) {
    _shown = _ghost = false;
    setVisible(false);
}
