#pragma once

#include "app/MusicIds.h"
#include "engine/base/Types.h"
#include "platform/SoundSource.h"

#include <memory>
#include <string>
#include <vector>

// The one sound service: effects (one-shot, tied to a point of the hunt's world, looping) and the background
// music. Effects are refused while sounds are off, during a scene transition or while the game is paused; music
// follows only the music setting. Game thread only.
class SoundPlayer {
public:
    static constexpr float kOnScreenMargin = 20;

    static std::shared_ptr<SoundPlayer> sharedPlayer();

    // The hunt's game layer: position and scale, after each camera move.
    void updateCameraPosition(engine::Vec2 position, float zoom);
    bool isPointOnScreen(engine::Vec2 point, float margin) const;

    // Empty when a gate holds; nothing is queued for later.
    std::shared_ptr<gn::SoundSource> playGlobalSoundWithFile(const std::string& file, float volume);
    // Sounds only when the point is on screen (margin 20).
    std::shared_ptr<gn::SoundSource> playGlobalSoundWithFile(const std::string& file, float volume,
                                                             engine::Vec2 position);
    std::shared_ptr<gn::SoundSource> playGlobalSoundWithFile(const std::string& file, float volume,
                                                             engine::Vec2 position, float extra);
    // The caller keeps the handle and stops it.
    std::shared_ptr<gn::SoundSource> playLoopingGlobalSoundWithFile(const std::string& file, float volume);
    void stopGlobalSoundWithId(int) {}

    // "_music_gameplay.ogg" outside 2..8; volume 1.0 outside 1..8.
    static std::string musicFileNameWithMusicId(MusicIds id);
    static float defaultMusicVolumeWithMusicId(MusicIds id);

    void preloadBackgroundMusic(MusicIds) {}
    // The same id goes on playing with its volume as it is; 0 stops the music.
    void playBackgroundMusic(MusicIds id);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Gain = the id's volume x factor.
    void updateBackgroundMusicVolume(float factor);
    MusicIds currentMusicId() const { return _currentMusicId; }
    const std::shared_ptr<gn::SoundSource>& musicSound() const { return _musicSound; }
    float musicVolume() const { return _musicVolume; }

    // Every sound of the audio engine, music included.
    void setAllEffectsPaused(bool paused);
    // Drops the music too.
    void stopAllSounds();
    // Stops every effect this player started; the music plays on.
    void stopAllEffects();
    void preloadSound(const std::string& file);
    void unloadAllSounds();
    void gameSceneRemoved() {}

private:
    std::shared_ptr<gn::SoundSource> _playEffect(const std::string& file, float volume, float extra, bool loop);
    bool _effectsGated() const;
    void _dropMusic();

    float _cameraZoom = 0;
    engine::Vec2 _cameraPosition;
    float _musicVolume = 0;
    std::shared_ptr<gn::SoundSource> _musicSound;
    MusicIds _currentMusicId = MusicIdNone;
    // Audio ids of the effects started since the last stopAllEffects or stopAllSounds.
    std::vector<int> _effectIds;
};
