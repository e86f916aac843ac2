// What happens to an actor besides moving: stun, freeze, electrocution, rising and sinking, entry from the
// background, noise, death and decay, nets and traps, the cage, leaving the scene and pausing.

#include "actors/Actor.h"

#include "actors/ActorBodyPart.h"
#include "app/DravikMathUtil.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/SpawnPoint.h"
#include "platform/GNLOG.h"
#include "weapons/Bullet.h"

#include <cstdlib>
#include <string>

namespace {
constexpr float kStunCooldownFrames = 60;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kRisenRatio = 0.8f;
constexpr float kCageFinalPositionSeconds = 1.4f;
const char* const kDecayTimerKey = "actor_delayed_timer_finished";
const char* const kCageTimerKey = "actor_delayed_final_position";

// Uniform in [0, 1) from the C generator.
float random01() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

// Reaches direct children only and leaves the node itself running, so callers stop the node's own
// actions beforehand.
void stopActionsOfChildren(engine::Node* node) {
    for (engine::Node* child : node->children()) child->stopAllActions();
}

// Starts from fully transparent and ends at 255 whatever the opacity was before, so an earlier
// partial opacity is not restored.
void fadeInVisible(engine::Node* node) {
    node->setOpacity(0);
    node->run(engine::act::fadeTo(kFadeInSeconds, 255));
}
} // namespace

// --- events ----------------------------------------------------------------------------------------------------------

void Actor::dispatchActorEvent(const char* name, float hearingDistance) {
    ActorData data;
    // Locking the weak pointer gives an empty result for an actor no shared pointer holds, where
    // shared_from_this would throw.
    data.actor = weak_from_this().lock();
    if (!data.actor) {
        GNLOG::LOG("Actor %d: \"%s\" not sent, the actor is not held by a shared pointer", _serialNumber, name);
        return;
    }
    // The data sits on this stack frame, so the pointer handed to the event is valid only until
    // this method returns.
    data.hearingDistance = hearingDistance;
    // The serial number is part of the event name, which makes it specific to one actor: serial 12
    // sends "MADE_NOISE12". A listener must build its name the same way.
    GNUtils::dispatchCustomEvent(name + std::to_string(_serialNumber), &data);
}

void Actor::makeNoiseWithHearingDistance(float distance) {
    dispatchActorEvent("MADE_NOISE", distance);
}

void Actor::actorRisenFromTheGround() {
    if (_inMaskedContainer) dispatchActorEvent("EVENT_SWITCH_CONTAINER", 0);
}

// --- stun, freeze, electrocution -------------------------------------------------------------------------------------

void Actor::stunActor(StunReasons) {
    // The reason is ignored: each one passes the same tests and gives the same stun. An actor that
    // is already stunned is refused, so a second hit neither lengthens the stun nor replays the
    // sound.
    if (_isHarpooned || _isRisingFromGround || _isFrozen || _isDead || _isStunned || _stunCooldownFrames > 0 ||
        _isBossLevel) {
        return;
    }
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("knockout.aifc", 0.7f);
    _stunCooldownFrames = kStunCooldownFrames;
    _isStunned = true;
    // In double: a draw rounded up to 1 in float would make 300 frames.
    _stunFramesLeft = static_cast<float>(static_cast<int>(std::rand() / 2147483648.0 * 100 + 200));
    if (_stunStarHolder) _stunStarHolder->setVisible(true);
    for (auto* star : {_stunStar1.get(), _stunStar2.get(), _stunStar3.get()}) {
        if (!star) continue;
        star->setVisible(true);
        star->setScale(1.0f);
    }
}

void Actor::stunEnded() {
    _isStunned = false;
    if (_stunStarHolder) _stunStarHolder->setVisible(false);
}

void Actor::breakArmorByEffect() {
    if (_armorHitPoints < 1) return;
    // The armour's whole remainder is reported as damage, so this must come before the points are
    // zeroed. With 3 points left, armorDamageDone gets 3; without armour the method has already
    // returned and armorBroken is not called again.
    armorDamageDone(_armorHitPoints);
    _armorHitPoints = 0;
    armorBroken();
    _armorBrokenByEffect = true;
    _wearsArmor = false;
}

void Actor::freezeActor() {
    setGraphicsToFrozenForChildren(this);
    // _isFrozen also makes stunActor refuse the actor.
    _wasFrozen = _isFrozen = _isImmobilized = true;
    _immobilizingEquipment = EquipmentIdFreezerGun;
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("freezer_gun_hit.aifc", 0.7f, position());
    breakArmorByEffect();
}

