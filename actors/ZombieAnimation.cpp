/*
 * Drives a zombie's feet, arms and eating lean, and clears its airborne state on landing. The feet
 * follow looping waypoint paths, and one shared flag lets the walking and swimming updates hand
 * over only when the gait changes. Arm retargeting first sets a new delay, then picks swim points,
 * an eating step or a pose chosen by zombie id, and passes the targets to two IK solvers in the
 * zombie's own space. Tweens started here reach their fields by name through updateTweenAction.
 */
#include "actors/Zombie.h"

#include "actors/AnimationPoint.h"
#include "app/DravikMathUtil.h"
#include "app/SoundPlayer.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/actions/Actions.h"
#include "gameplay/IKSystem.h"

#include <cmath>
#include <string_view>
#include <vector>

namespace act = engine::act;

namespace {

constexpr int kShortStepTemplateA = 37;
constexpr int kShortStepTemplateB = 51;
constexpr int kWalkingSwimmerTemplate = 40;
// The same number as kShortStepTemplateA, so this template takes short steps when walking and is
// never given a swim path.
constexpr int kNoSwimStepTemplate = 37;
constexpr int kArmouredSwimmerTemplate = 41;
constexpr int kFlyerZombieId = 129;
// A flyer's landing counts only this far past its take-off x (px).
constexpr float kFlyerLandingReachPx = 350;
constexpr float kFlyerPoseFrames = 200;
constexpr float kSwimArmSmoothing = 0.5f;
constexpr float kEatingArmSmoothing = 0.1f;
constexpr float kHeldArmSmoothing = 0.075f;
constexpr float kEatingVolume = 0.5f;

// One cycle of foot offsets. points and times pair up by index, and the times rise from 0 to 1.
// Each path ends on the point it started from, so it can repeat without a jump.
struct FootPath {
    std::vector<engine::Vec2> points;
    std::vector<float> times;
    // Bezier flags, all false (straight segments); the paddle carries one more than it has points.
    std::size_t flagCount;
};

// Goes out to (-10, 5) and back twice per cycle, while the other two paths make a single round.
const FootPath kShortWalk{{{0, 0}, {-10, 5}, {0, 0}, {-10, 5}, {0, 0}}, {0, 0.25f, 0.5f, 0.75f, 1.0f}, 5};
const FootPath kWalk{
    {{0, 0}, {-18, 8}, {-15, 20}, {-12, 25}, {15, 10}, {21, 6}, {0, 0}}, {0, 0.2f, 0.4f, 0.5f, 0.7f, 0.8f, 1.0f}, 7};
const FootPath kSwim{{{0, 12}, {-16, 18}, {0, 12}}, {0, 0.5f, 1.0f}, 4};

struct EatingVoice {
    float below;
    const char* file;
};
const EatingVoice kEatingVoices[] = {{0.15f, "vo_zombie_eat_01.aifc"}, {0.3f, "vo_zombie_eat_02.aifc"},
                                     {0.45f, "vo_zombie_eat_03.aifc"}, {0.6f, "vo_zombie_eat_04.aifc"},
                                     {0.75f, "vo_zombie_eat_05.aifc"}, {0.9f, "vo_zombie_eat_06.aifc"},
                                     {2.0f, "vo_zombie_eat_burb.aifc"}};

} // namespace

// --- feet -----------------------------------------------------------------------------------------------------------

void Zombie::giveFeetPath(const std::vector<engine::Vec2>& points, const std::vector<float>& times,
                          std::size_t flagCount) {
    // Only the offsets are scaled, each axis by its own factor; the times stay as they are, so a
    // scaled stride takes the same share of the cycle. With a scale of 0.5 on both axes, (-18, 8)
    // becomes (-9, 4).
    std::vector<engine::Vec2> scaled;
    scaled.reserve(points.size());
    for (const engine::Vec2& p : points) scaled.emplace_back(p.x * _walkAnimationScale.x, p.y * _walkAnimationScale.y);
    for (const auto& foot : {_backFootPoint, _frontFootPoint}) {
        if (!foot) continue;
        foot->updateWaypointsArray(scaled);
        foot->updateWaypointTimesArray(times);
        foot->updateBezierArray(std::vector<bool>(flagCount, false));
    }
}

