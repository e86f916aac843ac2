// The hunt's work on each projectile after the physics step: wall-bush pushes, splashes, the rules of each kind,
// a harpoon's stick, reel, balloon lift and release, and the one way a projectile leaves the hunt.

#include "gameplay/GameScene.h"

#include "actors/Balloon.h"
#include "actors/CageHook.h"
#include "actors/CageShip.h"
#include "actors/Player.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/FPSManager.h"
#include "app/FrameCount.h"
#include "app/GameState.h"
#include "app/SoundPlayer.h"
#include "content/ItemsInfo.h"
#include "engine/actions/Actions.h"
#include "gameplay/Box2dHelper.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/CatchLevel.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelHazard.h"
#include "weapons/Bullet.h"
#include "weapons/PickableItemsInfo.h"
#include "weapons/RopeDrawData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr float kPi = 3.14159265358979f;
// Wall bushes push a shot with this force (N) until it moves faster than the limit (m/s) their way.
constexpr float kWallBushForce = 15.625f;
constexpr float kWallBushSpeedLimit = 20;
// A released harpoon flies back in about 8.6 frames at 60 fps; its sprite shrinks over the second half.
constexpr float kRetractStep = 0.11666667f;
// The rope is drawn from this far behind the tip (px): other harpoons, the boss harpoon.
constexpr float kRopeTailPx = 50;
constexpr float kBossRopeTailPx = 61;
// Darts lose 1.5 % of their x speed a frame while faster than this (m/s).
constexpr float kDartDragSpeed = 30;
constexpr float kDartDrag = 0.985f;
// Ratio units of flight after which a bomb shot bursts into a net.
constexpr float kBombBurstFrames = 240;
// Tesla: below this x speed (m/s) a shot has stopped; ratio units a closed chain waits before it ends.
constexpr float kTeslaStopSpeed = 1;
constexpr float kTeslaChainEndFrames = 60;
// Freezer: the turn kept per frame at ratio 1, the speed it grows to (m/s, 1 a frame) and the aim's height ratio.
constexpr float kHomingTurn = 0.15f;
constexpr float kHomingTopSpeed = 28;
constexpr float kHomingAimHeight = 0.3f;
// Ratio units the caught list may lag the hit count.
constexpr float kCatchWindowFrames = 30;
// A harpoon in the ground is welded this far ahead of its centre (m); its rope gets this much heavier.
constexpr float kWeldAhead = 0.46875f;
constexpr float kHeldRopeDensityFactor = 4;
// The balloon: where it starts above the player (px), its draw order, its launch speed (m/s) and joint anchors (m).
constexpr float kBalloonStartAbovePx = 40;
constexpr int kBalloonZ = 8;
constexpr float kBalloonLaunchSpeed = 5;
const b2Vec2 kBalloonLocalAnchor(0, -0.625f);
const b2Vec2 kPieceLocalAnchor(-0.5f, 0);
// Rope ends: below a balloon (x its scale), below a hazard and the ship's hook (px).
constexpr float kBalloonRopeDrop = 0.6f;
constexpr float kHazardRopeDropPx = 15;
constexpr float kHookRopeDropPx = 15;
// A weld pulled harder than this (reaction force at 0.016667 x ratio) or older than the age (ratio units) strains;
// straining past the loosening time frees the harpoon, which springs back at the speed (m/s).
constexpr float kWeldStrainForce = 0.06f;
constexpr float kStuckAgeFrames = 120;
constexpr float kLooseningFrames = 10;
constexpr float kSpringBackSpeed = 15;
// Reel: pieces that stay out with a balloon or without hits; flight (ratio units) after which kinds 0 and 1 keep
// the whole rope out (the city's lower limit); pieces that stay out for a short flight.
constexpr int kFewPiecesOut = 3;
constexpr float kLongFlightFrames = 190;
constexpr float kCityLongFlightFrames = 130;
constexpr int kShortFlightPiecesOut = 4;
constexpr int kCityTheme = 3;
// Reel forces: a hit rope (k), a missed one (x the pull factor, halved under water), a harpooned hazard, a
// ballooned piece below its top speed (m/s), the balloon's counter-pull and the speed beyond which it is dropped.
constexpr float kHitReelForce = 150;
constexpr float kMissReelFactor = 1000;
constexpr float kHazardReelForce = 500;
constexpr float kBalloonPieceForce = 80;
constexpr float kBalloonPieceTopSpeed = 14;
constexpr float kBalloonCounterForce = 30;
constexpr float kBalloonCounterSpeedLimit = 20;
// The reel shortens the rope by at most this (m) a frame; a piece goes once its reel is shorter than the limit
// (m): with a balloon, without one.
constexpr float kReelStepMeters = 0.3f;
constexpr float kBalloonPieceGoneLength = 5;
constexpr float kPieceGoneLength = 0.9f;
// Reel anchors (px): on a hazard, on the balloon, on the player.
constexpr float kHazardReelAnchorPx = -25;
constexpr float kBalloonReelAnchorPx = -15;
constexpr float kPlayerReelAnchorPx = 5;
// Release: another shooter's reach (px) and wait (ratio units) and the pieces left at which it lets go at once;
// the player's reach on a boss level and elsewhere, the boss harpoon's fresh-hit frames, the player's wait and
// pieces.
constexpr float kShooterReleaseReachPx = 100;
constexpr float kShooterReleaseFrames = 10;
constexpr int kShooterReleasePieces = 2;
constexpr float kBossReleaseReachPx = 420;
constexpr float kBossHarpoonFreshFrames = 30;
constexpr float kBossReleaseRate = 4;
constexpr float kReleaseReachPx = 140;
constexpr float kPlayerReleaseFrames = 4;
constexpr int kPlayerReleasePieces = 5;
// Removal: the shrink (seconds).
constexpr float kShrinkSeconds = 0.1f;

// This test decides which projectiles get the rope stages in tail and the rope clean-up in
// removeBullet. A new harpoon kind must be added here and in the switch of perKind; without the
// latter it would never fly back after its release.
bool isRopeKind(int kind) {
    return kind == EquipmentIdHarpoon1 || kind == EquipmentIdHarpoon2 || kind == EquipmentIdHarpoon3 ||
           kind == EquipmentIdBossHarpoon;
}

bool isDart(int kind) { return kind == EquipmentIdTranquilizer || kind == EquipmentIdBossTranquilizer; }

b2Vec2 direction(float radians) { return b2Vec2(std::cos(radians), std::sin(radians)); }

engine::Vec2 pixels(const b2Vec2& metres) { return Box2dHelper::toPixels(metres); }

b2Vec2 lerp(const b2Vec2& a, const b2Vec2& b, float t) { return a + t * (b - a); }

