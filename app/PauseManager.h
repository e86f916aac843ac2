#pragma once

#include <memory>

// Why the game is paused; it stays paused while any reason holds.
class PauseManager {
public:
    static std::shared_ptr<PauseManager> sharedManager();

    // A platform achievements or leaderboard screen covers the game.
    void popupPaused();
    void popupResumed();
    bool isGamePaused() const { return _paused; }

private:
    void checkStatus();

    bool _popup = false;
    bool _paused = false;

    // Never destroyed, so that nothing of it runs during exit.
    static std::shared_ptr<PauseManager>& _sharedManager;
};
