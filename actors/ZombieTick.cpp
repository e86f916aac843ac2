#include "actors/Zombie.h"

// The per-frame state machine (least form): the zombie's age.
void Zombie::zombieTick(float dt) { _secondsAlive += dt; }
