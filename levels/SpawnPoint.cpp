/*
 * Shows a hole that a zombie climbs out of, with its area ring, icons and bait marks, and moves
 * the zombie's head through the climb. A caller hands over the zombie with
 * updateZombieInfoWithObject, which makes the head, and then calls startSpawningZombie; without a
 * head that call does nothing. The climb ends in zombieSpawned, which hides the head and readies
 * the point for another start. Tagged actions let a new animation replace the running one of its
 * kind, while the random timers are drawn again for each head and after each climb.
 */
#include "levels/SpawnPoint.h"

#include "actors/ZombieHead.h"
#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/actions/Actions.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/WorldThemes.h"

#include <cmath>

namespace {

// Zombies up to this id climb out of their hole more slowly.
constexpr int kLastSlowZombieId = 110;
const engine::Color3B kSwampAreaColour(150, 90, 170);
const engine::Color3B kOtherAreaColour(190, 130, 200);
const engine::Color3B kUnderwaterTint(205, 220, 255);

bool inSwamp() {
    return GameState::sharedState()->currentWorldTheme == WorldThemeSwamp;
}

engine::ActionInterval* easedScale(float duration, float scale) {
    return engine::act::sineInOut(engine::act::scaleTo(duration, scale));
}

} // namespace

float SpawnPoint::_random() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

// Stopping the old action first keeps two actions from pulling the same property in different
// directions. Actions under other tags go on, so a node can pulse and fade at once.
void SpawnPoint::_runTagged(engine::Node* node, engine::Action* action, int tag) {
    node->stopActionsWithTag(tag);
    action->setTag(tag);
    node->run(action);
}

std::shared_ptr<SpawnPoint> SpawnPoint::createWithPosition(const engine::Vec2& position, GroundSpawnTypes type,
                                                           bool underwater) {
    auto point = gn_vantic_allocator<SpawnPoint>::alloc();
    if (!point->initWithPosition(position, type, underwater)) return {};
    return point;
}

// Skips initWithPosition, so the position, type and underwater flag keep their defaults and no
// frame update is scheduled here.
std::shared_ptr<SpawnPoint> SpawnPoint::create() {
    auto point = gn_vantic_allocator<SpawnPoint>::alloc();
    if (!point->initWithFrameName("empty.png")) return {};
    return point;
}

bool SpawnPoint::initWithPosition(const engine::Vec2& position, GroundSpawnTypes type, bool underwater) {
    // These are stored before the sprite is initialised because _buildPictures reads the position
    // and the spawn type.
    _position = position;
    _groundSpawnType = type;
    _isUnderwater = underwater;
    if (!initWithFrameName("empty.png")) return false;
    scheduleFrameUpdate();
    return true;
}

bool SpawnPoint::init() {
    if (!GNBase<engine::Sprite>::init()) return false;
    return _buildPictures();
}

