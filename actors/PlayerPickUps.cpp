// What the catching level hands the player when it collects a pickable, and the jetpack and laser-sight switches.

#include "actors/Player.h"

#include "app/SoundPlayer.h"
#include "app/TimerController.h"
#include "gameplay/Box2dHelper.h"
#include "hud/CoinCollectIndicator.h"
#include "hud/Controls.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/PickUpIndicator.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "weapons/PickableItemsInfo.h"

namespace {
// Counted down in playerTick by the frame ratio, not by this file.
constexpr float kPickUpSoundCooldown = 25; // frames
constexpr float kCoinIndicatorFrames = 60;
constexpr float kCoinIndicatorHeight = 70; // px above the body
constexpr double kCoinSoundSpacing = 0.25; // s
} // namespace

// Every pick-up reaches the indicator, but the sound is held back while the cooldown runs: five
// items within 25 frames give five entries and one sound.
void Player::ammoOrTrapPickedUpWithId(int id) {
    if (_pickUpIndicator) _pickUpIndicator->addPickedUpItemWithId(EquipmentIds(id));
    if (_pickUpSoundCooldown > 0) return;
    _pickUpSoundCooldown = kPickUpSoundCooldown;
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("wpn_pickup_ammo.aifc", 0.7f);
}

void Player::ammoPickedUp(EquipmentIds id) {
    addWeaponAmmoWithId(id, 1);
    ammoOrTrapPickedUpWithId(id);
}

void Player::coinPickedUpWithItemInfo(const std::shared_ptr<PickableItemsInfo>& info) {
    if (!info) return;
    auto front = FrontGraphicsHolder::sharedHolder();
    // Called for each coin, even when an indicator is already floating, so that every value is
    // passed on; the result is adopted only when the player holds none.
    auto indicator = front ? front->coinCollectedWithValue(info->coinValue) : nullptr;
    if (!_coinIndicator && indicator) {
        _coinIndicator = indicator;
        const float bodyY = _body ? _body->GetPosition().y * kPixelsPerMeter : position().y;
        _coinIndicatorOffset = engine::Vec2(position().x, bodyY + kCoinIndicatorHeight);
        _coinIndicator->setPosition(_coinIndicatorOffset);
    }
    // Each coin restarts the countdown, so the hand-over waits for a pause. Coins at frames 0 and
    // 50 are handed over around frame 110, not 60.
    _coinIndicatorTimer = kCoinIndicatorFrames;
    const double now = TimerController::currentTimeStamp();
    // This early return has to stay behind the indicator and timer work, since it skips only the
    // sound for coins that follow within 0.25 s.
    if (now - _lastCoinSoundTime <= kCoinSoundSpacing) return;
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("coin_pickup-1.aifc", 0.75f);
    _lastCoinSoundTime = now;
}

void Player::handOverCoins() {
    // Zeroing the timer keeps playerTick from calling again until another coin restarts it.
    _coinIndicatorTimer = 0;
    if (!_coinIndicator) return;
    _coinIndicator->tweenToCurrencyLabelStarted();
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->coinCollecDelayFinished();
    if (auto controls = getControls()) controls->coinsCollected(_coinIndicator);
    // Released last, because the controls take the indicator in the call above.
    _coinIndicator.reset();
}

void Player::trapPickedUpWithId(EquipmentIds id) {
    if (auto controls = getControls()) controls->equipmentPickedUp(id);
    ammoOrTrapPickedUpWithId(id);
}

// Unlike a trap, bait reaches only the controls, with no indicator entry and no sound.
void Player::baitPickedUp(EquipmentIds id) {
    if (auto controls = getControls()) controls->equipmentPickedUp(id);
}

void Player::itemUsageCountLoweredWithItemId(EquipmentIds id) {
    if (auto controls = getControls()) controls->itemCountRaisedWithItemId(id);
}

void Player::machinePartPickedUpWithType(MachinePartIds type) {
    auto gameData = GameData::sharedData();
    gameData->increaseChallengeScoreBy(1, ChallengeTypeSqueezerParts, ChallengeSubTypes(0));
    if (auto controls = getControls()) {
        // The player's position is in its parent's space, so it is turned into world space for the
        // controls; without a parent it is passed as it is.
        controls->machinePartCollectedAtPosition(parent() ? parent()->toWorld(position()) : position(), type);
    }
    gameData->addMachinePartWithId(type, 1);
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("_squeezer_part_collect.aifc", 1.0f);
}

// Additions are not counted: after two calls, a single removeJetPack takes the jetpack away.
void Player::addJetPack() {
    if (_hasJetpack) return;
    _hasJetpack = true;
    if (_jetpackSprite) _jetpackSprite->setVisible(true);
}

void Player::removeJetPack() {
    if (!_hasJetpack) return;
    _hasJetpack = false;
    if (_jetpackSprite) _jetpackSprite->setVisible(false);
}
