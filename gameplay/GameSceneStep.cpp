// The hunt's per-frame step: the stages in their fixed order, the body pass, the leave requests and the end of
// the hunt. The actors' share of the body pass is in GameSceneActors.cpp, the bullets' and the catches' in
// GameSceneBullets.cpp and GameSceneCatches.cpp.

#include "gameplay/GameScene.h"

#include "actors/ActorBodyPart.h"
#include "actors/Bait.h"
#include "actors/CageHook.h"
#include "actors/CageShip.h"
#include "actors/DetachedBodyPartData.h"
#include "actors/Player.h"
#include "app/DebugVariables.h"
#include "app/FPSManager.h"
#include "app/FrameCount.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "app/SceneChanger.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "frontend/SettingsScene.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CameraHelper.h"
#include "gameplay/ContactListener.h"
#include "hud/Controls.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/GameLayer.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/BreakableSpawnObject.h"
#include "levels/DetailObject.h"
#include "levels/LevelInfo.h"
#include "levels/LevelObject.h"
#include "levels/SceneryItem.h"
#include "platform/SaveLoadWrapper.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"
#include "weapons/Bullet.h"
#include "weapons/CapturingNet.h"
#include "weapons/GraphicItem.h"
#include "weapons/PickableItemsInfo.h"
#include "weapons/Trap.h"

#include <cmath>

namespace {

// Seconds of physics per ratio unit: the step is capped just below 1/60 s.
constexpr float kStepSecondsAsked = 0.016667f;
constexpr float kStepSecondsCap = 0.016666f;
constexpr float kVelocityIterationsPerRatio = 12;
constexpr float kPositionIterationsPerRatio = 6;
// A player's main-body speed from the move buttons, m/s.
constexpr float kPlayerButtonSpeed = 8;
// The next level a "next level" request plays.
constexpr int kNextLevelNumber = 187;
// Middle-layer order of a tesla trap's discharge.
constexpr int kTeslaDischargeZ = 6;
// Seconds a net, trap or item takes to shrink away.
constexpr float kShrinkSeconds = 0.1f;
// Spacing of the zombies a spawn object lets out, px.
constexpr float kSpawnedZombieSpacing = 30;
// End-of-hunt timer marks, ratio units.
constexpr float kHuntEndNoticeFrames = 1;
// The timer grows by the frame's ratio instead of by one per frame, so these marks stand for the
// same stretch of time at any frame rate: 60 units take 60 frames at ratio 1 and 30 frames at
// ratio 2.
constexpr float kCollectItemsFrames = 60;
constexpr float kPerfectHuntCheckFrames = 150;
constexpr float kAlternateEndFrames = 600;
// Seconds before a boss escape leaves for the map.
constexpr float kEscapeLeaveSeconds = 1.5f;
// The conversation of the first perfect hunt and the tutorial that remembers it.
constexpr int kFirstPerfectHuntConversation = 28;
const char* const kFirstPerfectHuntTutorial = "drgfkehn51";

constexpr int kPlayerTeam = 1;
constexpr int kZombieTeam = 2;

// The melee hit's recovery timer; kept as a string so that the per-frame test does not build one.
const std::string& meleeRecoveryTimer() {
    static const std::string key = Humanoid::kMeleeRecoveryTimer;
    return key;
}

// Only valid for nodes whose parent shares the world's pixel space, because the body's position is
// written without any conversion to a parent's space. The cage hook needs its own version for that
// reason.
void placeOnBody(engine::Node& node, const b2Body& body) {
    node.setPosition(Box2dHelper::toPixels(body.GetPosition()));
    node.setRotation(body.GetAngle() * kRadiansToEngineDegrees);
}

// The hook hangs from the ship on its rope and is drawn as the ship's child: placed in the ship's space.
void placeHookOnItsBody(CageHook& hook, const b2Body& body) {
    const engine::Node* ship = hook.parent();
    const engine::Node* layer = ship ? ship->parent() : nullptr;
    const engine::Vec2 at = Box2dHelper::toPixels(body.GetPosition());
    if (!layer) {
        hook.setPosition(at);
        return;
    }
    // The body's position is in the layer's space, so it goes up to world space through the layer
    // and down into the ship's. The ship's rotation is subtracted because the child inherits it: a
    // body at 30 degrees under a ship at 10 is drawn with 20.
    hook.setPosition(ship->toLocal(layer->toWorld(at)));
    hook.setRotation(body.GetAngle() * kRadiansToEngineDegrees - ship->rotation());
}

void shrinkAndRemove(engine::Node& node) {
    using namespace engine::act;
    node.run(sequence({sineIn(scaleTo(kShrinkSeconds, 0)), removeSelf()}));
}


// The level-end screen's rule for a perfect hunt, so that the rank-up shown and the rank point scored agree:
// something was caught and every counted zombie that entered the hunt was caught.
bool everyCountedZombieCaught() {
    // The caught > 0 test keeps an empty hunt from counting as perfect, as 0 <= 0 would pass. With
    // 5 counted zombies, 5 catches give true and 4 give false.
    const auto state = GameState::sharedState();
    const int caught = static_cast<int>(state->caughtZombies.size());
    return caught > 0 && state->spawnedZombiesCountedForRank() <= caught;
}

} // namespace

