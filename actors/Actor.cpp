/*
 * Drives the behaviour that creatures share: moving a group of Box2D bodies, turning, water, stun
 * and tint. init prepares the stun stars, the level's water data and the shader state, then
 * schedules update, which handles water first and then the countdowns, the turn and the harpoon
 * rope. Speed changes loop over `_bodyParts` and skip static bodies; several end in
 * checkSpeedLimits, which judges the whole group by the main body's velocity. Water handling
 * leaves `_isUnderWater` and `_currentJumpSpeed` behind for the speed limit and the jump to read.
 * A change of facing only sets flags, and updateTurn animates it over the following frames.
 */
#include "actors/Actor.h"

#include "actors/ActorBodyPart.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/ShaderState.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "levels/LevelInfo.h"
#include "levels/LevelObject.h"
#include "weapons/Bullet.h"

#include <cmath>

int32_t Actor::actorCount = 0;
int32_t Actor::_creationCounter = 0;

namespace {

constexpr float kPi = 3.14159265358979323846f;
// Depth below the surface at which the water tint is full, and that tint.
constexpr float kWaterTintDepthPx = 70;
constexpr float kWaterTint[3] = {205, 220, 255};
constexpr float kPlayerWaterGravityScale = 0.5f;
constexpr float kPlayerWaterJumpFactor = 0.45f;
constexpr float kPlayerWaterEntryFallSpeed = 2.0f; // m/s
constexpr float kWaterLinearDamping = 2.0f;
constexpr float kWaterMaxFallSpeed = 6.5f; // m/s
constexpr float kSwimmerRisingSpeed = 2.0f; // m/s
// Stars shrink from these frames left, in star order 1, 2, 3.
constexpr float kStarShrinkFrames[3] = {20, 50, 75};
constexpr float kStarOrbitPx[2] = {20, 10};
// One node step of 1/60 s.
constexpr float kStepsPerSecond = 60;

// The tint is multiplied by the texel's alpha before it is added, so fully transparent pixels stay
// transparent and soft edges take a proportionate share. The alpha of tintColor is not read.
const char* const kTintShader = "#ifdef GL_ES\n"
                                "precision mediump float;\n"
                                "#endif\n"
                                "varying vec4 v_fragmentColor;\n"
                                "varying vec2 v_texCoord;\n"
                                "uniform vec4 tintColor;\n"
                                "void main() {\n"
                                "    vec4 texel = texture2D(CC_Texture0, v_texCoord);\n"
                                "    gl_FragColor = v_fragmentColor * vec4(texel.r + texel.a * tintColor.r,\n"
                                "                                          texel.g + texel.a * tintColor.g,\n"
                                "                                          texel.b + texel.a * tintColor.b, texel.a);\n"
                                "}\n";

// A missing body counts as static, so one test lets the callers skip both cases before they touch
// the pointer.
bool isStatic(const b2Body* body) {
    return !body || body->GetType() == b2_staticBody;
}

void setBodyVelocity(b2Body* body, const b2Vec2& velocity) {
    body->SetLinearVelocity(velocity);
    if (velocity.x != 0 || velocity.y != 0) body->SetAwake(true);
}

// The node and its whole subtree cascade colour. Walks in place (the tree does not change meanwhile): the water
// tint runs it every frame.
void cascadeColour(engine::Node* node) {
    if (!node->colourCascades()) node->setColourCascades(true);
    for (engine::Node* child : node->children()) cascadeColour(child);
}

void giveShaderToSprites(engine::Node* node, engine::ShaderState* state) {
    for (engine::Node* child : node->children()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) sprite->setShaderState(state);
        giveShaderToSprites(child, state);
    }
}

} // namespace

Actor::Actor() : _tintColor(0.1f, 0.1f, 0.7f, 0), _tintShaderSource(kTintShader) {}

// The release pairs with the retain in init; the state is still null when init failed early or
// could not create it.
Actor::~Actor() {
    stopFrameUpdate();
    cancelAllTimers();
    stopAllActions();
    if (_tintShaderState) _tintShaderState->release();
}

