#include "actors/Zombie.h"

#include "actors/ActorBodyPart.h"
#include "actors/ZombieHead.h"
#include "app/GameState.h"
#include "content/ZombieInfoForGameplay.h"
#include "levels/LevelInfo.h"
#include "levels/LevelNumbers.h"

// The body builder (least form): the head on the upper body and the members every zombie needs to act; the body
// sprites, limbs, accessories and armour of each template come with the body templates.
bool Zombie::init() {
    if (!Humanoid::init()) return false;
    _isBoss = boss = _actorTemplate >= ActorTemplateFirstBoss && _actorTemplate <= ActorTemplateLast;
    const int id = _zombieInfo ? _zombieInfo->zombieId : ZombieIdNone;
    _isPlutoniumZombie = plutonium = id >= ZombieIdFirstPlutonium && id <= ZombieIdLastPlutonium;
    _levelInfo = LevelInfo::levelInfoForLevelNumber(LevelNumbers(GameState::sharedState()->currentLevelNumber));
    if (_zombieInfo) {
        _head = ZombieHead::createWithZombieInfo(_zombieInfo, false);
        if (_head && _upperBodyContainer) {
            _head->setPosition(_head->_headOffset);
            _upperBodyContainer->addChild(_head.get(), 1);
        }
    }
    // The bodies' user data names the zombie; only a zombie held by a shared pointer has one.
    if (auto self = weak_from_this().lock()) {
        if (_body) setupRootActorBodyPartWithOwner(self, _body, self);
        if (_torsoBody) {
            setupChildActorBodyPartWithOwner(self, ActorBodyPart::KindTorso, _torsoBody, _body, _upperBodyContainer);
        }
    }
    // Fast enough for a panic run (m/s).
    _maxSpeed = 6;
    _maxSpeedFactor = 1;
    updateWalkAnimationForWalking(true);
    resetZombieEvadeJumpDelay();
    updateChallengeIconForEquipment();
    _zombieTickEnabled = true;
    return true;
}
