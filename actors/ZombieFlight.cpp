#include "actors/Zombie.h"

#include "platform/SoundSource.h"

// Flight, gliding and swimming (least form): ending one puts the walking feet back and silences its sound.
void Zombie::flyingOrSwimmingAnimationStopped(bool, bool) {
    if (!_flyingOrSwimmingAnimationRunning) return;
    _flyingOrSwimmingAnimationRunning = false;
    if (_flyingSound) {
        _flyingSound->stop();
        _flyingSound.reset();
    }
    updateWalkAnimationForWalking(false);
}