// A missing "empty.png" frame fails before the counters move. A failure to create the star holder
// comes after them, so serial numbers can have gaps.
bool Actor::init() {
    engine::Frame* frame = engine::FrameCache::shared().frame("empty.png");
    if (!frame || !engine::Sprite::init()) return false;
    setFrame(frame);

    // The serial is incremented before use and starts at 1; the creation order is incremented
    // after use and starts at 0.
    _serialNumber = ++actorCount;
    _creationOrder = _creationCounter++;
    setAnchorPoint(engine::Vec2(0, 0));
    _bodyParts.clear();
    _hidingSpawnPoints.clear();
    _ropePieces.clear();

    _stunStarHolder = GNUtils::createSprite("empty.png");
    if (!_stunStarHolder) return false;
    _stunStarHolder->setAnchorPoint(engine::Vec2(0, 0));
    _stunStarHolder->setVisible(false);
    // Without the star picture the stun shows no stars.
    for (auto* star : {&_stunStar1, &_stunStar2, &_stunStar3}) {
        *star = GNUtils::createSprite("stun_star.png");
        if (*star) _stunStarHolder->addChild(star->get());
    }

    // With no level info the water and boss flags keep their false defaults, and update then skips
    // the water work.
    auto level = LevelInfo::levelInfoForLevelNumber(LevelNumbers(GameState::sharedState()->currentLevelNumber));
    if (level && level->hasWater) {
        _levelHasWater = true;
        _waterLevel = level->waterLevel;
    }
    if (level && level->bossLevel == 1) _isBossLevel = true;

    // The guard keeps a second init from retaining another state over the first, which the single
    // release in the destructor could not balance.
    if (!_tintShaderState) {
        _tintShaderState = engine::ShaderState::create(engine::ShaderProgram::createWithFragment(_tintShaderSource));
        if (_tintShaderState) _tintShaderState->retain();
    }
    // Has to follow the creation of the state: without one, setTintColor only stores the colour
    // and the uniform stays unset.
    setTintColor(_tintColor);
    scheduleFrameUpdate();
    return true;
}

// --- per-frame update ------------------------------------------------------------------------------------------------

void Actor::update(float) {
    // The countdowns use this ratio instead of the delta argument, so their lengths are in frames
    // of 1/60 s whatever the real frame rate.
    const float ratio = FPSManager::sharedManager()->FPSRatio();
    if (_levelHasWater) updateWater();
    if (_movingDisabled) {
        _movingDisabledFrames -= ratio;
        if (_movingDisabledFrames <= 0) _movingDisabled = false;
    }
    updateStun(ratio);
    // The turn is held, not cancelled, while harpooned or frozen: `_isTurning` stays set and the
    // animation goes on from the same ratio afterwards.
    if (_isTurning && !_isHarpooned && !_isFrozen) updateTurn();
    if (_activeRopeJoint) updateHarpoonRope();
    if (_usesCenterGravity != 0) updateRotationToCenterOfGravitation();
}

