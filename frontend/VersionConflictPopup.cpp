#include "frontend/VersionConflictPopup.h"

#include "app/Allocators.h"
#include "frontend/VersionCheckPopupLayer.h"

std::shared_ptr<VersionConflictPopup> VersionConflictPopup::create(VersionCheckPopupLayer* layer) {
    std::shared_ptr<VersionConflictPopup> popup = gn_vantic_allocator<VersionConflictPopup>::alloc();
    if (!popup->initWithFrameName("empty_popup.png")) return {};
    popup->_layer = layer;
    return popup;
}

void VersionConflictPopup::postpone() {
    if (_layer) _layer->versionOk();
}
