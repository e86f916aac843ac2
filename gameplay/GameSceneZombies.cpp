/*
 * Turns spawn requests into zombies that are fully wired into the scene, and carries what they do
 * later back to the level and the HUD. A spawn picks a record, builds the zombie, puts it in a
 * drawing layer and the level, then adds listeners, mount, bait, health bar and icon before the
 * spawn's own pose and entrance are applied. From then on the zombie talks to the scene through
 * events named after its serial number, which end in the throw, noise, scare and container
 * handlers. Those handlers lean on the level for thrown weapons and on the player's controls for
 * icons. Cash and machine parts are dropped at the zombie's body, so that body must still exist at
 * that moment.
 */
#include "gameplay/GameScene.h"

#include "actors/Bait.h"
#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/DataNode.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "content/ZombieInfoForGameplay.h"
#include "gameplay/Box2dHelper.h"
#include "hud/Controls.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/HealthBar.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/CatchLevel.h"
#include "levels/LevelHazard.h"
#include "levels/LevelInfo.h"
#include "levels/SpawnPoint.h"
#include "state/GameData.h"
#include "weapons/ThrownZombieWeapon.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Spawn kinds of a `CatchLevel::ZombieSpawnInfo`: rise from the ground at the spawn point, come from the back.
constexpr int kSpawnRiseA = 0, kSpawnRiseB = 1, kSpawnFromBackground = 3;
// The record of a spawn that names none.
constexpr ActorTemplates kFallbackZombieTemplate = ActorTemplates(11);
// Templates that ride a mount: the first boss on its boss runner, the shark rider, the hostile runner's rider.
constexpr ActorTemplates kBossRiderTemplate = ActorTemplates(47);
constexpr ActorTemplates kSharkRiderTemplate = ActorTemplates(40);
constexpr ActorTemplates kHostileRiderTemplate = ActorTemplates(30);
// `DynamiteThrowTypes`: no aim; far; middle, either arc; near.
constexpr int kDynamiteNoAim = 0, kDynamiteFar = 1, kDynamiteMiddleLow = 2, kDynamiteMiddleHigh = 3,
              kDynamiteNear = 4;
constexpr float kDynamiteFarPx = 250, kDynamiteNearPx = 100;
constexpr int kZombieTeam = 2;

// The node an actor brings for its own masked drawing: a zombie being swallowed holds the fish's eat target while
// it asks to switch, so that it is drawn (and keeps updating) inside the fish's container.
engine::Node* ownMaskedContainerNode(const Actor& actor) {
    // The team test guards the cast below: an actor of another team is not a Zombie, and gets
    // null, which sends it to the level's own masked container.
    if (actor._team != kZombieTeam) return nullptr;
    return static_cast<const Zombie&>(actor)._bottomFishSprite.get();
}
// Coin values: the swamp's and every other world's.
constexpr int kSwampCoinValue = 10, kCoinValue = 20;

} // namespace

