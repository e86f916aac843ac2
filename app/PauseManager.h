#pragma once

#include <memory>

// Pauses the engine and every sound while anything outside the game covers it. Each reason has its own flag; the
// game pauses when the first one is set and resumes only when the last one clears. Game thread only.
class PauseManager {
public:
    static std::shared_ptr<PauseManager> sharedManager();

    void devicePaused();
    void deviceResumed();
    void popupPaused();
    void popupResumed();
    void cloudPopupPaused();
    void cloudPopupResumed();
    void ironSourcePaused();
    void ironSourceResumed();
    void tapJoyPaused();
    void tapJoyResumed();
    void pauseForVideoOpening();

    bool isGamePaused() const { return paused; }

    bool device = false;
    bool popup = false;
    bool cloudDialog = false;
    bool videoAd = false;
    bool offerwall = false;
    bool videoOpening = false;
    // Whether this manager has paused the director and the sounds.
    bool paused = false;

private:
    void checkStatus();

    // Never destroyed, so that nothing of it runs during exit.
    static std::shared_ptr<PauseManager>& _sharedManager;
};
