/*
 * Puts baits and traps into the level when an actor uses them, and takes traps out again. A use by
 * an actor passes through actorUsedEquipment, which finds the hand position, to
 * spawnEquipmentToGameWidthId, which creates the object, lists it and gives it its throwing speed.
 * A placed object sits in two lists at once, _pickableItems and either _traps or _baits, so code
 * that drops a trap has to clear both. Placing a bait also offers it to the zombies that have none
 * yet.
 */
#include "levels/CatchLevel.h"

#include "actors/Bait.h"
#include "actors/Player.h"
#include "actors/RayCastCallbackForGroundOnly.h"
#include "actors/Zombie.h"
#include "app/Allocators.h"
#include "app/SoundPlayer.h"
#include "gameplay/Box2dHelper.h"
#include "levels/LevelInfo.h"
#include "hud/MiddleGraphicsHolder.h"
#include "weapons/Trap.h"
#include "weapons/TrapFlyingNormal.h"
#include "weapons/TrapNormal.h"

#include <algorithm>
#include <cmath>

namespace {
// Equipment leaves the actor's hand this far ahead and up (px).
constexpr float kHandOffsetX = 10, kHandOffsetY = 30;
constexpr int kGameLayerZ = 8;
// The tesla trap patrols the level inside these margins (px): sides, bottom and top.
constexpr float kPatrolSide = 50, kPatrolBottom = 160, kPatrolTop = 100;
// A fourth bait makes the oldest one expire.
constexpr std::size_t kMostBaits = 4;
// The level whose baits never age away.
constexpr int kLevelWithLastingBaits = 187;
// Passed as the angle to mean "put down, not thrown"; the power is not compared with it.
constexpr float kNoThrow = -1;
// A trap may move to a target when the first ground lies at its very start or very end.
constexpr float kClearFraction = 0.0001f, kFarEndFraction = 0.99f;
constexpr float kHalfPi = 1.5707963267948966f;

bool placesEquipment(EquipmentIds id) {
    return id == EquipmentIdBait || id == EquipmentIdTrap || id == EquipmentIdTeslaTrap;
}

// Matches by address and keeps the order of the other entries; false means the node was not
// listed.
template <typename T> bool eraseFirst(std::vector<std::shared_ptr<T>>& list, const engine::Node* node) {
    auto at = std::find_if(list.begin(), list.end(), [node](const auto& entry) { return entry.get() == node; });
    if (at == list.end()) return false;
    list.erase(at);
    return true;
}
} // namespace

void CatchLevel::actorUsedEquipment(const std::shared_ptr<Actor>& actor, EquipmentIds id) {
    actorUsedEquipment(actor, id, kNoThrow, kNoThrow);
}

// An actor at (100, 50) facing left lets go at (90, 80); facing right, at (110, 80).
void CatchLevel::actorUsedEquipment(const std::shared_ptr<Actor>& actor, EquipmentIds id, float angle, float power) {
    if (!actor || !placesEquipment(id)) return;
    const float offset = actor->_facingRight ? kHandOffsetX : -kHandOffsetX;
    const engine::Vec2 hand(actor->position().x + offset, actor->position().y + kHandOffsetY);
    spawnEquipmentToGameWidthId(id, hand, actor->_facingRight, angle, power);
    if (id == EquipmentIdBait) offerBaitToZombiesWithout();
}

// A zombie that already has a bait keeps it, so repeated calls do not make it switch to a newer
// one.
void CatchLevel::offerBaitToZombiesWithout() {
    for (const auto& zombie : _zombies)
        if (zombie && !zombie->_baitOnGround)
            zombie->updateBaitOnGound(closestBaitActorCanSeeAtPosition(zombie->position(), true, zombie->_facingRight));
}

