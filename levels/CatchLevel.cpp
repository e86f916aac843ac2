#include "levels/CatchLevel.h"

#include "actors/Bait.h"
#include "actors/Player.h"
#include "app/Allocators.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "hud/Controls.h"
#include "hud/FrontGraphicsHolder.h"
#include "weapons/Bullet.h"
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
#include "weapons/ZombieBubble.h"

#include <algorithm>

namespace {
constexpr float kPickUpFlight = 0.08f;     // s
constexpr float kCollectAllFlight = 0.25f; // s
constexpr float kPickUpScale = 0.4f;
constexpr int kBubbleZ = 10;

template <typename T> void eraseFirst(std::vector<std::shared_ptr<T>>& list, const engine::Node* node) {
    auto at = std::find_if(list.begin(), list.end(), [node](const auto& entry) { return entry.get() == node; });
    if (at != list.end()) list.erase(at);
}
} // namespace

std::shared_ptr<CatchLevel> CatchLevel::create() {
    auto level = gn_vantic_allocator<CatchLevel>::alloc();
    if (!level->init()) return {};
    return level;
}

std::shared_ptr<CatchLevel> CatchLevel::createWithWorld(b2World* world,
                                                        const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics,
                                                        BodyTable* bodies) {
    auto level = gn_vantic_allocator<CatchLevel>::alloc();
    if (!level->initWithWorld(world, middleGraphics, bodies)) return {};
    return level;
}

CatchLevel::~CatchLevel() {
    _branchAreas.clear();
    _edibleItemAreas.clear();
    _decorationAreas.clear();
    _hazardAreas.clear();
    _bottomFishAreas.clear();
    _zombies.clear();
    _traps.clear();
    _bottomFish.clear();
    _shipAvoidAreas.clear();
    _pickableItems.clear();
    for (const auto& bullet : _freezerGunBullets)
        if (bullet) bullet->clearHomingTarget();
    _freezerGunBullets.clear();
    _breakableSpawnObjects.clear();
    _levelInfo.reset();
    cancelAllTimers();
}

std::shared_ptr<Controls> CatchLevel::playerControls() const {
    auto player = getMainCharacter();
    return player ? player->getControls() : nullptr;
}

std::shared_ptr<Controls> CatchLevel::firstPlayerControls() const {
    if (_players.empty() || !_players.front()) return nullptr;
    return _players.front()->getControls();
}

bool CatchLevel::isTrap(const engine::Node* node) const {
    return std::any_of(_traps.begin(), _traps.end(), [node](const auto& trap) { return trap.get() == node; });
}

bool CatchLevel::isBait(const engine::Node* node) const {
    return std::any_of(_baits.begin(), _baits.end(), [node](const auto& bait) { return bait.get() == node; });
}

void CatchLevel::addExplosionAtPosition(const engine::Vec2& position, bool normal) {
    if (normal) SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("wpn_grenade_explosion.aifc", 1.0f, position);
    _pendingExplosions.push_back(PendingExplosion{position, normal});
}

void CatchLevel::addPickable(const std::shared_ptr<GraphicItem>& item) {
    if (!item) return;
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addChild(item.get());
    _pickableItems.push_back(item);
}

void CatchLevel::removePickableItemNode(const std::shared_ptr<engine::Node>& item) {
    if (item) item->removeFromParent();
}

void CatchLevel::pickUpItem(const std::shared_ptr<engine::Node>& node) {
    if (!node) return;
    const auto player = getMainCharacter();
    // The list's traps are the level's own; every other entry is a loose item.
    if (isTrap(node.get())) {
        auto trap = std::static_pointer_cast<Trap>(node);
        trap->removeTrapBody();
        if (player) player->trapPickedUpWithId(static_cast<EquipmentIds>(trap->_equipmentId));
        eraseFirst(_traps, node.get());
    } else {
        auto item = std::static_pointer_cast<GraphicItem>(node);
        item->pickedUp();
        const std::shared_ptr<PickableItemsInfo>& info = item->_pickableInfo;
        if (info && player && info->type == PickableItemsInfo::kMachinePart)
            player->machinePartPickedUpWithType(static_cast<MachinePartIds>(info->machinePartId));
        if (info && info->type == PickableItemsInfo::kPlutonium) {
            // The controls fly it into the HUD.
            eraseFirst(_pickableItems, node.get());
            return;
        }
    }
    eraseFirst(_pickableItems, node.get());
    const engine::Vec2 to = player ? player->position() : node->position();
    const float duration = _collectAllItems ? kCollectAllFlight : kPickUpFlight;
    using namespace engine::act;
    node->stopAllActions();
    node->run(sequence({together({easeIn(scaleTo(duration, kPickUpScale), 2), easeIn(moveTo(duration, to), 2)}),
                        removeSelf()}));
}

void CatchLevel::dropCoinAtPosition(const engine::Vec2&, int) {}
void CatchLevel::dropPlutoniumAtPosition(const engine::Vec2&) {}
void CatchLevel::dropMachinePartAtPosition(const engine::Vec2&, MachinePartIds) {}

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
    addPickable(PickablePlutonium::createWithWorld(_world, info, position, velocity, _pickableFlag));
}

void CatchLevel::addPickableCoinWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                         const b2Vec2& velocity) {
    addPickable(PickableCoin::createWithWorld(_world, info, position, velocity, _pickableFlag));
}

void CatchLevel::addPickableMachinePartWithInfo(const std::shared_ptr<PickableItemsInfo>& info,
                                                const engine::Vec2& position, const b2Vec2& velocity) {
    addPickable(PickableMachinePart::createWithWorld(_world, info, position, velocity, _pickableFlag));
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
