/*
 * Starts effects and background music through the platform's sound wrapper and keeps just enough
 * state to stop them separately. An effect request passes the gates, then for positioned sounds
 * the screen test, and its audio id is remembered for stopAllEffects. Music bypasses that path:
 * one source, its id and its base volume are held here and change together. The screen test relies
 * on the camera values last fed in through updateCameraPosition.
 */
#include "app/SoundPlayer.h"

#include "app/Allocators.h"
#include "app/GameSettings.h"
#include "app/HardwareDetection.h"
#include "app/PauseManager.h"
#include "app/ResetRegistry.h"
#include "platform/SoundWrapper.h"

std::shared_ptr<SoundPlayer> SoundPlayer::sharedPlayer() {
    // Never destroyed, so that nothing of it runs during exit.
    static std::shared_ptr<SoundPlayer>& player = *new std::shared_ptr<SoundPlayer>();
    // An empty holder means there is no player yet, so emptying it makes the next call build,
    // register and initialise a new one.
    if (!player) {
        player = gn_managed_allocator<SoundPlayer>::alloc();
        ResetRegistry::addHolder("SoundPlayer", player);
        gn::SoundWrapper::initWrapper();
    }
    return player;
}

void SoundPlayer::updateCameraPosition(engine::Vec2 position, float zoom) {
    _cameraPosition = position;
    _cameraZoom = zoom;
}

// Compares the point, scaled by the zoom, with the window rectangle widened by the margin on each
// side. For a window 1000 wide, camera x 0, zoom 0.5 and margin 20, x0 is -20 - 250 = -270 and the
// right edge 770, so world x from -540 to 1540 passes. While the zoom is still 0, each point
// scales to the origin and its own position no longer matters.
bool SoundPlayer::isPointOnScreen(engine::Vec2 point, float margin) const {
    const engine::Size window = HardwareDetection::realWinSize();
    const float z = _cameraZoom;
    const float x0 = -_cameraPosition.x - margin - (window.width - window.width * z) / 2;
    const float y0 = -_cameraPosition.y - margin - (window.height - window.height * z) / 2;
    const float width = window.width + 2 * margin;
    const float height = window.height + 2 * margin;
    const float px = point.x * z;
    const float py = point.y * z;
    return px >= x0 && px <= x0 + width && py >= y0 && py <= y0 + height;
}

bool SoundPlayer::_effectsGated() const {
    const std::shared_ptr<GameSettings> settings = GameSettings::sharedSettings();
    if (!settings->isSoundsEnabled()) return true;
    if (settings->isSoundsPausedForTransition()) return true;
    return PauseManager::sharedManager()->isGamePaused();
}

std::shared_ptr<gn::SoundSource> SoundPlayer::_playEffect(const std::string& file, float volume, float extra,
                                                          bool loop) {
    std::shared_ptr<gn::SoundSource> sound = gn::SoundWrapper::playEffect(file, volume, extra, 0.0f, loop);
    // Music is started without this method, so its id never enters the list and stopAllEffects
    // leaves it playing.
    if (sound) _effectIds.push_back(sound->audioId());
    return sound;
}

std::shared_ptr<gn::SoundSource> SoundPlayer::playGlobalSoundWithFile(const std::string& file, float volume) {
    if (_effectsGated()) return {};
    return _playEffect(file, volume, 1.0f, false);
}

std::shared_ptr<gn::SoundSource> SoundPlayer::playGlobalSoundWithFile(const std::string& file, float volume,
                                                                      engine::Vec2 position) {
    return playGlobalSoundWithFile(file, volume, position, 1.0f);
}

std::shared_ptr<gn::SoundSource> SoundPlayer::playGlobalSoundWithFile(const std::string& file, float volume,
                                                                      engine::Vec2 position, float extra) {
    if (_effectsGated()) return {};
    // The margin lets sounds from just outside the window edge through.
    if (!isPointOnScreen(position, kOnScreenMargin)) return {};
    return _playEffect(file, volume, extra, false);
}

std::shared_ptr<gn::SoundSource> SoundPlayer::playLoopingGlobalSoundWithFile(const std::string& file, float volume) {
    if (_effectsGated()) return {};
    return _playEffect(file, volume, 1.0f, true);
}

