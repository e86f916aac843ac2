/*
 * Creates the one wrapper node on first request and turns the game's sound calls into calls on the
 * engine's audio functions, with a new SoundSource for each effect played.
 */
#include "platform/SoundWrapper.h"

#include "app/Allocators.h"
#include "engine/audio/Audio.h"

namespace gn {

std::shared_ptr<SoundWrapper> SoundWrapper::_wrapperInstance;

void SoundWrapper::initWrapper() {
    if (_wrapperInstance) return;
    _wrapperInstance = gn_vantic_allocator<SoundWrapper>::alloc();
    _wrapperInstance->init();
}

std::shared_ptr<SoundSource> SoundWrapper::playEffect(const std::string& file, float volume, float, float, bool loop) {
    std::string name = file;
    size_t at = name.find(".aifc");
    // Five characters give way to four: "hit.aifc" is played as "hit.ogg", and a name without
    // ".aifc" goes through unchanged.
    if (at != std::string::npos) name.replace(at, 5, ".ogg");
    int id = engine::Audio::play(name, loop, volume);
    return std::make_shared<SoundSource>(id, false);
}

void SoundWrapper::stopAllSounds() {
    engine::Audio::stopAll();
}

void SoundWrapper::setAllEffectsPaused(bool paused) {
    if (paused)
        engine::Audio::pauseAll();
    else
        engine::Audio::resumeAll();
}

void SoundWrapper::update(float) {}

} // namespace gn
