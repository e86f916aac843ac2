// The ship's moves into the background (out of play) and back, with their filters.
#include "actors/CageShip.h"

#include "actors/CageHook.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"

#include <box2d/box2d.h>

namespace {
using engine::Vec2;
constexpr int kBaseBackgroundZ = 5;
constexpr int kBaseForegroundZ = 9;

// The base is drawn by its own parent, not by the ship, so its order is changed there; a base
// without a parent is left alone.
void setBaseZ(const std::shared_ptr<engine::Sprite>& base, int z) {
    if (base && base->parent()) base->parent()->setChildZ(base.get(), z);
}
} // namespace

// The bumper is left out because its category bits change along with its mask.
void CageShip::setHullFloorAndWingMasks(uint16_t mask) {
    for (b2Fixture* fixture : {_hullFixture, _cageFloorFixture, _leftWingFixture, _rightWingFixture})
        if (fixture) Box2dHelper::changeFixtureMaskBits(fixture, mask);
}

void CageShip::setFloorMask(uint16_t mask) {
    if (_cageFloorFixture) Box2dHelper::changeFixtureMaskBits(_cageFloorFixture, mask);
}

void CageShip::playSoundBelow(const std::string& file, float volume) {
    const Vec2 at = position();
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(file, volume, Vec2(at.x, at.y - 200));
}

void CageShip::changeFiltersForBackgroundPosition() {
    // A zero mask matches no category, so the hull parts stop colliding by category while the ship
    // is out of play.
    setHullFloorAndWingMasks(0);
    if (_bumperFixture) Box2dHelper::changeFixtureFilterBits(_bumperFixture, 0, 0);
}

void CageShip::changeFiltersForForegroundPosition() {
    // Set only here, when the way back is over; until then update does not lower the hook and
    // steeringTarget ignores the catch.
    _isInForeground = true;
    setBaseZ(_baseSprite, kBaseForegroundZ);
    setHullFloorAndWingMasks(CollisionFilters::kShipForegroundMask);
}

void CageShip::movedToBackground() {
    _depthMoveRunning = false;
    // Picks up a catch that was queued during the way out, when addCatchData could not start the
    // return.
    if (_currentCatch) moveToForeground();
}

void CageShip::movedToForeground() { _depthMoveRunning = false; }

// Tints, scales and shifts the ship together. The base is no child of the ship, so it needs its
// own tint and scale actions.
void CageShip::runDepthMove(const engine::Color3B& tint, float duration, float scale, float offsetY,
                            float offsetDuration, bool toBackground) {
    using namespace engine::act;
    GNUtils::setCascadeColorEnabledForAllChildren(this, true);
    run(sineInOut(tintTo(duration, tint)));
    if (_baseSprite) {
        GNUtils::setCascadeColorEnabledForAllChildren(_baseSprite.get(), true);
        _baseSprite->run(sineInOut(tintTo(duration, tint)));
        _baseSprite->run(sineInOut(scaleTo(duration, scale)));
    }
    // Starts from the present offset, so there is no jump. The offset moves only the sprite:
    // update draws a body at y 600 at 530 when the offset is -70.
    auto* offset = sineInOut(backOut(tween(offsetDuration, "_positionOffsetYFromDepth", _positionOffsetYFromDepth,
                                           offsetY)));
    run(sequence({together({sineInOut(scaleTo(duration, scale)), offset}), call([this, toBackground] {
                      toBackground ? movedToBackground() : movedToForeground();
                  })}));
}

void CageShip::moveToBackground() {
    // Cleared before the early return: if another catch is current, the ship stays in front and
    // update may now lower the hook for it.
    _isWaitingToLeave = false;
    if (_currentCatch) return;
    // A boss ship makes no depth move: it keeps its size and hull collisions, and only its base
    // goes behind and its bumper is switched off.
    if (_isBossShip) {
        if (!_isInForeground) return;
        setHullFloorAndWingMasks(CollisionFilters::kShipForegroundMask);
        if (_bumperFixture) Box2dHelper::changeFixtureFilterBits(_bumperFixture, 0, 0);
        setBaseZ(_baseSprite, kBaseBackgroundZ);
        _isInForeground = false;
        return;
    }
    _depthMoveRunning = true;
    _isInForeground = false;
    setBaseZ(_baseSprite, kBaseBackgroundZ);
    runDepthMove(_depthTintColor, 1.2f, 0.75f, -70, 1.2f, true);
    if (_hook) _hook->moveToBackground();
    // Collisions end as the way out begins, but return only at the end of the way back, so a ship
    // drawn small in the distance hits nothing in play.
    changeFiltersForBackgroundPosition();
    if (_doorSprite) {
        using namespace engine::act;
        _doorSprite->run(sineInOut(moveTo(0.8f, Vec2(_doorOpenX, _doorSprite->position().y))));
    }
    playSoundBelow("vehicle_move_out.aifc", _isFirstMoveOut ? 0.5f : 1.0f);
    _isFirstMoveOut = false;
}

void CageShip::moveToForeground() {
    _depthMoveRunning = true;
    runDepthMove(engine::Color3B(255, 255, 255), 0.9f, 1.0f, 0, 0.8f, false);
    if (_hook) _hook->moveToForeground();
    // The delay equals the 0.9 s of the scaling, so the filters return when the ship has its full
    // size.
    after("delayed_change_to_foreground_filters", 0.9f, [this](float) { changeFiltersForForegroundPosition(); });
    playSoundBelow("vehicle_move_in.aifc", 1.0f);
}
