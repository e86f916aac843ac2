#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <memory>

class Actor;
class Bullet;

// The middle render layer of a hunt: actors, spawn points, props, projectiles and harpoon ropes, all in one plain
// batch node (an actor finds the layer as its parent's parent).
class MiddleGraphicsHolder : public GNBase<engine::Node> {
public:
    static constexpr int kBulletZ = 6;

    static std::shared_ptr<MiddleGraphicsHolder> create();
    bool init() override;

    void addBatchNodeItem(const std::shared_ptr<engine::Node>& node, int z);
    void reorderBatchNodeItem(const std::shared_ptr<engine::Node>& node, int z);
    // The node leaves whatever parent it has; its actions and timers stop.
    void removeBatchItem(const std::shared_ptr<engine::Node>& node);
    void gameSceneRemoved() {}

    // The projectile of a fired gun (charge 0..1, angle in radians), drawn in the layer; empty when it cannot be
    // made.
    std::shared_ptr<Bullet> shootBulletType(int weaponId, float charge, const engine::Vec2& position, float angle,
                                            const std::shared_ptr<Actor>& shooter, b2World* world, bool waterFlag,
                                            float waterLine);
    // Ties a harpoon back to its shooter with a chain of rope bodies, the first pinned to the harpoon and the last
    // to the anchor body; the pieces after the first start turned back when `flip` is set. Returns the shooter's
    // pin (null without a harpoon body or anchor).
    b2Joint* addLongRopeToBullet(const std::shared_ptr<Bullet>& bullet, b2Body* anchorBody, bool flip);

    const std::shared_ptr<engine::Sprite>& ropeContainerParent() const { return _ropeContainerParent; }
    std::string typeName() const override { return "MiddleGraphicsHolder"; }

    // Every rope container is made inside it.
    std::shared_ptr<engine::Sprite> _ropeContainerParent;
    std::shared_ptr<engine::Node> _batchNode;
};
