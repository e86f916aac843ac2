#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <memory>

// One bone of a two-joint limb: its sprite (held weakly, the owner keeps it), length in pixels and bend direction.
class IKJoint : public GNBase<engine::Node> {
public:
    // Empty when the node cannot be initialised. The two angles (degrees) are kept; the solver does not read them.
    static std::shared_ptr<IKJoint> createWithSprite(const std::shared_ptr<engine::Sprite>& sprite, float length,
                                                     bool inverted, float firstAngle, float secondAngle);

    // Empty once the sprite is gone.
    std::shared_ptr<engine::Sprite> getSprite() const { return _sprite.lock(); }
    float length() const { return _length; }
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }
    float firstAngle() const { return _firstAngle; }
    float secondAngle() const { return _secondAngle; }

    std::string typeName() const override { return "IKJoint"; }

private:
    std::weak_ptr<engine::Sprite> _sprite;
    float _length = 0;
    bool _inverted = false;
    float _firstAngle = 0, _secondAngle = 0;
};
