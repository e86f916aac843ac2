/*
 * Creates the things a player can collect and handles their collection. A drop method picks a
 * launch velocity and an info record, hands both to the matching add method, and addPickable then
 * shows the item and lists it in _pickableItems. Collection runs the other way through pickUpItem:
 * the reward is granted from the info record, the item leaves its list, and a short flight to the
 * player ends with the node's removal. Plutonium leaves that path early because the controls take
 * over its node.
 */
#include "levels/CatchLevel.h"

#include "actors/Player.h"
#include "app/DravikMathUtil.h"
#include "engine/actions/Actions.h"
#include "hud/Controls.h"
#include "hud/FrontGraphicsHolder.h"
#include "state/GameData.h"
#include "weapons/PickableCoin.h"
#include "weapons/PickableEquipment.h"
#include "weapons/PickableFreezerGunAmmo.h"
#include "weapons/PickableItemsInfo.h"
#include "weapons/PickableMachinePart.h"
#include "weapons/PickableNet.h"
#include "weapons/PickablePlutonium.h"
#include "weapons/PickableTeslaAmmo.h"
#include "weapons/PickableTranquilizerArrow.h"
#include "weapons/Trap.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPickUpFlight = 0.08f;     // s
constexpr float kCollectAllFlight = 0.25f; // s
constexpr float kPickUpScale = 0.4f;
constexpr float kPickUpEase = 2.0f;
constexpr int kMachinePartZ = 1;
constexpr int kGadgetLaserSight = 2, kGadgetJetPack = 1;
// Drops leave straight up within this many degrees, at this speed (m/s); plutonium at a random speed.
constexpr float kDropSpread = 15, kDropSpeed = 12;
constexpr float kPlutoniumLeastSpeed = 6, kPlutoniumSpeedSpread = 6;
// Degrees to radians, the unit std::cos and std::sin expect.
constexpr float kDegrees = 0.017453292519943295f;

// Compares addresses, so a caller holding only a Node can search a list of a derived type. A node
// that is not listed changes nothing. Erasing gives up the list's share of ownership, so the
// caller must hold its own pointer if it goes on using the node.
template <typename T> void eraseFirst(std::vector<std::shared_ptr<T>>& list, const engine::Node* node) {
    auto at = std::find_if(list.begin(), list.end(), [node](const auto& entry) { return entry.get() == node; });
    if (at != list.end()) list.erase(at);
}

float unitDraw() { return DravikMathUtil::randomFloatFrom(0, 1); }

// Up, tilted by up to the spread to either side.
float dropAngle() { return (90 + kDropSpread * (2 * unitDraw() - 1)) * kDegrees; }

// The angle is in radians, counted from the positive x axis. At speed 12, 90 degrees gives about
// (0, 12) and 75 degrees, the edge of the drop spread, about (3.1, 11.6).
b2Vec2 dropVelocity(float angle, float speed) { return b2Vec2(speed * std::cos(angle), speed * std::sin(angle)); }
} // namespace

void CatchLevel::addPickable(const std::shared_ptr<GraphicItem>& item, int z) {
    // A null item is neither shown nor listed, so the add methods below can pass on a creation
    // result unchecked.
    if (!item) return;
    if (auto front = FrontGraphicsHolder::sharedHolder()) {
        // For the default layer the holder's one-argument call is used, which leaves the choice of
        // z to the holder. Machine parts pass kMachinePartZ and take the other branch.
        if (z == kDefaultPickableZ) front->addBatchNodeItem(item);
        else front->addBatchNodeItem(item, z);
    }
    // Listed even when there is no front holder to draw it.
    _pickableItems.push_back(item);
}

void CatchLevel::removePickableItemNode(const std::shared_ptr<engine::Node>& item) {
    if (item) item->removeFromParent();
}

