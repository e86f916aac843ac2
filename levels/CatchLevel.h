#pragma once

#include "levels/Level.h"

#include <memory>
#include <vector>

class GraphicItem;
class PickableItemsInfo;
class ZombieBubble;

// The hunting level: what loose items, pickables and traps ask of it (least form: explosions, the pickables it
// drops and collects, and thrown bubbles).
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

    // The city world's drops stop falling 40 points below where they were dropped.
    bool _pickablesLimitFall = false;
    bool _collectingAllItems = false;
    std::vector<std::shared_ptr<GraphicItem>> _pickables;

    std::string typeName() const override { return "CatchLevel"; }

private:
    void addPickable(const std::shared_ptr<GraphicItem>& item);
};