void Zombie::updateWalkAnimationForWalking(bool force) {
    // The flag is true while the feet are due a walking path, which is the state the swimming
    // update leaves behind. Clearing it here makes repeated calls cheap; force reapplies the path,
    // for example after the scale has changed.
    if (!_walkAnimationDirty && !force) return;
    _walkAnimationDirty = false;
    const bool shortStep = _actorTemplate == kShortStepTemplateA || _actorTemplate == kShortStepTemplateB;
    const FootPath& path = shortStep ? kShortWalk : kWalk;
    giveFeetPath(path.points, path.times, path.flagCount);
}

void Zombie::updateWalkAnimationForSwimming(bool force) {
    // Returns before touching the flag, so this template's walking path stays in place and is not
    // rebuilt later on account of swimming.
    if (_actorTemplate == kNoSwimStepTemplate) return;
    // Reads the flag the opposite way to the walking update: true means the swim path has already
    // been given.
    if (_walkAnimationDirty && !force) return;
    _walkAnimationDirty = true;
    const FootPath& path = _actorTemplate == kWalkingSwimmerTemplate ? kWalk : kSwim;
    giveFeetPath(path.points, path.times, path.flagCount);
}

// --- arms -----------------------------------------------------------------------------------------------------------

engine::Vec2 Zombie::poseReference(int index) const {
    // Without the builder's choice: the upper arms, the near one for references 1 and 4.
    const std::shared_ptr<engine::Sprite>* chosen[] = {&_armPoseReference1, &_armPoseReference2, &_armPoseReference3,
                                                       &_armPoseReference4};
    const std::shared_ptr<engine::Sprite>* fallback[] = {&_upperArmSprite1, &_upperArmSprite2, &_upperArmSprite2,
                                                         &_upperArmSprite1};
    // index runs from 1 to 4 and is not checked; any other value reads outside both arrays. The
    // arrays hold pointers to the members, so no shared pointer is copied.
    const auto& reference = *chosen[index - 1] ? *chosen[index - 1] : *fallback[index - 1];
    return limbPosition(reference);
}

engine::Vec2 Zombie::limbPosition(const std::shared_ptr<engine::Sprite>& limb) const {
    if (!limb || !limb->parent()) return engine::Vec2(0, 0);
    // A limb's position is relative to its parent, which may itself be nested, so it goes through
    // world space into the zombie's space, where positions of different limbs can be compared. A
    // missing or detached limb yields (0, 0).
    return toLocal(limb->parent()->toWorld(limb->position()));
}

void Zombie::setArmTargets(const engine::Vec2& arm1, const engine::Vec2& arm2) {
    if (_armIK1) _armIK1->setTargetPoint(arm1);
    if (_armIK2) _armIK2->setTargetPoint(arm2);
}

void Zombie::setArmsAnimationTargetForType(int type) {
    // Set before any branch so that later steps can replace it: swimming sets 0 and the flyer's
    // air pose sets its own longer delay. A draw of 0.5 gives 70.
    _armRetargetTimer = std::trunc(60 + 20 * uniformDraw());
    if (_hidesOnlyNearby) return;
    // An armoured swimmer of this template skips the swim stroke while it wears its armour and
    // uses the ordinary eating or standing poses instead.
    if (_isSwimming && !(_actorTemplate == kArmouredSwimmerTemplate && _wearsArmor)) {
        for (const auto& ik : {_armIK1, _armIK2}) {
            if (ik) ik->setSmoothingRatio(kSwimArmSmoothing);
        }
        // The targets are copies of the swing points' current positions, so the arms follow the
        // stroke only if this runs again; the zero delay below leaves no wait in between.
        setArmTargets(_armSwingPoint1 ? _armSwingPoint1->position() : engine::Vec2(0, 0),
                      _armSwingPoint2 ? _armSwingPoint2->position() : engine::Vec2(0, 0));
        _armRetargetTimer = 0;
        return;
    }
    if (type == 2) {
        eatingArmStep();
    } else {
        armPoseStep();
    }
}

