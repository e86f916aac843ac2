/*
 * Gives a spent dart its sprite, body and record, and pins it in place when it has stuck. A free
 * dart keeps tumbling under weak angular damping, while a stuck one is welded and then taken out
 * of the simulation.
 */
#include "weapons/PickableDart.h"

#include "app/GNUtils.h"
#include "content/ItemsInfo.h"
#include "gameplay/Box2dHelper.h"
#include "weapons/GraphicItem.h"
#include "weapons/HoveringPickable.h"

namespace pickable_dart {
namespace {
constexpr float kMaxSpin = 30; // rad/s
const engine::Vec2 kDartAnchor(0.7f, 0.5f);
} // namespace

bool initWithWorld(GraphicItem& dart, EquipmentIds weapon, const engine::Vec2& bodyScale, b2World* world,
                   const std::shared_ptr<PickableItemsInfo>& info, const engine::Vec2& position,
                   const b2Vec2& velocity, float angle, bool stuck, b2Body* ground, bool waterEnabled,
                   float waterLine) {
    const auto record = ItemsInfo::weaponInfoById(weapon);
    const std::string frame = stuck ? "tranquilizer_arrow_hit.png" : (record ? record->bulletFrame : "empty.png");
    // Anything from -30 to 30 rad/s; a draw of 0.25 gives -15.
    const float spin = kMaxSpin * (2 * hovering_pickable::random01() - 1);
    if (!dart.initWithWorld(world, GNUtils::createSprite(frame), bodyScale, position, angle, velocity, spin, 0.9f, 2,
                            false, true, waterEnabled, waterLine))
        return false;
    dart._pickableInfo = info;
    if (dart._graphic) {
        dart._graphic->setAnchorPoint(kDartAnchor);
        dart._graphic->setRotation(angle * kRadiansToEngineDegrees);
    }
    // Must precede the weld, which takes its anchors from where the bodies are at that moment.
    dart.setPosition(position);
    dart._splashesInWater = true;
    if (!dart._body) return true;
    dart._body->SetAngularDamping(0.2f);
    if (stuck && ground) {
        b2WeldJointDef weld;
        weld.Initialize(dart._body, ground, dart._body->GetWorldCenter());
        weld.collideConnected = false;
        world->CreateJoint(&weld);
        // A disabled body neither moves nor collides. Box2D forbids this call and CreateJoint
        // during a world step, so stuck darts must be made outside contact callbacks.
        dart._body->SetEnabled(false);
    }
    return true;
}
} // namespace pickable_dart