// Acts on a change of side, not on the side itself. The first call also counts as a change, so
// that gravity, damping and jump speed suit the starting place, but it does not report a crossing.
// Exactly on the water line neither side applies and the earlier state stands.
void Actor::updateWater() {
    const float y = position().y;
    const bool player = _team == 1;
    const bool entering = y < _waterLevel && (!_isUnderWater || !_waterStateInitialised);
    const bool leaving = !entering && y > _waterLevel && (_isUnderWater || !_waterStateInitialised);
    if (entering || leaving) {
        _isUnderWater = entering;
        // Read before the entry speed is cut below, so it keeps the real speed of the impact.
        _waterCrossingVelocity = _body ? _body->GetLinearVelocity() : b2Vec2(0, 0);
        if (player) {
            // Under water the default jump speed of 12 m/s becomes 12 x 0.45 = 5.4 m/s; leaving
            // restores both values from the fields that hold the dry ones.
            updateGravityScale(entering ? kPlayerWaterGravityScale : _gravityScale);
            _currentJumpSpeed = entering ? _jumpSpeed * kPlayerWaterJumpFactor : _jumpSpeed;
            // A fall of 8 m/s is cut to 2 m/s on entry, while a slower fall or a rise is left as
            // it is.
            if (entering && _body && _body->GetLinearVelocity().y < -kPlayerWaterEntryFallSpeed) {
                setSpeed(b2Vec2(_body->GetLinearVelocity().x, -kPlayerWaterEntryFallSpeed));
            }
        } else {
            if (!entering) {
                updateLinearDamping(0);
            } else if (!_isSwimmer) {
                updateLinearDamping(kWaterLinearDamping);
            }
            // Once the actor is lifted to the cage, its gravity scale must not be overwritten by a
            // crossing on the way up.
            if (!_liftedToCage) updateGravityScale(entering ? 1.0f : _gravityScale);
        }
        // The first check only establishes the side, so an actor that starts in the water causes
        // no splash.
        if (_waterStateInitialised) _crossedWaterLine = true;
    }
    _waterStateInitialised = true;

    // Depth runs from 0 at the surface to 1 at 70 px. At 35 px it is 0.5, which gives red 0.5 x 50
    // + 205 = 230, green 237 after truncation and blue 255. Above the water depth is 0 and the
    // colour is plain white, so the same formula also removes the tint.
    const float depth = std::min(std::max((_waterLevel - y) / kWaterTintDepthPx, 0.0f), 1.0f);
    auto channel = [depth](float w) { return static_cast<uint8_t>((1 - depth) * (255 - w) + w); };
    setColourWithCascade(engine::Color3B(channel(kWaterTint[0]), channel(kWaterTint[1]), channel(kWaterTint[2])));

    // Checked each frame, since gravity goes on speeding up the fall after entry.
    if (_isUnderWater && _body && _body->GetLinearVelocity().y < -kWaterMaxFallSpeed) {
        setSpeed(b2Vec2(_body->GetLinearVelocity().x, -kWaterMaxFallSpeed));
    }
}

void Actor::updateStun(float ratio) {
    if (!_isStunned) {
        // The cooldown runs only while the actor is not stunned, so it never overlaps the stun.
        if (_stunCooldownFrames > 0) _stunCooldownFrames -= ratio;
        return;
    }
    _stunFramesLeft -= ratio;
    engine::Sprite* stars[3] = {_stunStar1.get(), _stunStar2.get(), _stunStar3.get()};
    // The three phases lie a third of a turn apart. The angle falls by 0.1 radian per frame unit,
    // so the stars circle once in about 63 frames, on an ellipse 40 px wide and 20 px high.
    const float a = _stunFramesLeft * 0.1f;
    const float phase[3] = {a + 2 * kPi / 3, a + 4 * kPi / 3, a};
    for (int i = 0; i < 3; ++i) {
        if (!stars[i]) continue;
        // Star 3 starts to shrink first, at 75 frames left, and star 1 last, at 20. From full
        // scale, steps of 0.05 take about 18 updates to reach 0.1, after which the star is hidden.
        if (_stunFramesLeft < kStarShrinkFrames[i]) {
            if (stars[i]->scale() > 0.1f) {
                stars[i]->setScale(stars[i]->scale() - 0.05f);
            } else {
                stars[i]->setVisible(false);
            }
        }
        stars[i]->setPosition(kStarOrbitPx[0] * std::cos(phase[i]), kStarOrbitPx[1] * std::sin(phase[i]));
    }
    if (_stunFramesLeft <= 0) stunEnded();
}

// The step is per update and not scaled by the frame ratio: about 5 updates for the player, 10 for
// others. A turn reversed halfway carries on from the current ratio instead of jumping to an end.
void Actor::updateTurn() {
    const float step = _team == 1 ? 0.2f : 0.1f;
    if (_facingRight) {
        _facingRatio += step;
        if (_facingRatio > 1) {
            _facingRatio = 1;
            _isTurning = false;
        }
    } else {
        _facingRatio -= step;
        if (_facingRatio < 0) {
            _facingRatio = 0;
            _isTurning = false;
        }
    }
    // The picture flips at the midpoint, at 87.5 % of its width.
    const float r = _facingRatio;
    // With a base scale of 1, ratio 0 gives -1, 0.25 gives -0.9375, 0.5 gives 0.875 and 1 gives 1.
    // The sign carries the mirroring.
    setScaleX(r < 0.5f ? _baseScaleX * (0.25f * r - 1) : _baseScaleX * (0.25f * (r - 1) + 1));
}