// Physics time and solver effort both scale with the ratio. Ratio 1 gives 0.016666 s with 12
// velocity and 6 position iterations, ratio 2 gives 0.033332 s with 24 and 12. At ratio 0.25 the
// position count is 1.5 and rounds to 2.
GameScene::StepTiming GameScene::stepTimingForRatio(float ratio) {
    StepTiming timing;
    timing.seconds = std::fmin(kStepSecondsAsked * ratio, kStepSecondsCap * ratio);
    // lround: halves away from zero.
    timing.velocityIterations = static_cast<int>(std::lround(kVelocityIterationsPerRatio * ratio));
    timing.positionIterations = static_cast<int>(std::lround(kPositionIterationsPerRatio * ratio));
    return timing;
}

// A single zombie comes out exactly at the object. With two and objectX 100, index 0 lands at 100
// - 15 = 85 and index 1 at 85 + 30 = 115, so the pair is centred on it.
float GameScene::spawnedZombieX(float objectX, std::size_t count, std::size_t index) {
    if (count <= 1) return objectX;
    return objectX - kSpawnedZombieSpacing * 0.5f + kSpawnedZombieSpacing * static_cast<float>(index);
}

void GameScene::update(float dt) {
    // A paused scene skips the whole step, including the hunt-end timer and any requested scene
    // change; those wait until the pause ends.
    if (_paused || !_world || !_level) return;
    // Coins and catches of this frame save the general group once, when the frame's actions are done.
    gn::SaveLoadWrapper::holdFrameWrites();
    const float r = FPSManager::sharedManager()->FPSRatio();
    const StepTiming timing = stepTimingForRatio(r);

    playersBeforeStep();
    // Fixed for the stages after the step even if the list changes in between.
    const std::size_t actorCount = _level->_actors.size();
    humanoidsBeforeStep(actorCount);

    // Box2D locks the world while it steps, so bodies cannot be created or destroyed from inside
    // contact callbacks. Such work is queued and done right after: first the body destructions,
    // then the contact listener's removals, then the explosions.
    _world->Step(timing.seconds, timing.velocityIterations, timing.positionIterations);
    _bodies.flushDestructions(_world);
    _contactListener->runRemovalsAfterStep();
    if (!_level->_pendingExplosions.empty()) _level->createPossibleExplosionsAfterSolve();

    humanoidsAfterStep(actorCount);
    // Cleared ahead of the body pass and read at the end of the same update, so an escape counts
    // only for the frame in which it is noted.
    _zombieEscapedThisFrame = false;
    runBodyPass(dt);
    _level->worldStepFinished();

    updateCameraAfterStep();
    updateSoundListener();
    // Runs before the hunt-end timer, so a leave request raised by this frame's finishHunt is
    // taken up in a later frame at the earliest.
    runRequestedSceneChange();
    GameState::sharedState()->advanceOneFrame();

    // The timer advances even when levelStepOption is off or the hunt has finished, because its
    // notices and item collection hang on it. Only finishHunt is guarded, and _huntFinished lets
    // it run once.
    const bool finished = advanceHuntEndTimer(r);
    if (DebugVariables::sharedVariables()->levelStepOption && !_huntFinished &&
        (finished || _zombieEscapedThisFrame)) {
        finishHunt();
    }
}