// A null or static body is left alone. A zero velocity is set without waking the body, so a
// sleeping projectile isn't roused just to stand still.
void setVelocity(b2Body* body, const b2Vec2& v) {
    if (!body || body->GetType() == b2_staticBody) return;
    body->SetLinearVelocity(v);
    if (v.x != 0.0f || v.y != 0.0f) body->SetAwake(true);
}


float random01() { return DravikMathUtil::randomFloatFrom(0, 1); }

// Scales a node to 0 and takes it out of its parent.
void shrinkAndRemove(engine::Node& node) {
    // The removal has to come last in the sequence, since it takes the node out of its parent and
    // the shrink must have run by then. The node outlives this call by the length of the shrink,
    // so whatever it points to in the physics world must be cleared beforehand.
    node.run(engine::act::sequence(
        {engine::act::sineIn(engine::act::scaleTo(kShrinkSeconds, 0)), engine::act::removeSelf()}));
}

// The per-frame handling of one projectile; the scene's members are public.
class BulletStep {
public:
    // The frame ratio is read once here, so all stages of a step scale by the same value. It is 1
    // at 60 fps and 2 at 30 fps.
    BulletStep(GameScene& scene, const std::shared_ptr<Bullet>& bullet, float dt)
        : S(scene), B(*bullet), _shared(bullet), _dt(dt), r(FPSManager::sharedManager()->FPSRatio()) {}

    void run();

private:
    GameScene& S;
    Bullet& B;
    // This is a reference to the caller's pointer and adds no ownership, so a BulletStep must not
    // outlive the call that builds it.
    const std::shared_ptr<Bullet>& _shared;
    float _dt;
    float r;

    // --- facts ---
    std::shared_ptr<Humanoid> shooter() const { return B._shooter.lock(); }
    // With a live shooter this compares it with the player. With the shooter gone the answer is
    // true only if there is no player either, so an orphaned shot in a running hunt follows the
    // rules for other shooters.
    bool shotByPlayer() const {
        auto s = shooter();
        return s ? (S._player && s.get() == static_cast<Humanoid*>(S._player.get())) : !S._player;
    }
    // A harpoon is stuck once it has hit something and stopped: the ground, an object, a hazard or zombies.
    bool stuck() const { return B._stuck || B._hitCount > 0 || B._stuckObject || B._harpoonedHazard; }
    // Narrower than stuck(): it covers just the gentle stick and the stick joint. While either
    // holds, releaseNow refuses to let go and a missed rope keeps its pieces.
    bool stuckInActor() const { return B._stuckGently || B._stickJoint; }
    // Pieces are taken in from the shooter's end and counted in _reeledPieceCount: with 20 pieces
    // and 15 reeled, 5 are still out.
    int piecesOut() const { return B._ropePieceCount - B._reeledPieceCount; }
    // The shooter's position (m); the player's when the shooter is gone, else the harpoon's own.
    b2Vec2 shooterMetres() const {
        if (auto s = shooter()) return s->_body ? s->_body->GetPosition() : Box2dHelper::toMeters(s->position());
        if (S._player && S._player->_body) return S._player->_body->GetPosition();
        return B._body->GetPosition();
    }
    engine::Vec2 ropeEndAtShooter() const {
        if (shotByPlayer() && S._player) return S._player->harpoonRopePositionFromWeapon();
        if (auto s = shooter()) return s->position();
        // The shooter is gone: the rope runs to the player's weapon while there is a player.
        return S._player ? S._player->harpoonRopePositionFromWeapon() : B.position();
    }
    RopeDrawData* piece(int index) const {
        // An index outside the records gives null, so callers may ask for the neighbour of the
        // last piece without checking first.
        if (index < 0 || static_cast<std::size_t>(index) >= B._ropeDrawData.size()) return nullptr;
        return B._ropeDrawData[static_cast<std::size_t>(index)].get();
    }
    // Every rope piece but the last record (which never has a body).
    template <typename F> void forEachPiece(F&& f) {
        // The empty case is tested first because the size is unsigned and 0 - 1 would wrap to a
        // huge count. Bodies of reeled pieces are null, so each callback has to test _ropeBody
        // itself.
        const std::size_t n = B._ropeDrawData.empty() ? 0 : B._ropeDrawData.size() - 1;
        for (std::size_t i = 0; i < n; ++i) f(*B._ropeDrawData[i]);
    }

    // --- the stages ---
    void wallBushPush();
    void splash();
    // False when the projectile is done for this frame.
    bool perKind();
    bool retract();
    bool dart();
    bool tesla();
    void endTeslaChain();
    bool freezer();
    void tail();
    void catchWindow();
    void stickOnce();
    void balloonCountdown();
    void drawRope();
    void strainWeld();
    void reel();
    void pullPiece(RopeDrawData& p, int keepOut, bool hits);
    void makeReelJoint(RopeDrawData& p);
    void destroyPiece(RopeDrawData& p, int index);
    bool releaseNow();
    void giveBack();
    void removeBalloon();
};

void BulletStep::run() {
    // The stages below dereference the body without a test, so a projectile that has none is taken
    // out here at once.
    if (!B._body) {
        S.removeBullet(_shared, true);
        return;
    }
    // The push and the splash come before the rules of the kind because those may remove the
    // projectile and its body. For the same reason tail() must not run after perKind() has
    // returned false.
    wallBushPush();
    splash();
    if (!perKind()) return;
    tail();
}

void BulletStep::wallBushPush() {
    const int kind = B._weaponId;
    // Darts, tesla and freezer shots fly through wall bushes unaffected.
    if (isDart(kind) || kind == EquipmentIdTeslaGun || kind == EquipmentIdFreezerGun) return;
    if (B._body->GetType() != b2_dynamicBody) return;
    const engine::Vec2 at = pixels(B._body->GetPosition());
    for (const auto& area : S._level->_wallBushAreas) {
        // The test uses the body's position, not the sprite's, which is only brought up to date
        // later in tail(). Areas that overlap each add their push.
        if (!area || !area->_actionRectangle.contains(at)) continue;
        const float vx = B._body->GetLinearVelocity().x;
        // The limit counts only in the direction of the push. In a bush facing right, a shot at -5
        // m/s or at 20 m/s is still pushed, one at 21 m/s is not, and it is never braked.
        if (area->_facesRight && vx <= kWallBushSpeedLimit) {
            B._body->ApplyForceToCenter(b2Vec2(kWallBushForce, 0), true);
        } else if (!area->_facesRight && vx >= -kWallBushSpeedLimit) {
            B._body->ApplyForceToCenter(b2Vec2(-kWallBushForce, 0), true);
        }
        B._body->SetAwake(true);
    }
}

