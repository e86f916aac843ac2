// The front layer's hit flashes, the impact effect of a projectile and the head-shot and muzzle particles.
#include "hud/FrontGraphicsHolder.h"

#include "actors/Actor.h"
#include "actors/Zombie.h"
#include "content/EquipmentIds.h"
#include "engine/actions/Actions.h"
#include "gameplay/Box2dParticle.h"
#include "hud/CatchIndicator.h"
#include "hud/ChallengeIndicator.h"
#include "hud/EffectMath.h"
#include "hud/HitAnimation.h"
#include "levels/LevelMaterialTypes.h"
#include "services/GameCenterHelper.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "weapons/Bullet.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace act = engine::act;
using effects::r;
using effects::signedR;

namespace {

// Final scale of the flashes in this file, except the main boss flash, which ends at
// kBossEffectScale.
constexpr float kFlashScale = 1.4f;
constexpr float kBossEffectScale = 1.1f;
constexpr float kBossRingDelay = 0.05f; // seconds before the ring starts
constexpr uint8_t kBossRingOpacity = 200;
// The ground splash of a shot starts this far along the shot (points).
constexpr float kGroundSplashAhead = 8;

// Particle bursts of hits and shots: velocity (s cos θ, 2 - s sin θ) in points per frame.
engine::Vec2 burstVelocity(float theta, float speed) {
    // The sine is subtracted, so a negative angle throws a particle upwards: theta -π/2 at speed 5
    // gives (0, 7), while +π/2 gives (0, -3). The constant 2 lifts each burst a little whatever
    // its direction.
    return engine::Vec2(speed * std::cos(theta), 2 - speed * std::sin(theta));
}
constexpr float kBurstDrag = 0.95f;
constexpr float kBurstBounce = 0.8f;
// 200 to 249 from a fresh draw; in double, since in float the topmost draws round up to 250.
uint8_t burstOpacity() {
    // The cast cuts off the fraction, so a draw of 0.5 gives 225 and the result stays below 250.
    return uint8_t(200.0 + 50.0 * double(r()));
}

// Includes the boss's harpoon. The head-shot count in addZombieHitAnimation lists the other three
// by name instead, so this test can't replace it there.
bool isHarpoon(int weapon) {
    return weapon == EquipmentIdHarpoon1 || weapon == EquipmentIdHarpoon2 || weapon == EquipmentIdHarpoon3 ||
           weapon == EquipmentIdBossHarpoon;
}

// Zombie hits by these weapons get a flash of 0.15 s that starts at scale 0.4, instead of one of
// 0.25 s growing from nothing.
bool isQuickFlashWeapon(int weapon) {
    return weapon == EquipmentIdTranquilizer || weapon == EquipmentIdFreezerGun ||
           weapon == EquipmentIdBossTranquilizer;
}

} // namespace

void FrontGraphicsHolder::_flash(int type, const engine::Vec2& point, float startScale,
                                 const std::shared_ptr<Actor>& actor, float delay, float fadeTime, float scaleTime,
                                 float targetScale, bool tracked, float startDelay, uint8_t opacity) {
    auto flash = HitAnimation::createWithType(type);
    if (!flash) return;
    flash->setPosition(point);
    flash->setScale(startScale);
    flash->setOpacity(opacity);
    _batchNode->addChild(flash.get(), flash->z());
    if (actor) {
        // The actor is linked before the next call, which is handed only the point.
        flash->_linkedActor = actor;
        flash->calculatePointInsideActor(point);
    }
    // The callback takes a bare pointer because a shared one, held by the flash's own action,
    // would keep the flash alive for as long as the action exists.
    HitAnimation* raw = flash.get();
    // A tracked flash has to leave both the list and the scene, so it ends through
    // hitSpriteRemoved. An untracked one was never listed and just removes itself.
    engine::FiniteTimeAction* end = tracked ? static_cast<engine::FiniteTimeAction*>(act::call([this, raw] {
        // The layer holds tracked flashes, so the pointer is live until this removes it.
        auto found = std::find_if(_hitAnimations.begin(), _hitAnimations.end(),
                                  [raw](const auto& held) { return held.get() == raw; });
        if (found != _hitAnimations.end()) hitSpriteRemoved(*found);
    }))
                                            : act::removeSelf();
    engine::ActionInterval* pair = act::together({
        act::sequence({act::delay(delay), act::fadeTo(fadeTime, 0), end}),
        act::sineOut(act::scaleTo(scaleTime, targetScale)),
    });
    // The start delay comes before both actions and adds to the total: the boss ring lasts 0.05 +
    // 0.2 + 0.2 = 0.45 s.
    flash->run(startDelay > 0 ? act::sequence({act::delay(startDelay), pair}) : pair);
    // actorRemoved walks this list, so a flash that is not tracked does not hear of an actor's
    // removal.
    if (tracked) _hitAnimations.push_back(flash);
}

