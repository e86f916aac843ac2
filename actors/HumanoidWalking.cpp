// The humanoid's ground sensing, walking, leg friction, per-frame step and jump timers.
#include "actors/AnimationPoint.h"
#include "actors/Humanoid.h"
#include "app/DravikMathUtil.h"
#include "app/FPSManager.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/IKSystem.h"
#include "gameplay/NearbyFixtureBounds.h"
#include "gameplay/QueryCallbackForGroundMaterial.h"
#include "gameplay/QueryCallbackForOnlyGround.h"
#include "gameplay/RayCastCallbackForTouchingGround.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/Level.h"
#include "levels/LevelFixtureData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// One frame at 60 frames per second. Multiplied by the FPS ratio it gives the seconds a step
// covers.
constexpr float kFrameSeconds = 0.016667f;
constexpr float kPi = 3.14159265f;
// A hit at the very start or end of a ground ray is no ground.
constexpr float kRayMinFraction = 0.0001f;
constexpr float kRayMaxFraction = 0.99f;
constexpr float kAheadBox = 1.25f;        // m
constexpr float kAheadHeight = 0.3125f;   // m
constexpr float kAirShotDepth = 0.4375f;  // m
constexpr float kZombieWalkDelay = 4;     // frames in one direction before a zombie walks
constexpr float kStandingSpeed = 1;
// A foot counts as stepping down while its phase lies strictly between these two values.
constexpr float kStepWindowLow = 0.45f;
constexpr float kStepWindowHigh = 0.55f;
constexpr int kTemplateRunner = 2;
constexpr int kTemplateHeavy = 12;
constexpr int kTemplateDiver = 41;
constexpr int kPlayerTeam = 1;
constexpr float kJumpBoostFrames = 2;
constexpr float kMaxGroundTime = 10;      // s
constexpr float kMidAirPoseDelay = 0.7f;  // s
// A landing this soft only brings the legs home.
constexpr float kLandingAnimationStrength = 0.3f;

float unitRandom() { return DravikMathUtil::randomFloatFrom(0, 1); }

bool inStepWindow(float phase) { return phase > kStepWindowLow && phase < kStepWindowHigh; }

const BodyTable* bodiesOf(b2World* world) { return world ? BodyTable::ofWorld(world) : nullptr; }

} // namespace

// --- ground ----------------------------------------------------------------------------------------------------------

bool Humanoid::isGroundUnderLegs() {
    const BodyTable* bodies = bodiesOf(_world);
    if (!bodies || !_body) return false;
    // Only an actor held by a shared pointer can tell its own bodies from others'.
    const std::shared_ptr<Actor> owner = std::static_pointer_cast<Actor>(weak_from_this().lock());
    if (!owner) return false;
    const bool player = _actorTemplate == ActorTemplateAlienPlayer || _actorTemplate == ActorTemplateRobotPlayer;
    // k sets how far the outer rays spread and inset how far below the feet they reach. With a
    // half width of 10 pixels, a player on dry ground has rays ending 4.8 pixels to each side and
    // 16 below the feet, another humanoid 4 and 8.
    const float k = player ? (_isUnderWater ? 1.1f : 0.48f) : 0.4f;
    const float inset = player ? (_isUnderWater ? 14.0f : 16.0f) : 8.0f;
    const b2Vec2 p = _body->GetPosition();
    const float yEnd = p.y + (_feetBottomOffset - inset) / kPixelsPerMeter;
    const float dx = k * _bodyHalfWidth / kPixelsPerMeter;
    // The rays fan out from the body's position, the middle one first. The first accepted hit ends
    // the search, so the ground straight below decides the material when there is any.
    const float ends[3] = {p.x, p.x - dx, p.x + dx};
    // The three rays share one look at the fixtures around the legs.
    NearbyFixtureBounds near;
    bool gathered = false;
    for (float x : ends) {
        RayCastCallbackForTouchingGround ray(*bodies, owner);
        const b2Vec2 end(x, yEnd);
        if (!Box2dHelper::isValidRay(p, end)) continue;
        if (!gathered) {
            // The box spans both outer ends and the start point, so it covers all three rays. It
            // is gathered at the first valid ray and reused by the others.
            const b2AABB legs = NearbyFixtureBounds::segmentBox(b2Vec2(p.x - dx, p.y), b2Vec2(p.x + dx, yEnd));
            near.gather(*_world, legs, RayCastCallbackForTouchingGround::takes);
            gathered = true;
        }
        near.rayCast(ray, p, end);
        if (!ray.fixture || ray.fraction <= kRayMinFraction || ray.fraction >= kRayMaxFraction) continue;
        // The level's ground fixtures and the custom obstacles' carry a material record.
        const BodyKind kind = BodyHandle::of(ray.fixture->GetBody()).kind;
        // The kind must be checked before the cast, as other bodies' fixtures may carry different
        // user data. On such a body, or without a record, the last known material stays, while the
        // method still reports ground.
        if (kind == BodyKind::Level || kind == BodyKind::CustomObstacle) {
            if (const auto* data = reinterpret_cast<const LevelFixtureData*>(ray.fixture->GetUserData().pointer)) {
                _groundMaterialUnderLegs = data->_materialType;
            }
        }
        return true;
    }
    return false;
}