void BulletStep::splash() {
    if (!B._splashRequested) return;
    S._level->makeWaterSplashToPosition(B._harpoonKind ? WaterSplashHarpoon : WaterSplashBullet,
                                        pixels(B._body->GetPosition()),
                                        Box2dHelper::toPixelsPerStep(B._crossingVelocity), false);
    // Clearing the request keeps one crossing from splashing again on the next frame.
    B._splashRequested = false;
}

bool BulletStep::perKind() {
    switch (B._weaponId) {
    case EquipmentIdHarpoon1:
    case EquipmentIdHarpoon2:
    case EquipmentIdHarpoon3:
    case EquipmentIdBossHarpoon:
        // A harpoon on its way back leaves the common path here. Since retract() always returns
        // false, tail() can't weld, reel or release it a second time, and its ammunition is given
        // back only once.
        return B._retracting ? retract() : true;
    case EquipmentIdNetGun:
        B.bulletAdvanceFrame();
        return true;
    case EquipmentIdTranquilizer:
    case EquipmentIdBossTranquilizer:
        return dart();
    case EquipmentIdBombGun:
        // At ratio 1 the 240 units are four seconds at 60 fps. Until then a bomb shot takes the
        // common path like any other shot.
        if (B._framesAlive < kBombBurstFrames) return true;
        S.burstBombNet(_shared);
        return false;
    case EquipmentIdTeslaGun:
        return tesla();
    case EquipmentIdFreezerGun:
        return freezer();
    default:
        return true;
    }
}

bool BulletStep::retract() {
    // At ratio 1 the progress passes 1 on the ninth call (9 x 0.1167 = 1.05), and that call
    // removes the harpoon instead of moving it.
    B._retractProgress += kRetractStep * r;
    if (B._retractProgress >= 1) {
        // The player gets shooting and weapon changes back only when the harpoon has arrived, not
        // when the release begins.
        if (shotByPlayer() && S._player) S._player->enableShootingAndChangingWeapon();
        S.removeBullet(_shared, true);
        return false;
    }
    const float progress = B._retractProgress;
    // A sine ease-in: the harpoon starts slowly and speeds up. Halfway through the time (progress
    // 0.5) it has covered about 29 % of the way, as 1 - cos(45°) = 0.293.
    const float e = 1 - std::cos(progress * kPi / 2);
    const b2Vec2 to = shooterMetres();
    forEachPiece([&](RopeDrawData& p) {
        // Positions are interpolated from those stored by giveBack(), not from the current ones,
        // so the movement doesn't build up on itself. The target is read anew each frame and
        // follows a moving shooter.
        if (p._ropeBody) p._ropeBody->SetTransform(lerp(p._storedPosition, to, e), p._ropeBody->GetAngle());
    });
    B._body->SetTransform(lerp(B._retractStart, to, e), B._body->GetAngle());
    B.setPosition(pixels(B._body->GetPosition()));
    B.setRotation(B._body->GetAngle() * kRadiansToEngineDegrees);
    // The scale runs from 1 at progress 0.5 to 0 at progress 1: at 0.75 it is 0.5. The rope is
    // drawn only in the first half, before the sprite begins to shrink.
    if (progress > 0.5f) B.setScale(1 - (progress - 0.5f) * 2);
    if (progress < 0.5f) {
        const float a = B._body->GetAngle();
        const engine::Vec2 tip = B.position();
        B.drawRopeFromPoint(tip - engine::Vec2(std::cos(a), std::sin(a)) * kRopeTailPx, ropeEndAtShooter());
    }
    return false;
}

bool BulletStep::dart() {
    // Each of these three flags alone ends the flight. Whether the dart can be picked up again is
    // decided separately by _missed.
    const bool done = B._stuck || B._dartStuck || B._spent;
    if (!done) {
        const b2Vec2 v = B._body->GetLinearVelocity();
        // The body is turned to its direction of travel each frame, so the dart tips over along
        // its arc.
        B._body->SetTransform(B._body->GetPosition(), std::atan2(v.y, v.x));
        if (std::fabs(v.x) > kDartDragSpeed && B._body->GetType() == b2_dynamicBody) {
            B._body->SetLinearVelocity(b2Vec2(v.x * kDartDrag, v.y));
        }
        return true;
    }
    // A dart that missed lies where it fell and can be picked up again; one in a zombie or on armour is spent.
    if (B._missed) {
        auto info = B._weaponId == EquipmentIdTranquilizer
                        ? PickableItemsInfo::createWithPickableTranquilizerArrow()
                        : PickableItemsInfo::createWithPickableBossTranquilizerArrow();
        S._level->addPickableTranquilizerArrowWithInfo(info, pixels(B._body->GetPosition()),
                                                       B._body->GetLinearVelocity(), B._stuckAngle, B._stuck);
    }
    S.removeBullet(_shared, true);
    return false;
}

