/*
 * Passes each control call to the engine's audio functions under the stored id; only the paused
 * flag is remembered here.
 */
#include "platform/SoundSource.h"

#include "engine/audio/Audio.h"

namespace gn {

void SoundSource::stop() {
    engine::Audio::stop(_audioId);
}

void SoundSource::setGain(float gain) {
    engine::Audio::setVolume(_audioId, gain);
}

void SoundSource::setPaused(bool paused) {
    if (paused)
        engine::Audio::pause(_audioId);
    else
        engine::Audio::resume(_audioId);
    _paused = paused;
}

} // namespace gn
