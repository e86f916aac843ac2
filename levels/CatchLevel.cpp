/*
 * Creates the level, takes it apart and answers small lookups for its other methods. Both
 * factories allocate an empty object and then run one init on it, so a failed init yields a null
 * pointer and never a half-built level. The destructor empties the lists and cancels the timers
 * last.
 */
#include "levels/CatchLevel.h"

#include "actors/Bait.h"
#include "actors/Player.h"
#include "app/Allocators.h"
#include "hud/Controls.h"
#include "weapons/Bullet.h"
#include "weapons/Trap.h"

#include <algorithm>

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
    // Must run before the list is cleared: a bullet that something else still owns outlives this
    // level and would otherwise keep its target.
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

// Takes the front of `_players`, whichever character is the main one; an empty list or an empty
// first slot gives null.
std::shared_ptr<Controls> CatchLevel::firstPlayerControls() const {
    if (_players.empty() || !_players.front()) return nullptr;
    return _players.front()->getControls();
}

// Compares addresses only and never dereferences the node.
bool CatchLevel::isTrap(const engine::Node* node) const {
    return std::any_of(_traps.begin(), _traps.end(), [node](const auto& trap) { return trap.get() == node; });
}

bool CatchLevel::isBait(const engine::Node* node) const {
    return std::any_of(_baits.begin(), _baits.end(), [node](const auto& bait) { return bait.get() == node; });
}
