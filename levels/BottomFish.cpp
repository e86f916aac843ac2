/*
 * Runs a fish that waits in a hole, leans towards zombies, ducks from the player and swallows a
 * zombie that comes close above it. Its moving parts live in a shared container, while the front
 * piece stays on the fish and the background on another parent. Position updates feed the
 * per-frame update, which eases height, mouth and sway while the fish is idle. An attack sets
 * _busy and hands height and mouth to timed actions, whose last callback clears it again.
 */
#include "levels/BottomFish.h"

#include "actors/Zombie.h"
#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Animation.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/MaskedActorContainer.h"
#include "platform/GNLOG.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
namespace act = engine::act;

constexpr float kFrameSeconds = 1.0f / 30;
constexpr float kMouthY = 140; // pixels above the holder
constexpr float kBodyAnchorY = 47.0f / 196;
constexpr float kReachAbove = 150; // pixels: a zombie lower than this above the fish is swallowed...
constexpr float kReachAside = 40;  // ...when it is also this close in x
constexpr float kMaxRise = 120;    // pixels the attack rises at most
// The gap between the near and far limits keeps the mouth from flickering when a zombie hovers
// around one distance.
constexpr float kZombieNear = 350; // pixels: leans up with its mouth half open
constexpr float kZombieFar = 400;  // pixels: closes its mouth
constexpr float kZombieLean = 34;  // pixels up towards a near zombie
constexpr float kPlayerNear = 300; // pixels: ducks
constexpr float kPlayerFar = 350;  // pixels: sways
constexpr float kPlayerDuck = 12;  // pixels
constexpr float kSwayDegrees = 0.7f;
constexpr float kHeightEase = 0.15f; // share of the gap closed per frame...
constexpr float kHeightStep = 1.5f;  // ...at most this many pixels
constexpr float kSwayEase = 0.1f;
constexpr float kSwayStep = 0.05f;    // degrees per frame
constexpr float kMouthStepFrames = 5; // frame-time units between idle mouth steps
constexpr int kRestingMouth = 5;
constexpr int kHalfOpenMouth = 3;
constexpr int kSwayEveryFrames = 30;
const engine::Color3B kWaterTint(205, 220, 255);

std::string mouthFront(int frame) {
    return GNUtils::sprintf("bottom_fish_mouth_front_%d.png", frame);
}
std::string mouthBack(int frame) {
    return GNUtils::sprintf("bottom_fish_mouth_%d.png", frame);
}

// Plays the frames once and keeps the last, as a one-step sequence that can be run again.
std::shared_ptr<engine::FiniteTimeAction> frames(const char* format, std::initializer_list<int> numbers) {
    std::vector<std::string> names;
    for (int n : numbers)
        names.push_back(GNUtils::sprintf(format, n));
    engine::Animation* animation = engine::Animation::createWithFrameNames(names, kFrameSeconds);
    return gn_vantic_allocator<engine::FiniteTimeAction>::wrap(act::sequence({act::animate(animation)}));
}

std::shared_ptr<engine::Sprite> emptyHolder() {
    auto holder = GNUtils::createSpriteOrBlank("empty.png");
    holder->setAnchorPoint(engine::Vec2(0, 0));
    return holder;
}

// A timed step of the attack; the parts may outlive the fish in the container.
engine::ActionInstant* callOnFish(std::weak_ptr<BottomFish> fish, void (BottomFish::*step)()) {
    // The action holds only a weak reference, so a pending step does not keep the fish alive; if
    // the fish is gone, the step does nothing.
    return act::call([fish = std::move(fish), step] {
        if (auto alive = fish.lock()) ((*alive).*step)();
    });
}

float distance(const engine::Vec2& a, const engine::Vec2& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
} // namespace

std::shared_ptr<BottomFish> BottomFish::createWithPosition(const engine::Vec2& position,
                                                           const std::shared_ptr<engine::Node>& backgroundParent,
                                                           const std::shared_ptr<MaskedActorContainer>& container) {
    auto fish = gn_vantic_allocator<BottomFish>::alloc();
    if (!fish->initWithPosition(position, backgroundParent, container)) return {};
    return fish;
}

