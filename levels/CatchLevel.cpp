#include "levels/CatchLevel.h"

#include "app/SoundPlayer.h"

void CatchLevel::addExplosionAtPosition(const engine::Vec2& position, bool hitsPlayer) {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("wpn_grenade_explosion.aifc", 1.0f, position);
    _pendingExplosions.push_back(PendingExplosion{position, hitsPlayer});
}
