/*
 * Spawns a player into the hunt and equips it from the saved choices. addPlayerWithCoords creates
 * the player, registers it with the level, and only then hangs listeners on it that call back into
 * the scene. Starting items are gathered into one list that feeds two receivers: the controls get
 * every entry, the player only the weapons, while the jetpack goes to the player directly. The
 * bait search runs near the end, once the player stands at its final position. The caller must
 * pass live controls, and gets an empty pointer when the player could not be created.
 */
#include "gameplay/GameScene.h"

#include "actors/Bait.h"
#include "actors/Player.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "content/ItemsInfo.h"
#include "engine/base/Value.h"
#include "gameplay/PlayerInventoryItem.h"
#include "hud/Controls.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/CatchLevel.h"
#include "levels/LevelInfo.h"
#include "state/GameData.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForMiscData.h"

#include <string>
#include <utility>

namespace {

// The bodies start this far above the given position (px).
constexpr float kPlayerDropPx = 45;
constexpr int kPlayerTeam = 1;
// Shots of the primary weapon, throws of the level's bait, and every weapon's count with unlimited ammunition.
constexpr int kPrimaryWeaponCount = 1000;
constexpr int kLevelBaitCount = 10000;
constexpr int kUnlimitedCount = 10000;
// An accessory that dresses the player in the second body.
constexpr int kSecondBodyAccessory = 23;
// A bait or a zombie farther than this (px) is not "near".
constexpr float kNearestBaitLimitPx = 50000;

// A boss level overrides the saved choice. Otherwise only Harpoon2 and Harpoon3 are accepted, and
// any other saved number falls back to Harpoon1, so the player is never left without a primary
// weapon.
EquipmentIds primaryWeaponFor(bool bossLevel, int selected) {
    if (bossLevel) return EquipmentIdBossHarpoon;
    return selected == EquipmentIdHarpoon2 || selected == EquipmentIdHarpoon3 ? EquipmentIds(selected)
                                                                               : EquipmentIdHarpoon1;
}

} // namespace

// Linear search with a strict comparison: of two baits at the same distance the earlier one wins.
// The result is empty when the list is empty or when each bait is 50000 px away or more.
std::shared_ptr<Bait> GameScene::nearestBait(const std::vector<std::shared_ptr<Bait>>& baits, const engine::Vec2& from) {
    std::shared_ptr<Bait> nearest;
    float best = kNearestBaitLimitPx;
    for (const auto& bait : baits) {
        const float d = bait->position().distance(from);
        if (d < best) {
            best = d;
            nearest = bait;
        }
    }
    return nearest;
}