bool BottomFish::initWithPosition(const engine::Vec2& position, const std::shared_ptr<engine::Node>& backgroundParent,
                                  const std::shared_ptr<MaskedActorContainer>& container) {
    // Must be set before the sprite is initialised, because init fails without a container.
    _container = container;
    // The sprite's second phase runs `init`, which builds the parts into the container.
    if (!initWithFrameName("empty.png")) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _background = GNUtils::createSpriteOrBlank("bottom_fish_bg.png");
    if (backgroundParent) backgroundParent->addChild(_background.get());
    _background->setPosition(position + engine::Vec2(0, 10));
    setPosition(position);
    // First guess for the target, corrected below when the container has a parent.
    _eatTarget->setPosition(-position);
    // The container stands where the lagoon put it, not at the fish: line the target's own coordinates up with
    // the game layer the fish and its container share, so that a swallowed zombie does not jump.
    if (const engine::Node* layer = _container ? _container->parent() : nullptr) {
        // Both points are measured in the container, and their difference moves the target's
        // origin onto the layer's. With an unscaled container at (100, 20) and the fish at (300,
        // 50), wanted is (-100, -20); if the target's origin falls at its position, actual is
        // (-300, -50), so the target moves by (200, 30) to (-100, -20).
        const engine::Vec2 wanted = _container->toLocal(layer->toWorld(engine::Vec2(0, 0)));
        const engine::Vec2 actual = _container->toLocal(_eatTarget->toWorld(engine::Vec2(0, 0)));
        _eatTarget->setPosition(_eatTarget->position() + wanted - actual);
    }
    scheduleFrameUpdate();
    return true;
}

bool BottomFish::init() {
    if (!GNBase<engine::Sprite>::init()) return false;
    // Stops before any part is made; initWithPosition then fails too and the caller gets null.
    if (!_container) {
        GNLOG::LOG("BottomFish: no container for its body; not built");
        return false;
    }
    setAnchorPoint(engine::Vec2(0, 0));

    _backHolder = emptyHolder();
    // Depth order in the container: back of the mouth at -1, the eat target at 0, body and front
    // of the mouth at 1. A zombie placed in the target is therefore drawn inside the mouth.
    _container->addChild(_backHolder, -1);
    _backHolder->setPosition(0, _restY);
    _mouthBack = GNUtils::createSpriteOrBlank(mouthBack(kRestingMouth));
    _backHolder->addChild(_mouthBack.get());
    _mouthBack->setPosition(0, kMouthY);

    _eatTarget = GNUtils::createSpriteOrBlank("empty.png");
    _container->addChild(_eatTarget);

    _frontHolder = emptyHolder();
    _container->addChild(_frontHolder, 1);
    _frontHolder->setPosition(0, _restY);
    _bodySprite = GNUtils::createSpriteOrBlank("bottom_fish_2.png");
    _bodySprite->setAnchorPoint(engine::Vec2(0.5f, kBodyAnchorY));
    _frontHolder->addChild(_bodySprite.get());
    _mouthFront = GNUtils::createSpriteOrBlank(mouthFront(kRestingMouth));
    _frontHolder->addChild(_mouthFront.get());
    _mouthFront->setPosition(0, kMouthY);

    _front = GNUtils::createSpriteOrBlank("bottom_fish_front.png");
    // Added to the fish itself, so it stays in place while the holders rise and dive.
    addChild(_front);
    _front->setPosition(0, -10);

    // The frame actions are built once and kept as members, so every attack runs the same objects
    // again.
    _mouthFrontAttack = frames("bottom_fish_mouth_front_%d.png", {1, 2, 3, 4, 5});
    _mouthBackAttack = frames("bottom_fish_mouth_%d.png", {1, 2, 3, 4, 5});
    _mouthFrontWindUp = frames("bottom_fish_mouth_front_%d.png", {3, 3, 2, 1});
    _mouthBackWindUp = frames("bottom_fish_mouth_%d.png", {3, 3, 2, 1});
    _bodyAttack = frames("bottom_fish_%d.png", {2, 3, 4, 5});

    // Everything in the water is tinted light blue.
    for (const auto& node : {_front, _frontHolder, _backHolder}) {
        // Colour must cascade before the holders are tinted, or their children would keep their
        // own colours.
        GNUtils::setCascadeColorEnabledForAllChildren(node, true);
        node->setColour(kWaterTint);
    }
    return true;
}

void BottomFish::updatePlayerPosition(const engine::Vec2& position) {
    _playerPosition = position;
}