// MusicIdGameplay has no case of its own and takes the default name. So would MusicIdNone, but
// playBackgroundMusic handles that id before asking for a name.
std::string SoundPlayer::musicFileNameWithMusicId(MusicIds id) {
    switch (id) {
    case MusicIdDrivethru:
        return "_music_drivethru.ogg";
    case MusicIdMap:
        return "_music_map.ogg";
    case MusicIdBeach:
        return "_music_gameplay_beach.ogg";
    case MusicIdSnow:
        return "_music_gameplay_snow.ogg";
    case MusicIdCity:
        return "_music_gameplay_city.ogg";
    case MusicIdLagoon:
        return "_music_gameplay_lagoon.ogg";
    case MusicIdBoss:
        return "_music_boss.ogg";
    default:
        return "_music_gameplay.ogg";
    }
}

float SoundPlayer::defaultMusicVolumeWithMusicId(MusicIds id) {
    switch (id) {
    case MusicIdGameplay:
    case MusicIdBeach:
        return 0.5f;
    case MusicIdDrivethru:
    case MusicIdSnow:
    case MusicIdBoss:
        return 0.4f;
    case MusicIdMap:
        return 0.55f;
    case MusicIdCity:
    case MusicIdLagoon:
        return 0.3f;
    default:
        return 1.0f;
    }
}

// Leaves _currentMusicId alone, so callers set it themselves right after; a stale id would make
// playBackgroundMusic take the same track for one still playing and return.
void SoundPlayer::_dropMusic() {
    if (_musicSound) _musicSound->stop();
    _musicSound.reset();
}

void SoundPlayer::playBackgroundMusic(MusicIds id) {
    // With music switched off this returns before any state changes, even for MusicIdNone;
    // stopBackgroundMusic works whatever the setting.
    if (!GameSettings::sharedSettings()->isMusicEnabled()) return;
    if (id == MusicIdNone) {
        _dropMusic();
        _currentMusicId = MusicIdNone;
        return;
    }
    if (id == _currentMusicId) return;
    _dropMusic();
    _currentMusicId = id;
    // Music is not an effect: the effect gates do not apply.
    _musicSound = gn::SoundWrapper::playEffect(musicFileNameWithMusicId(id), 1.0f, 1.0f, 0.0f, true);
    // Kept apart from the source's gain as the base that updateBackgroundMusicVolume multiplies.
    _musicVolume = defaultMusicVolumeWithMusicId(id);
    if (_musicSound) _musicSound->setGain(_musicVolume);
}

void SoundPlayer::stopBackgroundMusic() {
    _dropMusic();
    _currentMusicId = MusicIdNone;
}

void SoundPlayer::pauseBackgroundMusic() {
    // The id and the source both stay, so resuming continues the same track.
    if (_currentMusicId != MusicIdNone && _musicSound) _musicSound->setPaused(true);
}

void SoundPlayer::resumeBackgroundMusic() {
    // The setting is read again because it may have been switched off while the music was paused.
    if (_currentMusicId != MusicIdNone && GameSettings::sharedSettings()->isMusicEnabled() && _musicSound)
        _musicSound->setPaused(false);
}

void SoundPlayer::updateBackgroundMusicVolume(float factor) {
    // The factor applies to the base volume, not to the last gain, so repeated calls do not add
    // up: map music at factor 0.5 has gain 0.55 * 0.5 = 0.275 however often this runs.
    if (_musicSound) _musicSound->setGain(_musicVolume * factor);
}

void SoundPlayer::setAllEffectsPaused(bool paused) {
    gn::SoundWrapper::setAllEffectsPaused(paused);
}

void SoundPlayer::stopAllSounds() {
    _dropMusic();
    _currentMusicId = MusicIdNone;
    // The ids are forgotten along with the sounds, so a later stopAllEffects does not act on them.
    _effectIds.clear();
    gn::SoundWrapper::stopAllSounds();
}

void SoundPlayer::stopAllEffects() {
    // The list holds ids rather than handles, so a temporary source is built around each id just
    // to stop it.
    for (int id : _effectIds)
        gn::SoundSource(id, false).stop();
    _effectIds.clear();
}

void SoundPlayer::preloadSound(const std::string& file) {
    gn::SoundWrapper::preloadSound(file);
}

void SoundPlayer::unloadAllSounds() {
    gn::SoundWrapper::unloadAllSounds();
}