// --- before and around the physics step ------------------------------------------------------------------------------

void GameScene::playersBeforeStep() {
    // Each player gets the other as partner only while two are listed; a lone player gets null.
    const bool two = _players.size() == 2;
    for (std::size_t i = 0; i < _players.size(); ++i) {
        if (i == 1 && _secondPlayer && !_secondPlayer->_isDead) {
            _secondPlayer->updatePlayerBeforeSolve(1.0f, true, false, two ? _player : nullptr);
        } else if (_player) {
            _player->updatePlayerBeforeSolve(1.0f, false, false, two ? _secondPlayer : nullptr);
        }
    }
}

void GameScene::humanoidsBeforeStep(std::size_t count) {
    const auto& actors = _level->_actors;
    // The loop stops at both the count fixed at the start of the frame and the current size.
    // Actors added since then wait for the next frame, and a list that has shrunk is not read past
    // its end.
    for (std::size_t i = 0; i < count && i < actors.size(); ++i) {
        Actor& actor = *actors[i];
        if (Humanoid* humanoid = actor.asHumanoid(); humanoid && !actor._isDead) {
            humanoid->updateUpperBodyRotationAndScale();
        }
        // Taken before the physics step, since the solver changes the velocity on contact and the
        // speed of the fall would be lost after a landing.
        if (actor._body) actor._previousVerticalSpeed = actor._body->GetLinearVelocity().y;
    }
}

void GameScene::humanoidsAfterStep(std::size_t count) {
    const auto& actors = _level->_actors;
    for (std::size_t i = 0; i < count && i < actors.size(); ++i) {
        const std::shared_ptr<Actor>& actor = actors[i];
        Humanoid* humanoid = actor->asHumanoid();
        if (!humanoid) continue;
        // The part is taken off the list before its body is created, and the front is read afresh
        // each round. Empty entries are dropped. This must follow the physics step, as the world
        // is locked during it.
        while (!humanoid->_detachedBodyParts.empty()) {
            const std::shared_ptr<DetachedBodyPartData> part = humanoid->_detachedBodyParts.front();
            humanoid->_detachedBodyParts.erase(humanoid->_detachedBodyParts.begin());
            if (part) part->createBodyPartToWorld(_world);
        }
        // Placed after the loop above on purpose of order: dead and immobilized humanoids still
        // release their detached parts, but get no new target and no movement animation.
        if (actor->_isDead || actor->_isImmobilized) continue;
        const bool isPlayer = actor->_team == kPlayerTeam;
        const bool isZombie = actor->_team == kZombieTeam;
        // Everyone outside the player team targets the first player, also when a second one is in
        // the hunt. With no first player the previous target stays.
        if (!isPlayer && _player) {
            actor->_enemyPosition = _player->position();
            actor->_nearestEnemy = _player;
        }
        float v = actor->_body ? actor->_body->GetLinearVelocity().x : 0;
        const Zombie* zombie = isZombie ? static_cast<const Zombie*>(humanoid) : nullptr;
        const bool pathMover = zombie && zombie->_flyingOrSwimmingAnimationActive;
        const bool airborne = actor->_jumpPending;
        // While a jump is pending or a landing plays, only legs and arms are animated. A flying or
        // swimming zombie is exempt and keeps getting its movement speed in those states.
        if ((!airborne && !actor->_landingAnimationRunning) || pathMover) {
            if (isPlayer) {
                const auto controls = static_cast<Player&>(*humanoid).getControls();
                const float m = controls && !actor->_isStunned ? controls->moveRatio() : 0;
                // Only the sign of the move ratio matters: 0.3 gives 8 and -0.3 gives -8. With 0
                // or NaN the body's real speed is kept, so a sliding player still animates, except
                // in the mid-air pose, where it becomes 0. A stunned player counts as not
                // pressing.
                if (m == 0 || std::isnan(m)) {
                    if (humanoid->_midAirPoseShown) v = 0;
                } else {
                    v = m > 0 ? kPlayerButtonSpeed : -kPlayerButtonSpeed;
                }
            }
            // While the melee recovery timer runs, the animation gets full speed in the facing
            // direction instead of the body's own speed. Evaluated only in the two branches that
            // use it, so the timer lookup is skipped for the rest.
            const auto knockedSpeed = [&] {
                return actor->hasTimer(meleeRecoveryTimer())
                           ? (actor->_facingRight ? actor->_maxSpeed : -actor->_maxSpeed)
                           : v;
            };
            if (pathMover) {
                humanoid->updateMovementSpeed(knockedSpeed());
            } else if (humanoid->_midAirPoseShown) {
                humanoid->updateLegAnimation();
            } else if (isZombie) {
                humanoid->updateMovementSpeed(knockedSpeed());
            } else {
                humanoid->updateMovementSpeed(v);
            }
        } else {
            humanoid->updateLegAnimation();
            humanoid->updateArmAnimation();
        }
    }
}