void FrontGraphicsHolder::addPlayerHitAnimationToPosition(const engine::Vec2& point,
                                                          const std::shared_ptr<Actor>& actor) {
    _flash(HitAnimationPlayer, point, 0, actor, 0.15f, 0.1f, 0.25f, kFlashScale, false);
}

// The head shot decides the look and the extra effects, the weapon decides the timing; the two
// choices are independent.
void FrontGraphicsHolder::addZombieHitAnimation(int weapon, const engine::Vec2& point, float,
                                                const std::shared_ptr<Actor>& zombie, bool headShot) {
    int type = HitAnimationZombie;
    // A boss harpoon's hit to the head is shown as an ordinary hit, without particles and without
    // telling the zombie.
    if (headShot && weapon != EquipmentIdBossHarpoon) {
        // Without a zombie the head-shot particles and the flash still appear.
        if (zombie) zombie->wasHitToHead();
        if (weapon == EquipmentIdHarpoon1 || weapon == EquipmentIdHarpoon2 || weapon == EquipmentIdHarpoon3)
            GameCenterHelper::sharedHelper()->headshotWithHarpoon();
        addHeadShotParticlesToPosition(point);
        type = HitAnimationZombieHeadShot;
    }
    if (isQuickFlashWeapon(weapon))
        _flash(type, point, 0.4f, zombie, 0.1f, 0.05f, 0.15f, kFlashScale, true);
    else
        _flash(type, point, 0, zombie, 0.15f, 0.1f, 0.25f, kFlashScale, true);
}

void FrontGraphicsHolder::addBossZombieHitAnimation(const engine::Vec2& point, float,
                                                    const std::shared_ptr<Actor>& boss) {
    // The ring starts at scale 0, so it can't be seen during its start delay. It lasts until 0.45
    // s, well after the main flash below has ended at 0.2 s.
    _flash(HitAnimationBossRing, point, 0, boss, 0.2f, 0.2f, 0.4f, kFlashScale, true, kBossRingDelay,
           kBossRingOpacity);
    _flash(HitAnimationBoss, point, 0.2f, boss, 0.1f, 0.1f, 0.2f, kBossEffectScale, true);
}

// The first argument has no effect here: each hazard gets the same flash, with the player's timing
// and no linked actor.
void FrontGraphicsHolder::addLevelHazardHitAnimation(int, const engine::Vec2& point) {
    _flash(HitAnimationLevelHazard, point, 0, nullptr, 0.15f, 0.1f, 0.25f, kFlashScale, false);
}

// Borrows the zombie's ordinary look with the timing of the main boss flash, but is neither linked
// nor tracked.
void FrontGraphicsHolder::addSurfboardHitAnimationToPoint(const engine::Vec2& point) {
    _flash(HitAnimationZombie, point, 0.2f, nullptr, 0.1f, 0.1f, 0.2f, kFlashScale, false);
}

// Also accepts a flash that is not in the list; it is then only taken from its parent.
void FrontGraphicsHolder::hitSpriteRemoved(const std::shared_ptr<HitAnimation>& flash) {
    if (!flash) return;
    auto keep = flash; // the list may hold the caller's only reference
    auto found = std::find(_hitAnimations.begin(), _hitAnimations.end(), keep);
    // When the caller passed an element of the list, as the end of _flash does, the parameter no
    // longer refers to this flash after the erase. Only keep may be used from here on.
    if (found != _hitAnimations.end()) _hitAnimations.erase(found);
    keep->removeFromParent(true);
}