void Zombie::eatingArmStep() {
    // A bite still running would write the same rotation as the new one, so it is stopped first.
    // The new tween starts from the current rotation, not from 0, which avoids a snap when a bite
    // is cut short.
    stopActionsWithTag(kEatingTag);
    engine::Action* bite = act::sequence({act::sineInOut(act::tween(0.25f, "upperBodyRotationFromEating",
                                                                   upperBodyRotationFromEating, 15)),
                                          act::sineInOut(act::tween(0.35f, "upperBodyRotationFromEating", 15, 0))});
    bite->setTag(kEatingTag);
    run(bite);
    for (const auto& ik : {_armIK1, _armIK2}) {
        if (ik) ik->setSmoothingRatio(kEatingArmSmoothing);
    }
    const bool small = _actorTemplate == 1;
    const engine::Vec2 a(10, poseReference(1).y + (small ? 40 : 20));
    const engine::Vec2 b(small ? 25.0f : 30.0f, poseReference(2).y - (small ? 25 : 40));
    // Successive steps swap the two hand targets. Only the step that sets the flag goes on to play
    // a sound, so a voice is heard on every second step.
    if (_eatingArmsSwapped) {
        _eatingArmsSwapped = false;
        setArmTargets(a, b);
        return;
    }
    const float r = uniformDraw();
    for (const EatingVoice& voice : kEatingVoices) {
        if (r >= voice.below) continue;
        SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(voice.file, kEatingVolume, position());
        break;
    }
    _eatingArmsSwapped = true;
    setArmTargets(b, a);
}