// Gives back an empty pointer when the zombie cannot be created; layer, level and listeners are
// touched after that test, so a failure leaves nothing half registered. A null record is allowed
// and merely skips the forced template and the mount choice.
std::shared_ptr<Zombie> GameScene::addZombieWithCoords(const engine::Vec2& position,
                                                       std::shared_ptr<ZombieInfoForGameplay> zombieInfo) {
    const int forced = DebugVariables::sharedVariables()->forcedZombieTemplate;
    // The override has to come before the zombie is built from the record. It writes into the
    // shared record itself, so a spawn point that owns the record keeps the forced template too.
    if (forced != 0 && zombieInfo)
        zombieInfo->updateInfoWithZombieTemplate(ActorTemplates(forced), zombieInfo->specialFeature,
                                                 zombieInfo->secondSpecialFeature, zombieInfo->armorType,
                                                 ZombieDifficyltyLevel(0), ZombieHealthLevel(0));
    auto zombie = Zombie::createWithWorld(_world, position, zombieInfo);
    if (!zombie) return {};
    zombie->_hidingSpawnPoints = _level->_spawnPoints;
    if (_middleGraphicsHolder) _middleGraphicsHolder->addBatchNodeItem(zombie, kZombieLayer);
    zombie->setPosition(position);
    _level->zombieAdded(zombie);
    registerActorListeners(zombie, true);

    std::shared_ptr<LevelHazard> mount;
    // Read after the override above, so a forced template also decides whether there is a mount.
    const ActorTemplates rider = zombieInfo ? zombieInfo->zombieTemplate : ActorTemplateNone;
    if (rider == kBossRiderTemplate) {
        mount = _level->addHostileBossHazardToPosition(zombie->position());
    } else if (rider == kSharkRiderTemplate) {
        mount = _level->addSharkHazardToPosition(zombie->position());
    } else if (rider == kHostileRiderTemplate) {
        mount = _level->addHostileHazardToPosition(zombie->position());
    }
    if (mount) {
        // Behind its rider; the boss's mount has a front drawn over the rider too.
        mount->removeFromParent(false);
        if (_middleGraphicsHolder) _middleGraphicsHolder->addBatchNodeItem(mount, kPlayerLayer);
        zombie->addAnimalMount(mount);
        if (zombieInfo->zombieTemplate == kBossRiderTemplate) {
            if (const auto& front = mount->getFrontOfZombieSprite()) {
                front->removeFromParent(false);
                if (_middleGraphicsHolder) _middleGraphicsHolder->addBatchNodeItem(front, kMountFrontLayer);
            }
        }
    }

    // Tells the newcomer about bait that was already lying there when it arrived.
    if (auto bait = nearestBait(_level->_baits, zombie->position())) zombie->updateBaitOnGound(bait);
    if (_frontGraphicsHolder) {
        if (auto bar = _frontGraphicsHolder->addHealthBar()) zombie->linkHealthBar(bar);
    }
    // Dummies get no icon in the controls, although they do get a health bar like the others.
    if (!zombie->_isDummy && _player) {
        if (auto controls = _player->getControls()) controls->createZombieIconForZombie(zombie);
    }
    return zombie;
}

// The serial number at the end of each event name keeps actors apart: the zombie with serial 12
// answers "THROW_WEAPON12" and not "THROW_WEAPON1". The handles are kept on the actor. The lambdas
// hold a plain pointer to the scene, so no listener may fire once the scene is gone.
void GameScene::registerActorListeners(const std::shared_ptr<Actor>& actor, bool zombie) {
    const std::string serial = std::to_string(actor->_serialNumber);
    auto& handles = actor->_eventListeners;
    if (zombie) {
        handles.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
            "THROW_WEAPON" + serial, [this](engine::CustomEvent* event) {
                if (auto* data = static_cast<const Zombie::ThrownData*>(event->userData())) zombieThrewWeapon(*data);
            }));
        handles.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
            "GOT_SCARED" + serial, [this](engine::CustomEvent* event) {
                // This event carries the zombie itself rather than a data struct. The sender must
                // pass a Zombie pointer, since the cast from void cannot check it, and the zombie
                // must be owned by a shared pointer for shared_from_this to work.
                if (auto* scared = static_cast<Zombie*>(event->userData()))
                    zombieGotScared(std::static_pointer_cast<Zombie>(scared->shared_from_this()));
            }));
        handles.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
            "EVENT_SWITCH_CONTAINER" + serial, [this](engine::CustomEvent* event) {
                if (auto* data = static_cast<const Actor::ActorData*>(event->userData())) handleSwitchActorContainer(*data);
            }));
    }
    // Registered for zombies and other actors alike, so whatever comes through here can alert the
    // rest.
    handles.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
        "MADE_NOISE" + serial, [this](engine::CustomEvent* event) {
            if (auto* data = static_cast<const Actor::ActorData*>(event->userData())) actorMadeNoise(*data);
        }));
}

