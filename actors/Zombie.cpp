/*
 * Builds a zombie from its content record, runs its state machine while that is enabled, and ties
 * it to its props and HUD pieces. Creation settles difficulty and armour in the record first, then
 * builds the humanoid body, then applies what depends on that body, such as the laugh and the boss
 * values. The surfboard, balloon and mount live beside the zombie under its parent, not inside it,
 * so they have to be moved whenever it changes container. HUD pieces are placed from the main
 * body's centre.
 */
#include "actors/Zombie.h"

#include "actors/ZombieHead.h"
#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "content/ZombieInfoForGameplay.h"
#include "gameplay/Box2dHelper.h"
#include "hud/CatchIndicator.h"
#include "hud/ChallengeIndicator.h"
#include "hud/HealthBar.h"
#include "levels/LevelHazard.h"
#include "platform/SoundSource.h"
#include "state/GameData.h"
#include "weapons/Surfboard.h"
#include "weapons/ZombieBalloon.h"


namespace {

constexpr int kZombieTeam = 2;
constexpr float kLaughOdds = 0.25f;
constexpr int kHardestDifficulty = 4;
constexpr float kBossGravityScale = 1.5f;
constexpr float kBossJumpSpeed = 20.0f; // m/s
constexpr float kBossBarScale = 1.4f;
constexpr float kBarScale = 1.25f;
// Z-orders under the zombie's parent.
constexpr int kSurfboardZ = 11;
constexpr int kBalloonZ = 10;
constexpr int kMountZ = 10;

} // namespace

float Zombie::uniformDraw() { return DravikMathUtil::randomFloatFrom(0, 1); }

std::shared_ptr<Zombie> Zombie::createWithWorld(b2World* world, const engine::Vec2& position,
                                                const std::shared_ptr<ZombieInfoForGameplay>& zombieInfo) {
    auto zombie = gn_vantic_allocator<Zombie>::alloc();
    // A failed second phase drops the half-built zombie and gives an empty pointer, so callers
    // have to test the result.
    if (!zombie->initWithWorld(world, position, zombieInfo)) return {};
    return zombie;
}

bool Zombie::initWithWorld(b2World* world, const engine::Vec2& position,
                           const std::shared_ptr<ZombieInfoForGameplay>& zombieInfo) {
    if (!world || !zombieInfo) return false;
    _spawnPosition = position;
    // Both stall tests measure progress from the spawn x.
    _stallCheckX = _panicStallCheckX = position.x;
    _zombieInfo = zombieInfo;

    const auto tuning = DebugVariables::sharedVariables();
    auto data = GameData::sharedData();
    // Only a record without a level gets a drawn one. The result is written to the caller's own
    // record, not to a copy.
    if (zombieInfo->difficultyLevel == ZombieDifficultyNotSet) {
        zombieInfo->updateDifficulty(ZombieDifficyltyLevel(data->zombieDifficultyLevelForRandomZombie(zombieInfo)));
    }
    if (tuning->hardestZombies) zombieInfo->updateDifficulty(ZombieDifficyltyLevel(kHardestDifficulty));
    // The floor comes last and can only raise the level: with a floor of 3, a level of 1 becomes 3
    // and a 4 stays 4.
    if (zombieInfo->difficultyLevel < tuning->zombieDifficultyFloor) {
        zombieInfo->updateDifficulty(ZombieDifficyltyLevel(tuning->zombieDifficultyFloor));
    }
    if (!zombieInfo->canHaveArmor) {
        zombieInfo->updateSpecialFeature(ZombieSpecialFeatureNone);
        zombieInfo->updateArmor(ArmorTypeNone);
    }
    // One zombie in four qualifies by chance, and second feature 4 does whatever the draw. Without
    // that feature a draw of 0.2 gives 1 and a draw of 0.25 gives 0.
    const bool laughs = uniformDraw() < kLaughOdds ||
                        zombieInfo->secondSpecialFeature == ZombieSecondSpecialFeatures(4);
    _laughChance = laughs ? 1.0f : 0.0f;

    // The body is built for the head's height; the real head comes with the body.
    auto measuringHead = ZombieHead::createWithZombieInfo(zombieInfo, false);
    // The cast drops the fraction, so a bonus of 12.7 counts as 12; without a head the bonus is 0.
    const int headHeight = measuringHead ? static_cast<int>(measuringHead->_bodyHeightBonus) : 0;
    measuringHead.reset();
    if (!Humanoid::initWithWorld(world, position, kZombieTeam, zombieInfo->zombieTemplate, zombieInfo->actorSubType,
                                 headHeight)) {
        return false;
    }
    // The full speed limit until the walk or a knock sets its own factor.
    updateMaxSpeed(1);
    // The timid flag comes with the body, so the laugh is settled after it.
    if (!tuning->zombieInitSwitch || _timid) _laughChance = 0;

    if (zombieInfo->healthLevel == ZombieHealthNotSet) {
        zombieInfo->updateHealthLevel(ZombieHealthLevel(data->zombieHealthLevelForRandomZombie()));
    }
    zombieInfo->printDescription();
    setMaximumHitPoints(1);
    if (_isBoss) {
        // Both jump speeds are set, so the current one does not keep the humanoid's value.
        _gravityScale = kBossGravityScale;
        _jumpSpeed = _currentJumpSpeed = kBossJumpSpeed;
        updateGravityScale(kBossGravityScale);
    }
    return true;
}

// The members are destroyed only after this body has run, so the mark, the icon and the sounds can
// still be reached through their pointers here.
Zombie::~Zombie() {
    _trapsInLevel.clear();
    _escapePlaces.clear();
    _secondEscapePlaces.clear();
    _roofAreas.clear();
    removePossibleAwareMark();
    if (_challengeIndicator) _challengeIndicator->hideAndRemoveIcon();
    if (_loopingSound) _loopingSound->stop();
    if (_secondLoopingSound) _secondLoopingSound->stop();
}

