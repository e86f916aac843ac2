#include "frontend/PopupSlotMachine.h"

#include "app/Allocators.h"

std::shared_ptr<PopupSlotMachine> PopupSlotMachine::createWithTutorialLayer(const std::shared_ptr<TutorialLayer>& layer) {
    auto popup = gn_vantic_allocator<PopupSlotMachine>::alloc();
    popup->_tutorialLayer = layer;
    if (!popup->init()) return {};
    return popup;
}

bool PopupSlotMachine::init() {
    _popupType = kPopupType;
    _size = engine::Size(700, 560);
    return PopupController::init();
}
