/*
 * Drives the level frame by frame. update moves the ship and tells the bottom fish about their
 * prey, while levelTick runs baseUpdate, hazard contact, the ship intro, balloon lift and the
 * alarm of breakable objects. baseUpdate in turn refreshes what zombies, traps and spawn points
 * know, then aims and picks up for the players. Costly scans are spread out, either by matches(n)
 * on the frame number or by timers counted down in frame ratio units. The steps share the level's
 * lists, and several of them remove entries while they run, so the loops are written to survive
 * that.
 */
#include "levels/CatchLevel.h"

#include "actors/AreaForShipToAvoid.h"
#include "actors/Bait.h"
#include "actors/CageShip.h"
#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/DebugVariables.h"
#include "app/FrameCount.h"
#include "app/FPSManager.h"
#include "app/GameState.h"
#include "app/SoundEmitter.h"
#include "engine/actions/Actions.h"
#include "gameplay/Box2dHelper.h"
#include "hud/Controls.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/BottomFish.h"
#include "levels/BreakableSpawnObject.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelInfo.h"
#include "levels/RayCastCallbackForBalloon.h"
#include "levels/SpawnPoint.h"
#include "weapons/Bullet.h"
#include "weapons/GraphicItem.h"
#include "weapons/PickableItemsInfo.h"
#include "weapons/Trap.h"
#include "weapons/TrapFlyingNormal.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFirstTutorialLevel = 186;
// The boss track runs from this far right of the left border to this far left of the right border (px).
constexpr float kBossTrackStart = 4300;
constexpr float kBossTrackEnd = 700;
// Nearer than this, measured as a straight line including height, the ship stops following
// sideways.
constexpr float kShipFollowDistance = 400; // px
constexpr float kBottomFishReach = 1000;   // px
constexpr float kShipSideOffset = 200;     // px
// The player rides at this offset from the ship (px).
const engine::Vec2 kShipSeat(100, -170);
constexpr float kShipJumpTimer = 10; // ratio units after the ship arrived
const b2Vec2 kShipJumpSpeed(5, 8);   // m/s
constexpr float kTutorialCharacterDelay = 1.5f; // s
constexpr float kControlsDelay = 1.2f;          // s
constexpr float kTaskListDelay = 1.0f;          // s
constexpr int kJumpCounterStart = 10;
// Balloon lift: forces in Box2D units, speeds in m/s, heights in px.
constexpr float kAvoidPush = 100;
constexpr float kAvoidSpeedLimit = 3;
constexpr float kLiftCeiling = 100;
constexpr float kLiftRay = 100;
constexpr float kLiftForce = 100;
constexpr float kWaterLiftForce = 50;
constexpr float kLiftSpeedLimit = 8;
constexpr float kClearFraction = 0.0001f;
// Breakable objects are checked every this many ratio units; baits alarm them from within this range (px).
constexpr float kVisibilityCheckInterval = 5;
constexpr float kBaitAlarmRange = 300;
const engine::Vec2 kSightOffset(0, 20);
constexpr float kTrapFallBelowBorder = 50; // px
constexpr float kTrapTargetRange = 10000;  // px
// Stands for "no target": it is written to the flying trap before each search.
const engine::Vec2 kNoTrapTarget(0, -10000);
constexpr float kPanicSightRange = 600; // px
constexpr float kCitySightRaise = 20;   // px
// Wall bushes push loose things out of the level's ends (m/s) and actors back in (m/s per frame).
constexpr float kWallPushLimit = 10;
constexpr float kWallPushStep = 0.5f;
constexpr float kWallActorPush = 1.5625f;
constexpr float kWallHeldZombiePush = 3.125f;
constexpr int kPlayerTeam = 1;
constexpr int kZombieTeam = 2;
// Aim at the closest shootable zombie.
const engine::Vec2 kNoAimPoint(-10000, 0);
// Given to the main character when the level has no zombies at all.
const engine::Vec2 kNoAimTarget(-10000, -10000);
constexpr float kAimSmoothing = 0.3f;
constexpr float kAimHeightFactor = 0.3f;
constexpr float kCompensatedAimHeightFactor = 0.7f;
constexpr float kHarpoonSpeedScale = 20;
constexpr float kDegreesPerRadian = 57.29578f;
// Pick-ups: every this many ratio units; reaches and ages in px and ratio units.
constexpr float kPickUpCheckInterval = 4.8f;
constexpr float kClosestTrapBound = 1000;
constexpr float kTrapReach = 120;
constexpr float kTeslaTrapReach = 180;
constexpr float kTrapMinAge = 60;
constexpr float kCollectAllRadius = 10000;