void Zombie::update(float dt) {
    Humanoid::update(dt);
    // Read after the base update: a death during that update clears the flag and skips the state
    // machine in the same frame.
    if (_zombieTickEnabled) zombieTick(dt);
}

// A call on a dead zombie does nothing. The state machine is switched off before the base handles
// the death.
void Zombie::actorDied() {
    if (_isDead) return;
    _zombieTickEnabled = false;
    Humanoid::actorDied();
}

// --- props -----------------------------------------------------------------------------------------------------------

void Zombie::addPossibleSurfBoard() {
    // Without a parent the added flag stays clear and a later call can try again. Past this test
    // it is set before the board is made, so a failed creation is not repeated.
    if (!_canSurf || _surfboardAdded || !parent()) return;
    _surfboardAdded = true;
    // Without a record the id is 0, which falls through to the random board.
    const int id = _zombieInfo ? _zombieInfo->zombieId : 0;
    std::string frame;
    SurfboardTypes type = SurfboardTypeBoard;
    if (id == 112) {
        frame = "zombie_skis_1.png";
    } else if (id == 117) {
        frame = "zombie_surfboard_1.png";
    } else if (id == 127) {
        frame = "zombie_boss_2_shield.png";
        type = SurfboardTypeShield;
    } else {
        // Only the boards without a fixed look draw.
        frame = uniformDraw() < 0.5f ? "zombie_surfboard_1.png" : "zombie_surfboard_2.png";
    }
    _surfboard = Surfboard::createWithWorld(_world, GNUtils::createSprite(frame), position(), 0.0f, type);
    if (_surfboard) parent()->addChild(_surfboard.get(), kSurfboardZ);
}

void Zombie::addPossibleBalloon() {
    if (!_canHaveBalloon || _balloonAdded || !parent()) return;
    _balloonAdded = true;
    _balloon = ZombieBalloon::createWithWorld(_world, position());
    if (_balloon) parent()->addChild(_balloon.get(), kBalloonZ);
}

// Runs after the zombie has its new parent. A prop already there is skipped, and without a parent
// the props stay where they are.
void Zombie::containerSwitched() {
    engine::Node* newParent = parent();
    if (!newParent) return;
    auto move = [newParent](engine::Node* node, int z) {
        if (!node || node->parent() == newParent) return;
        // Holds the node between leaving the old parent and joining the new one, when no parent
        // keeps it.
        node->retain();
        node->removeFromParent();
        newParent->addChild(node, z);
        node->release();
    };
    move(_surfboard.get(), kSurfboardZ);
    move(_balloon.get(), kBalloonZ);
    move(_animalMount.get(), kMountZ);
}

void Zombie::addAnimalMount(const std::shared_ptr<LevelHazard>& mount) {
    if (!mount) return;
    _animalMount = mount;
    mount->putZombieOnBack();
}

// A notice from a mount the zombie no longer rides leaves the present one linked.
void Zombie::animalMountRemovedFromWorld(const std::shared_ptr<LevelHazard>& mount) {
    if (mount && _animalMount == mount) _animalMount.reset();
}

// --- HUD pieces ------------------------------------------------------------------------------------------------------

namespace {

// Over the main body's centre by the offset (px), at the zombie's x.
engine::Vec2 overBody(const Zombie& zombie, float offsetY) {
    // Physics positions are in metres, node positions in pixels. Before the body exists the node's
    // own y stands in.
    const float centreY = zombie._body ? zombie._body->GetPosition().y * kPixelsPerMeter : zombie.position().y;
    return engine::Vec2(zombie.position().x, centreY + offsetY);
}

} // namespace

// The bar shows armour, not hit points. Passing null only unlinks the bar and leaves the armour
// counts as they are.
void Zombie::linkHealthBar(const std::shared_ptr<HealthBar>& bar) {
    _healthBar = bar;
    if (!bar) return;
    const auto armor = _zombieInfo ? _zombieInfo->armorType : ArmorTypeNone;
    _maxArmorHitPoints = ZombieInfoForGameplay::armorAmountWithArmorType(armor);
    if (_isBoss) {
        const auto tuning = DebugVariables::sharedVariables();
        _maxArmorHitPoints = tuning->bossHitPoints;
        _armorHitPoints = tuning->bossHitPointsLeft;
    } else {
        _armorHitPoints = _maxArmorHitPoints;
    }
    bar->createHealhBarWithMaxHealth(_maxArmorHitPoints, _isBoss);
    _healthBarPosition = overBody(*this, _healthBarOffsetY);
    bar->setPosition(_healthBarPosition);
    bar->setScale(_isBoss ? kBossBarScale : kBarScale);
    if (_maxArmorHitPoints <= 0) bar->setVisible(false);
    // A boss can start below its maximum: with 500 in all and 200 left, the bar is built for 500
    // and then set to 200.
    if (_isBoss) bar->updateCurrentHealthWithHealth(_armorHitPoints);
}

void Zombie::linkCatchIndicator(const std::shared_ptr<CatchIndicator>& indicator) {
    _catchIndicator = indicator;
    _catchIndicatorPosition = overBody(*this, _catchIndicatorOffsetY);
    if (indicator) indicator->setPosition(_catchIndicatorPosition);
}

void Zombie::linkCatchHelperText(const std::shared_ptr<CatchIndicator>& indicator) {
    _catchHelperText = indicator;
    _catchHelperTextPosition = overBody(*this, _catchHelperTextOffsetY);
    if (indicator) indicator->setPosition(_catchHelperTextPosition);
}