// --- the body pass ---------------------------------------------------------------------------------------------------

void GameScene::runBodyPass(float dt) {
    // A handler may destroy other bodies (rope pieces, balloons, nets, traps, an actor's limbs): they are queued and
    // lose their user data, so the successor read before the handler stays a live body and a doomed one is skipped.
    _bodies.holdDestructions();
    // The handle read from the body decides which handler runs. Kinds that are merely placed use
    // find and a plain pointer; kinds whose handler may remove the object use hold, so a shared
    // pointer keeps it alive until the handler returns. A lookup that yields nothing skips the
    // body.
    b2Body* body = _world->GetBodyList();
    while (body) {
        b2Body* next = body->GetNext();
        const BodyHandle handle = BodyHandle::of(body);
        switch (handle.kind) {
        case BodyKind::LevelObject:
            if (LevelObject* object = _bodies.find<LevelObject>(handle)) placeOnBody(*object, *body);
            break;
        case BodyKind::SceneryItem:
            if (SceneryItem* item = _bodies.find<SceneryItem>(handle)) item->followBody();
            break;
        case BodyKind::CageShip:
            if (CageShip* ship = _bodies.find<CageShip>(handle)) placeOnBody(*ship, *body);
            break;
        case BodyKind::CageHook:
            if (CageHook* hook = _bodies.find<CageHook>(handle)) placeHookOnItsBody(*hook, *body);
            break;
        case BodyKind::Trap:
        case BodyKind::TrapNormal:
        case BodyKind::TrapFlyingNormal:
            if (auto trap = _bodies.hold<Trap>(handle)) updateTrapAfterStep(trap);
            break;
        case BodyKind::GraphicItem:
        case BodyKind::ThrownZombieWeapon:
        case BodyKind::Surfboard:
        case BodyKind::ZombieBalloon:
        case BodyKind::ZombieBubble:
        case BodyKind::Pickable:
            if (auto item = _bodies.hold<GraphicItem>(handle)) updateGraphicItemAfterStep(item);
            break;
        case BodyKind::CapturingNet:
            if (auto net = _bodies.hold<CapturingNet>(handle)) updateNetAfterStep(net);
            break;
        case BodyKind::DetailObject:
            if (DetailObject* detail = _bodies.find<DetailObject>(handle)) placeOnBody(*detail, *body);
            break;
        case BodyKind::BreakableSpawnObject:
            if (auto object = _bodies.hold<BreakableSpawnObject>(handle)) updateSpawnObjectAfterStep(object);
            break;
        case BodyKind::Bullet:
            if (auto bullet = _bodies.hold<Bullet>(handle); bullet && !bullet->_removed) {
                updateBulletAfterStep(bullet, dt);
            }
            break;
        case BodyKind::ActorBodyPart:
            if (auto part = _bodies.hold<ActorBodyPart>(handle)) updateActorBodyPart(*part, body);
            break;
        default:
            break;
        }
        body = next;
    }
    // The queued bodies go only now, when the walk no longer holds a pointer into the world's body
    // list. Each holdDestructions needs this matching call, so the loop must not be left early.
    _bodies.releaseDestructions(_world);
}

