#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <vector>

class Actor;
class CapturingNetSensor;
class DataNode;

// The physical net of the net gun: ten bodies (a hub, two arms of two segments with catching sensors, two rims of
// two segments and an end) joined by motorised and free revolute joints and a rope joint. It starts folded at the
// muzzle, springs open in flight, catches every zombie its sensors touch until it lands (its hub at 4 m/s or less
// once), then drapes over its catch. It draws itself as 36 stretched rope sprites between 20 points that follow
// the bodies. Pixels in the layer, metres in the world (32 px a metre), frames in ratio units.
//
// The hunt scene reads the flags (landed, has caught, ready for pick-up), the hub and the caught actors; whoever
// removes a net calls `removeBodies` first: the destructor never touches the world.
class CapturingNet : public GNBase<engine::Sprite>, public std::enable_shared_from_this<CapturingNet> {
public:
    enum BodyKinds { Hub = 1, End = 2, RimNear = 3, RimFar = 4, InnerArm = 5, OuterArm = 6 };
    static constexpr int kPointCount = 20;
    static constexpr int kRopeCount = 36;

    static std::shared_ptr<CapturingNet> create();
    // Angle in radians, speed in m/s, water line in px. Empty when the sprite cannot be made.
    static std::shared_ptr<CapturingNet> createWithWorld(b2World* world, const engine::Vec2& position, float angle,
                                                         float speed, bool hasWater, float waterLine);
    bool initWithWorld(b2World* world, const engine::Vec2& position, float angle, float speed, bool hasWater,
                       float waterLine);
    bool init() override;
    void update(float delta) override;

    // One body of the kind at a point (px) and angle, with the fixtures of its kind; `right` chooses the side of
    // an arm's or rim's apex and sensor. Every body but the hub goes into the body records.
    b2Body* createBody(int kind, const engine::Vec2& position, float angle, float length, bool right);
    engine::Sprite* createRopeSpriteAndFlip(bool flip);
    engine::Sprite* createPointAndHide(bool hide);

    // The actor goes into the net (nothing once the net has landed). True when the actor is a plutonium zombie:
    // it does not enter the net, and the caller takes it out of play (`Actor::removeActorInstantly`) once the
    // physics step is over.
    bool zombieCaught(const std::shared_ptr<Actor>& actor);
    // Every body keeps 40 % of its velocity and gets `force` (m/s) away from the point (px).
    void addForceFromPoint(float force, const engine::Vec2& point);
    // Once: the arms' motors stop and they may fold further around what they hold.
    void removeNetOpeningTorgue();
    // The hub stops colliding while the ship hoists the net.
    void startedReelingInToShip();
    // Destroys the ten bodies (their joints go with them) and their body-table entries.
    void removeBodies();

    std::string typeName() const override { return "CapturingNet"; }

    // --- data ----------------------------------------------------------------------------------------------------
    bool _openingTimerDone = false;
    int _pointCount = kPointCount;
    int _ropeCount = kRopeCount;
    float _shotAngle = 0;       // radians
    float _launchSpeed = 0;     // m/s
    float _innerArmLength = 60; // px
    float _outerArmLength = 60; // px
    float _rimReach = 0;        // px
    b2Body* _rightInnerArm = nullptr;
    b2Body* _rightOuterArm = nullptr;
    b2Body* _leftInnerArm = nullptr;
    b2Body* _leftOuterArm = nullptr;
    b2Body* _rightRimNear = nullptr;
    b2Body* _rightRimFar = nullptr;
    b2Body* _leftRimNear = nullptr;
    b2Body* _leftRimFar = nullptr;
    b2Body* _endBody = nullptr;
    // Hub to right inner, right inner to right outer, hub to left inner, left inner to left outer.
    std::array<b2RevoluteJoint*, 4> _motorJoints{};
    bool _openingTorqueRemoved = false;
    std::vector<std::shared_ptr<engine::Sprite>> _points;
    std::vector<std::shared_ptr<engine::Sprite>> _ropes;
    float _stillTime = 0;
    engine::Vec2 _lastPosition;
    bool _hasWater = false;
    float _waterLine = 0;
    bool _hasCaught = false;
    bool _readyForPickUp = false;
    bool _landed = false;
    float _age = 0;
    b2World* _world = nullptr;
    // One per body but the hub, in creation order, each carrying its body as user pointer.
    std::vector<std::shared_ptr<DataNode>> _bodyRecords;
    b2Body* _hubBody = nullptr;
    std::vector<std::weak_ptr<Actor>> _caughtActors;
    // The arms' sensors (right inner, right outer, left inner, left outer).
    std::vector<std::shared_ptr<CapturingNetSensor>> _sensors;

private:
    // The ten bodies, hub first, for the per-frame passes.
    std::array<b2Body*, 10> bodies() const;
    void updateWater();
    void steerOrLand();
    void updatePointsAndRopes();
    void checkLyingStill();
};