// The spawn point's record wins over the one in the request, and the fallback template serves when
// there is neither. The steps after creation build on each other: velocity sets a first facing,
// and a spawn point may then replace it.
void GameScene::handleZombieSpawn(const CatchLevel::ZombieSpawnInfo& info) {
    std::shared_ptr<ZombieInfoForGameplay> record;
    if (info.spawnPoint) {
        record = info.spawnPoint->_zombieInfo;
    } else if (info.zombieInfo) {
        record = info.zombieInfo;
    } else {
        record = ZombieInfoForGameplay::createWithZombieTemplate(kFallbackZombieTemplate);
    }
    auto zombie = addZombieWithCoords(info.position, record);
    if (!zombie) return;
    // Depends on the request carrying a record, even if the spawn point's record was the one used.
    if (info.zombieInfo) zombie->_waitsForPlayer1 = true;
    if (info.spawnPoint) {
        zombie->_spawnPoint = info.spawnPoint;
        // Marked once the zombie exists, so a failed creation does not block the point.
        info.spawnPoint->_isOccupied = true;
    }
    // A dummy faces left and is lowered by the size of its feet offset, whatever the sign: an
    // offset of -30 or 30 moves it from y 200 to y 170. Static bodies then keep gravity and pushes
    // from shifting it.
    if (zombie->_isDummy) {
        zombie->updateMovingDirectionInstantlyToRight(false);
        zombie->teleportToPosition(zombie->position() - engine::Vec2(0, std::fabs(zombie->_feetBottomOffset)));
        if (zombie->_body) zombie->_body->SetType(b2_staticBody);
        if (zombie->_torsoBody) zombie->_torsoBody->SetType(b2_staticBody);
    }
    if (info.hasVelocity) {
        zombie->setSpeed(info.velocity);
        // A horizontal speed of exactly 0 leaves the facing as it was.
        if (info.velocity.x > 0) {
            zombie->updateMovingDirectionInstantlyToRight(true);
        } else if (info.velocity.x < 0) {
            zombie->updateMovingDirectionInstantlyToRight(false);
        }
    }
    if (info.spawnType == kSpawnFromBackground) {
        zombie->spawnFromBackground();
    } else if (info.spawnType == kSpawnRiseA || info.spawnType == kSpawnRiseB) {
        // This call is a toggle, so it must run once here; a second one would put the zombie back
        // in its former container. The spawn point's facing comes later and overrides the
        // velocity's: a speed of 3 to the right still ends facing left if the point faces left.
        switchActorContainer(zombie);
        if (info.spawnPoint) {
            zombie->updateMovingDirectionInstantlyToRight(info.spawnPoint->_isFacingRight);
            zombie->spawnFromGroundAtSpawnPoint(info.spawnPoint);
        }
    }
    // A zombie that arrives while the others are already fleeing joins them.
    if (_level->_allZombiesRunningAway) zombie->runAwayFromLevelWhenPossible();
}

// Flips the actor between the shared layers and masked drawing, with _inMaskedContainer telling
// which side it is on. The flag and the parent must change together, otherwise the next toggle
// goes the wrong way. containerSwitched comes last, when both already agree.
void GameScene::switchActorContainer(const std::shared_ptr<Actor>& actor) {
    if (actor->_inMaskedContainer) {
        actor->_inMaskedContainer = false;
        actor->removeFromParent(false);
        // An actor caught on a net or trap returns to its own layer instead of the ordinary zombie
        // layer.
        if (_middleGraphicsHolder)
            _middleGraphicsHolder->addBatchNodeItem(actor, actor->_caughtOnNetOrTrap ? kCaughtActorLayer : kZombieLayer);
    } else {
        actor->_inMaskedContainer = true;
        actor->removeFromParent(false);
        if (engine::Node* own = ownMaskedContainerNode(*actor)) {
            own->addChild(actor.get());
        } else {
            _level->addActorToMaskedContainer(actor);
        }
    }
    actor->containerSwitched();
}

void GameScene::handleSwitchActorContainer(const Actor::ActorData& data) {
    if (data.actor) switchActorContainer(data.actor);
}

// Reaches the other actors of the level within the hearing distance, the edge included: at a
// distance of 200, an actor exactly 200 away still hears it. The maker of the noise is skipped.
void GameScene::actorMadeNoise(const Actor::ActorData& data) {
    if (!data.actor || !_level) return;
    const engine::Vec2 from = data.actor->position();
    // A hearer may make a noise of its own and change the list.
    const auto actors = _level->_actors;
    for (const auto& actor : actors) {
        if (actor == data.actor) continue;
        if (actor->position().distance(from) <= data.hearingDistance) actor->noiseHeardFromPosition(from);
    }
}

void GameScene::zombieGotScared(const std::shared_ptr<Zombie>& zombie) {
    if (!_player) return;
    if (auto controls = _player->getControls()) controls->zombieGotScared(zombie);
}

