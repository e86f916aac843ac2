#pragma once

namespace gn {

// One sound started by the sound wrapper.
class SoundSource {
public:
    SoundSource(int audioId, bool paused) : _audioId(audioId), _paused(paused) {}

    void stop();
    // The volume is not read back on this platform.
    float getGain() const { return 0.0f; }
    void setGain(float gain);
    bool isPaused() const { return _paused; }
    void setPaused(bool paused);
    int audioId() const { return _audioId; }

private:
    int _audioId;
    bool _paused;
};

} // namespace gn