bool BulletStep::tesla() {
    // The charge factor is raised to the frame ratio so that the slowdown is the same at any frame
    // rate: a factor of 0.9 gives 0.81 at ratio 2, the same as two frames at ratio 1. Only the x
    // speed is damped.
    auto slowDown = [&] {
        b2Vec2 v = B._body->GetLinearVelocity();
        v.x *= std::pow(B._teslaChargeFactor, r);
        B._body->SetLinearVelocity(v);
        if (v.x != 0.0f || v.y != 0.0f) B._body->SetAwake(true);
        // This only marks the shot. Without a chain, the next frame's call finds the mark, drops
        // the ammunition and removes the shot. With a chain running, the electrocuting branch goes
        // first and the shot stays until the chain is over.
        if (std::fabs(v.x) < kTeslaStopSpeed) B._stuck = true;
    };
    if (!B._electrocuting) {
        if (B._stuck) {
            if (!B._noTeslaAmmoDrop) {
                S._level->addPickableTeslaAmmoWithInfo(PickableItemsInfo::createWithPickableTeslaAmmo(),
                                                       pixels(B._body->GetPosition()), b2Vec2(0, 0));
            }
            S.removeBullet(_shared, true);
            return false;
        }
        slowDown();
        return true;
    }
    // While the hold lasts, the chain makes no new jump; the shot merely goes on slowing down.
    if (B._chainHoldTimer > 0) {
        slowDown();
        return true;
    }
    // The chain grows by at most one target per pass, searched from the last one it reached. When
    // nothing is found it closes and waits 60 units, and the pass after the wait ends it, even if
    // a target has come near meanwhile.
    auto target = S._level->checkNearestElectrocuteTargetWithPosition(B.lastElectrocuteTargetPosition());
    if (!target && !B._multiCatchChecked) {
        std::vector<std::weak_ptr<Actor>> zombies;
        for (const auto& weak : B._electrocuteTargets) {
            auto sprite = weak.lock();
            for (const auto& zombie : S._level->_zombies) {
                // Targets are kept as weak sprites and may be zombies or hazards. Matching them
                // against the level's list recovers the zombies alone. The null test matters,
                // because an expired target locks to null and would otherwise match an empty
                // entry.
                if (zombie && zombie.get() == sprite.get()) zombies.push_back(zombie);
            }
        }
        if (S._frontGraphicsHolder) S._frontGraphicsHolder->checkMultiCatchChallengeAnimationFromZombies(zombies);
        // The challenge is checked once, at the first search that finds nothing, when the chain
        // has its full length.
        B._multiCatchChecked = true;
    }
    SoundPlayer& sound = *SoundPlayer::sharedPlayer();
    if (B._chainClosed) {
        endTeslaChain();
    } else if (!target) {
        sound.playGlobalSoundWithFile(random01() < 0.5f ? "wpn_tesla_shock_1.ogg" : "wpn_tesla_shock_2.ogg", 1.0f);
        B._chainClosed = true;
        B._chainHoldTimer = kTeslaChainEndFrames;
    } else {
        sound.playGlobalSoundWithFile("wpn_tesla_transfer_1.aifc", 1.0f);
        for (const auto& zombie : S._level->_zombies) {
            // The search returns a general target, so its pointer is looked up in the zombies and
            // then in the hazards to get at the members of its own kind. The target isn't null
            // here, so empty entries are passed over.
            if (zombie.get() != target.get()) continue;
            B.addElectrocuteTarget(zombie);
            zombie->electrocute();
            if (B._fromTeslaTrap) zombie->caughtByEquipment = EquipmentIdTeslaTrap;
            break;
        }
        for (const auto& hazard : S._level->_hazards) {
            if (hazard.get() != target.get()) continue;
            hazard->_electrocuted = true;
            B.addElectrocuteTarget(hazard);
            break;
        }
    }
    return true;
}

void BulletStep::endTeslaChain() {
    for (const auto& weak : B._electrocuteTargets) {
        auto sprite = weak.lock();
        if (!sprite) continue;
        for (const auto& zombie : S._level->_zombies) {
            // Zombies that died during the chain are left out, so they are neither ended nor
            // counted as caught.
            if (zombie.get() != sprite.get() || zombie->_isDead) continue;
            if (zombie->_isPlutoniumZombie) {
                // A plutonium zombie is taken away by itself and isn't put into _linkedActors, so
                // the joint catch reported below doesn't include it.
                zombie->instantlyCaught = true;
                zombie->removeActorInstantly();
            } else {
                zombie->electrocutingEnded();
                B._linkedActors.push_back(zombie);
            }
        }
        for (const auto& hazard : S._level->_hazards) {
            if (hazard.get() == sprite.get()) hazard->electrocutingEnded();
        }
    }
    // The catch is reported once for the whole chain, after all targets have been gone through, so
    // that its size is right. A chain that held only hazards or plutonium zombies reports nothing.
    if (!B._linkedActors.empty()) {
        S._level->zombiesCaught(B._linkedActors, CatchTypeNetOrChain,
                                B._fromTeslaTrap ? EquipmentIdTeslaTrap : EquipmentIdTeslaGun);
    }
    B.electrocutingEnded();
    // The chain used the shot up: it leaves no ammunition when it stops.
    B._noTeslaAmmoDrop = true;
    B._stuck = true;
}

bool BulletStep::freezer() {
    if (!B._freezerRegistered) {
        // The level is handed a raw pointer. removeBullet() tells the level when the shot goes,
        // and the two calls must stay paired or the level would be left with a dangling pointer.
        // The flag keeps the registration to one per shot.
        S._level->registerFreezerGunBullet(&B);
        B._freezerRegistered = true;
    }
    if (B._stuck || B._spent) {
        if (B._missed) {
            S._level->addPickableFreezerAmmoWithInfo(PickableItemsInfo::createWithPickableFreezerAmmo(),
                                                     pixels(B._body->GetPosition()), B._body->GetLinearVelocity(),
                                                     B._body->GetAngle(), B._stuckInSurface);
        }
        S.removeBullet(_shared, true);
        return false;
    }
    // This delay counts down by the frame's time step, not by the frame ratio as most other timers
    // here do. Until it runs out the shot flies straight on.
    if (B._homingDelay > 0) {
        B._homingDelay -= _dt;
        B.blinkHomingLight(false);
    } else if (B._homingTarget) {
        B.blinkHomingLight(true);
        // The level only ever aims a freezer shot at a zombie.
        auto* target = static_cast<Actor*>(B._homingTarget.get());
        const Humanoid* humanoid = target->asHumanoid();
        // The aim lies above the target's position by 0.3 of its body height: 30 px for a humanoid
        // 100 px tall. A target that isn't a humanoid is aimed at directly.
        const float height = humanoid ? humanoid->_bodyHeight : 0;
        const engine::Vec2 at = pixels(B._body->GetPosition());
        const b2Vec2 v = B._body->GetLinearVelocity();
        const float aim = std::atan2(target->position().y + kHomingAimHeight * height - at.y, target->position().x - at.x);
        const float current = std::atan2(v.y, v.x);
        float gap = aim - current;
        // The difference is brought into the range from -pi to pi so that the shot turns the short
        // way round. Heading 3.0 with aim -3.0 gives -6.0, which becomes about 0.28: a small left
        // turn instead of almost a full circle to the right.
        while (gap > kPi)
            gap -= 2 * kPi;
        while (gap < -kPi)
            gap += 2 * kPi;
        // The exponent is the inverse of the ratio, so longer frames turn further: 0.15 of the gap
        // at ratio 1, about 0.39 at ratio 2 and 0.0225 at ratio 0.5. As a share of the gap it
        // never overshoots the aim.
        const float heading = current + gap * std::pow(kHomingTurn, 1.0f / r);
        float speed = v.Length();
        // A slow shot gains 1 m/s per call and is capped at the top speed, so 27.5 becomes 28. A
        // shot already faster than that keeps its speed.
        if (speed < kHomingTopSpeed) speed = std::min(speed + 1, kHomingTopSpeed);
        setVelocity(B._body, speed * direction(heading));
    } else {
        // A target found here is steered towards from the next frame on; this frame keeps its
        // heading.
        S._level->tryToFindHomingTargetForBullet(&B);
        if (B._homingTarget) {
            SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("tesla_mine_bleep_03.aifc", 1.0f, S.position());
        } else {
            B.blinkHomingLight(false);
        }
    }
    // The velocity is read again because the steering above may just have changed it.
    const b2Vec2 v = B._body->GetLinearVelocity();
    B._body->SetTransform(B._body->GetPosition(), std::atan2(v.y, v.x));
    return true;
}