// Timers in this file step by this ratio, not by 1 per tick, so their lengths are in ratio units
// rather than in ticks.
float ratio() { return FPSManager::sharedManager()->FPSRatio(); }

// The angle towards the closest shootable zombie, -1 for none: what an auto-aiming weapon shoots along. The player's
// own aim angle is the controls' and stays his: gun and head follow it, not the zombie.
void setAimAngle(Player& player, float degrees) { player._autoAimAngle = degrees; }

bool matches(int n) { return GameState::sharedState()->matchesFrameNumber(n); }

bool aimsWithHarpoon(int weapon) {
    return weapon == EquipmentIdHarpoon1 || weapon == EquipmentIdHarpoon2 || weapon == EquipmentIdHarpoon3 ||
           weapon == EquipmentIdBossHarpoon;
}

// The reach within which an item is picked up by walking over it; 0 while it is too young.
float pickUpRadius(const GraphicItem& item, bool collectAll) {
    // An item without pickable info has no age limit and gets the default reach.
    const auto& info = item._pickableInfo;
    if (!info) return 100;
    // Yields 0 until the age is reached. A coin aged 20 gives 0; at 25 it gives 150, or 10000 when
    // everything is being collected.
    const auto aged = [&](float age, float radius) { return item._age >= age ? radius : 0.0f; };
    switch (info->type) {
    case PickableItemsInfo::kCoin: return collectAll ? aged(25, kCollectAllRadius) : aged(25, 150);
    case PickableItemsInfo::kMachinePart: return collectAll ? aged(40, kCollectAllRadius) : aged(40, 150);
    case PickableItemsInfo::kPlutonium: return collectAll ? aged(25, kCollectAllRadius) : aged(25, 80);
    // Never picked up by walking over it, because scanPickUps refuses a radius of 0.
    case PickableItemsInfo::kBossTranquilizerArrow: return 0;
    default: return 100;
    }
}

} // namespace

void CatchLevel::update(float dt) {
    Level::update(dt);
    shipMoveTick(dt);
    const auto player = getMainCharacter();
    // The search is repeated for each fish on every update. Frozen and harpooned zombies are no
    // prey.
    for (const auto& fish : _bottomFish) {
        if (!fish) continue;
        if (player) fish->updatePlayerPosition(player->position());
        Zombie* closest = nullptr;
        float best = kBottomFishReach;
        for (const auto& zombie : _zombies) {
            if (!zombie || zombie->_isFrozen || zombie->_isHarpooned) continue;
            const float d = zombie->position().distance(fish->position());
            if (d < best) {
                best = d;
                closest = zombie.get();
            }
        }
        // Null when no zombie is within reach, which also replaces the one from the update before.
        // It is a raw pointer and does not keep the zombie alive.
        fish->updateClosestZombie(closest);
    }
}

// Sets only the ship's target, not its position. On boss level 1 the ship does not follow, since
// there the player is carried by it.
void CatchLevel::shipMoveTick(float) {
    const auto player = getMainCharacter();
    if (!_ship || !player || _levelInfo->bossLevel == 1 || !_ship->canFollowPlayer()) return;
    const engine::Vec2 ship = _ship->position(), at = player->position();
    if (ship.distance(at) < kShipFollowDistance) {
        // Its own x as target stops the sideways chase, while the height it was heading for is
        // kept.
        _ship->updateMoveTarget(engine::Vec2(ship.x, _ship->_moveTarget.y));
        return;
    }
    // Over water the height is measured from 0 and not from the player, so the ship does not
    // follow him up and down.
    const float base = _hasWater ? 0 : at.y;
    // The target lies on the side the ship comes from, so it need not cross the player. With the
    // ship at x 0 and the player at 1000 it heads for 800.
    const float x = ship.x < at.x ? at.x - kShipSideOffset : at.x + kShipSideOffset;
    _ship->updateMoveTarget(engine::Vec2(x, base + _ship->_shipHeight));
}

