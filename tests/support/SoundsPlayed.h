#pragma once

#include "engine/audio/Audio.h"

#include <string>

namespace testing_support {

// Plays of the effect since the audio engine was last reset; effects named ".aifc" play as the ".ogg" file of
// that name.
inline int soundsPlayed(const std::string& file) {
    std::string played = file;
    const size_t at = played.find(".aifc");
    if (at != std::string::npos) played.replace(at, 5, ".ogg");
    int count = 0;
    for (const auto& call : engine::Audio::calls())
        if (call.call == engine::Audio::Call::Play && call.file == played) ++count;
    return count;
}

} // namespace testing_support