// --- the common tail ----------------------------------------------------------------------------------------------

void BulletStep::tail() {
    // The order matters. catchWindow() may lower the hit count that stickOnce() waits for, and
    // stickOnce() may move the body, so the sprite is placed only after both. The rope is then
    // drawn from the sprite's new position.
    catchWindow();
    stickOnce();
    balloonCountdown();
    B.setPosition(pixels(B._body->GetPosition()));
    B.setRotation(B._body->GetAngle() * kRadiansToEngineDegrees);
    B.transformBullet();
    if (!isRopeKind(B._weaponId)) return;
    // What the harpoon's next contact reads: a long rope out keeps it from going deep.
    B._ropePiecesInUse = piecesOut();
    drawRope();
    // The strain is tested before the reel, so a weld that gives way is already gone when this
    // frame's pull is applied.
    strainWeld();
    reel();
    if (B._limitedLife) B._lifeTimer -= r;
    // releaseNow() is evaluated first on every pass because it also advances the return timer. A
    // limited life that has run out forces the release even where releaseNow() refuses.
    if (!releaseNow() && !(B._limitedLife && B._lifeTimer <= 0)) return;
    // A harpoon that carries a balloon doesn't fly back: both go at once, and no ammunition is
    // returned.
    if (B._carriedBalloon) {
        removeBalloon();
        S.removeBullet(_shared, true);
    } else {
        giveBack();
    }
}

void BulletStep::catchWindow() {
    // Hits are counted before the hit actors are all linked. With 3 hits and 2 linked actors the
    // timer runs, and past 30 units the count is cut to 2, so stickOnce() doesn't wait for ever.
    // If nobody was linked, the count falls to 0 and the harpoon counts as a miss.
    if (B._hitCount <= 0 || static_cast<std::size_t>(B._hitCount) <= B._linkedActors.size()) return;
    B._catchWindowTimer += r;
    if (frameCountExceeds(B._catchWindowTimer, kCatchWindowFrames)) B._hitCount = static_cast<int>(B._linkedActors.size());
}

void BulletStep::stickOnce() {
    // _processed lets the rest run just once per harpoon. It is set only after the wait for the
    // linked actors below, so a harpoon that still waits tries again next frame.
    if (!isRopeKind(B._weaponId) || !stuck() || B._processed) return;
    if (B._hitCount > 0 && static_cast<std::size_t>(B._hitCount) > B._linkedActors.size()) return;
    if (!B._multiCatchChecked) {
        if (S._frontGraphicsHolder) S._frontGraphicsHolder->checkMultiCatchChallengeAnimationFromZombies(B._linkedActors);
        B._multiCatchChecked = true;
    }
    bool welded = false;
    if (B._groundHit && B._stuckInSurface && S._level->_groundBody) {
        // The body has to be moved to the contact point before the weld is set up, because
        // Initialize() takes the bodies' present positions and angles as the pose to hold.
        B._body->SetTransform(Box2dHelper::toMeters(B._stuckPoint), B._body->GetAngle());
        b2WeldJointDef weld;
        // The anchor lies ahead along the harpoon's own angle: for a centre at (10, 5) m and angle
        // 0 it is at (10.46875, 5).
        weld.Initialize(B._body, S._level->_groundBody,
                        B._body->GetPosition() + kWeldAhead * direction(B._body->GetAngle()));
        B._weldJoint = S._world->CreateJoint(&weld);
        B.harpoonStuck();
        welded = true;
    }
    if (B._stuckObject) {
        B._body->SetTransform(B._stuckObject->GetPosition(), B._body->GetAngle());
        b2WeldJointDef weld;
        weld.Initialize(B._body, B._stuckObject, B._body->GetPosition());
        // This weld isn't kept in _weldJoint, so strainWeld() never loosens it. It goes when
        // giveBack() clears the harpoon's joint list.
        S._world->CreateJoint(&weld);
    }
    if (welded || B._hitCount > 0 || B._stuckObject) {
        // A rope that holds something hangs heavier.
        forEachPiece([](RopeDrawData& p) {
            if (!p._ropeBody || !p._ropeBody->GetFixtureList()) return;
            b2Fixture* first = p._ropeBody->GetFixtureList();
            // Box2D puts new fixtures at the head of the list, so the last entry is the one
            // created first. Only that fixture is made heavier.
            while (first->GetNext())
                first = first->GetNext();
            first->SetDensity(first->GetDensity() * kHeldRopeDensityFactor);
            // Box2D doesn't recompute a body's mass when a density changes, so without this call
            // the new density would have no effect.
            p._ropeBody->ResetMassData();
        });
    }
    B._processed = true;
    // With the variable off, the stick is still marked as processed, so the catch, the start of
    // the reel delay and the release below are all skipped for this harpoon.
    if (!DebugVariables::sharedVariables()->bulletReleaseOnStep) return;
    B._reelStartDelay = 1;
    if (B._hitCount > 0) {
        if (shotByPlayer() && !B._noCount && S._player) {
            S._level->zombiesCaught(B._linkedActors, CatchTypeHarpoon, static_cast<EquipmentIds>(B._weaponId));
            // This flag keeps balloonCountdown() from reporting the same catch a second time.
            B._catchCounted = true;
            S._player->makeFace(Player::kFaceSurprised);
        }
    } else {
        // Only a harpoon without hits is cleared for release here. One that holds zombies goes on
        // to the balloon instead.
        B._releaseEnabled = true;
        if (shotByPlayer() && S._player && !S._level->_zombies.empty()) S._player->makeFace(Player::kFaceHappy);
    }
}

