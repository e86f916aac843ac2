#pragma once

#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/PauseManager.h"
#include "app/SceneInfo.h"
#include "app/SoundPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/testkit/Harness.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"
#include "ui/GNButtonData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Puts the shell's singletons back to a fresh start around each test, over a fresh engine.
inline void resetShellState() {
    std::shared_ptr<PauseManager> pause = PauseManager::sharedManager();
    pause->device = pause->popup = pause->cloudDialog = pause->videoAd = pause->offerwall = pause->videoOpening = false;
    pause->paused = false;
    SoundPlayer::sharedPlayer()->stopAllSounds();
    SoundPlayer::sharedPlayer()->updateCameraPosition({}, 0);
    std::shared_ptr<GameSettings> settings = GameSettings::sharedSettings();
    settings->loadSettings();
    settings->soundsPausedForTransition = false;
    settings->rewardedVideoAvailable = true;
    std::shared_ptr<SceneInfo> info = SceneInfo::sharedInfo();
    info->targetScene = info->shownScene = 0;
    info->playTarget = 4;
    std::shared_ptr<GameState> state = GameState::sharedState();
    state->isBossLevel = false;
    state->isInBackground = false;
    state->currentLevelNumber = GameState::kFirstLevelNumber;
    state->currentWorldTheme = 0;
    GameData::sharedData()->removeCompletedTutorial("jjdibdsf2");
    CloudUtil::sharedUtil()->opensDialogForTesting = false;
    GNButtonData::setIsAnyButtonAlreadyPressed(false);
    engine::Audio::clearCalls();
}

// How often the audio engine got exactly this call (as a text line) since the last clear.
inline int countAudioCalls(const std::string& line) {
    std::vector<std::string> lines = engine::Audio::callLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { resetShellState(); }
    void TearDown() override { resetShellState(); }

    // The audio engine's calls since the last clear, as text lines.
    static std::vector<std::string> audioCalls() { return engine::Audio::callLines(); }
    static int countCalls(const std::string& line) { return countAudioCalls(line); }

    engine::Harness harness;
};