void FrontGraphicsHolder::actorRemoved(const std::shared_ptr<Actor>& actor) {
    // The loop runs over the list itself, so a flash's actorRemoved must not lead to
    // hitSpriteRemoved, which would erase from the list in mid-loop.
    for (const auto& flash : _hitAnimations) flash->actorRemoved(actor);
}

void FrontGraphicsHolder::addHeadShotParticlesToPosition(const engine::Vec2& point) {
    for (int i = 0; i < 5; ++i) {
        // Centred on -π/2, which burstVelocity turns into straight up: with no spread and speed
        // 4.5 the velocity is (0, 6.5).
        const float theta = signedR() - effects::kPi / 2;
        const float speed = 9 * r();
        const float life = 0.1f + 0.2f * r();
        // A particle may not be made; the opacity is then not drawn either, and the loop goes on
        // with the next one.
        if (auto p = _particle(ParticleHeadshot, point, burstVelocity(theta, speed), engine::Vec2(0, -0.15f), life,
                               kBurstDrag, kBurstBounce))
            p->setOpacity(burstOpacity());
    }
}

// Two bursts share the muzzle point: six small flames with a wide spread and speeds up to 9, then
// four big ones held closer to the shot and slower, up to 5. The angle is in radians, unlike the
// one bulletHit takes.
void FrontGraphicsHolder::shootBulletType(int weapon, const engine::Vec2& point, float angle, int, bool) {
    // The third harpoon and the boss's have their own flame; the first two harpoons fall through
    // to the gun's.
    const bool thirdHarpoon = weapon == EquipmentIdHarpoon3 || weapon == EquipmentIdBossHarpoon;
    const bool tesla = weapon == EquipmentIdTeslaGun;
    const int first = thirdHarpoon ? ParticleHarpoonFlame : tesla ? ParticleTeslaFlame : ParticleGunFlame;
    const int second = thirdHarpoon ? ParticleHarpoonFlameBig : tesla ? ParticleTeslaFlameBig : ParticleGunFlameBig;
    for (int i = 0; i < 6; ++i) {
        const float theta = angle + signedR();
        const float speed = 9 * r();
        const float life = 0.1f + 0.2f * r();
        if (auto p = _particle(first, point, burstVelocity(theta, speed), engine::Vec2(0, -0.15f), life, kBurstDrag,
                               kBurstBounce))
            p->setOpacity(burstOpacity());
    }
    for (int i = 0; i < 4; ++i) {
        // The factor 0.7 narrows the spread, so the big flames stay nearer the line of fire than
        // the small ones.
        const float theta = angle + 0.7f * signedR();
        const float speed = 5 * r();
        const float life = 0.1f + 0.2f * r();
        if (auto p = _particle(second, point, burstVelocity(theta, speed), engine::Vec2(0, -0.1f), life, kBurstDrag,
                               kBurstBounce))
            p->setOpacity(burstOpacity());
    }
}

// Notes where the bullet struck, marks nets and harpoons as having hit, adds the effect that suits
// the surface and last tells the bullet. Only kinds 0 and 3 give an effect; for other kinds the
// bullet is still told.
void FrontGraphicsHolder::bulletHit(int kind, const std::shared_ptr<Bullet>& bullet, const engine::Vec2& point,
                                    float angle, const std::shared_ptr<Actor>&) {
    if (!bullet) return;
    // Set before any of the calls to the bullet below, so the position is current when they run.
    bullet->_hitPosition = point;
    // Equal counts mean that the net has not used up any of its hits yet, so this block runs for
    // its first hit and not for later ones.
    if (bullet->_net && bullet->_netHitsLeft == bullet->_netHitsAtStart) {
        bullet->_hasHit = true;
        bullet->bulletHit();
    }
    if (isHarpoon(bullet->_weaponId)) {
        bullet->_hasHit = true;
        bullet->bulletHit();
    }
    // Turns degrees into radians and flips the sign: 90 becomes -π/2. The effects below take this
    // value, not the raw angle.
    const float a = angle * (-effects::kPi / 180);
    // For kind 0 the material the bullet touched last picks the effect, and a material not listed
    // gives none. Kind 3 sparkles whatever the surface.
    if (kind == 0) {
        switch (bullet->_lastSurfaceMaterial) {
        case LevelMaterialRock:
        case LevelMaterialMetal:
            addSparklesAtPosition(point, a);
            break;
        case LevelMaterialGround:
            addGroundSplashAtPosition(point + effects::along(a, kGroundSplashAhead), a, false);
            break;
        case LevelMaterialWood:
            addWoodSplintersAtPosition(point, a);
            break;
        default:
            break;
        }
    } else if (kind == 3) {
        addSparklesAtPosition(point, a);
    }
    // A harpoon, or a net on its first hit, has already had this call above, so the bullet's
    // bulletHit has to bear being called twice for one impact. A Tesla shot does not get this last
    // call.
    if (bullet->_weaponId != EquipmentIdTeslaGun) bullet->bulletHit();
}