// Takes the first zombie in the list for the boss and reports its place on the track as 0 to 1.
// With borders at 0 and 10000 the track runs from 4300 to 9300, so a boss at 6800 gives 0.5.
// Without a first zombie the value is 1.
void CatchLevel::updateBossZombiePosition() {
    float position = 1;
    if (!_zombies.empty() && _zombies.front()) {
        const float start = _levelInfo->leftBorder + kBossTrackStart;
        const float end = _levelInfo->rightBorder - kBossTrackEnd;
        // A track of no length has its boss at the end.
        if (end != start) position = std::clamp((_zombies.front()->position().x - start) / (end - start), 0.0f, 1.0f);
    }
    if (auto controls = playerControls()) controls->updateBossPosition(position);
}

void CatchLevel::levelTick(float dt) {
    baseUpdate(dt);
    PlayerLevelHazardInteraction();
    const auto player = getMainCharacter();
    // Repeated every tick, after baseUpdate, so the ship's seat overrides wherever the player got
    // to.
    if (player && _ship && _levelInfo->bossLevel == 1) player->teleportToPosition(_ship->position() + kShipSeat);
    if (_shipIntroRunning && player && _ship) {
        // The intro has two phases: while the scripted flight lasts the player is kept in the
        // seat, and after it the timer runs until he jumps off.
        if (_ship->_isFlyingScripted) {
            player->teleportToPosition(_ship->position() + kShipSeat);
        } else {
            // Counts only after the flight has ended, so the wait does not depend on how long the
            // flight took.
            _shipIntroTimer += ratio();
            if (_shipIntroTimer >= kShipJumpTimer) {
                player->_jumpPending = true;
                player->_jumpStarted = false;
                player->showJumpingAnimation();
                player->jumpCounter = kJumpCounterStart;
                player->setSpeed(kShipJumpSpeed);
                // Either the tutorial character or the controls are scheduled, never both from
                // here. The task list belongs to the second case only.
                if (_levelInfo->tutorialConversationId != 0) {
                    after("show_tutorial_char", kTutorialCharacterDelay, [this](float) { showTutorialCharacter(); });
                } else {
                    after("show_controls", kControlsDelay, [this](float) { showAndEnablePlayerControls(); });
                    if (_levelInfo->tutorialTaskList != 0) showCurrentTaskListWithDelay(kTaskListDelay);
                }
                // Ends the intro, so that the jump and the delayed calls above happen once.
                _shipIntroRunning = false;
            }
        }
    }
    balloonLift();
    // Below 0 with the frame ratio's allowance: at 60 frames a second the 5 is counted down through 0 first.
    if (_visibilityCheckTimer < -kFrameCountAllowance) {
        // The tick that runs the check does not count the timer down; counting resumes on the next
        // one.
        _visibilityCheckTimer = kVisibilityCheckInterval;
        breakableObjectAlarm();
    } else {
        _visibilityCheckTimer -= ratio();
    }
}