bool Humanoid::isGroundFrontOfActor() {
    const BodyTable* bodies = bodiesOf(_world);
    if (!bodies || !_body) return false;
    const float w = _bodyHalfWidth * 0.5f / kPixelsPerMeter;
    // The lower bound must be the left edge in both directions. With w = 0.25 m the box runs from
    // 0.25 to 1.5 m when facing right, and from -1.5 to -0.25 m when facing left.
    const float o = _facingRight ? w : -kAheadBox - w;
    const b2Vec2 p = _body->GetPosition();
    b2AABB box;
    box.lowerBound.Set(p.x + o, p.y);
    box.upperBound.Set(p.x + o + kAheadBox, p.y + kAheadHeight);
    QueryCallbackForOnlyGround query(*bodies);
    Box2dHelper::queryAABB(_world, &query, box);
    return query.fixture != nullptr;
}

bool Humanoid::isOnAirForAirShot() {
    const BodyTable* bodies = bodiesOf(_world);
    // Without a body or world the answer is "in the air", in line with isGroundUnderLegs, which
    // then finds no ground.
    if (!bodies || !_body) return true;
    const float w = _bodyHalfWidth * 0.5f / kPixelsPerMeter;
    const float b = _feetBottomOffset / kPixelsPerMeter;
    const b2Vec2 p = _body->GetPosition();
    b2AABB box;
    // A strip as wide as half the body, reaching from the bottom of the feet 0.4375 m down.
    box.lowerBound.Set(p.x - w, p.y + b - kAirShotDepth);
    box.upperBound.Set(p.x + w, p.y + b);
    QueryCallbackForGroundMaterial query(*bodies);
    Box2dHelper::queryAABB(_world, &query, box);
    return query.fixture == nullptr;
}

void Humanoid::updateLegFrictionWithRatio(float ratio) {
    if (!_footFixture) return;
    // Any positive ratio makes the feet frictionless; zero or less restores the normal leg
    // friction.
    _footFixture->SetFriction(ratio > 0 ? 0.0f : _legFriction);
    if (!_body) return;
    // Box2D mixes friction when a contact is created and keeps it, so touching contacts would hold
    // the old value until they ended. The same mix, the geometric mean, is applied again here: 0.4
    // against 0.9 gives 0.6, and a foot at 0 gives 0 on any ground.
    for (b2ContactEdge* edge = _body->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (a && b) contact->SetFriction(std::sqrt(a->GetFriction() * b->GetFriction()));
    }
}

// --- walking ---------------------------------------------------------------------------------------------------------