void Actor::electrocute() {
    // An electrocuted actor counts as frozen too, so stunActor refuses it, but _wasFrozen is left
    // alone and _wasElectrocuted is set instead. The equipment id tells the two causes apart.
    _isFrozen = _isElectrocuted = _wasElectrocuted = _isImmobilized = true;
    _immobilizingEquipment = EquipmentIdTeslaGun;
    breakArmorByEffect();
}

// --- rising and sinking ----------------------------------------------------------------------------------------------

void Actor::releaseSpawnPoint() {
    if (!_spawnPoint) return;
    // The point is marked free before the reference is dropped, otherwise it would stay occupied.
    // Calling this again does nothing, which lets several exit paths call it without checking.
    _spawnPoint->_isOccupied = false;
    _spawnPoint.reset();
}

void Actor::spawnFromGroundAtSpawnPoint(const std::shared_ptr<SpawnPoint>& spawnPoint) {
    if (!spawnPoint) return;
    _isSpawning = _isRisingFromGround = true;
    _spawnPoint = spawnPoint;
    _groundRisePosition = spawnPoint->_position;
    // The starting ratio comes from the point's vertical offset, so the rise need not begin at 0.
    // The pose is set at once, before the first update step.
    _groundRiseRatio = actorGroundRiseRatioForOffset(spawnPoint->spawnOffset().y);
    setActorGroundRisePoseWithRatio(_groundRiseRatio, true);
    const char* file = random01() < 0.5f ? "zombie_rising_from_mud_01.aifc" : "zombie_rising_from_mud_02.aifc";
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(file, 1.0f, spawnPoint->_position);
}

// Moves the rise by one frame, scaled by FPSRatio. A positive step brings the actor up until the
// ratio passes 0.8; a negative one lowers it, and falling below 0 removes it. From 0.79, a scaled
// step of 0.02 gives 0.81, which is cut to 0.8 and ends the rise.
void Actor::updateGroundRisePose(float step) {
    _groundRiseRatio += FPSManager::sharedManager()->FPSRatio() * step;
    if (_groundRiseRatio > kRisenRatio) {
        _groundRiseRatio = kRisenRatio;
        _groundRiseActive = false;
        _isSpawning = _isRisingFromGround = false;
        resetGroundLiftoffTimer();
        resetPose();
        releaseSpawnPoint();
        // Sent after the spawning flags are cleared and the pose is reset, so listeners meet an
        // actor that has finished rising.
        actorRisenFromTheGround();
        // Bodies start from rest, so no speed gathered during the rise carries over into normal
        // movement.
        for (const auto& part : _bodyParts) {
            if (part->_partBody) part->_partBody->SetLinearVelocity(b2Vec2(0, 0));
        }
    } else if (_groundRiseRatio < 0) {
        if (_spawnPoint) {
            // The spawn point has to be passed on before releaseSpawnPoint, which empties
            // _spawnPoint.
            disappearedToSpawnPosition(_spawnPoint);
            releaseSpawnPoint();
        }
        removeActorInstantly();
    } else {
        setActorGroundRisePoseWithRatio(_groundRiseRatio);
    }
}

// Hiding runs the ratio upwards and ends above 1, unlike sinking back in updateGroundRisePose,
// which ends below 0. Exactly 1 still gets a pose; 0.98 plus a scaled step of 0.05 gives 1.03,
// which is cut to 1 and removes the actor.
void Actor::updateGroundHidePose(float step) {
    _groundRiseRatio += FPSManager::sharedManager()->FPSRatio() * step;
    if (_groundRiseRatio <= 1) {
        setActorGroundHidePoseWithRatio(_groundRiseRatio);
        return;
    }
    _groundRiseRatio = 1;
    if (_spawnPoint) {
        disappearedToSpawnPosition(_spawnPoint);
        releaseSpawnPoint();
    }
    removeActorInstantly();
}

void Actor::spawnFromBackground() {
    _isSpawning = true;
    // Three levels below the actor; each node's children fade before the node itself. A hidden node keeps its
    // opacity, but what it holds fades all the same, so it shows faded in when the node appears.
    for (engine::Node* child : children()) {
        for (engine::Node* grandchild : child->children()) {
            for (engine::Node* great : grandchild->children()) {
                if (great->isVisible()) fadeInVisible(great);
            }
            if (grandchild->isVisible()) fadeInVisible(grandchild);
        }
        if (child->isVisible()) fadeInVisible(child);
    }
    // The delay equals the fade time, so the actor stops counting as spawning when the fades end.
    // Stopping the actor's actions earlier drops this callback, and the flag must then be cleared
    // by hand, as actorDied does.
    run(engine::act::sequence({engine::act::delay(kFadeInSeconds), engine::act::call([this] { _isSpawning = false; })}));
}