void Zombie::armPoseStep() {
    // Every draw sits in its own statement, so that the draws come in reading order: arm 1 before arm 2, x before
    // y, the spread before the lift.
    auto s = [] { return 2 * uniformDraw() - 1; };
    auto r = [] { return uniformDraw(); };
    // With a speed multiplier of 1 and a draw of 0.5 the ratio is 0.15. This is the default for
    // all poses; the held-arm cases below overwrite it for arm 2, so it has to come first.
    if (_armIK1) _armIK1->setSmoothingRatio((0.1f + 0.1f * r()) * _speedMultiplier);
    if (_armIK2) _armIK2->setSmoothingRatio((0.1f + 0.1f * r()) * _speedMultiplier);
    // Without zombie info the id is 0, which matches no special case and gets the general poses.
    const int id = _zombieInfo ? _zombieInfo->zombieId : 0;
    const float y1 = poseReference(1).y, y2 = poseReference(2).y;
    const engine::Vec2 ref3 = poseReference(3), ref4 = poseReference(4);
    const bool withBalloon = id == 118 && _balloon;
    // The arm that holds the balloon string reaches up while the zombie floats.
    auto balloonArm = [&] {
        if (_armIK2) _armIK2->setSmoothingRatio(kHeldArmSmoothing);
        return _flyingOrSwimmingAnimationActive ? engine::Vec2(40, ref3.y + 70) : engine::Vec2(70, ref3.y);
    };
    // A point spread around (x, y) by up to (dx, dy).
    auto spread = [&](float x, float dx, float y, float dy) {
        const float px = x + dx * s();
        return engine::Vec2(px, y + dy * s());
    };
    // Reaching forwards (moving) with a lead, a lift and a spread of each.
    auto reach = [&](float lead, float y, float lift) {
        // With lead 25, lift 15 and draws of 0.5 throughout, the spread cancels out and the target
        // is (-25, y - 7.5).
        const engine::Vec2 p = spread(-lead, 10, y, 10);
        return engine::Vec2(p.x, p.y - lift * r());
    };
    // Takes the arms as callables because C++ leaves the order of argument evaluation open. Arm 1
    // is worked out in its own statement, so its draws always come before arm 2's.
    auto both = [&](auto arm1, auto arm2) {
        const engine::Vec2 first = arm1();
        setArmTargets(first, arm2());
    };
    auto raisedArms = [&] {
        both([&] { return spread(70, 5, ref4.y, 10); }, [&] { return spread(70, 5, ref3.y, 10); });
    };
    // Every case in this switch returns, so the code after it deals only with a zombie that is
    // standing still.
    if (_isMoving) {
        switch (id) {
        case 115:
        case 119:
        case 120:
            raisedArms();
            return;
        case 116:
            setArmTargets(reach(25, y1, 15), engine::Vec2(70, ref3.y));
            return;
        case 125:
            both([&] { return reach(35, y1, 15); }, [&] { return reach(35, y2, 15); });
            return;
        case 128:
            both([&] { return reach(35, y1, 30); }, [&] { return reach(35, y2, 30); });
            return;
        case 134:
            both([&] { return reach(40, y1, 15); }, [&] { return reach(40, y2, 15); });
            return;
        case 127:
            // Only arm 2 is given a target here; arm 1 keeps the one it had.
            if (_armIK2) {
                _armIK2->setSmoothingRatio(kHeldArmSmoothing);
                _armIK2->setTargetPoint(spread(ref3.x + 30, 15, ref3.y - 15, 15));
            }
            return;
        case kFlyerZombieId:
            if (_flyingOrSwimmingAnimationActive) {
                flyerAirPose();
            } else {
                both([&] { return reach(25, ref4.y, 15); }, [&] { return reach(25, ref3.y, 15); });
            }
            return;
        default:
            if (withBalloon) {
                // Computed on its own line to keep arm 1's draws first; balloonArm also changes
                // arm 2's smoothing as a side effect.
                const engine::Vec2 arm1 = reach(25, y1, 15);
                setArmTargets(arm1, balloonArm());
            } else {
                both([&] { return reach(25, y1, 15); }, [&] { return reach(25, y2, 15); });
            }
            return;
        }
    }
    // Takes precedence over the id-specific standing poses below, except for 118, which goes on to
    // the balloon pose or, without a balloon, to the raised arms.
    if (_lowArmPose && id != 118) {
        both(
            [&] {
                // x falls between -5 and 15 and y between 5 and 10 less than the reference. Arm 2
                // stays within 5 of x 0, with y 10 to 20 less than its own reference.
                const float x = 10 * s() + 5;
                return engine::Vec2(x, y1 - 5 * r() - 5);
            },
            [&] {
                const float x = 5 * s();
                return engine::Vec2(x, y2 - 10 * r() - 10);
            });
    } else if (id == 115 || id == 120) {
        both([&] { return spread(45, 5, y1, 10); }, [&] { return spread(45, 5, y2, 10); });
    } else if (id == 134) {
        both([&] { return spread(0, 5, y1 - 20, 5); }, [&] { return spread(0, 5, y2 - 20, 5); });
    } else if (id == 135) {
        both([&] { return spread(5, 5, y1 - 20, 5); }, [&] { return spread(5, 5, y2 - 20, 5); });
    } else if (withBalloon) {
        const engine::Vec2 arm1 = spread(70, 5, ref4.y, 10);
        setArmTargets(arm1, balloonArm());
    } else {
        raisedArms();
    }
}