void GameScene::updateTrapAfterStep(const std::shared_ptr<Trap>& trap) {
    // A trap can still have pending flags after losing its body, so its node position serves as
    // the fallback for the splash.
    const engine::Vec2 at = trap->_body ? Box2dHelper::toPixels(trap->_body->GetPosition()) : trap->position();
    if (trap->_splashPending) {
        _level->makeWaterSplashToPosition(WaterSplashTypes(3), at,
                                          Box2dHelper::toPixelsPerStep(trap->_crossingVelocity), false);
        trap->_splashPending = false;
    }
    if (trap->_triggerPending) {
        // Cleared before the level is told, so one trigger is handled once. The tesla trap then
        // fires its discharge at the first caught actor, and loses its body even if it caught
        // nobody.
        trap->_triggerPending = false;
        _level->trapTriggered(trap.get());
        if (trap->_equipmentId == EquipmentIdTeslaTrap) {
            if (!trap->_caughtActors.empty() && trap->_caughtActors.front()) {
                const engine::Vec2 from = trap->_caughtActors.front()->position();
                auto discharge = Bullet::createWithWorld(_world, Bullet::kTeslaTrapShot, 0, from, 0, _player, false, 0);
                if (discharge && _middleGraphicsHolder) _middleGraphicsHolder->addChild(discharge, kTeslaDischargeZ);
            }
            trap->removeTrapBody();
        }
    }
    if (trap->_struckByZombie) {
        trap->_struckByZombie = false;
        _level->breakTrap(trap.get());
    }
}

void GameScene::updateGraphicItemAfterStep(const std::shared_ptr<GraphicItem>& item) {
    item->runPhysicsStep(_level.get());
}

void GameScene::updateNetAfterStep(const std::shared_ptr<CapturingNet>& net) {
    // Both conditions are needed: the flag says the net is due to become an item, and the hub body
    // supplies the item's position and velocity. These are read before removeBodies takes the
    // net's bodies away.
    if (!net->_readyForPickUp || !net->_hubBody) return;
    net->_readyForPickUp = false;
    const b2Body* hub = net->_hubBody;
    _level->addPickableNetWithInfo(PickableItemsInfo::createWithPickableNet(),
                                   Box2dHelper::toPixels(hub->GetPosition()), hub->GetLinearVelocity());
    net->removeBodies();
    shrinkAndRemove(*net);
}

void GameScene::updateSpawnObjectAfterStep(const std::shared_ptr<BreakableSpawnObject>& object) {
    if (!object->_breakRequested || object->_isBroken) return;
    const engine::Vec2 at = object->position();
    if (auto front = FrontGraphicsHolder::sharedHolder()) {
        front->addBreakingSpawnObjectParticlesToPosition(at, object->_spawnType);
    }
    // The object leaves the level's list below, but the caller's shared pointer keeps it alive, so
    // its zombie list and break reason can still be read afterwards.
    object->breakObjectAndDestroyBody();
    auto& objects = _level->_breakableSpawnObjects;
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        if (*it == object) {
            objects.erase(it);
            break;
        }
    }
    const auto& inside = object->_zombiesInside;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const engine::Vec2 where(spawnedZombieX(at.x, inside.size(), i), at.y);
        const auto zombie = addZombieWithCoords(where, inside[i]);
        if (!zombie) continue;
        // They face what broke the object open: the player who was seen or hit it, or the bait near it.
        const int reason = object->_breakReason;
        if ((reason == BreakableSpawnObject::BreakReasonPlayerSeen || reason == BreakableSpawnObject::BreakReasonHit) &&
            _player) {
            // A player or bait exactly level with the object counts as being on the right. For
            // other break reasons the zombies keep the direction they were created with.
            zombie->updateMovingDirectionInstantlyToRight(_player->position().x >= at.x);
        } else if (reason == BreakableSpawnObject::BreakReasonBait && zombie->_baitOnGround) {
            zombie->updateMovingDirectionInstantlyToRight(zombie->_baitOnGround->position().x >= at.x);
        }
    }
}

// --- after the body pass ---------------------------------------------------------------------------------------------