void BulletStep::balloonCountdown() {
    if (!B._balloonCountdownActive) return;
    B._balloonCountdown -= r;
    if (B._balloonCountdown > 0) return;
    // The launch is marked before the checks for a player and a balloon. If either is missing
    // nothing is lifted, but reel() won't arm the countdown again.
    B._balloonLaunched = true;
    B._balloonCountdownActive = false;
    B._reelStartDelay = 1;
    Player* player = S._player.get();
    if (!player) return;
    player->activateReloadDelay();
    player->enableShootingAndChangingWeapon();
    auto balloon = Balloon::createWithWorld(S._world, player->position() + engine::Vec2(0, kBalloonStartAbovePx));
    if (!balloon) return;
    if (S._middleGraphicsHolder) S._middleGraphicsHolder->addBatchNodeItem(balloon, kBalloonZ);
    // The stored joint may already have gone along with one of its bodies, so it is destroyed only
    // if the player's body still lists it. The pointer is cleared in both cases.
    if (Box2dHelper::bodyHoldsJoint(player->_body, player->_harpoonRope)) S._world->DestroyJoint(player->_harpoonRope);
    player->_harpoonRope = nullptr;
    if (balloon->_body->GetType() == b2_dynamicBody) {
        balloon->_body->SetLinearVelocity(
            b2Vec2(player->_facingRight ? kBalloonLaunchSpeed : -kBalloonLaunchSpeed, kBalloonLaunchSpeed));
    }
    RopeDrawData* carried = nullptr;
    // The search runs down from the last record that can have a body. Pieces are reeled from the
    // high indices first, so the first body found is the free end of what is left of the rope.
    for (int i = static_cast<int>(B._ropeDrawData.size()) - 2; i >= 0 && !carried; --i) {
        RopeDrawData* p = piece(i);
        if (p && p->_ropeBody) carried = p;
    }
    if (carried) {
        b2RevoluteJointDef tie;
        tie.Initialize(balloon->_body, carried->_ropeBody, balloon->_body->GetWorldCenter());
        // Initialize() sets the bodies and the reference angle; the anchors it works out are
        // replaced here by fixed local ones, so the point passed to it has no effect.
        tie.localAnchorA = kBalloonLocalAnchor;
        tie.localAnchorB = kPieceLocalAnchor;
        S._world->CreateJoint(&tie);
    }
    B._carriedBalloon = balloon;
    player->makeFace(Player::kFaceSurprised);
    if (!B._catchCounted) {
        S._level->zombiesCaught(B._linkedActors, CatchTypeBalloon, static_cast<EquipmentIds>(B._weaponId));
        B._catchCounted = true;
    }
    S._harpoonCatchPending = false;
}

void BulletStep::drawRope() {
    const float a = B._body->GetAngle();
    const float tail = B._weaponId == EquipmentIdBossHarpoon ? kBossRopeTailPx : kRopeTailPx;
    const engine::Vec2 start = B.position() - engine::Vec2(std::cos(a), std::sin(a)) * tail;
    engine::Vec2 end;
    // The order of the branches sets the priority: a balloon outranks a harpooned hazard, which
    // outranks the ship's hook, and the shooter comes last.
    if (B._carriedBalloon && B._carriedBalloon->_body) {
        // A quarter turn back from the body's angle gives its own downward direction: at angle 0
        // this is (0, -1). The rope end therefore swings round with a tilted balloon.
        const float down = B._carriedBalloon->_body->GetAngle() - kPi / 2;
        end = B._carriedBalloon->position() +
              engine::Vec2(std::cos(down), std::sin(down)) * (kBalloonRopeDrop * B._carriedBalloon->scaleX());
    } else if (B._harpoonedHazard) {
        const float down = B._harpoonedHazard->rotation() / kRadiansToEngineDegrees - kPi / 2;
        end = B._harpoonedHazard->position() + engine::Vec2(std::cos(down), std::sin(down)) * kHazardRopeDropPx;
    } else if (B._hookedByShip && S._level->_ship && S._level->_ship->_hook) {
        end = S._level->_ship->position() + S._level->_ship->_hook->position() - engine::Vec2(0, kHookRopeDropPx);
    } else {
        end = ropeEndAtShooter();
    }
    B.drawRopeFromPoint(start, end);
}

void BulletStep::strainWeld() {
    if (!B._weldJoint) return;
    // The weld disappears with either of its bodies, so the pointer is checked against the body's
    // joint list before it is used.
    if (!Box2dHelper::bodyHoldsJoint(B._body, B._weldJoint)) {
        B._weldJoint = nullptr;
        return;
    }
    B._stuckAge += r;
    // Box2D multiplies the joint's impulse by this argument, so the strain limit only makes sense
    // together with it. At ratio 1 the limit of 0.06 stands for an impulse of about 3.6 N·s.
    // Change both or neither.
    const float strain = B._weldJoint->GetReactionForce(0.016667f * r).Length();
    if (strain > kWeldStrainForce || frameCountExceeds(B._stuckAge, kStuckAgeFrames)) {
        B._looseningTimer += r;
    } else {
        // A short tug doesn't add up: the pull has to last without a break until the timer passes
        // 10. Once the age is past 120 the timer is no longer reset, so a weld gives way after
        // about 130 units at the latest.
        B._looseningTimer = 0;
    }
    if (!frameCountExceeds(B._looseningTimer, kLooseningFrames)) return;
    B.harpoonUnstuck();
    S._world->DestroyJoint(B._weldJoint);
    B._weldJoint = nullptr;
    // The speed is set against the direction the harpoon points in, so one at angle 0 springs back
    // at (-15, 0) m/s. The weld must be gone by now or it would hold the body in place.
    setVelocity(B._body, -kSpringBackSpeed * direction(B._body->GetAngle()));
}

void BulletStep::reel() {
    const bool hits = B._hitCount > 0;
    const int total = B._ropePieceCount;
    // keepOut is the count below which no more pieces are taken in. It is 3 for a miss or with a
    // balloon, the whole rope for harpoon 3, the boss harpoon or a long flight, and 4 for a short
    // one.
    int keepOut = kFewPiecesOut;
    if (!B._carriedBalloon && hits) {
        if (B._weaponId == EquipmentIdHarpoon3 || B._weaponId == EquipmentIdBossHarpoon) {
            keepOut = total;
        } else {
            const bool city = GameState::sharedState()->currentWorldTheme == kCityTheme;
            keepOut = B._framesAlive > (city ? kCityLongFlightFrames : kLongFlightFrames) ? total
                                                                                           : kShortFlightPiecesOut;
        }
    }
    // The last permitted piece is the one that brings the count below keepOut. With keepOut 4 that
    // happens at 3 pieces out; with the whole rope kept out, as soon as one piece has been taken
    // in.
    if (piecesOut() < keepOut && hits) {
        if (B._carriedBalloon) B._balloonReeled = true;
        if (B._harpoon && stuck() && !B._balloonCountdownActive && !B._balloonLaunched) {
            B._balloonCountdownActive = true;
            // A countdown of 0 runs out on the next frame, because balloonCountdown() comes before
            // reel() in tail().
            B._balloonCountdown = 0;
        }
    }
    if (!B._reelIn || piecesOut() <= 0) return;
    // The outermost piece still out: with 20 pieces and 5 reeled it is index 14. If that record
    // has no body the reel stops here, so pieces must be destroyed strictly from the highest index
    // down.
    const int index = total - B._reeledPieceCount - 1;
    RopeDrawData* p = piece(index);
    if (!p || !p->_ropeBody) return;
    // The joint may have gone with the body at its other end. Clearing the stale pointer makes the
    // lines below build a new joint in the same call.
    if (p->_reelJoint && !Box2dHelper::bodyHoldsJoint(p->_ropeBody, p->_reelJoint)) p->_reelJoint = nullptr;
    if (p->_reelJoint) {
        pullPiece(*p, keepOut, hits);
    } else {
        makeReelJoint(*p);
    }
}

