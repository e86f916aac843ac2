#include "app/PauseManager.h"

#include "app/Allocators.h"

std::shared_ptr<PauseManager>& PauseManager::_sharedManager = *new std::shared_ptr<PauseManager>();

std::shared_ptr<PauseManager> PauseManager::sharedManager() {
    if (!_sharedManager) _sharedManager = gn_managed_allocator<PauseManager>::alloc();
    return _sharedManager;
}

void PauseManager::popupPaused() {
    _popup = true;
    checkStatus();
}

void PauseManager::popupResumed() {
    _popup = false;
    checkStatus();
}

void PauseManager::checkStatus() {
    _paused = _popup;
}