void CatchLevel::spawnEquipmentToGameWidthId(EquipmentIds id, const engine::Vec2& position, bool facingRight,
                                             float angle, float power) {
    // _levelInfo is needed below for the borders and the level number, so without it nothing is
    // placed and no sound is played.
    if (!placesEquipment(id) || !_levelInfo) return;
    // A throw's angle overrules the facing: 1.2 rad goes right, 2.0 rad goes left, and straight up
    // counts as right.
    const bool goesRight = angle == kNoThrow ? facingRight : double(angle) <= double(kHalfPi);
    std::shared_ptr<Trap> trap;
    std::shared_ptr<Bait> bait;
    auto sounds = SoundPlayer::sharedPlayer();
    if (id == EquipmentIdTeslaTrap) {
        sounds->playGlobalSoundWithFile("trap_throw.aifc", 1.0f);
        const float left = _levelInfo->leftBorder, right = _levelInfo->rightBorder;
        const float bottom = _levelInfo->bottomBorder, top = _levelInfo->topBorder;
        // With borders 0 to 1000 across and 0 to 800 up, the patrol starts at (50, 160) and is 900
        // wide and 540 high.
        const engine::Rect patrol(left + kPatrolSide, bottom + kPatrolBottom, right - left - 2 * kPatrolSide,
                                  top - bottom - kPatrolBottom - kPatrolTop);
        trap = TrapFlyingNormal::createWithWorld(_world, position, goesRight, patrol, _hasWater, _waterLevelY);
    } else if (id == EquipmentIdTrap) {
        sounds->playGlobalSoundWithFile("trap_throw.aifc", 1.0f);
        trap = TrapNormal::createWithWorld(_world, position, goesRight, _hasWater, _waterLevelY);
    } else {
        sounds->playGlobalSoundWithFile("brain_throw.aifc", 1.0f);
        bait = Bait::createWithWorld(_world, position, goesRight, EquipmentIdBait, _baitCounter, _hasWater,
                                     _waterLevelY);
    }
    // At most one of the two pointers is set. If creation failed both are null, and the return
    // below leaves the lists and the bait counter untouched.
    std::shared_ptr<engine::Node> placed = trap ? std::static_pointer_cast<engine::Node>(trap) : bait;
    if (!placed) return;
    if (auto layer = getGameBatchNode()) layer->addBatchNodeItem(placed, kGameLayerZ);
    _pickableItems.push_back(placed);
    if (trap) {
        _traps.push_back(trap);
    } else {
        _baits.push_back(bait);
        // Raised after creation, so the new bait carries the old value and a failed creation uses
        // up no number.
        ++_baitCounter;
        // The new bait is already counted here, so the call comes with the fourth entry. The list
        // is not shortened at this point; while the oldest bait stays in it, a further bait calls
        // the same one again.
        if (_baits.size() >= kMostBaits) _baits.front()->makeBaitDecay();
        if (_levelInfo->levelNumber == kLevelWithLastingBaits) bait->_decaysWhileLying = false;
        offerBaitToZombiesWithout();
    }
    if (angle == kNoThrow) return;
    // Speed grows linearly with power and is turned from pixels into metres for Box2D. With 500
    // per unit of power and a base of 100, a power of 0.5 gives 350 px/s before the division.
    const float speed = (_throwSpeedPerPower * power + _throwSpeedBase) / kPixelsPerMeter;
    const b2Vec2 velocity(std::cos(angle) * speed, std::sin(angle) * speed);
    // A trap takes the speed through its own method, while a bait's body is set directly. A static
    // body cannot move, so such a bait stays where it was placed.
    if (trap) trap->updateSpeed(velocity);
    else if (bait->_body && bait->_body->GetType() != b2_staticBody) bait->_body->SetLinearVelocity(velocity);
}

// Does nothing for a trap that is disarmed or already struck by a zombie. _holding is read after
// triggerTrap, so the state that call leaves behind decides: a normal or tesla trap that holds
// nothing stays listed, the others leave both lists and lower the player's usage count.
void CatchLevel::trapTriggered(Trap* trap) {
    if (!trap || !trap->_armed || trap->_struckByZombie) return;
    trap->triggerTrap();
    if ((trap->_equipmentId == EquipmentIdTrap || trap->_equipmentId == EquipmentIdTeslaTrap) && !trap->_holding)
        return;
    eraseFirst(_pickableItems, trap);
    eraseFirst(_traps, trap);
    if (auto player = getMainCharacter()) player->itemUsageCountLoweredWithItemId(EquipmentIds(trap->_equipmentId));
}

// A trap that is holding is refused and left unchanged. Otherwise the usage count, body and
// picture are dealt with even if the trap was not in _traps; the result tells whether it was.
bool CatchLevel::breakTrap(Trap* trap) {
    if (!trap || trap->_holding) return false;
    if (auto player = getMainCharacter()) player->itemUsageCountLoweredWithItemId(EquipmentIds(trap->_equipmentId));
    // The lists may hold the last reference.
    auto keep = gn_vantic_allocator<Trap>::wrap(trap);
    eraseFirst(_pickableItems, trap);
    const bool found = eraseFirst(_traps, trap);
    trap->removeTrapBody();
    trap->removeFromParent();
    return found;
}

// Takes away the body alone: the trap stays in the lists and its picture stays in place.
void CatchLevel::removeTrap(const std::shared_ptr<Trap>& trap) {
    if (trap) trap->removeTrapBody();
}

// The fraction is the share of the line at which ground was met. On a 200 px line, ground at 100
// px gives 0.5 and forbids the move, while ground at 199 px gives 0.995 and allows it, so a target
// lying on the ground can be reached.
bool CatchLevel::canTrapMoveToTarget(const std::shared_ptr<Trap>& trap, const engine::Vec2& target) {
    if (!trap) return false;
    RayCastCallbackForGroundOnly ground;
    Box2dHelper::rayCast(_world, &ground, Box2dHelper::toMeters(trap->position()), Box2dHelper::toMeters(target));
    return ground._fraction <= kClearFraction || ground._fraction >= kFarEndFraction;
}
