#include "frontend/PopupMiniGameSlotMachine.h"

#include "app/Allocators.h"

std::shared_ptr<PopupMiniGameSlotMachine> PopupMiniGameSlotMachine::createWithTutorialLayer(const std::shared_ptr<TutorialLayer>& layer) {
    auto popup = gn_vantic_allocator<PopupMiniGameSlotMachine>::alloc();
    popup->_tutorialLayer = layer;
    if (!popup->init()) return {};
    return popup;
}

bool PopupMiniGameSlotMachine::init() {
    _popupType = kPopupType;
    _size = engine::Size(700, 560);
    return PopupController::init();
}
