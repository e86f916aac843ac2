/*
 * Runs a zombie's melee swing and its weapon throw as timed actions and applies their effect at
 * the strike. Both copy the current arm points into the attack target fields, tween those fields
 * under one shared tag, and call back a quarter of a second in, when the arm is at its furthest. A
 * melee strike checks for things in reach; a throw sends an event with the weapon's picture, kind
 * and position. The running flags set at the start keep a second attack from beginning on top, and
 * the closing callback reports the swing as finished.
 */
#include "actors/Zombie.h"

#include "app/Allocators.h"
#include "app/DataNode.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "gameplay/IKSystem.h"
#include "weapons/ThrownZombieWeapon.h"
#include "weapons/Trap.h"

#include <cmath>

namespace act = engine::act;

namespace {

// The humanoid's actions a swing stops (its tags 64, 128, 256, 512, 1024, 2048 and 8192).
constexpr int kSwingStopsTags = 11840;
const char* const kSwingKey = "upperBodyRotationFromMeleeAttack";
// Traps in reach of a swing: ahead up to this far (px), and this far up or down.
constexpr float kTrapReachPx = 70;
constexpr float kTrapReachHeightPx = 80;
// The bubble leaves the torso this far behind its origin (px, the torso's own x axis).
constexpr float kBubbleStartOffsetPx = -20;

// These kinds stay in the hand after a throw and can be thrown again. With another kind the zombie
// is left with an empty hand and stops being a thrower.
bool repeatableThrow(int kind) {
    return kind == ThrownWeaponTypeSnowball || kind == ThrownWeaponTypeSilverware ||
           kind == ThrownWeaponTypeJellyfish || kind == ThrownWeaponTypeBubble;
}

// One arm coordinate's swing: from where it is, three tweens around a short wait.
engine::FiniteTimeAction* armSwing(const char* key, float from, float first, float second, float last) {
    // The timing matches attackSwing: 0.1 + 0.05 + 0.1 seconds to the strike and 0.4 back, 0.65 in
    // all. A change in one has to be made in the other, or arm and body drift apart.
    return act::sequence({act::tween(0.1f, key, from, first), act::delay(0.05f), act::tween(0.1f, key, first, second),
                          act::tween(0.4f, key, second, last)});
}

// The anchor point of a node in its own content space.
engine::Vec2 anchorInside(const engine::Node& node) {
    // An anchor of (0.5, 0.5) in a 40 by 20 sprite gives (20, 10), the point that toWorld expects.
    return engine::Vec2(node.anchorPoint().x * node.contentSize().width,
                        node.anchorPoint().y * node.contentSize().height);
}

} // namespace

// Builds the upper body's turn: back to -10, a short wait, forward to 25, then home. The strike
// callback is optional, since a throw releases its weapon from the arm's own sequence.
engine::FiniteTimeAction* Zombie::attackSwing(std::function<void()> atStrike) {
    std::vector<engine::FiniteTimeAction*> steps = {act::tween(0.1f, kSwingKey, 0, -10), act::delay(0.05f),
                                                    act::tween(0.1f, kSwingKey, -10, 25)};
    if (atStrike) steps.push_back(act::call(std::move(atStrike)));
    steps.push_back(act::tween(0.4f, kSwingKey, 25, 0));
    steps.push_back(act::call([this] { meleeAttackFinished(); }));
    return act::sequence(std::move(steps));
}

// Has to run before the tweens are built, because they take these values as their start; otherwise
// the arms would jump. An arm without IK starts from (0, 0).
void Zombie::copyArmPointsIntoAttackTargets() {
    const engine::Vec2 arm1 = _armIK1 ? _armIK1->getCurrentPoint() : engine::Vec2(0, 0);
    const engine::Vec2 arm2 = _armIK2 ? _armIK2->getCurrentPoint() : engine::Vec2(0, 0);
    _arm1AttackTargetX = arm1.x;
    _arm1AttackTargetY = arm1.y;
    _arm2AttackTargetX = arm2.x;
    _arm2AttackTargetY = arm2.y;
}

// --- melee ----------------------------------------------------------------------------------------------------------

void Zombie::performMeleeAttack(int value) {
    if (_meleeAttackRunning || _throwRunning) return;
    _meleeAttackRunning = true;
    // Running actions are stopped before the arm points are copied and the new swing starts, so
    // the two do not fight over the same limbs.
    stopActionsByIdSum(kSwingStopsTags);
    copyArmPointsIntoAttackTargets();
    engine::FiniteTimeAction* swing = attackSwing([this, value] { checkObjectsInsideMeleeAttackArea(value); });
    engine::Action* attack =
        act::together({swing, armSwing("_arm1AttackTargetX", _arm1AttackTargetX, -8, 30, 10),
                       armSwing("_arm1AttackTargetY", _arm1AttackTargetY, 30, 8, 10),
                       armSwing("_arm2AttackTargetX", _arm2AttackTargetX, -8, 30, 10),
                       armSwing("_arm2AttackTargetY", _arm2AttackTargetY, 30, 8, 10)});
    // appearanceAnimation looks for this tag to pass the tweened targets to the arm IK; without it
    // the fields would change and the arms would not move.
    attack->setTag(kMeleeSwingTag);
    run(attack);
}