void GameScene::updateCameraAfterStep() {
    // The base point is refreshed first, because the position, rotation and scale read below come
    // from the camera helper. The controls' vertical offset moves only the game layer; the
    // parallax uses the camera without it.
    _cameraHelper->_basePoint = -calculateCameraPosition(true, false);
    const auto controls = _player ? _player->getControls() : nullptr;
    const float offsetY = controls ? controls->_screenOffsetY : 0;
    const engine::Vec2 camera = _cameraHelper->position();
    _gameLayer->setPosition(camera.x, camera.y + offsetY);
    _gameLayer->setRotation(_cameraHelper->rotation());
    _gameLayer->setScale(_cameraHelper->scale());

    const engine::Size window = HardwareDetection::scaledWinSizeInverted();
    const float top = _level->rightTopBorder().y;
    const float bottom = _level->leftBottomBorder().y;
    const engine::Vec2 a = _baseCameraAnchor;
    // The span is how far the camera can travel vertically. With a window height of 600, an anchor
    // of 0.5 and a span of 400, camera.y 300 gives ry 0 and camera.y -100 gives ry 1.
    // Horizontally, a camera.x of half the window width gives rx 0.
    const float span = top - bottom - window.height;
    const float rx = window.width != 0 ? (0.5f - camera.x / window.width) * 2 : 0;
    // A level no taller than the screen has no vertical parallax.
    const float ry = span != 0 ? -(camera.y - window.height * a.y) / span : 0;
    // Blends the anchor by the vertical ratio: ry 0 keeps the base anchor, ry 1 reaches
    // _topCameraAnchorY.
    _cameraAnchor = engine::Vec2(a.x, a.y + ry * (_topCameraAnchorY - a.y));
    _level->updateLayerPositionsWithRatio(engine::Vec2(rx, ry), camera);
    _level->updateCameraPositionY(camera.y, _cameraHelper->scale());
}

void GameScene::updateSoundListener() {
    // The sound player's on-screen test takes the game layer's position, the camera's. The point the camera follows
    // is a world point: handed in its place it mirrors the window through the world's origin and silences what is in
    // view, so every level listens from the camera.
    SoundPlayer::sharedPlayer()->updateCameraPosition(_cameraHelper->position(), _cameraHelper->scale());
}

void GameScene::runRequestedSceneChange() {
    // The request flags stay set after the change has started, so without this latch each further
    // frame would ask for another scene and end the actors again.
    if (_sceneChangeStarted) return;
    const auto changer = SceneChanger::sharedChanger();
    // Several requests can be set at once, and the order decides: next level, then settings, map,
    // restart and finally menu. _leaveToKiosk is no request of its own; it only selects scene 3
    // instead of 4 when leaving to the map.
    if (_leaveToNextLevel) {
        _sceneChangeStarted = true;
        GameState::sharedState()->currentLevelNumber = kNextLevelNumber;
        changer->changeScene(SceneIds(2));
    } else if (_leaveToMap || _restartLevel || _leaveToSettings || _leaveToMenu) {
        _sceneChangeStarted = true;
        if (_leaveToSettings) {
            SettingsScene::updateToCloudSettingsView();
            changer->changeScene(SceneIds(5));
        } else if (_leaveToMap) {
            changer->changeScene(SceneIds(_leaveToKiosk ? 3 : 4));
            CloudUtil::sharedUtil()->handleCloudUpdate();
        } else if (_restartLevel) {
            changer->changeScene(SceneIds(2));
        } else {
            changer->changeScene(SceneIds(1));
        }
    } else {
        return;
    }
    // Held: an actor's end may change the list.
    const std::vector<std::shared_ptr<Actor>> actors = _level->_actors;
    for (const auto& actor : actors)
        actor->gameEnded();
    if (const auto controls = _player ? _player->getControls() : nullptr) controls->levelEnded();
    _level->gameEnded();
}

// --- the end of the hunt ---------------------------------------------------------------------------------------------