// The event's integer picks the weapon and its point is where the throw starts. The aim is fixed
// at this moment, from the enemy position the zombie holds.
void GameScene::zombieThrewWeapon(const Zombie::ThrownData& data) {
    if (!data.zombie || !data.data) return;
    const Zombie& zombie = *data.zombie;
    const engine::Vec2 start = data.data->point;
    const float torso = _player ? _player->_bodyOffsetY : 0;
    // Lifts the aim from the enemy's position to the torso: an enemy at (100, 50) with an offset
    // of 40 is aimed at (100, 90).
    const engine::Vec2 target = zombie._enemyPosition + engine::Vec2(0, torso);
    switch (data.data->integer) {
    case ThrownWeaponTypeHammer:
        _level->addThrownHammerWithWeaponSprite(data.sprite, start, target, zombie._weaponThrowSpeed);
        break;
    case ThrownWeaponTypeSnowball:
        _level->addThrownSnowballWithWeaponSprite(data.sprite, start, target, zombie._weaponThrowSpeed);
        break;
    case ThrownWeaponTypeSilverware:
        _level->addThrownSilverwareWithWeaponSprite(data.sprite, start, target, zombie._weaponThrowSpeed);
        break;
    case ThrownWeaponTypeJellyfish: _level->addThrownJellyFish(start, target); break;
    case ThrownWeaponTypeBubble: _level->addThrownBubble(start, target); break;
    // Any integer not listed above becomes dynamite. Without a player the distance is 0, which
    // counts as near unless the zombie throws quickly.
    default: {
        const float distance = _player ? zombie.position().distance(_player->position()) : 0;
        const int throwType = dynamiteThrowType(zombie._quickThrow, distance);
        _level->addThrownDynamiteWithWeaponSprite(data.sprite, start, target, throwType);
        break;
    }
    }
}

// The quick throw is tested first and ignores distance. Both limits are strict, so exactly 100 or
// 250 pixels falls in the middle band, where the two arcs are equally likely.
int GameScene::dynamiteThrowType(bool noAim, float distance) {
    if (noAim) return kDynamiteNoAim;
    if (distance > kDynamiteFarPx) return kDynamiteFar;
    if (distance < kDynamiteNearPx) return kDynamiteNear;
    // In double: a float rounds the draws just under half up to it.
    const double draw = static_cast<double>(std::rand()) / (static_cast<double>(RAND_MAX) + 1.0);
    return draw < 0.5 ? kDynamiteMiddleLow : kDynamiteMiddleHigh;
}

// Rounds to the nearest number of coins, halves upward for positive cash: 50 in coins of 20 is
// 2.5, so 3 coins worth 60 fall, while 9 gives none. The coin value must not be 0.
int GameScene::coinCountForCash(int cash, int coinValue) {
    return static_cast<int>(std::round(static_cast<double>(cash) / coinValue));
}

void GameScene::playerUsedEquipment(EquipmentIds equipment) {
    if (_player) _level->actorUsedEquipment(_player, equipment);
}

void GameScene::playerShotLastHarpoon() {
    const auto info = levelInfo();
    // Without level info nothing happens, just as in the tutorial.
    if (info && info->levelKind != LevelKindTutorial) _level->makeAllZombieRunAwayAfterDelay(2.0f);
}

void GameScene::playerSpawningFinished() {
    if (_level) _level->_playerLeftShip = true;
}

// Does nothing for a zombie without a body, since the body's position, converted from metres to
// pixels, is where everything falls.
void GameScene::dropItemsFromZombie(const std::shared_ptr<Zombie>& zombie) {
    if (!zombie || !zombie->_body) return;
    GameData& data = *GameData::sharedData();
    const int cash = data.cashAmountForZombieInfo(zombie->_zombieInfo);
    const auto info = levelInfo();
    const int coinValue = info && info->theme == WorldThemeSwamp ? kSwampCoinValue : kCoinValue;
    const int coins = coinCountForCash(cash, coinValue);
    const engine::Vec2 at = Box2dHelper::toPixels(zombie->_body->GetPosition());
    for (int i = 0; i < coins; ++i) _level->dropCoinAtPosition(at, coinValue);
    // A boss level still pays its coins but ends here, before a machine part is even asked for.
    if (isBossLevel()) return;
    const int part = data.machinePartIdToDropFromZombie();
    // Part 0 means that nothing is dropped.
    if (part != 0) _level->dropMachinePartAtPosition(at, MachinePartIds(part));
}