// --- death, catching, leaving ----------------------------------------------------------------------------------------

void Actor::actorDied() {
    // A second call returns here, so the decay timer is not restarted.
    if (_isDead) return;
    stunEnded();
    _isDead = true;
    _hitPoints = 0;
    stopFrameUpdate();
    cancelAllTimers();
    stopAllActions();
    for (engine::Node* child : children()) {
        child->stopAllActions();
        // A child stopped in the middle of a fade would otherwise stay half transparent on the
        // corpse.
        child->setOpacity(255);
    }
    _isSpawning = _isRisingFromGround = false;
    spriteOffsetYFromJumpingAndLanding = spriteOffsetYFromRunning = 0;
    // Must follow cancelAllTimers, which would remove this timer as well and leave the body
    // undecayed.
    after(kDecayTimerKey, _decayDelay, [this](float) { actorDecayed(); });
}

// Skips the decay delay: a decay timer still pending from actorDied is cancelled and actorDecayed
// runs right away.
void Actor::removeActorInstantly() {
    stopFrameUpdate();
    cancelAllTimers();
    stopAllActions();
    stopActionsOfChildren(this);
    actorDecayed();
}

void Actor::catchOnNetOrTrap() {
    isGroundUnderLegs();
    _speedMultiplier = 1.0f;
    _caughtOnNetOrTrap = true;
    switchBodyToRagdollAndApplyRecentBulletForces();
    // A caught actor leaves the masked container through the same event as one that has finished
    // rising.
    if (_inMaskedContainer) dispatchActorEvent("EVENT_SWITCH_CONTAINER", 0);
    releaseSpawnPoint();
    stunEnded();
}

void Actor::liftedToCage() {
    after(kCageTimerKey, kCageFinalPositionSeconds, [this](float) { actorGotToFinalPositionInCage(); });
    _liftedToCage = true;
    _capturingNet = nullptr;
    // The active joint belongs to one of the rope pieces, so the pointer is cleared together with
    // the list.
    _activeRopeJoint = nullptr;
    _ropePieces.clear();
}

// Runs 1.4 seconds after liftedToCage, unless the timers are cancelled before that. From then on
// the actor gets no frame updates.
void Actor::actorGotToFinalPositionInCage() {
    stopFrameUpdate();
    cancelAllTimers();
    stopAllActions();
    stopActionsOfChildren(this);
    _reachedCageFinalPosition = true;
}

// Lets go of what ties the actor to the rest of the scene: its spawn point becomes free for
// others, and the links to harpoon, enemy and net are emptied.
void Actor::actorDeletedOrPutInShip() {
    if (_contactSprite) _contactSprite->removeFromParent();
    releaseSpawnPoint();
    _harpoon.reset();
    _hidingSpawnPoints.clear();
    _nearestEnemy.reset();
    _catchingBody = nullptr;
    _capturingNet = nullptr;
}

// --- hits and shots --------------------------------------------------------------------------------------------------

void Actor::weaponHitAtPosition(const engine::Vec2&, const std::shared_ptr<Bullet>& bullet, int) {
    // Position and the last argument are unused here: the bullet is told that it hit, and the
    // actor loses no hit points.
    if (bullet) bullet->bulletHit();
}

void Actor::bulletHitAtPosition(const engine::Vec2&, const std::shared_ptr<Bullet>& bullet) {
    if (bullet) bullet->bulletHit();
}

void Actor::shootBulletType(EquipmentIds type, const engine::Vec2& position, float angle) {
    // The actor's team goes along with the shot; without a front graphics holder nothing is fired.
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->shootBulletType(type, position, angle, _team);
}

// --- pause, resume, end ----------------------------------------------------------------------------------------------

void Actor::pauseSchedulersAndActions(engine::Node* node) {
    // Walks the whole subtree, parent before children; resumeSchedulersAndActions mirrors it node
    // for node.
    node->pause();
    for (engine::Node* child : node->children()) pauseSchedulersAndActions(child);
}

void Actor::resumeSchedulersAndActions(engine::Node* node) {
    node->resume();
    for (engine::Node* child : node->children()) resumeSchedulersAndActions(child);
}

void Actor::removeAllSchedulersAndActions(engine::Node* node) {
    node->stopFrameUpdate();
    node->cancelAllTimers();
    for (engine::Node* child : node->children()) {
        child->stopFrameUpdate();
        child->cancelAllTimers();
    }
}

void Actor::gameEnded() {
    removeAllSchedulersAndActions(this);
    pauseSchedulersAndActions(this);
}