std::shared_ptr<CatchIndicator> FrontGraphicsHolder::addCatchIndicatorWithCount(int count,
                                                                                const std::shared_ptr<Zombie>& zombie) {
    // The result is empty if the indicator can't be made, so callers have to check it. A missing
    // zombie only skips the link.
    auto indicator = CatchIndicator::createWithCount(count);
    if (!indicator) return {};
    addChild(indicator, kCatchIndicatorZ);
    if (zombie) zombie->linkCatchIndicator(indicator);
    return indicator;
}

void FrontGraphicsHolder::checkMultiCatchChallengeAnimationFromZombies(std::vector<std::weak_ptr<Actor>> zombies) {
    // Counts the entries as passed, including those whose actor has gone since; such entries are
    // dropped later, when the icons are collected.
    const std::size_t n = zombies.size();
    if (n < 2) return;
    auto game = GameData::sharedData();
    const bool doubleRuns = game->matchesCurrentChallengeType(ChallengeTypeMultiCatch, ChallengeSubTypeDoubleCatch);
    if (n == 2) {
        // Two zombies can't serve the triple challenge, so unless the double one is running
        // nothing is shown or scored.
        if (!doubleRuns) return;
        showMultiCatchChallengeAnimationFromZombies(zombies);
        game->increaseChallengeScoreBy(1, ChallengeTypeMultiCatch, ChallengeSubTypeDoubleCatch);
        return;
    }
    // Three or more zombies count for either challenge. Both scores are then raised by 1, not by
    // the number caught: five zombies add the same as three.
    if (!doubleRuns && !game->matchesCurrentChallengeType(ChallengeTypeMultiCatch, ChallengeSubTypeTripleCatch)) return;
    showMultiCatchChallengeAnimationFromZombies(zombies);
    game->increaseChallengeScoreBy(1, ChallengeTypeMultiCatch, ChallengeSubTypeDoubleCatch);
    game->increaseChallengeScoreBy(1, ChallengeTypeMultiCatch, ChallengeSubTypeTripleCatch);
}

void FrontGraphicsHolder::showMultiCatchChallengeAnimationFromZombies(std::vector<std::weak_ptr<Actor>> zombies) {
    std::vector<std::shared_ptr<ChallengeIndicator>> icons;
    for (const auto& entry : zombies) {
        auto actor = entry.lock();
        if (!actor) continue;
        // Actors that have gone or that give no icon are left out, so the average below covers
        // only icons that exist.
        if (auto icon = actor->giveChallengeIndicator()) icons.push_back(icon);
    }
    if (icons.empty()) return;
    // The target is the mean of the icon positions: (100, 40), (200, 60) and (300, 80) meet at
    // (200, 60). The positions are used as they are, so the icons must share one coordinate space.
    // The empty check above prevents a division by zero.
    engine::Vec2 sum(0, 0);
    for (const auto& icon : icons) sum = sum + icon->position();
    const engine::Vec2 target(sum.x / float(icons.size()), sum.y / float(icons.size()));
    // The icons gather at their middle; the first goes on to the HUD, the others go.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto icon = icons[i];
        // The callback uses this layer directly, so the layer has to outlive the 0.4 s move.
        std::function<void()> then = i == 0 ? std::function<void()>([this, icon] {
            icon->activateIcon(false);
            addChallengeIndicatorForHud(icon);
        })
                                            : std::function<void()>([icon] { icon->hideAndRemoveIcon(); });
        icon->run(act::sequence({act::sineInOut(act::moveTo(0.4f, target)), act::call(std::move(then))}));
    }
}
