#include "hud/MaskedActorContainer.h"

#include "app/Allocators.h"

std::shared_ptr<MaskedActorContainer> MaskedActorContainer::createWithYOffset(float yOffset) {
    auto container = gn_vantic_allocator<MaskedActorContainer>::alloc();
    if (!container->init()) return {};
    container->_yOffset = yOffset;
    return container;
}