void BulletStep::pullPiece(RopeDrawData& p, int keepOut, bool hits) {
    b2DistanceJoint& joint = *p._reelJoint;
    float k = DebugVariables::sharedVariables()->harpoonPullFactor;
    if (hits) {
        k = kHitReelForce;
    } else {
        // For a missed rope the tuning value sets the strength; a rope with hits ignores it, and
        // the water's drag on the pull as well.
        k *= kMissReelFactor;
        if (S._hasWaterLine && B.position().y < S._waterLineY) k *= 0.5f;
    }
    // The anchor body was given as the first body in makeReelJoint(), so this vector runs from the
    // piece to the reel's anchor. The forces below grow with the distance: a hit rope 2 m away is
    // pulled with 300 N.
    const b2Vec2 d = joint.GetAnchorA() - joint.GetAnchorB();
    b2Body* body = p._ropeBody;
    const bool dynamic = body->GetType() == b2_dynamicBody;
    if (!B._hookedByShip && !B._carriedBalloon) {
        // A harpooned hazard replaces the strength worked out above, with or without hits.
        if (dynamic) body->ApplyForceToCenter((B._harpoonedHazard ? kHazardReelForce : k) * d, true);
    } else if (B._carriedBalloon && !B._hookedByShip) {
        if (dynamic && body->GetLinearVelocity().Length() < kBalloonPieceTopSpeed)
            body->ApplyForceToCenter(kBalloonPieceForce * d, true);
        if (b2Body* balloon = B._carriedBalloon->_body) {
            const b2Vec2 bv = balloon->GetLinearVelocity();
            b2Vec2 f = -kBalloonCounterForce * d;
            // The balloon is drawn back towards the piece, but not sideways once it already moves
            // that way faster than 20 m/s, and not vertically while it sinks. The piece therefore
            // can't speed it up without limit or drag it down further.
            if ((f.x > 0 && bv.x > kBalloonCounterSpeedLimit) || (f.x < 0 && bv.x < -kBalloonCounterSpeedLimit))
                f.x = 0;
            if (bv.y < 0) f.y = 0;
            balloon->ApplyForceToCenter(f, true);
        }
    }
    // The limit shrinks by 0.3 m a frame but is never set below the present distance, so the joint
    // doesn't jerk the piece. With a limit of 5 m, a piece 4.9 m away gets 4.9 and one 3 m away
    // gets 4.7.
    const float length = std::max(joint.GetMaxLength() - kReelStepMeters, d.Length());
    joint.SetMaxLength(length);
    // The pull and the shortening go on even for pieces that have to stay out; only their removal
    // is held back. This also holds for a miss that is caught in an actor.
    if (piecesOut() < keepOut || (!hits && stuckInActor())) return;
    const float gone = B._carriedBalloon ? kBalloonPieceGoneLength : kPieceGoneLength;
    // A piece with a jointCount above 0 isn't destroyed however short its reel is, since its
    // joints would go with the body.
    if (length >= gone || p.jointCount > 0) return;
    destroyPiece(p, B._ropePieceCount - B._reeledPieceCount - 1);
}

// Only the joint is made in this frame; the pull begins with the next one. If no anchor is
// available nothing is made, and reel() tries again next frame.
void BulletStep::makeReelJoint(RopeDrawData& p) {
    b2Body* anchor = nullptr;
    b2Vec2 local(0, 0);
    if (B._harpoonedHazard && B._harpoonedHazard->_body) {
        anchor = B._harpoonedHazard->_body;
        local = b2Vec2(0, kHazardReelAnchorPx * kMetersPerPixel);
    } else if (B._carriedBalloon && B._carriedBalloon->_body) {
        anchor = B._carriedBalloon->_body;
        local = b2Vec2(0, kBalloonReelAnchorPx * kMetersPerPixel);
    } else if (shotByPlayer() && S._player && S._player->_body && !B._hookedByShip) {
        anchor = S._player->_body;
        local = b2Vec2(0, kPlayerReelAnchorPx * kMetersPerPixel);
    } else {
        return;
    }
    // The joint starts with the present distance as its limit, so making it moves neither body.
    const float length = (anchor->GetWorldPoint(local) - p._ropeBody->GetPosition()).Length();
    p._reelJoint = Box2dHelper::createRopeJoint(S._world, anchor, local, p._ropeBody, b2Vec2(0, 0), length);
    // The balloon keeps a raw pointer to the piece being reeled; destroyPiece() clears it again
    // before that body goes.
    if (B._carriedBalloon && anchor == B._carriedBalloon->_body) B._carriedBalloon->_ropeBody = p._ropeBody;
}

void BulletStep::destroyPiece(RopeDrawData& p, int index) {
    Player* player = S._player.get();
    // The player's rope joint is looked up in the piece's joint list, so this has to happen while
    // the body still exists.
    if (player && Box2dHelper::bodyHoldsJoint(p._ropeBody, player->_harpoonRope)) {
        S._world->DestroyJoint(player->_harpoonRope);
        player->_harpoonRope = nullptr;
    }
    if (B._carriedBalloon && B._carriedBalloon->_ropeBody == p._ropeBody) B._carriedBalloon->_ropeBody = nullptr;
    // The body leaves the table before it is destroyed, as its handle is made from the live
    // pointer. Destroying it also frees its joints, which is why the pointers below are cleared
    // and not destroyed one by one.
    S._bodies.remove(BodyHandle::of(p._ropeBody));
    BodyTable::destroyBody(p._ropeBody);
    p._ropeBody = nullptr;
    p._joint = nullptr;
    p._reelJoint = nullptr;
    // This moves piecesOut() and the index used by reel() on to the next piece, so it must happen
    // exactly once per destroyed body.
    ++B._reeledPieceCount;
    // The next piece's link went with the body.
    if (RopeDrawData* next = piece(index + 1)) next->_joint = nullptr;
}

