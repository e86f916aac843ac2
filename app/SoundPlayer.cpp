#include "app/SoundPlayer.h"

#include "app/Allocators.h"
#include "app/GameSettings.h"
#include "engine/audio/Audio.h"

std::shared_ptr<SoundPlayer> SoundPlayer::_sharedPlayer;

std::shared_ptr<SoundPlayer> SoundPlayer::sharedPlayer() {
    if (!_sharedPlayer) _sharedPlayer = gn_managed_allocator<SoundPlayer>::alloc();
    return _sharedPlayer;
}

void SoundPlayer::playGlobalSoundWithFile(const std::string& file, float volume) {
    if (!GameSettings::sharedSettings()->isSoundsEnabled()) return;
    engine::Audio::play(file, false, volume);
}

void SoundPlayer::playGlobalSoundWithFile(const std::string& file, float volume, const engine::Vec2&) {
    playGlobalSoundWithFile(file, volume);
}