void CatchLevel::balloonLift() {
    // Above this height lift needs ground close below. With the water level at 500 the ceiling is
    // 600; without water it is 100.
    const float ceiling = _levelInfo->hasWater ? _levelInfo->waterLevel + kLiftCeiling : kLiftCeiling;
    for (const auto& zombie : _zombies) {
        // Only zombies hanging on a harpoon that carries a balloon are lifted.
        if (!zombie || !zombie->_isHarpooned || !zombie->_harpoon || !zombie->_harpoon->_carriedBalloon) continue;
        b2Body* body = zombie->_body;
        // Box2D forces act on dynamic bodies only.
        if (!body || body->GetType() != b2_dynamicBody) continue;
        const engine::Vec2 at = Box2dHelper::toPixels(body->GetPosition());
        const b2Vec2 velocity = body->GetLinearVelocity();
        bool steered = false;
        // Inside an avoid area the zombie is pushed sideways towards the nearer end, and lift is
        // left out for this tick. From x 120 in an area from 100 to 400 it goes left past the
        // start point. The push stops at 3 m/s, but the area still counts as steering.
        for (const auto& area : _shipAvoidAreas) {
            if (!area || !area->isPositionXBetweenPoints(at.x)) continue;
            steered = true;
            if (std::fabs(at.x - area->_startPoint.x) < std::fabs(at.x - area->_endPoint.x)) {
                if (velocity.x > -kAvoidSpeedLimit) body->ApplyForceToCenter(b2Vec2(-kAvoidPush, 0), true);
            } else if (velocity.x < kAvoidSpeedLimit) {
                body->ApplyForceToCenter(b2Vec2(kAvoidPush, 0), true);
            }
        }
        if (steered) continue;
        // Looks straight down for ground within 100 px. A fraction near 0 is read as no ground
        // found.
        RayCastCallbackForBalloon ground;
        Box2dHelper::rayCast(_world, &ground, body->GetPosition(),
                             Box2dHelper::toMeters(engine::Vec2(at.x, at.y - kLiftRay)));
        // Above the ceiling with nothing below, the balloon gives no lift and gravity takes over.
        // Over raised ground it still lifts, so the zombie can clear it.
        if (ground._fraction < kClearFraction && at.y > ceiling) continue;
        if (velocity.y >= kLiftSpeedLimit) continue;
        float force = kLiftForce;
        // Rising through the last 50 px below the ceiling gets half the force, which softens the
        // approach. With a ceiling of 600 this starts above 550.
        if (_levelInfo->hasWater && velocity.y > 0 && at.y > ceiling - 50) force = kWaterLiftForce;
        body->ApplyForceToCenter(b2Vec2(0, force), true);
    }
}

// Makes objects with zombies inside break open when the player is near and seen, or when a bait
// lies close. At most one object per check breaks because of the player, as the first such find
// ends the scan.
void CatchLevel::breakableObjectAlarm() {
    const auto player = getMainCharacter();
    if (!player) return;
    const engine::Vec2 at = player->position();
    for (const auto& object : _breakableSpawnObjects) {
        if (!object || object->_zombiesInside.empty()) continue;
        const engine::Vec2 from = object->position();
        // Either test is enough: the straight distance, or the horizontal one alone, which catches
        // a player far above or below.
        if (from.distance(at) < object->_triggerDistance || std::fabs(from.x - at.x) < object->_triggerDistanceX) {
            if (sendPlayerVisibilityRayCastFromPosition(from + kSightOffset)) {
                object->_breakRequested = true;
                object->_breakReason = BreakableSpawnObject::BreakReasonPlayerSeen;
                return;
            }
            // Near but unseen, the player still takes precedence: baits are not considered for
            // this object in this check.
            continue;
        }
        for (const auto& bait : _baits) {
            if (bait && bait->position().distance(from) < kBaitAlarmRange) {
                object->_breakRequested = true;
                object->_breakReason = BreakableSpawnObject::BreakReasonBait;
                break;
            }
        }
    }
}