void Actor::updateRotationToCenterOfGravitation() {
    const engine::Vec2 p = position();
    // Subtracting a quarter turn points the body's own up axis at the centre: a centre straight
    // above gives angle 0, one straight below gives half a turn. Only the main body is rotated, in
    // place.
    const float angle = std::atan2(_gravityCenter.y - p.y, _gravityCenter.x - p.x) - kPi / 2;
    _centerGravityRotation = angle;
    if (_body) _body->SetTransform(_body->GetPosition(), angle);
}

// --- speed and movement ----------------------------------------------------------------------------------------------

void Actor::setSpeed(const b2Vec2& speed) {
    for (const auto& part : _bodyParts) {
        if (!isStatic(part->_partBody)) setBodyVelocity(part->_partBody, speed);
    }
    checkSpeedLimits();
}

void Actor::addSpeed(const b2Vec2& change) {
    // Taken once, because the main body is itself in the list. Each part gets this same sum, so
    // differences in speed between the parts are lost: with the main body at 3 m/s, a change of 1
    // sets them to 4.
    const b2Vec2 base = _body ? _body->GetLinearVelocity() : b2Vec2(0, 0);
    for (const auto& part : _bodyParts) {
        if (!isStatic(part->_partBody)) setBodyVelocity(part->_partBody, base + change);
    }
    checkSpeedLimits();
}

// Each dynamic body receives the full force, so the total grows with the number of parts.
void Actor::applyForce(const b2Vec2& force) {
    for (const auto& part : _bodyParts) {
        b2Body* body = part->_partBody;
        if (!body || body->GetType() != b2_dynamicBody) continue;
        body->ApplyForceToCenter(force, true);
    }
    checkSpeedLimits();
}

void Actor::resetSpeed() {
    for (const auto& part : _bodyParts) {
        if (!isStatic(part->_partBody)) part->_partBody->SetLinearVelocity(b2Vec2(0, 0));
    }
}

// Only horizontal speed is limited. While `_maxSpeedFactor` is 0, its initial value, the limit is
// 0 and sideways motion is stopped.
void Actor::checkSpeedLimits() {
    if (!_body) return;
    float water = 1;
    if (_levelHasWater && _isUnderWater) water = _team == 1 ? 0.8f + 0.1f * _waterSpeedBonus : _isSwimmer ? 1.0f : 0.83f;
    // Slowing affects swimmers at a quarter strength: a multiplier of 0.6 counts as 0.75 + 0.15 =
    // 0.9.
    const float multiplier = _isSwimmer ? 0.75f + 0.25f * _speedMultiplier : _speedMultiplier;
    const float limit = water * _maxSpeed * multiplier * _maxSpeedFactor * _speedFactor;
    const b2Vec2 v = _body->GetLinearVelocity();
    if (v.x <= limit && v.x >= -limit) return;
    const b2Vec2 clamped(v.x > limit ? limit : -limit, v.y);
    for (const auto& part : _bodyParts) {
        if (!isStatic(part->_partBody)) setBodyVelocity(part->_partBody, clamped);
    }
}

void Actor::applyJumpForce(bool force) {
    // The ground is asked only where the rule needs it: the humanoid's answer also updates its ground state.
    int ground = _groundAnswerForJump ? (*_groundAnswerForJump ? 1 : 0) : -1;
    // Cleared before any return, so that even a refused jump cannot leave an old answer for a
    // later one.
    _groundAnswerForJump.reset();
    auto groundUnderLegs = [&] {
        if (ground < 0) ground = isGroundUnderLegs() ? 1 : 0;
        return ground == 1;
    };
    // The order of the tests matters: the ground is asked before `force` is looked at, so a forced
    // jump still refreshes the ground state, while `_canJumpInAir` skips the question.
    if (!_canJumpInAir && !groundUnderLegs() && !force && !_isSwimmer) {
        _jumpPending = false;
        return;
    }
    // Set before the swimmer's early returns, so a swimmer that keeps its speed still counts as
    // having jumped.
    _jumpTimer = 0;
    _fallDistance = 0;
    _jumpStarted = true;
    jumpCounter = 0;
    if (!_body) return;
    const b2Vec2 v = _body->GetLinearVelocity();
    // A swimmer rising on its own keeps its speed; rising slowly it jumps only from the ground.
    if (_isSwimmer && v.y >= kSwimmerRisingSpeed) return;
    if (_isSwimmer && v.y > 0 && !groundUnderLegs()) return;
    // The jump replaces the vertical speed instead of adding to it, so a fall does not weaken it.
    const b2Vec2 jump(v.x, _currentJumpSpeed);
    for (const auto& part : _bodyParts) {
        if (!isStatic(part->_partBody)) setBodyVelocity(part->_partBody, jump);
    }
}