void Humanoid::updateMovementSpeed(float speed) {
    if (_isDead || _isHarpooned || _isFrozen) return;
    if (_team == kPlayerTeam && _isBossLevel) return;
    const float r = FPSManager::sharedManager()->FPSRatio();
    _movementSpeed = speed;
    // A speed of zero matches neither sign, so a stop restarts the count, as a turn does.
    const bool sameSign = (speed > 0 && _previousMovementSpeed > 0) || (speed < 0 && _previousMovementSpeed < 0);
    _sameDirectionTime = sameSign ? _sameDirectionTime + r : 0;
    // At an FPS ratio of 1 a zombie starting from rest counts 0, 1, 2, 3 and 4, so it is held at
    // zero for four calls and walks on the fifth. The player team's limit is 0, so it is never
    // held back.
    if (_sameDirectionTime < (_team == kPlayerTeam ? 0 : kZombieWalkDelay)) _movementSpeed = 0;
    // Stores the requested speed, not the one just zeroed; otherwise a delayed zombie would always
    // seem to have stood still and never start.
    _previousMovementSpeed = speed;
    if (!_isEmptyHanded) {
        if (_armIK1) _armIK1->setSmoothingRatio(_armSmoothingRatio);
        if (_armIK2) _armIK2->setSmoothingRatio(_armSmoothingRatio);
    }
    // walkCycle uses the two hand points without testing them when this is true.
    const bool handSwings = _isEmptyHanded && _handSwingPoint1 && _handSwingPoint2;

    if (std::fabs(_movementSpeed) < kStandingSpeed && !_isMoving) {
        // The bend fades by 30 percent per call while standing: 10, 7, 4.9.
        _upperBodyBend *= 0.7f;
        // The move to the rest pose is started once; walkCycle clears the flag again. Repeating it
        // would restart the tweens at each call.
        if (!_standingPose) {
            engine::Action* bob = engine::act::tween(0.1f, "spriteOffsetYFromRunning", spriteOffsetYFromRunning, 0);
            run(bob);
            if (_legIK1) _legIK1->tweenSmoothingRatio(0.2f, 0.2f);
            if (_legIK2) _legIK2->tweenSmoothingRatio(0.2f, 0.2f);
            // The points' running actions are stopped first, so they don't compete with the moves
            // to the default positions started below.
            if (_backFootPoint) _backFootPoint->stopAllActions();
            if (_frontFootPoint) _frontFootPoint->stopAllActions();
            stopActionsByIdSum(576);
            if (_backFootPoint) _backFootPoint->run(engine::act::moveTo(0.15f, _backFootDefaultPosition));
            if (_frontFootPoint) _frontFootPoint->run(engine::act::moveTo(0.15f, _frontFootDefaultPosition));
            if (handSwings) {
                _handSwingPoint1->stopAllActions();
                _handSwingPoint2->stopAllActions();
                _handSwingPoint1->run(engine::act::moveTo(0.2f, engine::Vec2(3, -5)));
                _handSwingPoint2->run(engine::act::moveTo(0.2f, engine::Vec2(3, -5)));
            }
            _standingPose = true;
        }
    } else {
        walkCycle(r, handSwings);
    }

    // Runs after both branches, so the legs follow the foot points whether these are walking or
    // returning to rest.
    updateLegAnimation();
    // During a jump the arms are left alone, so a jump pose isn't overwritten by the swing.
    if (handSwings && !_jumpPending && _armIK1 && _armIK2) {
        _armIK1->setTargetPoint(_handSwingPoint1->position());
        _armIK2->setTargetPoint(_handSwingPoint2->position());
    }
}

