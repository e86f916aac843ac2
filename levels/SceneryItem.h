#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <memory>
#include <string>

class BodyTable;

// A springy piece of scenery fixed at one end (a branch, a trunk, an antenna, skis): a thin dynamic body hinged to
// the level's ground body by a motorised revolute joint. Whatever knocks it aside, the motor brings it back to its
// rest angle; a quick swing plays a twig sound. The item is an invisible sprite holding its pictures. Its body and
// joint belong to the world and go with it.
class SceneryItem : public GNBase<engine::Sprite> {
public:
    // Empty when the frame cannot be used.
    static std::shared_ptr<SceneryItem> createWithImageNamed(const std::string& frameName);
    // The item of a scenery id (2 to 15) with its pivot at the position (level pixels), placed `offset` pixels from
    // the pivot along its rest angle; mirrored turns the rest angle a into pi - a. The body is registered in the
    // hunt's table. Empty, with no body, for an unknown id or a missing picture.
    static std::shared_ptr<SceneryItem> createSceneryItemToWorld(b2World* world, BodyTable* bodies, b2Body* ground,
                                                                 const engine::Vec2& position, int id, float offset,
                                                                 bool mirrored = false);

    // Per frame: the spring of the motor and the twig sound.
    void update(float dt) override;
    // After each physics step (the hunt's walk over the bodies): the item takes the body's angle, and its
    // position when it follows the body.
    void followBody();

    float _twigSoundCooldown = 4; // frame-time units
    float _lastRotation = 0;      // degrees
    bool _hasUpdated = false;
    b2RevoluteJoint* _joint = nullptr;
    float _restAngle = 0; // radians
    float _springStrength = 1.0f;
    b2Body* _body = nullptr;
    bool _silent = false;
    bool _followsBodyPosition = false;
    // The item turns its child pictures itself; otherwise the whole item turns.
    bool _rotatesPictures = false;
    std::shared_ptr<engine::Sprite> _branchSprite;
    std::shared_ptr<engine::Sprite> _secondSprite;
    // Shadow, base or background picture.
    std::shared_ptr<engine::Sprite> _backSprite;

    std::string typeName() const override { return "SceneryItem"; }
};
