/*
 * Ties the loudness of one looping sound to the distance between this node and a listener.
 * Creation asks SoundPlayer for the loop at gain 0 and pauses it; each position update then
 * chooses gain and pause state from the current distance alone. The handle in _sound is the state
 * they share: while it is empty, updates and removal do nothing.
 */
#include "app/SoundEmitter.h"

#include "app/Allocators.h"
#include "app/SoundPlayer.h"

#include <cmath>

std::shared_ptr<SoundEmitter> SoundEmitter::create() {
    std::shared_ptr<SoundEmitter> emitter = gn_vantic_allocator<SoundEmitter>::alloc();
    emitter->init();
    return emitter;
}

std::shared_ptr<SoundEmitter> SoundEmitter::createWithSoundFileName(const std::string& file, float gain, float radius,
                                                                    float fadeWidth, bool followsPlayer) {
    std::shared_ptr<SoundEmitter> emitter = gn_vantic_allocator<SoundEmitter>::alloc();
    emitter->initWithSoundFileName(file, gain, radius, fadeWidth, followsPlayer);
    return emitter;
}

bool SoundEmitter::init() {
    if (!Node::init()) return false;
    setVisible(false);
    return true;
}

bool SoundEmitter::initWithSoundFileName(const std::string& file, float gain, float radius, float fadeWidth,
                                         bool followsPlayer) {
    init();
    _gain = gain;
    _radius = radius;
    _fadeWidth = fadeWidth;
    _followsPlayer = followsPlayer;
    _sound = SoundPlayer::sharedPlayer()->playLoopingGlobalSoundWithFile(file, 0.0f);
    if (_sound) _sound->setPaused(true);
    return true;
}

void SoundEmitter::updatePlayerPosition(engine::Vec2 listener) {
    if (!_sound) return;
    const engine::Vec2 p = position();
    const float dx = p.x - listener.x;
    const float dy = p.y - listener.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // With gain 0.8, radius 300 and fade width 100, inner is 200: at distance 250 the gain is 0.8
    // * (1 - 50 / 100) = 0.4. A fade width of 0 makes inner equal the radius, so the ring branch
    // with its division is never reached.
    const float inner = _radius - _fadeWidth;
    if (d <= inner) {
        _sound->setGain(_gain);
        if (_sound->isPaused()) _sound->setPaused(false);
    } else if (d >= _radius) {
        // Once paused, further updates out of range leave the sound untouched.
        if (!_sound->isPaused()) {
            _sound->setGain(0.0f);
            _sound->setPaused(true);
        }
    } else {
        // Inside the ring, so the fade width is positive here.
        if (_sound->isPaused()) _sound->setPaused(false);
        _sound->setGain(_gain * (1.0f - (d - inner) / _fadeWidth));
    }
}

void SoundEmitter::removeEmitter() {
    if (!_sound) return;
    _sound->stop();
    // Emptying the handle makes a second call, or a later position update, return early.
    _sound.reset();
}