// The order matters for the hazards, which are cleared out before the later steps run, and for
// aiming, which comes before the pick-up scan of the same player.
void CatchLevel::baseUpdate(float) {
    updateBossZombiePosition();
    const auto player = getMainCharacter();
    if (matches(2)) {
        if (player)
            for (const auto& emitter : _soundEmitters)
                if (emitter && emitter->followsPlayer()) emitter->updatePlayerPosition(player->position());
        updateClosestActiveSpawnPointToPlayer();
    }
    checkHazardsToBeRemoved();
    if (matches(5) && _levelInfo->levelNumber == kFirstTutorialLevel && _closestShootableZombie)
        if (auto controls = playerControls()) controls->highlightShootButton();
    wallBushPush();
    // Traps and baits are dealt with before the sight checks, so spawn points look at a bait list
    // from which used-up baits have been taken.
    trapTick();
    baitTick();
    if (matches(10)) panicSight();
    if (matches(5)) spawnPointSensing();
    for (const auto& each : _players) {
        // An empty slot ends the loop, so players behind it get neither aim nor pick-ups.
        if (!each) break;
        aimAtClosestShootableZombie(each);
        if (_pickUpCheckTimer > 0) {
            _pickUpCheckTimer -= ratio();
        } else {
            // With one player and a ratio of 1, the timer goes from 4.8 down to -0.2 in five ticks
            // and the sixth scans again.
            _pickUpCheckTimer = kPickUpCheckInterval;
            scanPickUps(each);
        }
    }
}

// Items and actors inside an area are pushed the same way: to the right where the area faces
// right, otherwise to the left.
void CatchLevel::wallBushPush() {
    for (const auto& area : _wallBushAreas) {
        if (!area) continue;
        const engine::Rect& rect = area->_actionRectangle;
        const bool leftEnd = area->_facesRight;
        for (const auto& node : _pickableItems) {
            b2Body* body = nullptr;
            if (isTrap(node.get())) {
                body = static_cast<Trap*>(node.get())->_body;
            } else if (node) {
                body = static_cast<GraphicItem*>(node.get())->_body;
            }
            // Static bodies do not move in Box2D, so a velocity would be of no use to them.
            if (!body || body->GetType() == b2_staticBody) continue;
            if (!rect.contains(Box2dHelper::toPixels(body->GetPosition()))) continue;
            b2Vec2 v = body->GetLinearVelocity();
            if (leftEnd) {
                // The speed settles around the limit: 9.8 becomes 10.3, then 10, then 10.5, then
                // 10 again. Something already faster in this direction is cut down to 10.
                v.x = v.x > kWallPushLimit ? kWallPushLimit : v.x + kWallPushStep;
            } else {
                v.x = v.x < -kWallPushLimit ? -kWallPushLimit : v.x - kWallPushStep;
            }
            body->SetAwake(true);
            body->SetLinearVelocity(v);
        }
        for (const auto& actor : _actors) {
            if (!actor || !rect.contains(actor->position())) continue;
            float push = kWallActorPush;
            if (actor->_team == kZombieTeam) {
                // Zombies that can move by themselves are left alone. Frozen or harpooned ones are
                // pushed, twice as hard as other actors.
                if (!actor->_isFrozen && !actor->_isHarpooned) continue;
                push = kWallHeldZombiePush;
            }
            actor->addSpeed(b2Vec2(leftEnd ? push : -push, 0));
        }
    }
}

// Removes traps that fell out of the level and gives each tesla trap a fresh target. The index is
// advanced by hand because the list can shrink during the loop.
void CatchLevel::trapTick() {
    const float bottom = _leftBottomBorder.y - kTrapFallBelowBorder;
    for (size_t i = 0; i < _traps.size();) {
        // A copy of the pointer, so the trap stays alive here even if breaking it takes it off the
        // list.
        const auto trap = _traps[i];
        // A fallen trap breaks; one that holds its catch keeps falling with it and hunts nothing.
        if (trap && trap->position().y < bottom) {
            // After a successful break the index stays, as the next trap is expected to have moved
            // into this place.
            if (breakTrap(trap.get())) continue;
            ++i;
            continue;
        }
        ++i;
        // The tesla trap is the flying one.
        if (!trap || trap->_equipmentId != EquipmentIdTeslaTrap) continue;
        auto* flying = static_cast<TrapFlyingNormal*>(trap.get());
        // Cleared every tick, so a trap whose last target was caught or moved out of reach does
        // not fly on to the old point.
        flying->_targetPoint = kNoTrapTarget;
        float best = kTrapTargetRange;
        for (const auto& zombie : _zombies) {
            if (!zombie || zombie->_isHarpooned || zombie->_isFrozen) continue;
            const engine::Vec2 at = zombie->position();
            const float d = trap->position().distance(at);
            // The distance is compared first, so the path test is made only for zombies that would
            // become the new best.
            if (d >= best || !canTrapMoveToTarget(trap, at)) continue;
            best = d;
            // Aims at half the body height above the zombie's position.
            flying->_targetPoint = engine::Vec2(at.x, at.y + 0.5f * zombie->_bodyHeight);
        }
    }
}

