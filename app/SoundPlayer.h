#pragma once

#include "engine/base/Types.h"

#include <memory>
#include <string>

// Sound effects and music of the game.
class SoundPlayer {
public:
    static std::shared_ptr<SoundPlayer> sharedPlayer();

    // A one-shot effect, unless sounds are off; volume 0-1. The positional form attenuates by position (pixels).
    void playGlobalSoundWithFile(const std::string& file, float volume);
    void playGlobalSoundWithFile(const std::string& file, float volume, const engine::Vec2& position);

private:
    static std::shared_ptr<SoundPlayer> _sharedPlayer;
};
