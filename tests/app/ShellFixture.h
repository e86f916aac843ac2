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
#include "tests/support/FreshTest.h"
#include "ui/GNButtonData.h"

#include <algorithm>
#include <string>
#include <vector>

// How often the audio engine got exactly this call (as a text line) since the last clear.
inline int countAudioCalls(const std::string& line) {
    std::vector<std::string> lines = engine::Audio::callLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// The shell's singletons as a new process has them, over a fresh engine.
class ShellTest : public testing_support::FreshTest {
protected:
    // The audio engine's calls since the last clear, as text lines.
    static std::vector<std::string> audioCalls() { return engine::Audio::callLines(); }
    static int countCalls(const std::string& line) { return countAudioCalls(line); }

    engine::Harness harness;
};