// The early return relies on all bodies sharing one scale: a body given a different scale on its
// own would be passed over when an earlier one already matches. updateLinearDamping relies on the
// same.
void Actor::updateGravityScale(float scale) {
    for (const auto& part : _bodyParts) {
        if (!part->_partBody) continue;
        if (part->_partBody->GetGravityScale() == scale) return;
        part->_partBody->SetGravityScale(scale);
    }
}

void Actor::updateLinearDamping(float damping) {
    for (const auto& part : _bodyParts) {
        if (!part->_partBody) continue;
        if (part->_partBody->GetLinearDamping() == damping) return;
        part->_partBody->SetLinearDamping(damping);
    }
}

// Also refills the current hit points, so a call on a wounded actor heals it fully.
void Actor::setMaximumHitPoints(int hitPoints) {
    _maxHitPoints = hitPoints;
    _hitPoints = hitPoints;
}

void Actor::teleportToPosition(const engine::Vec2& position) {
    setPosition(position);
    if (!_body) return;
    const b2Vec2 target = Box2dHelper::toMeters(position);
    // Copied before any body moves, since the offsets are measured from the old place. With the
    // root at (2, 1), a part at (2.5, 1.5) and the target (10, 1), the part lands at (10.5, 1.5).
    // Velocities are unchanged.
    const b2Vec2 root = _body->GetPosition();
    for (const auto& part : _bodyParts) {
        if (!part->isChildPart() || !part->_partBody) continue;
        // Each part keeps its offset from the main body, so joints stay as they are.
        b2Body* body = part->_partBody;
        body->SetTransform(target + (body->GetPosition() - root), body->GetAngle());
    }
    _body->SetTransform(target, _body->GetAngle());
}

void Actor::moveInstantlyToPosition(const engine::Vec2& position) {
    setPosition(position);
    if (!_body) return;
    const b2Vec2 target = Box2dHelper::toMeters(position);
    const b2Vec2 root = _body->GetPosition();
    // One shared displacement keeps the parts in formation: 0.1 m becomes 60 x 0.1 = 6 m/s. The
    // speed limit is not applied, as a clamped body would fall short, and the velocity stays on
    // the bodies after the step.
    const b2Vec2 move = target - root;
    for (const auto& part : _bodyParts) {
        if (!part->isChildPart() || isStatic(part->_partBody)) continue;
        setBodyVelocity(part->_partBody, kStepsPerSecond * move);
    }
    if (!isStatic(_body)) setBodyVelocity(_body, kStepsPerSecond * move);
}

// A new call replaces the time left, even with a shorter one; update clears the flag when it runs
// out.
void Actor::disableMovingForFrames(float frames) {
    _movingDisabled = true;
    _movingDisabledFrames = frames;
}

void Actor::resetGroundLiftoffTimer() {
    _groundLiftoffTimer = _groundLiftoffDelay;
    _groundLiftoffTimerRunning = true;
}

// --- coordinates and facing ------------------------------------------------------------------------------------------

engine::Vec2 Actor::worldPointToActorCoordinates(const engine::Vec2& point) const {
    return point - position();
}

engine::Vec2 Actor::actorPointToWorldCoordinates(const engine::Vec2& point) const {
    return point + position();
}

engine::Vec2 Actor::convertToGameSpace(const engine::Vec2& point) const {
    return parent() ? parent()->toLocal(point) : point;
}

float Actor::spriteOffsetY() const {
    return spriteOffsetYFromJumpingAndLanding + spriteOffsetYFromBodyHeight + spriteOffsetYFromRunning;
}