void Humanoid::walkCycle(float r, bool handSwings) {
    // First step after standing: the leg smoothing goes from 0.2 back to 0.8, and the feet are set
    // half a cycle apart. Tweens of the phase are killed beforehand, or they would go on changing
    // the phases set here.
    if (_standingPose) {
        if (_legIK1) _legIK1->tweenSmoothingRatio(0.8f, 0.2f);
        if (_legIK2) _legIK2->tweenSmoothingRatio(0.8f, 0.2f);
        for (AnimationPoint* foot : {_backFootPoint.get(), _frontFootPoint.get()}) {
            if (!foot) continue;
            foot->killTweenToPhase();
        }
        if (_backFootPoint) _backFootPoint->updatePhaseTo(0);
        if (_frontFootPoint) _frontFootPoint->updatePhaseTo(0.5f);
        _standingPose = false;
    }
    const int t = _actorTemplate;
    // A boss may reach 15, except for the last template, which keeps the ordinary cap of 10.
    const float cap = _isBoss && t != ActorTemplateLast ? 15.0f : 10.0f;
    _movementSpeed = std::clamp(_movementSpeed, -cap, cap);

    // The stride grows with the share of top speed, plus a tenth so slow steps stay visible: speed
    // 5 of 10 gives 0.6, and from 9 upwards it is 1. A top speed of 0 gives the full stride and
    // avoids the division.
    float h = _maxSpeedFactor != 0 ? std::fabs(_movementSpeed / _maxSpeedFactor) + 0.1f : 1.0f;
    h = std::min(h, 1.0f);
    float stride = h;
    if (legOffsetYFromLanding > 0 && _landingLegOffset != 0) {
        // After a landing the stride recovers from half to full as the leg offset returns to zero.
        // With a landing offset of 20 and 10 left, the factor is 10 / 20 * 0.5 + 0.5 = 0.75.
        stride = h * ((_landingLegOffset - legOffsetYFromLanding) / _landingLegOffset * 0.5f + 0.5f);
    }
    if (_backFootPoint) _backFootPoint->_waypointScale = stride;
    if (_frontFootPoint) _frontFootPoint->_waypointScale = stride;

    // The divisor turns speed into cycle progress per frame, so a larger one makes slower steps:
    // speed 10 gives 0.05 with 200 and 0.04 with 250.
    float d = 200;
    if (t == kTemplateRunner) d = _isRunning ? 200.0f : 250.0f;
    else if (t == ActorTemplateAlienPlayer) d = 190;
    else if (t == ActorTemplateRobotPlayer) d = 210;
    float o = std::fabs(_movementSpeed / d);
    // Walking against the facing direction makes the step negative, so the cycle runs backwards.
    const bool forwards = (_movementSpeed > 0 && _facingRight) || (_movementSpeed < 0 && !_facingRight);
    if (!forwards) o = -o;
    if (_levelHasWater && _isUnderWater && !_isSwimming) o *= 0.7f;

    const b2Vec2 p = _body ? _body->GetPosition() : b2Vec2(0, 0);
    const float vx = _body ? _body->GetLinearVelocity().x : 0;
    const engine::Vec2 splashAt(position().x, p.y * kPixelsPerMeter + _feetBottomOffset + 3);
    struct Foot {
        AnimationPoint* point;
        bool* stepped;
    };
    // The stepped flag remembers whether the foot was already inside the window, so a splash
    // appears on entry and not for each frame spent there.
    for (Foot foot : {Foot{_backFootPoint.get(), &_backFootStepped}, Foot{_frontFootPoint.get(), &_frontFootStepped}}) {
        if (!foot.point) continue;
        foot.point->updateAnimation(r * o * _speedMultiplier);
        const bool inside = inStepWindow(foot.point->phase);
        // The ground test comes last because it casts rays; it is reached only as a foot enters
        // the window. It also refreshes _groundMaterialUnderLegs, which the splash reads just
        // below.
        if (inside && !*foot.stepped && isGroundUnderLegs()) {
            if (auto front = FrontGraphicsHolder::sharedHolder()) {
                front->addWalkSplashToPosition(splashAt, vx, t, _groundMaterialUnderLegs);
            }
        }
        *foot.stepped = inside;
    }

    // The hands use the same step as the feet but without _speedMultiplier, and h instead of the
    // landing-reduced stride.
    if (handSwings) {
        _handSwingPoint1->_waypointScale = h;
        _handSwingPoint2->_waypointScale = h;
        _handSwingPoint1->updateAnimation(r * o);
        _handSwingPoint2->updateAnimation(r * o);
    }
    if (_armSwingPoint1 && _armSwingPoint2) {
        // The last template swings its arms half as wide again and a tenth slower.
        const bool last = t == ActorTemplateLast;
        _armSwingPoint1->_waypointScale = last ? 1.5f * h : h;
        _armSwingPoint2->_waypointScale = last ? 1.5f * h : h;
        _armSwingPoint1->updateAnimation(last ? 0.9f * r * o : r * o);
        _armSwingPoint2->updateAnimation(last ? 0.9f * r * o : r * o);
    }

    // The bob peaks twice per cycle, once for each foot, and the sway completes two waves. At
    // phase 0.25 the bob is 1 and the sway 0; at 0.125 they are about 0.71 and 1.
    const float phase = _backFootPoint ? _backFootPoint->phase : 0;
    const float bob = std::fabs(std::sin(2 * kPi * phase));
    const float sway = std::sin(4 * kPi * phase);
    if (t == ActorTemplateAlienPlayer) {
        spriteOffsetYFromRunning = 5.5f * h * bob;
        // The actual horizontal speed adds a lean, positive for the alien and negative for the
        // robot. At full h, phase 0.25 and vx = 3, the alien is raised 5.5 and bent by 3.
        _upperBodyBend = 4 * h * sway + std::fabs(vx);
    } else if (t == ActorTemplateRobotPlayer) {
        spriteOffsetYFromRunning = 4 * h * bob;
        _upperBodyBend = 2 * h * sway - std::fabs(vx);
    } else if (t == kTemplateHeavy) {
        spriteOffsetYFromRunning = 5 * h * bob;
        // The sway swings around a fixed lean: -7 when running, 10 when walking.
        _upperBodyBend = _isRunning ? 4 * h * sway - 7 : 5 * h * sway + 10;
    } else {
        // Later cases override earlier ones, and ball mode removes bob and sway entirely. The feet
        // and arms have already been given their scale, so changing h here affects just the body's
        // offset and bend.
        if (t == kTemplateDiver && _isUnderWater) h = 0.5f;
        if (_animalMount && _isUnderWater) h = 0.3f;
        if (_isBoss) {
            if (_inBallMode) h = 0;
            else if (t != ActorTemplateLast) h = 0.75f;
        }
        spriteOffsetYFromRunning = 5 * h * bob;
        _upperBodyBend = 2 * h * sway;
    }
}