std::shared_ptr<Player> GameScene::addPlayerWithCoords(const engine::Vec2& position, bool firstPlayer,
                                                       const std::shared_ptr<Controls>& controls) {
    const auto info = levelInfo();
    const bool boss = isBossLevel();
    GameData& data = *GameData::sharedData();
    const auto misc = data.getMiscData();

    // Template 9 is the first player's default and 10 the other's. A boss level forces 9 for both
    // and is tested first, so accessory 23 switches to body 10 only outside boss levels.
    ActorTemplates body = firstPlayer ? ActorTemplates(9) : ActorTemplates(10);
    if (boss) {
        body = ActorTemplates(9);
    } else if (misc->selectedAccessoryId == kSecondBodyAccessory) {
        body = ActorTemplates(10);
    }
    // The bodies are created 45 px above the requested point; the setPosition call below then
    // moves the player to the point itself, which is also what _startingPosition remembers.
    auto player = Player::createWithWorld(_world, position + engine::Vec2(0, kPlayerDropPx), kPlayerTeam, body,
                                          ActorSubTypes(0));
    // Nothing has been registered with the layer, the level or the controls yet, so leaving here
    // needs no undoing.
    if (!player) return {};
    if (_middleGraphicsHolder) _middleGraphicsHolder->addBatchNodeItem(player, kPlayerLayer);
    player->associateControls(controls);
    player->setPosition(position);
    player->_startingPosition = position;
    player->updateMovingDirectionToRight(true);
    _level->addPlayer(player, firstPlayer);

    // The handles go with the player; the handlers reach it through the scene.
    player->_eventListeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
        "MADE_NOISE" + std::to_string(player->_serialNumber), [this](engine::CustomEvent* event) {
            // The serial number in the event name ties this listener to one player, so with two
            // players each noise is handled once. An event without data is ignored.
            if (auto* noise = static_cast<const Actor::ActorData*>(event->userData())) actorMadeNoise(*noise);
        }));
    player->_eventListeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
        "EVENT_PLAYER_THROW_BAIT", [this](engine::CustomEvent* event) {
            // The player sends the equipment as a value box.
            if (auto* equipment = static_cast<const engine::Value*>(event->userData())) {
                playerUsedEquipment(EquipmentIds(equipment->toInt()));
            }
        }));
    player->_eventListeners.push_back(GNUtils::addCustomEventListenerCallWithVoid(
        "EVENT_PLAYER_SHOT_LAST_HARPOOON", [this] { playerShotLastHarpoon(); }));

    std::vector<std::shared_ptr<PlayerInventoryItem>> inventory;
    inventory.push_back(
        PlayerInventoryItem::createWithId(primaryWeaponFor(boss, misc->selectedPrimaryWeaponId), kPrimaryWeaponCount));
    // The jetpack does not pass through the inventory list. The city variant needs both ownership
    // and the game state's switch, and its values are handed over before addJetPack is called.
    if (data.equipmentDataWithId(EquipmentIdJetpack)->isOwned) {
        const auto city = data.equipmentDataWithId(EquipmentIdCityJetpack);
        if (city->isOwned && GameState::sharedState()->useCityJetpack)
            player->updateJetpackWithJetpackInfo(
                ItemsInfo::jetpackCityInfoWithGeneralLevel1(city->generalLevel1, city->generalLevel2));
        player->addJetPack();
    }
    if (info->grantsStartItem) inventory.push_back(PlayerInventoryItem::createWithId(EquipmentIdBait, kLevelBaitCount));
    // A boss is hunted without the secondary weapon; the choice itself stays, for the next normal level.
    if (!boss && misc->selectedSecondaryWeaponId != -2) {
        const auto secondary = data.equipmentDataWithId(EquipmentIds(misc->selectedSecondaryWeaponId));
        if (secondary->ammoCount > 0 && secondary->isOwned)
            inventory.push_back(PlayerInventoryItem::createWithId(EquipmentIds(misc->selectedSecondaryWeaponId),
                                                                  secondary->ammoCount));
    }
    if (misc->selectedSpecialEquipmentId != -2) {
        const auto special = data.equipmentDataWithId(EquipmentIds(misc->selectedSpecialEquipmentId));
        if (special->ammoCount >= 1 && special->isOwned)
            inventory.push_back(PlayerInventoryItem::createWithId(EquipmentIds(misc->selectedSpecialEquipmentId),
                                                                  special->ammoCount));
    }

    std::vector<std::shared_ptr<PlayerInventoryItem>> weapons;
    std::vector<std::pair<EquipmentIds, int>> entries;
    for (const auto& item : inventory) {
        // The count is copied into the entry here, so raising a weapon's count further down does
        // not change what the controls are given.
        entries.emplace_back(item->id, item->count);
        if (ItemsInfo::isWeaponWithItemId(item->id)) weapons.push_back(item);
    }
    controls->addItemsToInventoryWithArray(entries);
    const bool unlimited = DebugVariables::sharedVariables()->addPlayerExtras;
    for (const auto& weapon : weapons) {
        if (weapon->id == EquipmentIdNone) continue;
        if (unlimited) weapon->count = kUnlimitedCount;
        player->addWeaponWithId(weapon->id, weapon->count);
    }
    controls->addWeaponWithId(EquipmentIdNone);

    if (auto bait = nearestBait(_level->_baits, player->position())) player->updateBaitOnGound(bait);

    // Level 187 loses both the pause button and the bait throw, level 186 only the pause button.
    if (info->levelNumber == 187) {
        controls->hidePauseButtonPermanently();
        controls->disableBaitThrowButton();
    } else if (info->levelNumber == 186) {
        controls->hidePauseButtonPermanently();
    }
    return player;
}