void Zombie::checkObjectsInsideMeleeAttackArea(int value) {
    Humanoid::checkObjectsInsideMeleeAttackArea(value);
    if (!_smashesTraps) return;
    const engine::Vec2 here = position();
    for (const auto& trap : _trapsInLevel) {
        if (!trap || trap->_struckByZombie) continue;
        const float dx = trap->position().x - here.x;
        const float dy = trap->position().y - here.y;
        // Facing right, a trap at dx 50 and dy -60 is struck, one at dx -50 is not. A trap exactly
        // at the zombie's x counts as ahead for neither side.
        const bool ahead = _facingRight ? dx > 0 && dx <= kTrapReachPx : dx < 0 && dx > -kTrapReachPx;
        if (ahead && std::fabs(dy) <= kTrapReachHeightPx) trap->_struckByZombie = true;
    }
    // Runs after the marking, so the choice of the closest trap can take the traps just struck
    // into account.
    updateClosestTrap();
}

void Zombie::abortMeleeAttack() { Humanoid::abortMeleeAttack(); }

// --- throwing -------------------------------------------------------------------------------------------------------

void Zombie::throwWeaponToPlayer() {
    if (_throwRunning) return;
    _throwRunning = true;
    // A bubble needs no arm movement, so it leaves at once and the attack is reported as finished
    // in the same call.
    if (_throwWeaponType == ThrownWeaponTypeBubble) {
        weaponThrown();
        meleeAttackFinished();
        return;
    }
    stopActionsByIdSum(kSwingStopsTags);
    copyArmPointsIntoAttackTargets();
    // A throw moves just the x of the first arm; the other three targets hold the points copied
    // above.
    engine::FiniteTimeAction* arm =
        act::sequence({act::tween(0.1f, "_arm1AttackTargetX", _arm1AttackTargetX, -8), act::delay(0.05f),
                       act::tween(0.1f, "_arm1AttackTargetX", -8, 30), act::call([this] { weaponThrown(); }),
                       act::tween(0.4f, "_arm1AttackTargetX", 30, 10)});
    engine::Action* attack = act::together({attackSwing(nullptr), arm});
    attack->setTag(kMeleeSwingTag);
    run(attack);
}

std::shared_ptr<engine::Sprite> Zombie::throwingArm() const {
    if (_weaponSprite && _forearmSprite2 && _weaponSprite->parent() == _forearmSprite2.get()) return _forearmSprite2;
    return _forearmSprite1;
}

void Zombie::weaponThrown() {
    const int kind = _throwWeaponType;
    if (!repeatableThrow(kind)) {
        // Has to come before the weapon sprite is removed, because throwingArm finds the arm by
        // looking at that sprite's parent.
        DravikUtil::changeFrameForSprite(throwingArm(), _emptyHandFrameName);
        _isWeaponThrower = false;
    }
    // Cleared before the early return, so a zombie without a weapon sprite does not stay locked in
    // a throw.
    _throwRunning = false;
    if (!_weaponSprite) return;

    ThrownData payload;
    engine::Vec2 world;
    if (kind == ThrownWeaponTypeBubble) {
        if (_carriedPropSprite) _carriedPropSprite->setVisible(false);
        const engine::Node* torso = _torsoSprite ? static_cast<engine::Node*>(_torsoSprite.get())
                                                 : static_cast<engine::Node*>(_upperBodyContainer.get());
        world = torso ? torso->toWorld(anchorInside(*torso) + engine::Vec2(kBubbleStartOffsetPx, 0)) : toWorld({});
    } else {
        world = _weaponSprite->toWorld(anchorInside(*_weaponSprite));
        // The event carries a new sprite with the same frame, so the one in the hand can stay for
        // repeated throws. A bubble sends no sprite.
        payload.sprite = gn_vantic_allocator<engine::Sprite>::wrap(
            _weaponSprite->frame() ? engine::Sprite::createWithFrame(_weaponSprite->frame()) : engine::Sprite::create());
    }
    payload.data = DataNode::create();
    if (payload.data) {
        payload.data->point = convertToGameSpace(world);
        payload.data->integer = kind;
    }
    payload.zombie = std::static_pointer_cast<Zombie>(weak_from_this().lock());
    // The serial number addresses the event to one zombie's listeners: number 12 sends
    // THROW_WEAPON12. The payload is a local variable, so its address must not be kept after this
    // call.
    GNUtils::dispatchCustomEvent(GNUtils::sprintf("THROW_WEAPON%d", _serialNumber), &payload);

    // Changed after the event is sent, so the flying piece shows the frame that was held and the
    // hand shows the next one.
    if (kind == ThrownWeaponTypeSilverware) DravikUtil::changeFrameForSprite(_weaponSprite, randomSilverwareName());
    if (kind == ThrownWeaponTypeJellyfish) {
        SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("jelly_fish_throw.aifc", 1.0f, position());
    }
    if (repeatableThrow(kind)) {
        _throwBlocked = true;
        _quickThrow = true;
        return;
    }
    _weaponSprite->removeFromParent();
    _weaponSprite.reset();
}

std::string Zombie::randomSilverwareName() {
    const float x = uniformDraw();
    // Four equal quarters: a draw of 0.6 gives piece 3.
    const int piece = x < 0.25f ? 1 : x < 0.5f ? 2 : x < 0.75f ? 3 : 4;
    return GNUtils::sprintf("zombie_18_silver_%d.png", piece);
}
