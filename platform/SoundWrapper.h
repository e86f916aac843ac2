#pragma once

#include "engine/nodes/Node.h"
#include "platform/SoundSource.h"

#include <memory>
#include <string>

namespace gn {

// Sound output through the engine's audio engine; one wrapper node for the life of the process.
class SoundWrapper : public engine::Node {
public:
    static void initWrapper();
    // Plays the file (its first ".aifc" read as ".ogg"); a handle comes back even when nothing could start.
    static std::shared_ptr<SoundSource> playEffect(const std::string& file, float volume, float, float, bool loop);
    static void stopAllSounds();
    // Every sound, music included.
    static void setAllEffectsPaused(bool paused);

    // Sounds load when first played and music is a looping effect: nothing to do for these.
    static void preloadBackgroundMusic(const std::string&) {}
    static void playBackgroundMusic(const std::string&, bool) {}
    static void stopBackgroundMusic() {}
    static void setBackgroundMusicPaused(bool) {}
    static void setBackgroundMusicVolume(float) {}
    static void preloadSound(const std::string&) {}
    static void unloadAllSounds() {}

    void update(float dt) override;

    static std::shared_ptr<SoundWrapper> _wrapperInstance;
};

} // namespace gn