bool BulletStep::releaseNow() {
    if (!B._releaseEnabled || stuckInActor()) return false;
    // If the shooter is gone the timer stands still, and the harpoon waits until no more than 2
    // pieces are out. The timer isn't reset when the shooter moves out of reach; the time spent
    // near adds up.
    if (!shotByPlayer()) {
        auto s = shooter();
        if (s && s->position().distance(B.position()) < kShooterReleaseReachPx) B._returnTimer += r;
        return frameCountExceeds(B._returnTimer, kShooterReleaseFrames) || piecesOut() <= kShooterReleasePieces;
    }
    if (S._player) {
        const float d = S._player->position().distance(B.position());
        if (S.isBossLevel()) {
            // A boss harpoon's return timer waits for the first 30 units after its first hit, so
            // it isn't released right after striking close to the player.
            const bool fresh =
                B._weaponId == EquipmentIdBossHarpoon && B._framesAlive - B._firstHitTime < kBossHarpoonFreshFrames;
            if (d < kBossReleaseReachPx && !fresh) B._returnTimer += kBossReleaseRate * r;
        } else if (d < kReleaseReachPx) {
            B._returnTimer += r;
        }
    }
    // The piece count alone is enough: with 5 pieces or fewer out, the harpoon lets go at any
    // distance.
    return frameCountExceeds(B._returnTimer, kPlayerReleaseFrames) || piecesOut() <= kPlayerReleasePieces;
}

void BulletStep::giveBack() {
    if (S._player) S._player->addWeaponAmmoWithId(static_cast<EquipmentIds>(B._weaponId), 1);
    // From the next frame on, perKind() sends the harpoon to retract() instead of tail().
    B._retracting = true;
    B._releaseEnabled = false;
    B.harpoonUnstuck();
    // The start positions of the harpoon and, further down, of its pieces are stored now because
    // retract() interpolates from them.
    B._retractStart = B._body->GetPosition();
    // Every joint of the harpoon goes: the weld, the pins to the rope.
    while (b2JointEdge* edge = B._body->GetJointList()) {
        // The head of the list is taken anew on each pass, because destroying a joint removes its
        // edge and a kept link would point to freed memory.
        b2Joint* joint = edge->joint;
        if (S._player && joint == S._player->_harpoonRope) S._player->_harpoonRope = nullptr;
        S._world->DestroyJoint(joint);
    }
    B._weldJoint = nullptr;
    B._stickJoint = nullptr;
    B._stuckGently = false;
    // With both filter masks at 0 the fixtures collide with nothing, so the harpoon and its rope
    // pass through walls and zombies on their way back.
    auto switchOff = [](b2Body* body) {
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            b2Filter filter = f->GetFilterData();
            filter.categoryBits = 0;
            filter.maskBits = 0;
            f->SetFilterData(filter);
        }
    };
    forEachPiece([&](RopeDrawData& p) {
        if (!p._ropeBody) return;
        p._storedPosition = p._ropeBody->GetPosition();
        switchOff(p._ropeBody);
    });
    switchOff(B._body);
}

void BulletStep::removeBalloon() {
    Balloon& balloon = *B._carriedBalloon;
    balloon.removedFromGame();
    if (balloon._body) {
        S._bodies.remove(BodyHandle::of(balloon._body));
        BodyTable::destroyBody(balloon._body);
        // The node lives on while it shrinks, so its body pointer is cleared to keep it from
        // reaching a destroyed body.
        balloon._body = nullptr;
    }
    shrinkAndRemove(balloon);
    // The reference above points into the object held here, so it is let go last. With the pointer
    // empty, removeBullet() skips its own balloon branch.
    B._carriedBalloon.reset();
}

} // namespace

void GameScene::updateBulletAfterStep(const std::shared_ptr<Bullet>& bullet, float dt) {
    // A projectile may already have been removed earlier in the same frame; this guard also
    // ensures the world and the level that the stages use without a test.
    if (!bullet || bullet->_removed || !_world || !_level) return;
    BulletStep(*this, bullet, dt).run();
}

// With instantly set, the sprite and rope vanish at once; otherwise they shrink away. The physics
// bodies are destroyed at once in both cases. The _removed test makes a repeated call for a
// removed harpoon harmless.
void GameScene::removeBullet(const std::shared_ptr<Bullet>& bullet, bool instantly) {
    if (!bullet || bullet->_removed) return;
    Bullet& B = *bullet;
    if (isRopeKind(B._weaponId)) {
        const std::size_t n = B._ropeDrawData.empty() ? 0 : B._ropeDrawData.size() - 1;
        for (std::size_t i = 0; i < n; ++i) {
            RopeDrawData& p = *B._ropeDrawData[i];
            if (!p._ropeBody || !_world) continue;
            // Unlike in destroyPiece(), the joint is only forgotten here: it is freed together
            // with the body just below.
            if (_player && Box2dHelper::bodyHoldsJoint(p._ropeBody, _player->_harpoonRope)) _player->_harpoonRope = nullptr;
            _bodies.remove(BodyHandle::of(p._ropeBody));
            BodyTable::destroyBody(p._ropeBody);
            p._ropeBody = nullptr;
            p._joint = nullptr;
            p._reelJoint = nullptr;
        }
        // The local copy keeps the balloon alive until the end of this block, past the reset of
        // the harpoon's own pointer.
        if (auto balloon = B._carriedBalloon) {
            balloon->removedFromGame();
            if (balloon->_body && _world) {
                _bodies.remove(BodyHandle::of(balloon->_body));
                BodyTable::destroyBody(balloon->_body);
                balloon->_body = nullptr;
            }
            shrinkAndRemove(*balloon);
            B._carriedBalloon.reset();
        }
        B._stuckObject = nullptr;
        B._harpoonedHazard.reset();
        // The actors tied to the rope lose those ties with its bodies.
        for (const auto& weak : B._linkedActors) {
            auto actor = weak.lock();
            // An actor that by now belongs to another harpoon keeps its ties; only those of this
            // harpoon point to bodies that are gone.
            if (!actor || actor->_harpoon != bullet) continue;
            actor->_activeRopeJoint = nullptr;
            actor->_ropePieces.clear();
        }
        B._linkedActors.clear();
        if (instantly) {
            B.removeRope();
        } else {
            B.removeRopeWithScaleToPosition(_level && _level->_ship ? _level->_ship->position() : B.position());
        }
        B._removed = true;
    }
    if (B._weaponId == EquipmentIdFreezerGun && _level) _level->freezerGunBulletRemoved(&B);
    if (B._body && _world) {
        // The player's joint is looked up before removeBodies(), while the body's joint list can
        // still be read.
        if (_player && Box2dHelper::bodyHoldsJoint(B._body, _player->_harpoonRope)) _player->_harpoonRope = nullptr;
        B.removeBodies();
    }
    if (instantly) {
        B.removeFromParent();
    } else {
        shrinkAndRemove(B);
    }
}