bool GameScene::advanceHuntEndTimer(float r) {
    const CatchLevel& level = *_level;
    const int total = level._totalZombieCount;
    const int caught = level._caughtZombieCount;
    const int escaped = level._escapedZombieCount;
    const auto info = levelInfo();
    // The total >= 1 test matters before any zombie is counted, when 0 + 0 >= 0 would already end
    // the hunt. With a total of 5, 3 caught and 2 escaped are enough.
    const bool allDealtWith = caught + escaped >= total && total >= 1;

    // These levels end as soon as no zombie is left in them. The timer is a second way out, for
    // when all are accounted for but the level's count has not dropped; the notices and collection
    // below are skipped.
    if (info && info->checksLevelEnd) {
        bool finished = level._zombiesInLevelCount < 1;
        if (allDealtWith) {
            if (frameCountExceeds(_huntEndTimer, kAlternateEndFrames)) {
                finished = true;
            } else {
                _huntEndTimer += r;
            }
        }
        return finished;
    }
    // A harpoon catch still in progress holds the timer where it is, so the marks below are not
    // reached until the catch is settled.
    if (!allDealtWith || _harpoonCatchPending) return false;

    auto data = GameData::sharedData();
    const bool boss = isBossLevel();
    const bool leaderboards = data->playerLevel() >= data->levelWhenLeaderboardsUnlocks();
    const auto controls = _player ? _player->getControls() : nullptr;
    // Each mark has its own flag, since the timer stays above the mark on later frames and the
    // rewards would otherwise be given again. The completed-level count rises for boss hunts and
    // hunts with escapes too.
    if (_huntEndTimer >= kHuntEndNoticeFrames && !_huntEndNoticed) {
        _huntEndNoticed = true;
        if (!boss && _rankCountsPerfectHunts && everyCountedZombieCaught()) _perfectHuntForRank = true;
        if (!boss && escaped == 0) {
            if (controls) controls->showPerfectHuntChallengeAnimation();
            data->increaseChallengeScoreBy(1, ChallengeTypes(6), ChallengeSubTypes(0));
        }
        data->increaseCompletedLevelCountForChallenge();
    }
    if (_huntEndTimer >= kCollectItemsFrames && !_remainingItemsCollected) {
        _remainingItemsCollected = true;
        _level->collectAllRemainingItemsToPlayer();
    }
    if (_huntEndTimer >= kPerfectHuntCheckFrames && !_perfectHuntChecked) {
        _perfectHuntChecked = true;
        if (leaderboards && escaped == 0 && DebugVariables::sharedVariables()->levelStepOption && !boss) {
            if (controls) controls->showPerfectHuntAnimation();
            data->addPerfectHuntsForTheme(info ? info->theme : WorldThemeSwamp, 1);
        }
    }
    // A boss hunt has its own limit. Otherwise the perfect-hunt limit applies only when
    // leaderboards are unlocked and nothing escaped, the same two conditions the perfect-hunt
    // animation above needs.
    const float limit =
        boss ? kBossHuntEndFrames : (!leaderboards || escaped > 0 ? kHuntEndFrames : kPerfectHuntEndFrames);
    // The timer no longer grows once the limit is passed, so later calls keep answering true; the
    // caller's _huntFinished test absorbs that.
    if (frameCountExceeds(_huntEndTimer, limit)) return true;
    _huntEndTimer += r;
    return false;
}

void GameScene::finishHunt() {
    // Set before the early return, so a suppressed ending also counts as finished and is not tried
    // again each frame.
    _huntFinished = true;
    if (DebugVariables::sharedVariables()->endLiftSuppressed) return;
    _level->allZombiesLiftedToCage();
    const auto info = levelInfo();
    const auto controls = _player ? _player->getControls() : nullptr;
    if (_zombieEscapedThisFrame) {
        using namespace engine::act;
        // The action only raises the request flag after 1.5 s; runRequestedSceneChange does the
        // actual leaving in a following update.
        run(sequence({delay(kEscapeLeaveSeconds), call([this] { _leaveToMap = true; })}));
    } else if (info && info->tutorialEndConversationId != 0) {
        if (controls) controls->showEndConversation();
    } else if (controls && controls->willShowFirstPerfectHuntTutorial() && _level->_escapedZombieCount == 0) {
        // Marking the tutorial as completed goes with showing its conversation. An escape, or a
        // level with its own end conversation, leaves it unmarked for a later hunt.
        controls->showEndConversationWithId(kFirstPerfectHuntConversation);
        GameData::sharedData()->updateTutorialAsCompleted(kFirstPerfectHuntTutorial);
    } else {
        prepareShowingEndingScreen();
    }
}