// Takes the nearest zombie, or null when there is none, and starts an attack if it is within
// reach. While the fish is busy the position is still recorded, but no second attack begins.
void BottomFish::updateClosestZombie(Zombie* zombie) {
    if (!zombie) {
        _hasClosestZombie = false;
        return;
    }
    _hasClosestZombie = true;
    _closestZombiePosition = zombie->position();
    if (_busy) return;
    const float dy = _closestZombiePosition.y - position().y;
    const float dx = _closestZombiePosition.x - position().x;
    // With the fish at (200, 50) and a zombie at (230, 170), dy is 120 and dx 30, so it attacks. A
    // zombie level with the fish or below it is never taken.
    if (!(dy > 0 && dy < kReachAbove && std::fabs(dx) < kReachAside)) return;
    // Has to come before _busy is set, since animateFish does nothing on a busy fish. The rise is
    // capped: a zombie 140 above still gives 120.
    animateFish(std::min(dy, kMaxRise));
    zombie->animateEatingByBottomFish(position(), _eatTarget);
    _busy = true;
}

void BottomFish::animateFish(float height) {
    if (_busy) return;
    if (auto player = SoundPlayer::sharedPlayer()) player->playGlobalSoundWithFile("monster_attack.aifc", 1.0f);

    const auto later = [self = weak_from_this()](void (BottomFish::*step)()) { return callOnFish(self, step); };
    // These build a new action on every call, because the front and back holders each need one of
    // their own.
    const auto rise = [&] { return act::sineOut(act::moveTo(0.4f, engine::Vec2(0, _restY + height))); };
    const auto dive = [&] { return act::sineIn(act::moveTo(0.6f, engine::Vec2(0, _hiddenY))); };
    // The front holder carries the attack's clock: up by 0.4 s, held to 0.55 s, down by 1.15 s,
    // burp at 2.65 s and return from 5.15 s. Changing a delay here shifts every later step.
    _frontHolder->run(
        act::sequence({rise(), act::delay(0.15f), dive(), later(&BottomFish::fishWentUnderground), act::delay(1.5f),
                       later(&BottomFish::burpIfCaughtZombie), act::delay(2.5f), later(&BottomFish::comeOutOfHole)}));
    // Same motion and timing as the front, so the two halves of the mouth stay together; it has no
    // callbacks, so each step runs once.
    _backHolder->run(act::sequence({rise(), act::delay(0.15f), dive()}));
    _bodySprite->run(act::sequence({act::delay(0.25f), _bodyAttack.get(), act::delay(0.6f)}));
    // Wind-up and attack start together on the same sprite. The four wind-up frames last about
    // 0.13 s and end before the attack frames begin at 0.25 s.
    _mouthFront->run(act::sequence({act::delay(0.25f), _mouthFrontAttack.get()}));
    _mouthFront->run(_mouthFrontWindUp.get());
    _mouthBack->run(act::sequence({act::delay(0.25f), _mouthBackAttack.get()}));
    _mouthBack->run(_mouthBackWindUp.get());
}

// Puts back the resting pictures once the dive is over. Current and target mouth frame are set
// together, so update finds nothing left to step when the fish returns.
void BottomFish::fishWentUnderground() {
    _bodySprite->setFrame(std::string("bottom_fish_2.png"));
    _mouthFront->setFrame(mouthFront(kRestingMouth));
    _mouthBack->setFrame(mouthBack(kRestingMouth));
    _mouthTargetFrame = _mouthFrame = kRestingMouth;
}

// Runs without conditions when the front holder's sequence reaches it. The bubbles and the sound
// are each skipped if their shared object is absent.
void BottomFish::burpIfCaughtZombie() {
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->createBurpBubbles(position() + engine::Vec2(0, 4));
    if (auto player = SoundPlayer::sharedPlayer())
        player->playGlobalSoundWithFile("monster_burp.aifc", 0.2f, position());
    // Each part gets its own swell to 1.1 and back, which ends at exactly 1.0 so that repeated
    // burps do not enlarge it.
    for (const auto& part : {_background, _front})
        part->run(act::sequence({act::sineOut(act::scaleTo(0.2f, 1.1f)), act::sineOut(act::scaleTo(0.2f, 1.0f))}));
}