bool SpawnPoint::_buildPictures() {
    setAnchorPoint(engine::Vec2(0, 0));

    _border = GNUtils::createSprite(inSwamp() ? "swamp_spawn_border_swamp.png" : "swamp_spawn_border_beach.png");
    _areaIndicator = GNUtils::createSprite("spawn_area_indicator.png");
    _indicatorHolder = GNUtils::createSprite("empty.png");
    _zombieIcon = GNUtils::createSprite("zombie_swamp_icon.png");
    _noticeHolder = GNUtils::createSprite("empty.png");
    _noticeMark = GNUtils::createSprite("zombie_notice_mark.png");
    _baitHolder = GNUtils::createSprite("empty.png");
    _baitIndicator = GNUtils::createSprite("zombie_swamp_bait_indicator_2.png");
    _baitCheckMark = GNUtils::createSprite("zombie_swamp_bait_indicator_check_1.png");
    // Checked before anything is attached, so a missing picture fails the init with nothing left
    // in the front holder.
    if (!_border || !_areaIndicator || !_indicatorHolder || !_zombieIcon || !_noticeHolder || !_noticeMark ||
        !_baitHolder || !_baitIndicator || !_baitCheckMark)
        return false;

    addChild(_border);
    _border->setScaleY(0);

    _areaIndicator->setColour(inSwamp() ? kSwampAreaColour : kOtherAreaColour);
    addChild(_areaIndicator);
    _areaIndicator->setPosition(0, -1);
    // A draw of 0.5 gives s = 0.55 and a scale of 0.55 by 0.99.
    const float s = 0.5f + 0.1f * _random();
    _areaIndicator->setScale(s, 1.8f * s);
    _areaIndicator->setOpacity(0);
    // Hidden by visibility, not opacity, so the fade in enableSpawnPoint cannot bring the ring up
    // on a city hatch.
    if (_groundSpawnType == GroundSpawnCityHatch) _areaIndicator->setVisible(false);

    _riseRatio = 1;
    _bubbleTimer = std::trunc(100 + 200 * _random());
    // A default record, so the pointer is set before the first zombie is handed over.
    _zombieInfo = gn_managed_allocator<ZombieInfoForGameplay>::alloc();

    auto front = FrontGraphicsHolder::sharedHolder();
    using namespace engine::act;
    _indicatorHolder->setAnchorPoint(engine::Vec2(0, 0));
    if (front) front->addFrontUIItem(_indicatorHolder);
    // This holder and the notice holder are not children of the point, so they are placed from the
    // stored position instead of an offset.
    _indicatorHolder->setPosition(_position.x, _position.y - 60);
    _indicatorHolder->run(
        forever(sequence({sineInOut(rotateTo(0.4f, -5)), delay(0.1f), sineInOut(rotateTo(0.4f, 5)), delay(0.1f)})));

    _indicatorHolder->addChild(_zombieIcon.get());
    _zombieIcon->setScale(0);
    _zombieIcon->setOpacity(0);

    // Read after the random scale is set, so the pulse swells by a fifth and returns to this
    // point's own size.
    const float sx = _areaIndicator->scaleX(), sy = _areaIndicator->scaleY();
    _runTagged(_areaIndicator.get(),
               forever(sequence({sineInOut(scaleTo(0.5f, 1.2f * sx, 1.2f * sy)), sineInOut(scaleTo(0.5f, sx, sy))})),
               kBaitTag);

    _noticeHolder->setAnchorPoint(engine::Vec2(0, 0));
    GNUtils::setCascadeOpacityEnabledForAllChildren(_noticeHolder, true);
    _noticeHolder->setOpacity(0);
    if (front) front->addFrontUIItem(_noticeHolder);
    _noticeHolder->setPosition(_position.x, _position.y + 30);

    _noticeHolder->addChild(_noticeMark.get());
    _noticeMark->setAnchorPoint(engine::Vec2(0.5f, 11.0f / 37.0f));
    _noticeMark->run(forever(sequence({easedScale(0.1f, 1.1f), easedScale(0.15f, 0.9f)})));
    _isNoticeShown = false;

    _baitHolder->setAnchorPoint(engine::Vec2(0, 0));
    addChild(_baitHolder);
    _baitHolder->setPosition(0, 50);
    _baitHolder->setVisible(false);
    _baitHolder->addChild(_baitIndicator.get());
    _baitIndicator->setScale(0);
    _baitHolder->addChild(_baitCheckMark.get());
    _baitCheckMark->setPosition(20, -10);
    _baitCheckMark->setScale(0);
    return true;
}

// The front holder and the head layer would otherwise keep showing these nodes after the point is
// gone. The null checks matter when the init failed halfway.
SpawnPoint::~SpawnPoint() {
    if (_noticeHolder) _noticeHolder->removeFromParent();
    if (_baitHolder) _baitHolder->removeFromParent();
    if (_indicatorHolder) _indicatorHolder->removeFromParent();
    // The head's release sequence calls back into this point: it goes with the hole.
    if (_head) _head->removeFromParent();
}

void SpawnPoint::enableSpawnPoint() {
    _isEnabled = true;
    _runTagged(_areaIndicator.get(), engine::act::fadeTo(0.5f, kAreaIndicatorOpacity), kFadeTag);
    _zombieIcon->setScale(1);
    _zombieIcon->setOpacity(255);
    _baitHolder->setVisible(true);
    _isBaitIconShown = true;
    showBaitIcon();
}

// Fades only the ring; the zombie icon and the bait marks stay as they are.
void SpawnPoint::disableSpawnPoint() {
    _isEnabled = false;
    _runTagged(_areaIndicator.get(), engine::act::fadeTo(0.5f, 0), kFadeTag);
}

// The old head is taken out first, so at most one head belongs to the point. If no new head can be
// made, the point is left without one.
void SpawnPoint::updateZombieInfoWithObject(const std::shared_ptr<ZombieInfoForGameplay>& info) {
    _zombieInfo = info;
    if (_head) {
        _head->removeFromParent();
        _head.reset();
    }
    _head = ZombieHead::createWithZombieInfo(info, true);
    if (!_head) return;
    if (_headLayer) _headLayer->addChild(_head.get());
    _head->setPosition(position());
    _head->setVisible(false);
    // A new zombie starts with fresh timers and no rise carried over from the one before.
    resetPeakVariables();
    if (_isUnderwater) {
        // Colour has to cascade for the tint to reach the head's child pictures.
        GNUtils::setCascadeColorEnabledForAllChildren(_head, true);
        _head->setColour(kUnderwaterTint);
    }
}