// Retires used-up baits, spreads the smell of the others and tells zombies which bait they can
// see.
void CatchLevel::baitTick() {
    const auto player = getMainCharacter();
    auto front = FrontGraphicsHolder::sharedHolder();
    const bool smellNow = matches(DebugVariables::sharedVariables()->fasterBaitSmell ? 3 : 6);
    // A snapshot: taking a bait away changes the list.
    _baitSnapshot.assign(_baits.begin(), _baits.end());
    for (const auto& bait : _baitSnapshot) {
        if (!bait) continue;
        // Only marks the bait; the removal below depends on the used-up flag.
        if (bait->position().y < _leftBottomBorder.y) bait->_fellBelowLevel = true;
        if (bait->_usedUp) {
            // Taken off the pick-up list at once, though the bait stays on screen for its short
            // shrinking animation.
            auto at = std::find_if(_pickableItems.begin(), _pickableItems.end(),
                                   [&bait](const auto& item) { return item.get() == bait.get(); });
            if (at != _pickableItems.end()) _pickableItems.erase(at);
            using namespace engine::act;
            // Whatever the bait was still doing is stopped first, so it cannot compete with the
            // shrinking, which ends with the bait removing itself.
            bait->stopAllActions();
            bait->run(sequence({together({easeIn(scaleTo(0.08f, 0.4f), 2), easeIn(moveTo(0.08f, bait->position()), 2)}),
                                removeSelf()}));
            if (player) player->itemUsageCountLoweredWithItemId(static_cast<EquipmentIds>(bait->_baitEquipmentId));
            baitRemoved(bait);
            continue;
        }
        if (front) {
            if (matches(5)) front->updateBaitPosition(bait->position(), bait->_baitEquipmentId);
            if (smellNow) {
                // The smell fades as the bait is eaten: 3 bitten from a size of 12 leaves 0.75.
                // The lower bound keeps it from going negative when more was bitten than there
                // was.
                const float strength = std::max(0.0f, 1 - bait->_biteProgress / bait->_size);
                front->emitSmellFromPosition(bait->position(), bait->_baitEquipmentId, strength, true);
            }
        }
    }
    // Lets go of the baits, since the snapshot is a member and would otherwise hold them until the
    // next tick.
    _baitSnapshot.clear();
    if (!matches(10)) return;
    // Comes after the removals, so a used-up bait is not offered again. Zombies that already have
    // a bait on the ground keep it.
    for (const auto& zombie : _zombies)
        if (zombie && !zombie->_baitOnGround)
            zombie->updateBaitOnGound(
                closestBaitActorCanSeeAtPosition(zombie->position(), true, zombie->_facingRight));
}

// Marks each zombie that has a panicking one in sight. The flag is rebuilt from nothing on every
// run, so it falls away once the panic is out of view.
void CatchLevel::panicSight() {
    for (const auto& zombie : _zombies) {
        if (!zombie) continue;
        zombie->_isAware = false;
        for (const auto& other : _zombies) {
            if (!other || other == zombie) continue;
            if (other->_fearState != Zombie::kFearPanicking || other->isZombieSleeping() || other->_isFrozen ||
                other->_isHarpooned || other->_sinkingIntoGround || other->_escaping)
                continue;
            // A cheap first cut. The visibility call below has its own limit of 300 px, so that
            // shorter range is what decides.
            if (zombie->position().distance(other->position()) > kPanicSightRange) continue;
            if (sendZombieVisibilityRayCastFromPosition(zombie->position() + kSightOffset, other)) {
                zombie->_isAware = true;
                // One panicking zombie in view is enough, which saves the remaining ray casts.
                break;
            }
        }
    }
}