// --- the humanoid step -----------------------------------------------------------------------------------------------

void Humanoid::humanoidTick(float) {
    // The step is taken from the FPS manager; the argument is ignored.
    const float step = FPSManager::sharedManager()->FPSRatio() * kFrameSeconds;
    if (_isElectrocuted) {
        electrocutionEffect(step);
    } else if (_wasElectrocuted && !_electrocutedLookApplied) {
        // Runs once when the current has ended: the last bolts are removed and the body is left
        // grey.
        if (_effectsContainer) _effectsContainer->removeAllChildren();
        tintInstantlyToColor(engine::Color3B(150, 150, 150));
        _electrocutedLookApplied = true;
    }
    if (_backLayerContainer && _upperBodyContainer) _backLayerContainer->setRotation(_upperBodyContainer->rotation());
    if (!_isFrozen && !_isHarpooned) updateBodyHeight();
}

void Humanoid::electrocutionEffect(float step) {
    // Bolts, jolts and tint run on three separate countdowns. A call that finds a timer spent acts
    // and rearms it without subtracting, so at an FPS ratio of 1 the bolts are redrawn at every
    // third call.
    if (_lightningRedrawTimer > 0) {
        _lightningRedrawTimer -= step;
    } else if (_effectsContainer) {
        _lightningRedrawTimer = 0.033334f;
        _effectsContainer->removeAllChildren();
        const int count = static_cast<int>(DravikMathUtil::randomNumberFrom(1, 3));
        for (int i = 0; i < count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "lighting_short_%d.png",
                          static_cast<int>(DravikMathUtil::randomNumberFrom(1, 5)));
            engine::Sprite* bolt = engine::Sprite::createWithFrameName(name);
            if (!bolt) continue;
            // Anchored at the middle of its left edge, so the random rotation turns the bolt
            // around the point where it touches the body.
            bolt->setAnchorPoint(engine::Vec2(0, 0.5f));
            bolt->setScaleX(0.2f + 0.8f * unitRandom());
            if (unitRandom() < 0.5f) bolt->setScaleY(-1);
            bolt->setPosition(0, unitRandom() * _bodyHeight);
            bolt->setRotation(360 * unitRandom());
            _effectsContainer->addChild(bolt);
        }
    }
    if (_electricJoltTimer > 0) {
        _electricJoltTimer -= step;
    } else {
        _electricJoltTimer = 0.16667f;
        // These are the two feet and the two forearms, the outer ends of the limbs. They are null
        // before the ragdoll exists, for hidden sprites and after removeDeadBody.
        for (b2Body* limb : {_ragdollLimbBody1, _ragdollLimbBody2, _ragdollLimbBody4, _ragdollLimbBody6}) {
            if (!limb || limb->GetType() != b2_dynamicBody) continue;
            // Drawn in turn: the order of a call's arguments is the compiler's.
            const float u = unitRandom();
            const float v = unitRandom();
            // Maps each random number from 0..1 to a force between -150 and 150: 0.75 gives 75.
            limb->ApplyForceToCenter(b2Vec2((2 * u - 1) * 150, (2 * v - 1) * 150), true);
        }
        if (_body && _body->GetType() != b2_staticBody) {
            // Replaces the torso's velocity, so sideways motion is lost at each jolt. The spin
            // turns it back towards upright: at an angle of 0.3 it gets -5, and within 0.2 either
            // way it gets none.
            _body->SetLinearVelocity(b2Vec2(0, 8.5f));
            const float a = _body->GetAngle();
            _body->SetAngularVelocity(a < -0.2f ? 5.0f : a > 0.2f ? -5.0f : 0.0f);
        }
    }
    if (_electricTintTimer > 0) {
        _electricTintTimer -= step;
    } else {
        _electricTintTimer = 0.083335f;
        tintInstantlyToColor(_electricTintPhase == 0 ? engine::Color3B(150, 255, 255) : engine::Color3B(116, 132, 255));
        _electricTintPhase = _electricTintPhase == 0 ? 1.0f : 0.0f;
    }
}

