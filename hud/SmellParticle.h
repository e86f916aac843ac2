#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <memory>

// A puff of smell from a bait or an edible item: it grows in, drifts up, creeps along the ground, slides off level
// geometry, is nudged by passing actors and fades. It steers by ray casts and area queries against the hunt's
// world and has no body of its own. Visual only. Velocities are points per frame; the per-frame steps are not
// scaled by the frame-time ratio.
class SmellParticle : public GNBase<engine::Sprite> {
public:
    // The tag every puff carries inside the front layer's smell node.
    static constexpr int kTag = 0x534D;

    // `unused` has no effect. Empty when the puff's frame is missing.
    static std::shared_ptr<SmellParticle> createWithWorld(b2World* world, const engine::Vec2& point,
                                                          const engine::Vec2& unused, const engine::Vec2& base,
                                                          int baitId, float strength, bool isBait);
    bool initWithWorld(b2World* world, const engine::Vec2& point, const engine::Vec2& unused,
                       const engine::Vec2& base, int baitId, float strength, bool isBait);
    // A still puff of "empty_smell_particle.png".
    static std::shared_ptr<SmellParticle> create();
    bool init() override;

    // Follows its bait when the id is its own.
    void updateBaitPosition(const engine::Vec2& point, int baitId) {
        if (baitId == _baitId) _origin = point;
    }
    // One fade step; the puff removes itself when it has faded out.
    void fadeParticle();
    void update(float dt) override;

    std::string typeName() const override { return "SmellParticle"; }

    b2World* _world = nullptr; // not owned
    float _life = 0;           // seconds before fading starts; -1 ends it early
    engine::Vec2 _velocity;
    float _gravity = 0; // added to the y velocity every frame
    float _targetScale = 1;
    float _strength = 0; // 0 to 1
    float _growRatio = 0;
    float _fadeStep = 0.02f;
    float _bounceSpeedFactor = 0.1f;
    float _drag = 1;      // x velocity factor per frame
    float _riseTimer = 0; // seconds
    int _baitId = 0;
    bool _growing = true;
    bool _isBait = true;
    engine::Vec2 _origin; // the emitting bait's position
};