// Refreshes what each spawn point knows of the player and the baits, and picks two closest points:
// A among all usable ones, B among those with a bait seen or near.
void CatchLevel::spawnPointSensing() {
    // Cleared before the player check, so without a player no old choice remains.
    _closestSpawnPointA.reset();
    _closestSpawnPointB.reset();
    const auto player = getMainCharacter();
    if (!player) return;
    const engine::Vec2 at = player->position();
    const bool city = _levelInfo->theme == WorldThemeCity;
    for (const auto& point : _spawnPoints) {
        if (!point) continue;
        if (!point->_isEnabled && !point->_isActive) {
            // A point that is neither enabled nor active loses only this flag; its other values
            // stay as they were.
            point->_canSeeBait = false;
            continue;
        }
        point->_playerPosition = at;
        point->_isPlayerVisible = false;
        // While all zombies are running away the player counts as unseen and no ray is cast.
        if (!_allZombiesRunningAway)
            point->_isPlayerVisible = sendPlayerVisibilityRayCastFromPosition(point->_position + kSightOffset);
        if (matches(20)) point->_isTaken = false;
        point->_isClosed = false;
        const engine::Vec2 sight(point->_position.x, point->_position.y + (city ? kCitySightRaise : 0));
        const auto seen = closestBaitActorCanSeeAtPosition(sight, false, point->_isFacingRight);
        const auto near = closestBaitActorCouldSeeAtPosition(sight);
        // The two bait queries are kept apart: one takes the point's facing into account, the
        // other does not, and only the latter supplies the bait position.
        point->_isBaitNearby = near != nullptr;
        if (near) point->_baitPosition = near->position();
        const float d = point->position().distance(at);
        if (!_closestSpawnPointA || _closestSpawnPointA->position().distance(at) > d) _closestSpawnPointA = point;
        point->_canSeeBait = seen != nullptr;
        // The distance is taken to the player, not to the bait.
        if ((seen || near) && (!_closestSpawnPointB || _closestSpawnPointB->position().distance(at) > d))
            _closestSpawnPointB = point;
    }
}

// Works out the automatic aim angle in degrees for one player. Harpoons lead a moving target and
// smooth the aim point; other weapons aim at its present place with a correction for distance.
void CatchLevel::aimAtClosestShootableZombie(const std::shared_ptr<Player>& player) {
    if (_zombies.empty()) {
        setAimAngle(*player, -1);
        if (auto main = getMainCharacter()) main->_aimTargetPosition = kNoAimTarget;
        return;
    }
    updateClosestZombiePlayerCanShoot();
    const auto target = _closestShootableZombie;
    if (!target) {
        setAimAngle(*player, -1);
        _aimPoint = kNoAimPoint;
        return;
    }
    const engine::Vec2 from = player->position();
    // The physics body is preferred as the source of the position, with the node as fallback.
    const engine::Vec2 at = target->_body ? Box2dHelper::toPixels(target->_body->GetPosition()) : target->position();
    const float d = from.distance(at);
    const auto controls = player->getControls();
    // Without controls the weapon is -1, which is no harpoon, so the direct aim below is used.
    const int weapon = controls ? controls->selectedWeapon() : -1;
    if (aimsWithHarpoon(weapon)) {
        const auto tuning = DebugVariables::sharedVariables();
        const float speed = (tuning->harpoonSpeedBase * kHarpoonSpeedScale +
                             player->_chargeRatio * kHarpoonSpeedScale * tuning->harpoonSpeedPowerFactor) *
                            kPixelsPerMeter;
        // Flight time in seconds, as both values are in pixels. A speed of 0 gives no lead instead
        // of a division by zero.
        const float t = speed > 0 ? d / speed : 0;
        const b2Vec2 v = target->_body ? target->_body->GetLinearVelocity() : b2Vec2(0, 0);
        // Where the target will be when the harpoon arrives: at 2 m/s and a flight of 0.5 s it is
        // one meter further on.
        _aimTarget = engine::Vec2(at.x + v.x * kPixelsPerMeter * t, at.y + v.y * kPixelsPerMeter * t);
        // The first aim after having no target jumps straight to it; smoothing from the far-off
        // marker point would sweep across the level.
        if (_aimPoint.x == kNoAimPoint.x) {
            _aimPoint = _aimTarget;
        } else {
            // Closes 30 percent of the gap per call: 100 px off becomes 70, then 49.
            _aimPoint = _aimPoint + (_aimTarget - _aimPoint) * kAimSmoothing;
        }
        if (_crosshair) _crosshair->setPosition(_aimPoint);
        // Long flights are aimed higher, in proportion to the time beyond the threshold.
        const float rise = t > tuning->aimAssistThreshold ? (t - tuning->aimAssistThreshold) * tuning->aimAssistLead : 0;
        setAimAngle(*player, std::atan2(_aimPoint.y + kAimHeightFactor * target->_bodyHeight + rise - from.y,
                                        _aimPoint.x - from.x) *
                                 kDegreesPerRadian);
        return;
    }
    const float start = player->distanceCompensationStartDistanceFromWeapon();
    // The correction grows linearly from 0 at the start distance. With an amount of 40, a start of
    // 200 and a closest distance of 600, a target at 400 gets 40 x 200 / 400 = 20 px. A span of 0
    // is caught below, as it would divide by zero.
    const float span = _closestShootableZombieDistance - start;
    const float compensation =
        d > start && span != 0 ? player->distanceCompensationAmountFromWeapon() * (d - start) / span : 0;
    setAimAngle(*player,
                std::atan2(at.y + kCompensatedAimHeightFactor * target->_bodyHeight + compensation - from.y, at.x - from.x) *
                    kDegreesPerRadian);
}

