#include "levels/CatchLevel.h"

#include "actors/Player.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "hud/FrontGraphicsHolder.h"
#include "weapons/PickableCoin.h"
#include "weapons/PickableEquipment.h"
#include "weapons/PickableFreezerGunAmmo.h"
#include "weapons/PickableItemsInfo.h"
#include "weapons/PickableMachinePart.h"
#include "weapons/PickableNet.h"
#include "weapons/PickablePlutonium.h"
#include "weapons/PickableTeslaAmmo.h"
#include "weapons/PickableTranquilizerArrow.h"
#include "weapons/ZombieBubble.h"

#include <algorithm>

namespace {
constexpr float kPickUpFlight = 0.08f;    // s
constexpr float kCollectAllFlight = 0.25f; // s
constexpr float kPickUpScale = 0.4f;
constexpr int kBubbleZ = 10;
} // namespace

void CatchLevel::addExplosionAtPosition(const engine::Vec2& position, bool hitsPlayer) {
    if (hitsPlayer) SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("wpn_grenade_explosion.aifc", 1.0f, position);
    _pendingExplosions.push_back(PendingExplosion{position, hitsPlayer});
}

void CatchLevel::addPickable(const std::shared_ptr<GraphicItem>& item) {
    if (!item) return;
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addChild(item.get());
    _pickables.push_back(item);
}

void CatchLevel::pickUpItem(const std::shared_ptr<GraphicItem>& item) {
    if (!item) return;
    item->pickedUp();
    _pickables.erase(std::remove(_pickables.begin(), _pickables.end(), item), _pickables.end());
    const std::shared_ptr<PickableItemsInfo>& info = item->_pickableInfo;
    const std::shared_ptr<Player> player = _players.empty() ? nullptr : _players.front();
    if (info && player && info->type == PickableItemsInfo::kMachinePart)
        player->machinePartPickedUpWithType(static_cast<MachinePartIds>(info->machinePartId));
    if (info && info->type == PickableItemsInfo::kPlutonium) return;
    const engine::Vec2 to = player ? player->position() : item->position();
    const float duration = _collectingAllItems ? kCollectAllFlight : kPickUpFlight;
    using namespace engine::act;
    item->run(sequence({together({easeIn(scaleTo(duration, kPickUpScale), 2), easeIn(moveTo(duration, to), 2)}),
                        removeSelf()}));
}

void CatchLevel::addPickableNetWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                        const b2Vec2& velocity) {
    addPickable(PickableNet::createWithWorld(_world, info, position, velocity, _hasWater, _waterLevelY));
}

void CatchLevel::addPickableTranquilizerArrowWithInfo(const std::shared_ptr<PickableItemsInfo>& info,
                                                      const engine::Vec2& position, const b2Vec2& velocity,
                                                      float angle, bool stuck) {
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
                                              const engine::Vec2& position) {
    addPickable(PickableTeslaAmmo::createWithWorld(_world, info, position, b2Vec2(0, 0), 0, _groundBody));
}

void CatchLevel::addPickablePlutoniumWithInfo(const std::shared_ptr<PickableItemsInfo>& info,
                                              const engine::Vec2& position, const b2Vec2& velocity) {
    addPickable(PickablePlutonium::createWithWorld(_world, info, position, velocity, _pickablesLimitFall));
}

void CatchLevel::addPickableCoinWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                         const b2Vec2& velocity) {
    addPickable(PickableCoin::createWithWorld(_world, info, position, velocity, _pickablesLimitFall));
}

void CatchLevel::addPickableMachinePartWithInfo(const std::shared_ptr<PickableItemsInfo>& info,
                                                const engine::Vec2& position, const b2Vec2& velocity) {
    addPickable(PickableMachinePart::createWithWorld(_world, info, position, velocity, _pickablesLimitFall));
}

void CatchLevel::addPickableEquipmentWithInfo(const std::shared_ptr<PickableItemsInfo>& info,
                                              const engine::Vec2& position, const b2Vec2& velocity) {
    addPickable(PickableEquipment::createWithWorld(_world, info, position, velocity));
}

std::shared_ptr<ZombieBubble> CatchLevel::addThrownBubble(const engine::Vec2& position, const engine::Vec2& target) {
    auto bubble = ZombieBubble::createWithWorld(_world, position, target);
    auto front = FrontGraphicsHolder::sharedHolder();
    if (bubble && front) front->addChild(bubble.get(), kBubbleZ);
    return bubble;
}