// Raises both holders to the resting height after half a second. The front's callback comes last,
// 1.7 s after this call, so the fish cannot attack while still coming up.
void BottomFish::comeOutOfHole() {
    const auto back = [&] { return act::sineOut(act::moveTo(1.2f, engine::Vec2(_frontHolder->position().x, _restY))); };
    _frontHolder->run(
        act::sequence({act::delay(0.5f), back(), callOnFish(weak_from_this(), &BottomFish::readyToEatAgain)}));
    _backHolder->run(act::sequence({act::delay(0.5f), back()}));
}

void BottomFish::readyToEatAgain() {
    // From here on update controls the height and mouth again, and the next zombie in reach can
    // start an attack.
    _busy = false;
}

void BottomFish::update(float) {
    if (_busy) {
        // Only the sway is still handled here during an attack, easing towards upright; height and
        // mouth belong to the actions.
        _swayTarget = 0;
    } else {
        float targetY = _restY;
        if (_hasClosestZombie) {
            _swayTarget = 0;
            const float d = distance(position(), _closestZombiePosition);
            if (d < kZombieNear) {
                targetY = _restY + kZombieLean;
                _mouthTargetFrame = kHalfOpenMouth;
            } else if (d > kZombieFar) {
                _mouthTargetFrame = kRestingMouth;
            } else {
                // Between the two distances the previous mouth target stays, kept within the
                // frames 1 to 5. The height goes back to rest already.
                _mouthTargetFrame = std::clamp(_mouthTargetFrame, 1, kRestingMouth);
            }
        } else {
            const float d = distance(position(), _playerPosition);
            if (d < kPlayerNear) {
                targetY = _restY - kPlayerDuck;
                // Between 300 and 350 pixels neither branch runs, so the last sway target stays in
                // force.
                _swayTarget = 0;
            } else if (d > kPlayerFar && GameState::sharedState()->matchesFrameNumber(kSwayEveryFrames)) {
                const float u = DravikMathUtil::randomFloatFrom(0, 1);
                // Maps the draw to both sides of upright: 0.75 gives 0.5 * 0.7 = 0.35 degrees, and
                // 0.25 gives the same to the other side.
                _swayTarget = (2 * u - 1) * kSwayDegrees;
            }
            _mouthTargetFrame = kRestingMouth;
        }

        if (_mouthFrame != _mouthTargetFrame) {
            // Counted down to zero in the frame that steps, so the mouth steps every kMouthStepFrames frames.
            _mouthFrameTimer -= FPSManager::sharedManager()->FPSRatio();
            if (_mouthFrameTimer <= 0) {
                _mouthFrameTimer = kMouthStepFrames;
                // Moves one frame at a time, so going from 5 to 3 shows frame 4 on the way. Front
                // and back are changed together to keep the mouth matched.
                _mouthFrame += _mouthTargetFrame > _mouthFrame ? 1 : -1;
                _mouthFront->setFrame(mouthFront(_mouthFrame));
                _mouthBack->setFrame(mouthBack(_mouthFrame));
            }
        }

        engine::Vec2 holder = _frontHolder->position();
        // A gap of 34 would give 5.1 pixels and is cut to 1.5; below a gap of 10 the step shrinks
        // with the gap, so the fish slows before it arrives.
        holder.y += std::clamp((targetY - holder.y) * kHeightEase, -kHeightStep, kHeightStep);
        _frontHolder->setPosition(holder);
        // The back copies the front's position instead of easing by itself, so the two cannot
        // drift apart.
        _backHolder->setPosition(holder);
    }

    const float skew = _frontHolder->skewX();
    // A gap of 0.7 degrees would give 0.07 and is cut to 0.05 per frame. This runs during attacks
    // as well.
    _frontHolder->setSkewX(skew + std::clamp((_swayTarget - skew) * kSwayEase, -kSwayStep, kSwayStep));
    _backHolder->setSkewX(_frontHolder->skewX());
}

// The parts hang under different parents and run their own actions, so holders and sprites are
// listed one by one. A new animated part must be added here, and the array size raised, to stop
// with the game.
std::array<engine::Node*, 8> BottomFish::pausableParts() {
    return {this,
            _frontHolder.get(),
            _front.get(),
            _background.get(),
            _bodySprite.get(),
            _mouthFront.get(),
            _mouthBack.get(),
            _backHolder.get()};
}

void BottomFish::gamePaused() {
    for (engine::Node* node : pausableParts())
        if (node) node->pause();
}

// Uses the same list as gamePaused, so every node that was paused is resumed.
void BottomFish::gameResumed() {
    for (engine::Node* node : pausableParts())
        if (node) node->resume();
}