// Picks up loose items within reach and finds the closest empty trap the player could take back.
// Items are taken at once, while a trap waits for a request through the controls.
void CatchLevel::scanPickUps(const std::shared_ptr<Player>& player) {
    const engine::Vec2 from = player->position();
    std::shared_ptr<Trap> candidate;
    float bound = kClosestTrapBound;
    for (size_t i = 0; i < _pickableItems.size();) {
        // A copy, so that the item outlives its removal from the list and can be compared
        // afterwards.
        const auto node = _pickableItems[i];
        if (!node || isBait(node.get())) {
            ++i;
            continue;
        }
        const float d = node->position().distance(from);
        if (isTrap(node.get())) {
            auto trap = std::static_pointer_cast<Trap>(node);
            const bool tesla = trap->_equipmentId == EquipmentIdTeslaTrap;
            const float dx = trap->position().x - from.x;
            // Ahead as a bait is ahead: facing right, a trap at the player's own x is ahead; facing left, behind.
            const bool ahead = player->_facingRight ? dx >= 0 : dx < 0;
            // The trap must be old enough, hold no catch and be closer than the best so far. At
            // 150 px only a tesla trap qualifies, and that one on either side of the player.
            if (d <= (tesla ? kTeslaTrapReach : kTrapReach) && trap->_age >= kTrapMinAge &&
                trap->_caughtActors.empty() && d < bound && (tesla || ahead)) {
                candidate = trap;
                bound = d;
            }
            ++i;
            continue;
        }
        const auto& item = static_cast<const GraphicItem&>(*node);
        // A radius of 0 never picks, not even an item right under the player.
        const float radius = pickUpRadius(item, _collectAllItems);
        if (radius > 0 && radius >= d) {
            pickUpItem(node);
            // Picked up, it left the list: the next item took its index.
            if (i < _pickableItems.size() && _pickableItems[i] == node) ++i;
            continue;
        }
        ++i;
    }
    auto controls = player->getControls();
    // Items have been picked up by now; only the traps need the controls.
    if (!controls) return;
    if (candidate) {
        // Without a request the trap is merely offered, and the offer is renewed on each scan
        // until the player walks away.
        if (controls->_trapPickUpRequested) {
            pickUpItem(candidate);
        } else {
            controls->equipmentCanBePickedUp(static_cast<EquipmentIds>(candidate->_equipmentId));
        }
    } else {
        controls->movedAwayFromPickableTraps();
    }
}
