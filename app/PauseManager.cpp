/*
 * Folds six separate reasons into one pause of the director and the sound effects. The public
 * calls set or clear flags and end in checkStatus, which acts only when the combined state flips.
 * With device and popup both set, deviceResumed changes nothing on screen until popupResumed
 * follows. The flags do not count: two pauses for one reason need one resume.
 */
#include "app/PauseManager.h"

#include "app/Allocators.h"
#include "app/ResetRegistry.h"
#include "app/SoundPlayer.h"
#include "engine/director/Director.h"

std::shared_ptr<PauseManager>& PauseManager::_sharedManager = *new std::shared_ptr<PauseManager>();

std::shared_ptr<PauseManager> PauseManager::sharedManager() {
    if (!_sharedManager) {
        _sharedManager = gn_managed_allocator<PauseManager>::alloc();
        ResetRegistry::addHolder("PauseManager", _sharedManager);
    }
    return _sharedManager;
}

void PauseManager::devicePaused() {
    device = true;
    checkStatus();
}

void PauseManager::deviceResumed() {
    device = false;
    checkStatus();
}

void PauseManager::popupPaused() {
    popup = true;
    checkStatus();
}

void PauseManager::popupResumed() {
    popup = false;
    checkStatus();
}

void PauseManager::cloudPopupPaused() {
    cloudDialog = true;
    checkStatus();
}

void PauseManager::cloudPopupResumed() {
    cloudDialog = false;
    checkStatus();
}

void PauseManager::ironSourcePaused() {
    videoAd = true;
    // The ad's own flag takes over from the opening one. Both change before checkStatus, so the
    // game does not resume in between.
    videoOpening = false;
    checkStatus();
}

void PauseManager::ironSourceResumed() {
    videoAd = false;
    // Cleared here too, so an opening that never reached ironSourcePaused does not keep the game
    // paused.
    videoOpening = false;
    checkStatus();
}

void PauseManager::tapJoyPaused() {
    offerwall = true;
    videoOpening = false;
    checkStatus();
}

void PauseManager::tapJoyResumed() {
    offerwall = false;
    videoOpening = false;
    checkStatus();
}

void PauseManager::pauseForVideoOpening() {
    videoOpening = true;
    checkStatus();
}

void PauseManager::checkStatus() {
    const bool anyReason = device || popup || cloudDialog || videoAd || offerwall || videoOpening;
    if (anyReason && !paused) {
        paused = true;
        engine::Director::shared().pause();
        SoundPlayer::sharedPlayer()->setAllEffectsPaused(true);
    } else if (!anyReason && paused) {
        paused = false;
        engine::Director::shared().resume();
        SoundPlayer::sharedPlayer()->setAllEffectsPaused(false);
    }
}
