#pragma once

#include "levels/Level.h"

#include <memory>
#include <vector>

class ActionAreaRoofArea;
class GraphicItem;
class PickableItemsInfo;
class Trap;
class Zombie;
class ZombieBubble;
class ZombieEscapePlaceInfo;

// The hunting level: what loose items, pickables, traps and zombies ask of it (least form: explosions, the
// pickables it drops and collects, thrown bubbles, and the zombie list with what each zombie is handed).
class CatchLevel : public Level {
public:
    // Plays the grenade blast (when it hits the player) and queues the explosion for after the physics step.
    virtual void addExplosionAtPosition(const engine::Vec2& position, bool hitsPlayer);

    // Collects a pickable: its `pickedUp`, its type code on the player, and, but for plutonium, the flight into
    // the player (quicker while every remaining item is being collected) before it leaves its parent.
    void pickUpItem(const std::shared_ptr<GraphicItem>& item);

    // Each makes the pickable in the level's world, adds it to the effects layer and to the list of pickables.
    void addPickableNetWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                const b2Vec2& velocity);
    void addPickableTranquilizerArrowWithInfo(const std::shared_ptr<PickableItemsInfo>& info,
                                              const engine::Vec2& position, const b2Vec2& velocity, float angle,
                                              bool stuck);
    void addPickableFreezerAmmoWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                        const b2Vec2& velocity, float angle, bool stuck);
    void addPickableTeslaAmmoWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position);
    void addPickablePlutoniumWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                      const b2Vec2& velocity);
    void addPickableCoinWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                 const b2Vec2& velocity);
    void addPickableMachinePartWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                        const b2Vec2& velocity);
    void addPickableEquipmentWithInfo(const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                                      const b2Vec2& velocity);
    // A zombie's thrown bubble (thrown-weapon kind 6).
    std::shared_ptr<ZombieBubble> addThrownBubble(const engine::Vec2& position, const engine::Vec2& target);

    // --- zombies (CatchLevelZombies.cpp) ---
    // A zombie the hunt scene has just made: it joins the lists and gets its own copies of the level's traps,
    // escape places, roof escape points, roof areas and the spawn holes it may hide in.
    void zombieAdded(const std::shared_ptr<Zombie>& zombie);
    // Once: every zombie leaves the level at the next chance, and so do those released later.
    void makeAllZombieRunAway();
    // The nearest zombie in front of the player, within the harpoon's reach and in its line of fire; the player
    // aims at it ((-10000, -10000) without one).
    void updateClosestZombiePlayerCanShoot();
    // A line of fire from the player's gun height to the zombie's feet, or else to 25 px above them.
    bool sendRayCastFromPlayerToZombie(const std::shared_ptr<Zombie>& zombie) const;

    std::vector<std::shared_ptr<Zombie>> _zombies;
    std::vector<std::shared_ptr<Trap>> _traps;
    std::vector<std::shared_ptr<ZombieEscapePlaceInfo>> _zombieEscapePlaces;
    std::vector<std::shared_ptr<ZombieEscapePlaceInfo>> _roofEscapePlaces;
    std::vector<std::shared_ptr<ActionAreaRoofArea>> _roofAreas;
    bool _allZombiesRunningAway = false;
    std::shared_ptr<Zombie> _closestShootableZombie;
    float _closestShootableZombieDistance = 0; // px

    // The city world's drops stop falling 40 points below where they were dropped.
    bool _pickablesLimitFall = false;
    bool _collectingAllItems = false;
    std::vector<std::shared_ptr<GraphicItem>> _pickables;

    std::string typeName() const override { return "CatchLevel"; }

private:
    void addPickable(const std::shared_ptr<GraphicItem>& item);
};
