/*
 * Solves a two-bone limb with the law of cosines and writes the pose straight to the limb's
 * sprites. Adding the second joint starts the frame updates; each one moves the aim toward the
 * target by the smoothing ratio, solves again if an input changed, and applies the result. The
 * ratio can be tweened, with the values coming back through updateTweenAction.
 */
#include "gameplay/IKSystem.h"

#include "app/Allocators.h"
#include "engine/actions/Action.h"

#include <cmath>
#include <cstring>

namespace {
constexpr float kDegrees = 57.29578f;
const char* const kSmoothingKey = "smoothingRatio";

// Bit for bit: a zero's sign turns the solved angle by a full circle.
bool same(const engine::Vec2& a, const engine::Vec2& b) {
    // With the target straight to the left of the root, atan2 gives 180 degrees for a y difference
    // of +0 and -180 for -0, while == would call the two equal.
    return std::memcmp(&a.x, &b.x, sizeof a.x) == 0 && std::memcmp(&a.y, &b.y, sizeof a.y) == 0;
}
} // namespace

std::shared_ptr<IKSystem> IKSystem::create() {
    auto system = gn_vantic_allocator<IKSystem>::alloc();
    if (!system->init()) return {};
    return system;
}

IKSystem::~IKSystem() {
    releaseTween();
}

bool IKSystem::init() {
    if (!GNBase<engine::Sprite>::init()) return false;
    setFrame("empty.png");
    setAnchorPoint(engine::Vec2(0, 0));
    setVisible(false);
    _smoothingRatio = 1;
    return true;
}

void IKSystem::addJoint(const std::shared_ptr<engine::Sprite>& sprite, float length, bool inverted, float firstAngle,
                        float secondAngle) {
    if (!_firstJoint) {
        _firstJoint = IKJoint::createWithSprite(sprite, length, inverted, firstAngle, secondAngle);
    } else if (!_secondJoint) {
        _secondJoint = IKJoint::createWithSprite(sprite, length, inverted, firstAngle, secondAngle);
        // Without a second joint the calculation stays off, and a later call can try again.
        if (!_secondJoint) return;
        _totalLength = _firstJoint->length() + _secondJoint->length();
        _calculating = true;
        scheduleFrameUpdate(priority());
    }
}

void IKSystem::releaseTween() {
    if (_smoothingTween) _smoothingTween->release();
    _smoothingTween = nullptr;
}

// Starts from the current ratio, so the limb does not jump. The raw pointer is kept alive by
// retain, which releaseTween must balance, hence the release of the old tween first.
void IKSystem::tweenSmoothingRatio(float target, float duration) {
    stopAllActions();
    releaseTween();
    _smoothingTween = run(engine::act::tween(duration, kSmoothingKey, _smoothingRatio, target));
    if (_smoothingTween) _smoothingTween->retain();
}

void IKSystem::updateTweenAction(float value, const std::string& key) {
    if (key == kSmoothingKey) _smoothingRatio = value;
}

// The ratio stays where the tween had brought it.
void IKSystem::killSmoothingRatioTween() {
    stopAllActions();
    releaseTween();
}

void IKSystem::updateInvertedAngles(bool inverted) {
    if (_firstJoint) _firstJoint->setInverted(inverted);
    if (_secondJoint) _secondJoint->setInverted(inverted);
}

engine::Vec2 IKSystem::getCurrentPoint() const {
    auto sprite = _secondJoint ? _secondJoint->getSprite() : nullptr;
    if (!sprite) return engine::Vec2();
    return tipOf(*sprite);
}

engine::Vec2 IKSystem::tipOf(const engine::Sprite& second) const {
    const float rho = second.rotation() / kDegrees;
    // Rotation runs clockwise, hence the minus: at 90 degrees a bone of 40 ends 40 below its
    // start.
    return second.position() + engine::Vec2(std::cos(rho), -std::sin(rho)) * _secondJoint->length();
}

void IKSystem::update(float) {
    if (_calculating) calculateJointRotations();
}

void IKSystem::calculateJointRotations() {
    if (_offScreen || !_firstJoint || !_secondJoint) return;
    auto first = _firstJoint->getSprite();
    auto second = _secondJoint->getSprite();
    if (!first || !second) return;

    engine::Vec2 target = _target;
    if (_smoothingRatio < 1) {
        const engine::Vec2 current = tipOf(*second);
        // The step is taken per call, not per second: at ratio 0.25 a gap of 100 closes by 25,
        // then by 18.75.
        target = current + (_target - current) * _smoothingRatio;
    }
    const engine::Vec2 root = first->position();
    const bool inverted = _firstJoint->isInverted();
    Solution& s = _solution;
    if (!s.valid || !same(s.target, target) || !same(s.root, root) || s.inverted != inverted) {
        // Cleared first, so that leaving early below cannot pass off a half-written solution as
        // valid.
        s.valid = false;
        const float a = _firstJoint->length();
        const float b = _secondJoint->length();
        engine::Vec2 reach = target;
        float g = reach.distance(root);
        // Keeps the triangle solvable. With bones of 30 and 20, a target 100 away is pulled in to
        // 50, a straight limb; one nearer than 10 is solved as if 11 away in the same direction.
        if (g > a + b) {
            const engine::Vec2 d = reach - root;
            reach = root + d * ((a + b) / g);
            g = a + b;
        } else if (g < std::fabs(a - b)) {
            g = std::fabs(a - b) + 1;
        }
        // Alpha is the angle at the root, beta the one between the bones. Bones of 30 and 40 with
        // a target 50 to the right give about 53 and 90 degrees; uninverted, the rotations are 53
        // and 323, and the offsets (18, -24) and (32, 24) add up to (50, 0).
        const float alpha = std::acos((a * a + g * g - b * b) / (2 * a * g));
        const float beta = std::acos((a * a + b * b - g * g) / (2 * a * b));
        // Equal bones with the target on the root give 0 divided by 0; the sprites then keep their
        // last pose.
        if (std::isnan(alpha)) return;
        const float phi = std::atan2(reach.y - root.y, reach.x - root.x);
        const float betaDegrees = beta * kDegrees;
        if (inverted) {
            s.firstRotation = -(alpha + phi) * kDegrees;
            s.secondRotation = s.firstRotation - betaDegrees + 180;
        } else {
            s.firstRotation = (alpha - phi) * kDegrees;
            s.secondRotation = s.firstRotation + betaDegrees + 180;
        }
        const float rho1 = s.firstRotation / kDegrees;
        s.secondPosition = root + engine::Vec2(std::cos(rho1), -std::sin(rho1)) * a;
        s.target = target;
        s.root = root;
        s.inverted = inverted;
        s.valid = true;
    }
    // Written even when the solution is reused, so a pose set elsewhere in the meantime is
    // replaced.
    first->setRotation(s.firstRotation);
    second->setRotation(s.secondRotation);
    second->setPosition(s.secondPosition);
}