float Actor::rotationOffset() const {
    return _facingRight ? _rotationOffset : -_rotationOffset;
}

void Actor::updateMovingDirectionToRight(bool right) {
    if (right == _facingRight) return;
    // The facing changes at once, so code that reads it sees the new side while the picture is
    // still turning.
    _facingRight = right;
    _isTurning = true;
}

void Actor::updateMovingDirectionInstantlyToRight(bool right) {
    _facingRight = right;
    // Flag, scale and ratio are set together so that no half-finished turn continues from an old
    // ratio.
    _isTurning = false;
    setScaleX(right ? _baseScaleX : -_baseScaleX);
    _facingRatio = right ? 1.0f : 0.0f;
}

// --- tint ------------------------------------------------------------------------------------------------------------

void Actor::setTintColor(const engine::Vec4& colour) {
    _tintColor = colour;
    if (_tintShaderState) _tintShaderState->setUniform("tintColor", colour);
}

void Actor::setGraphicsToFrozenForChildren(engine::Node* node) {
    if (node) giveShaderToSprites(node, _tintShaderState);
}

void Actor::setFreezeShaderForChildren(engine::Node* node) {
    if (node && _tintShaderState) giveShaderToSprites(node, _tintShaderState);
}

void Actor::tintToColor(const engine::Color3B& colour) {
    cascadeColour(this);
    run(engine::act::tintTo(0.1f, colour));
}

void Actor::tintInstantlyToColor(const engine::Color3B& colour) {
    setColourWithCascade(colour);
}

void Actor::setColourWithCascade(const engine::Color3B& colour) {
    cascadeColour(this);
    // Under a parent every displayed colour is kept up to date, so the same colour again would change none.
    if (colour != this->colour() || !parent()) setColour(colour);
}

// --- relations and fixtures ------------------------------------------------------------------------------------------

bool Actor::isActorEnemy(const std::shared_ptr<Actor>& other) const {
    return other && other->_team != _team;
}

std::shared_ptr<Actor> Actor::getNearestEnemyActor() const {
    // Yields null once the enemy has been destroyed, as the link does not keep it alive.
    return _nearestEnemy.lock();
}

// The fixture must not be null. Level objects are tested first, then body parts, and the collision
// category decides only for bodies that are neither.
int Actor::obstacleTypeFromFixture(b2Fixture* fixture) const {
    if (auto* object = BodyTable::findThroughWorld<LevelObject>(fixture->GetBody())) {
        if (object->_objectKind == 6) return 0;
        return object->_breakable ? 3 : 4;
    }
    if (auto* part = BodyTable::findThroughWorld<ActorBodyPart>(fixture->GetBody())) {
        auto owner = part->getOwner();
        // The actor's own parts, team mates and dead or frozen enemies do not block the ray and
        // fall through to 0.
        if (owner && owner.get() != this && !owner->_isDead && !owner->_isFrozen && owner->_team != _team) return 1;
        return 0;
    }
    const uint16_t category = fixture->GetFilterData().categoryBits;
    if (category & kCollisionBit11) return 0;
    if (category & bits(CollisionCategories::bait) || !BodyHandle::of(fixture->GetBody())) return 0;
    return 4;
}

// Accepts a null fixture and returns null for bodies that are not body parts.
std::shared_ptr<Actor> Actor::actorFromFixture(b2Fixture* fixture) {
    auto* part = fixture ? BodyTable::findThroughWorld<ActorBodyPart>(fixture->GetBody()) : nullptr;
    return part ? part->getOwner() : nullptr;
}

bool Actor::rectangleTouches(const engine::Rect& rect, float yOffset) const {
    if (!_body) return false;
    // The strip takes its x from the node and its y from the body. With the node at x 100, a body
    // rectangle from -12 and 24 wide, the body at 5 m and an offset of -16, it covers x 88 to 112
    // at y 5 x 32 - 16 = 144.
    const engine::Rect strip(position().x + _bodyRect.origin.x, _body->GetPosition().y * kPixelsPerMeter + yOffset,
                             _bodyRect.size.width, 1);
    return rect.intersects(strip);
}