void CatchLevel::grantPickable(Player& player, const std::shared_ptr<PickableItemsInfo>& info,
                               const std::shared_ptr<engine::Node>& node) {
    // Read for every type but used only by the ammo and weapon cases. info must not be null here;
    // pickUpItem checks it before calling.
    const auto equipment = static_cast<EquipmentIds>(info->equipmentId);
    switch (info->type) {
    case PickableItemsInfo::kAmmo:
        player.addWeaponAmmoWithId(equipment, info->amount);
        break;
    case PickableItemsInfo::kWeapon:
        // A weapon the player already has is turned into ammo for it, with the same amount that
        // would have come with a new one.
        if (player.hasWeaponWithWeaponId(equipment)) player.addWeaponAmmoWithId(equipment, info->amount);
        else player.addWeaponWithId(equipment, info->amount);
        break;
    case PickableItemsInfo::kGadget:
        if (info->gadgetId == kGadgetLaserSight) player.addLaserSight();
        else if (info->gadgetId == kGadgetJetPack) player.addJetPack();
        break;
    case PickableItemsInfo::kNet:
        player.netPickedUp();
        break;
    case PickableItemsInfo::kCoin:
        player.coinPickedUpWithItemInfo(info);
        break;
    case PickableItemsInfo::kTranquilizerArrow:
        player.tranquilizerArrowPickedUp();
        break;
    case PickableItemsInfo::kTeslaAmmo:
        player.teslaAmmoPickedUp();
        break;
    case PickableItemsInfo::kMachinePart:
        player.machinePartPickedUpWithType(static_cast<MachinePartIds>(info->machinePartId));
        break;
    case PickableItemsInfo::kFreezerArrow:
        player.freezerArrowPickedUp();
        break;
    case PickableItemsInfo::kPlutonium:
        if (auto controls = player.getControls()) {
            controls->addDelayedPremiumCurrency(1);
            controls->plutoniumCollected(node);
        }
        break;
    // An unknown type grants nothing, yet pickUpItem still takes the item off the list and plays
    // its flight.
    default:
        break;
    }
}

void CatchLevel::pickUpItem(const std::shared_ptr<engine::Node>& node) {
    if (!node) return;
    const auto player = getMainCharacter();
    // By class, not by list: a trap the level no longer lists still goes back into the equipment.
    if (auto trap = std::dynamic_pointer_cast<Trap>(node)) {
        // The trap's body is removed and its list entry erased even without a player; only the
        // return to the equipment needs one.
        trap->removeTrapBody();
        if (player) player->trapPickedUpWithId(static_cast<EquipmentIds>(trap->_equipmentId));
        eraseFirst(_traps, node.get());
    } else if (auto item = std::dynamic_pointer_cast<GraphicItem>(node)) {
        item->pickedUp();
        const std::shared_ptr<PickableItemsInfo> info = item->_pickableInfo;
        const bool plutonium = info && info->type == PickableItemsInfo::kPlutonium;
        // The controls fly plutonium into the HUD themselves.
        if (plutonium) node->stopAllActions();
        if (info && player) grantPickable(*player, info, node);
        if (plutonium) {
            eraseFirst(_pickableItems, node.get());
            // Returning here keeps plutonium away from the stopAllActions and the flight further
            // down, which would compete with the one run by the controls.
            return;
        }
    }
    // Reached by traps and other nodes too; for a node that is not in this list it does nothing.
    eraseFirst(_pickableItems, node.get());
    // The target is read once, so the flight does not follow a player who keeps moving. Without a
    // player the item shrinks where it is.
    const engine::Vec2 to = player ? player->position() : node->position();
    const float duration = _collectAllItems ? kCollectAllFlight : kPickUpFlight;
    using namespace engine::act;
    node->stopAllActions();
    // The node was just erased from the level's lists, so the pointer captured by the final call
    // keeps it alive until the flight is over. Scaling and moving run together with equal
    // duration, and removal follows only when both have ended.
    node->run(sequence({together({easeIn(scaleTo(duration, kPickUpScale), kPickUpEase),
                                  easeIn(moveTo(duration, to), kPickUpEase)}),
                        call([this, node] { removePickableItemNode(node); })}));
}

// Rounds up, so a fraction of a coin counts as a whole one: value 1 with bonus 0.1 gives 1.1 and
// pays 2. With bonus 0 the value stays as it is.
int CatchLevel::coinValueWithBonus(int value, float bonus) {
    // In single precision, as the bonus is kept: (1 + 0.1f) x 10 gives 11; widened to double it would give 12.
    return static_cast<int>(std::ceil((1.0f + bonus) * static_cast<float>(value)));
}

