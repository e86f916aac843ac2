// What the catching level hands the player when it collects a pickable, and the jetpack and laser-sight switches.

#include "actors/Player.h"

#include "app/SoundPlayer.h"
#include "hud/Controls.h"
#include "hud/PickUpIndicator.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"

namespace {
constexpr float kPickUpSoundCooldown = 25; // frames
} // namespace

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

void Player::trapPickedUpWithId(EquipmentIds id) {
    if (auto controls = getControls()) controls->equipmentPickedUp(id);
    ammoOrTrapPickedUpWithId(id);
}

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
        controls->machinePartCollectedAtPosition(parent() ? parent()->toWorld(position()) : position(), type);
    }
    gameData->addMachinePartWithId(type, 1);
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("_squeezer_part_collect.aifc", 1.0f);
}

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