// Does nothing during a climb, so the head never runs two climbs at once. The point is also
// disabled here, and zombieSpawned does not enable it again.
void SpawnPoint::startSpawningZombie() {
    if (_isSpawning || !_head) return;
    using namespace engine::act;
    _isEnabled = false;
    _runTagged(_areaIndicator.get(), fadeTo(0.5f, 0), kFadeTag);
    _runTagged(_baitIndicator.get(), easedScale(0.1f, 0), kBaitTag);
    _runTagged(_baitCheckMark.get(), easedScale(0.1f, 0), kBaitTag);
    _isSpawning = true;
    // The border closes after 0.9 s, well after the climb, which takes 0.2 s at most. Only the
    // height shrinks; the width is kept.
    _runTagged(_border.get(), sequence({delay(0.9f), scaleTo(0.15f, _border->scaleX(), 0)}), kFadeTag);
    _head->changeDefaultFace(FaceTypeClosedEyes);
    const engine::Vec2 target = position() + _head->_spawnPeekOffset;
    // A slow zombie waits 0.1 s and moves for 0.1 s; a quick one moves at once for 0.08 s. The
    // callback holds a plain pointer to this point, so the head must not outlive it.
    _head->run(sequence({delay(spawnDelayWithCurrentZombie()), sineOut(moveTo(spawnSpeedWithCurrentZombie(), target)),
                         call([this] { zombieSpawned(); })}));
}

void SpawnPoint::zombieSpawned() {
    if (_head) _head->setVisible(false);
    _isSinking = false;
    resetPeakVariables();
    _isSpawning = false;
}

// The x offset follows the way the head faces. With a head offset of (10, 4), a peek offset of (0,
// 20) and a negative x scale the result is (-10, 16).
engine::Vec2 SpawnPoint::spawnOffset() const {
    if (!_head) return engine::Vec2(0, 0);
    const float sign = _head->scaleX() < 0 ? -1.0f : 1.0f;
    return engine::Vec2(sign * _head->_headOffset.x + _head->_spawnPeekOffset.x,
                        _head->_spawnPeekOffset.y - _head->_headOffset.y);
}

namespace {
// A missing record counts as slow. Id 110 is still slow and 111 is quick.
bool slowClimber(const std::shared_ptr<ZombieInfoForGameplay>& info) {
    return !info || info->zombieId <= kLastSlowZombieId;
}
} // namespace

float SpawnPoint::spawnDelayWithCurrentZombie() const {
    return slowClimber(_zombieInfo) ? 0.1f : 0.0f;
}

// This is the length of the climb in seconds, so the smaller value is the faster zombie.
float SpawnPoint::spawnSpeedWithCurrentZombie() const {
    return slowClimber(_zombieInfo) ? 0.1f : 0.08f;
}

float SpawnPoint::spawnAnimationDelay() const {
    return slowClimber(_zombieInfo) ? 0.2f : 0.08f;
}

// Pulses the bait mark without end and shrinks the check mark, replacing whatever either was doing
// under the same tag.
void SpawnPoint::showBaitIcon() {
    using namespace engine::act;
    _runTagged(_baitIndicator.get(), forever(sequence({easedScale(0.2f, 1.0f), easedScale(0.3f, 0.9f)})), kBaitTag);
    _runTagged(_baitCheckMark.get(), easedScale(0.2f, 0), kBaitTag);
}

void SpawnPoint::hideBaitIcon() {
    _runTagged(_baitIndicator.get(), easedScale(0.1f, 0), kBaitTag);
    _runTagged(_baitCheckMark.get(), easedScale(0.1f, 0), kBaitTag);
}

// Both marks end at scale 0, so showBaitIcon must be called again to bring the bait mark back.
void SpawnPoint::showBaitCheckMarkIcon() {
    using namespace engine::act;
    _runTagged(_baitIndicator.get(), sequence({easedScale(0.1f, 1), delay(0.05f), scaleTo(0.1f, 0)}), kBaitTag);
    _runTagged(_baitCheckMark.get(), sequence({backOut(scaleTo(0.1f, 1)), delay(0.05f), easedScale(0.1f, 0)}),
               kBaitTag);
}

// Draws whole-number timers: a draw of 0.5 gives 45, 180 and 15. Zeroing the rise and both flags
// puts the next head back at the start.
void SpawnPoint::resetPeakVariables() {
    _peekDelay = std::trunc(30 + 30 * _random());
    _lookTimer = std::trunc(120 + 120 * _random());
    _stayTimer = std::trunc(10 + 10 * _random());
    _riseRatio = 0;
    _isPeeking = false;
    _isReadyToSpawn = false;
}
