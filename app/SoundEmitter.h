#pragma once

#include "engine/base/Types.h"
#include "engine/nodes/Node.h"
#include "platform/SoundSource.h"

#include <memory>
#include <string>

// An invisible node in a hunt's level that plays one looping sound whose loudness follows the distance to a
// listener point: full gain within radius - fadeWidth, fading linearly over the ring, paused at the radius and
// beyond. The owner feeds the listener point and calls removeEmitter before letting it go.
class SoundEmitter : public engine::Node {
public:
    static std::shared_ptr<SoundEmitter> create();
    // Starts the sound at volume 0 and pauses it at once; a sound gate that refuses it leaves the emitter silent
    // for good.
    static std::shared_ptr<SoundEmitter> createWithSoundFileName(const std::string& file, float gain, float radius,
                                                                 float fadeWidth, bool followsPlayer);

    bool init() override;
    bool initWithSoundFileName(const std::string& file, float gain, float radius, float fadeWidth, bool followsPlayer);

    void updatePlayerPosition(engine::Vec2 listener);
    void removeEmitter();

    bool followsPlayer() const { return _followsPlayer; }
    const std::shared_ptr<gn::SoundSource>& sound() const { return _sound; }
    std::string typeName() const override { return "SoundEmitter"; }

private:
    std::shared_ptr<gn::SoundSource> _sound;
    float _gain = 0;
    float _radius = 0;
    float _fadeWidth = 0;
    bool _followsPlayer = true;
};