void Zombie::flyerAirPose() {
    int pose = static_cast<int>(DravikMathUtil::randomNumberFrom(0, 2));
    // Never the same pose twice in a row.
    while (pose == _lastArmPose) pose = static_cast<int>(DravikMathUtil::randomNumberFrom(0, 2));
    _lastArmPose = pose;
    // Replaces the shorter delay already set by setArmsAnimationTargetForType, so each air pose is
    // held longer than an ordinary one.
    _armRetargetTimer = kFlyerPoseFrames;
    // Both arms pose from one reference; only the hanging pose drops the second arm from its own.
    const engine::Vec2 a = poseReference(4), b = poseReference(3);
    // A missing reference gives (0, 0), in which case the extra limb targets below are just the
    // bare offsets.
    const engine::Vec2 e1 = limbPosition(_extraLimbReference1), e2 = limbPosition(_extraLimbReference2);
    switch (pose) {
    case 0:
        setArmTargets(engine::Vec2(a.x + 15, a.y - 60), engine::Vec2(a.x + 35, a.y - 60));
        _extraLimbTarget1 = engine::Vec2(e1.x - 30, e1.y + 10);
        _extraLimbTarget2 = engine::Vec2(e2.x + 40, e2.y + 10);
        break;
    case 1:
        setArmTargets(engine::Vec2(a.x - 5, a.y + 60), engine::Vec2(b.x + 5, b.y + 60));
        _extraLimbTarget1 = engine::Vec2(e1.x - 20, e1.y - 50);
        _extraLimbTarget2 = engine::Vec2(e2.x + 20, e2.y - 35);
        break;
    default:
        setArmTargets(engine::Vec2(a.x - 25, a.y + 20), engine::Vec2(a.x + 80, a.y - 10));
        _extraLimbTarget1 = engine::Vec2(e1.x + 40, e1.y - 20);
        _extraLimbTarget2 = engine::Vec2(e2.x - 40, e2.y - 20);
        break;
    }
}

// --- tweens and landing ---------------------------------------------------------------------------------------------

void Zombie::updateTweenAction(float value, const std::string& key) {
    // The base class sees every key first, including those handled below.
    Humanoid::updateTweenAction(value, key);
    struct Key {
        std::string_view name;
        float Zombie::*member;
    };
    // Names must match the strings passed to act::tween letter for letter, unusual spellings
    // included. A key found neither here nor in the base class changes nothing in this method,
    // without any error, so a newly tweened field needs its own row.
    static const Key keys[] = {{"_umbrellaScale", &Zombie::_umbrellaScale},
                               {"_noticeMarkOffset", &Zombie::_noticeMarkOffset},
                               {"_arm1AttackTargetX", &Zombie::_arm1AttackTargetX},
                               {"_arm1AttackTargetY", &Zombie::_arm1AttackTargetY},
                               {"_arm2AttackTargetX", &Zombie::_arm2AttackTargetX},
                               {"_arm2AttackTargetY", &Zombie::_arm2AttackTargetY},
                               {"_surfbaordAnimationPhase", &Zombie::_surfbaordAnimationPhase},
                               {"upperBodyRotationFromHit", &Zombie::upperBodyRotationFromHit},
                               {"upperBodyRotationFromEating", &Zombie::upperBodyRotationFromEating},
                               {"upperBodyRotationFromMeleeAttack", &Zombie::upperBodyRotationFromMeleeAttack},
                               {"upperBodyScaleOffsetFromBallTransform",
                                &Zombie::upperBodyScaleOffsetFromBallTransform}};
    const std::string_view asked = key;
    for (const Key& k : keys) {
        if (asked == k.name) {
            this->*k.member = value;
            return;
        }
    }
}

void Zombie::showLandingAnimation(float speed) {
    // Read before the base call so that the decision below rests on the state at the moment of
    // landing, whatever the base class does to it.
    const bool airborne = _isAirborne || _isAirborneJump;
    const int id = _zombieInfo ? _zombieInfo->zombieId : 0;
    // With a take-off x of 100, a landing at 450 is still ignored and one at 451 counts. An
    // ignored landing skips the base animation too and leaves the flyer airborne.
    if (id == kFlyerZombieId && airborne && position().x <= _takeOffX + kFlyerLandingReachPx) return;
    Humanoid::showLandingAnimation(speed);
    // Dead, harpooned or frozen zombies still get the base landing animation, but keep their
    // airborne flags and do not stop the flying animation here.
    if (_isDead || _isHarpooned || _isFrozen || !airborne) return;
    _isAirborne = _isAirborneJump = false;
    flyingOrSwimmingAnimationStopped(false, false);
}
