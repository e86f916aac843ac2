#include "actors/Zombie.h"

#include "actors/ZombieHead.h"

bool Zombie::init() {
    return Humanoid::init();
}

void Zombie::changeDefaultFace(FaceTypes face) {
    if (_head) _head->changeDefaultFace(face);
}