// --- jump and ground timers ------------------------------------------------------------------------------------------

void Humanoid::advanceJumpAndGroundTimers(float r, float previousVerticalSpeed) {
    if (_isImmobilized || _isHarpooned || !_body) return;
    // For the first few calls of a jump the upward speed is kept near the launch speed, even if
    // something slowed the body. With a jump speed of 12, a rise of 7 is lifted to 10 and one of
    // 11 is left alone. Starting at 0, the counter allows three calls.
    if (_jumpPending && jumpCounter <= kJumpBoostFrames) {
        ++jumpCounter;
        const b2Vec2 v = _body->GetLinearVelocity();
        const float least = _currentJumpSpeed - 2;
        if (v.y < least && _body->GetType() == b2_dynamicBody) _body->SetLinearVelocity(b2Vec2(v.x, least));
    }
    // While this flag is set the humanoid is treated as grounded; otherwise the time in the air is
    // counted.
    if (_groundLiftoffTimerRunning) {
        const bool jumped = _jumpStarted || _midAirPoseShown;
        // The flag can still be set just after take-off, so a fast rise in the first 0.1 s isn't
        // taken for a landing. Having shown the mid-air pose counts as well, so a long fall
        // without a jump also ends in a landing.
        if (jumped && (_body->GetLinearVelocity().y <= 2 || _jumpAirTime > 0.1f)) {
            // Uses the vertical speed passed in from before, since contact with the ground may
            // already have stopped the body. A fall at 6 gives 0.6 and the landing animation; at 2
            // it gives 0.2 and the legs just return. From 10 on it stays at 1.
            const float strength = std::min(std::fabs(previousVerticalSpeed) * 0.1f, 1.0f);
            _jumpPending = false;
            _jumpStarted = false;
            if (strength > kLandingAnimationStrength) showLandingAnimation(strength);
            else tweenLegsToDefaultPosition();
        }
        // Cleared after the landing test above, which still needs both values.
        _jumpAirTime = 0;
        _midAirPoseShown = false;
        if (_jumpTimer < kMaxGroundTime) _jumpTimer += kFrameSeconds * r;
    } else {
        _jumpAirTime += kFrameSeconds * r;
        // The flag lets the pose start once per flight, although the condition stays true until
        // landing.
        if (_jumpAirTime > kMidAirPoseDelay && !_midAirPoseShown) {
            showMidAirAnimation();
            _midAirPoseShown = true;
        }
    }
    // Comes before the countdown, so a body resting asleep has its timer reset ahead of the expiry
    // test.
    if (!_body->IsAwake()) resetGroundLiftoffTimer();
    // Counted in frames, not seconds. When it runs out the flag drops here at the end, so the
    // airborne branch is first taken on the next call.
    if (_groundLiftoffTimer > 0) _groundLiftoffTimer -= r;
    if (_groundLiftoffTimer <= 0) _groundLiftoffTimerRunning = false;
}