void CatchLevel::dropCoinAtPosition(const engine::Vec2& position, int value) {
    // The bonus is worked into the info record at the moment of the drop. Coins added directly
    // through addPickableCoinWithInfo do not get it here.
    const int coins = coinValueWithBonus(value, GameData::sharedData()->statIncreaseCoins());
    addPickableCoinWithInfo(PickableItemsInfo::createWithPickableCoin(coins), position,
                            dropVelocity(dropAngle(), kDropSpeed));
}

void CatchLevel::dropPlutoniumAtPosition(const engine::Vec2& position) {
    // Angle and speed are drawn in separate statements, which fixes the order of the two random
    // draws; as arguments of one call their order would be unspecified. The speed runs from 6 to
    // 12 m/s.
    const float angle = dropAngle();
    const float speed = kPlutoniumLeastSpeed + kPlutoniumSpeedSpread * unitDraw();
    addPickablePlutoniumWithInfo(PickableItemsInfo::createWithPickablePlutonium(), position,
                                 dropVelocity(angle, speed));
}

void CatchLevel::dropMachinePartAtPosition(const engine::Vec2& position, MachinePartIds id) {
    addPickableMachinePartWithInfo(PickableItemsInfo::createWithPickableMachinePart(id), position,
                                   dropVelocity(dropAngle(), kDropSpeed));
}

void CatchLevel::addPickableNetWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                        const b2Vec2& velocity) {
    addPickable(PickableNet::createWithWorld(_world, info, position, velocity, _hasWater, _waterLevelY));
}

void CatchLevel::addPickableTranquilizerArrowWithInfo(const std::shared_ptr<PickableItemsInfo>& info,
                                                      const engine::Vec2& position, const b2Vec2& velocity,
                                                      float angle, bool stuck) {
    // Besides the water data that nets get, arrows and freezer ammo are given their angle, the
    // stuck flag and the ground body.
    addPickable(PickableTranquilizerArrow::createWithWorld(_world, info, position, velocity, angle, stuck, _groundBody,
                                                           _hasWater, _waterLevelY));
}

void CatchLevel::addPickableFreezerAmmoWithInfo(const std::shared_ptr<PickableItemsInfo>& info,
                                                const engine::Vec2& position, const b2Vec2& velocity, float angle,
                                                bool stuck) {
    addPickable(PickableFreezerGunAmmo::createWithWorld(_world, info, position, velocity, angle, stuck, _groundBody,
                                                        _hasWater, _waterLevelY));
}

void CatchLevel::addPickableTeslaAmmoWithInfo(const std::shared_ptr<PickableItemsInfo>& info,
                                              const engine::Vec2& position, const b2Vec2& velocity) {
    // Tesla ammo gets the ground body and a constant 0, but no water data.
    addPickable(PickableTeslaAmmo::createWithWorld(_world, info, position, velocity, 0, _groundBody));
}

void CatchLevel::addPickablePlutoniumWithInfo(const std::shared_ptr<PickableItemsInfo>& info,
                                              const engine::Vec2& position, const b2Vec2& velocity) {
    addPickable(PickablePlutonium::createWithWorld(_world, info, position, velocity, _pickableFlag));
}

void CatchLevel::addPickableCoinWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                         const b2Vec2& velocity) {
    addPickable(PickableCoin::createWithWorld(_world, info, position, velocity, _pickableFlag));
}

void CatchLevel::addPickableMachinePartWithInfo(const std::shared_ptr<PickableItemsInfo>& info,
                                                const engine::Vec2& position, const b2Vec2& velocity) {
    addPickable(PickableMachinePart::createWithWorld(_world, info, position, velocity, _pickableFlag), kMachinePartZ);
}

void CatchLevel::addPickableEquipmentWithInfo(const std::shared_ptr<PickableItemsInfo>& info,
                                              const engine::Vec2& position, const b2Vec2& velocity) {
    addPickable(PickableEquipment::createWithWorld(_world, info, position, velocity));
}
