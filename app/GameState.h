#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class ZombieInfoForGameplay;

// The state of the current play that scenes hand to each other. A plain record, created on first use and kept
// for the process; game-thread only.
class GameState {
public:
    static constexpr int kWorldCount = 5;
    // The frame counter runs 1..kLastFrameNumber.
    static constexpr int kLastFrameNumber = 500;
    // The first tutorial hunt.
    static constexpr int kFirstLevelNumber = 186;

    static std::shared_ptr<GameState> sharedState();

    // The level-override switch, when set, wins over the chosen level.
    void updateLevelNumber();
    void updateLevelNumberWithNumber(int levelNumber);

    void addSpawnedZombie(std::shared_ptr<ZombieInfoForGameplay> zombie);
    void addCaughtZombie(std::shared_ptr<ZombieInfoForGameplay> zombie);
    // The spawned zombies a rank counts: zombies 131 to 137 never do, so a hunt where only they escaped is perfect.
    int spawnedZombiesCountedForRank() const;
    // Every level's init: both zombie lists emptied, room for 30 entries each.
    void levelStarted();
    void resetZombieArrays();

    void resetFrameNumber();
    void resetSpawnedZombieCount();
    // Once per frame (hunt, kiosk, world map): 1..500, then back to 1.
    void advanceOneFrame();
    // Every n-th frame: false for 0, always true for -1.
    bool matchesFrameNumber(int n) const;

    // Cleared by the world map when it builds; read by the ship and the hunt camera.
    bool baitFocus = false;
    // Boss level ends counted by the level-end screen; reset when a boss level is entered from the map.
    int32_t bossAttemptCount = 0;
    // The next hunt's player uses the city jetpack (written by the droid popup).
    bool useCityJetpack = false;
    // Set when a cloud save was loaded from the settings; read and cleared by the main menu's init.
    bool cloudProgressLoaded = false;
    int32_t frameNumber = 1;
    // Zombies of the chosen level (map droid level, play button, catching level's init).
    int32_t levelZombieCount = 0;
    // Advanced by each new zombie's init.
    int32_t spawnedZombieCount = 0;
    // Set and cleared by the scene changer.
    bool isBossLevel = false;
    // Per world: the droid whose search runs now (-1: none), and whether a search video is offered.
    int32_t currentDroidForWorld[kWorldCount] = {-1, -1, -1, -1, -1};
    bool searchVideoAvailable[kWorldCount] = {false, false, false, false, false};
    // The competition popup asked for a restart; the kiosk's and map's init clear it and reopen the popup.
    bool reopenCompetitionOnLoad = false;
    // Cleared by the competition popup on the first social login answer.
    bool facebookRestartPending = true;
    // Set when the player leaves a hunt for the main menu; read and cleared by the play button.
    bool huntLeftToMenu = false;
    // A store purchase dialog is up: the kiosk and the map ignore background and foreground meanwhile.
    bool purchaseInProgress = false;
    // Set when a purchase starts; the next foreground handler clears it and skips its usual work.
    bool skipNextForeground = false;
    // A rewarded video or the offerwall is showing; leaving for the background is then not leaving the game.
    bool externalScreenOpen = false;
    bool isInBackground = false;
    // `LevelNumbers`.
    int32_t currentLevelNumber = kFirstLevelNumber;
    // `WorldThemes`: 0 swamp, 1 beach, 2 snow, 3 city, 4 lagoon; copied by the loader from the level record.
    int32_t currentWorldTheme = 0;
    // Zombies chosen for the next hunt (possibly empty).
    std::vector<std::shared_ptr<ZombieInfoForGameplay>> huntZombies;
    std::vector<std::shared_ptr<ZombieInfoForGameplay>> spawnedZombies;
    std::vector<std::shared_ptr<ZombieInfoForGameplay>> caughtZombies;
    // `EquipmentIds`: the weapon the controls have selected; zombies compare it for their challenge icon.
    int32_t selectedEquipment = 0;

private:
    // Never destroyed: its lists hold engine objects, which must not die after the engine at exit.
    static std::shared_ptr<GameState>& _sharedState;
};
