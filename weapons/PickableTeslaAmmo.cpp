/*
 * Makes a spent charge that rises, then hovers without end. createWithWorld sets up the body and
 * starts the rise on the graphic, and the end of that action calls startHoveringAnimation.
 */
#include "weapons/PickableTeslaAmmo.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "gameplay/Box2dHelper.h"

std::shared_ptr<PickableTeslaAmmo> PickableTeslaAmmo::create() {
    auto charge = gn_vantic_allocator<PickableTeslaAmmo>::alloc();
    if (!charge->init()) return {};
    return charge;
}

std::shared_ptr<PickableTeslaAmmo> PickableTeslaAmmo::createWithWorld(b2World* world,
                                                                      const std::shared_ptr<PickableItemsInfo>& info,
                                                                      const engine::Vec2& position,
                                                                      const b2Vec2& velocity, float angle, b2Body*) {
    auto charge = gn_vantic_allocator<PickableTeslaAmmo>::alloc();
    if (!charge->initWithWorld(world, GNUtils::createSprite("tesla_ammo_pickable.png"), engine::Vec2(0.8f, 0.8f),
                               position, angle, velocity, 0, 0.9f, 2, true, true, false, 0))
        return charge;
    charge->_pickableInfo = info;
    charge->setPosition(position);
    if (charge->_body) {
        charge->_body->SetFixedRotation(true);
        // Fixing the rotation recomputes the mass, which a point body does not have.
        Box2dHelper::ensurePositiveMass(charge->_body);
        // Box2D by default uses the larger restitution of the two touching fixtures, so a bouncy
        // surface can still throw it back.
        charge->_body->GetFixtureList()->SetRestitution(0);
    }
    if (!charge->_graphic) return charge;
    using namespace engine::act;
    PickableTeslaAmmo* self = charge.get();
    // The callback holds a plain pointer, which does not keep the charge alive, so the charge must
    // still exist when the 0.6 s rise ends.
    charge->_graphic->run(sequence({sineInOut(moveTo(0.6f, engine::Vec2(0, 40))), call([self] { self->startHoveringAnimation(); })}));
    if (auto flash = GNUtils::createSprite("tesla_ammo_1.png")) {
        flash->setPosition(15, 15);
        charge->_graphic->addChild(flash.get());
        // Grows for 0.1 s, then fades out in another 0.1 s; the invisible sprite stays a child of
        // the graphic.
        flash->run(sequence({sineIn(scaleTo(0.1f, 0.65f)), fadeTo(0.1f, 0)}));
    }
    return charge;
}

// The moves are relative and cancel out, so after the rise to 40 it hovers between 40 and 50
// without drifting. Calling it during the rise, or twice, would make several actions move the same
// node.
void PickableTeslaAmmo::startHoveringAnimation() {
    if (!_graphic) return;
    using namespace engine::act;
    _graphic->run(forever(sequence({sineInOut(moveBy(0.5f, engine::Vec2(0, 10))), sineInOut(moveBy(0.5f, engine::Vec2(0, -10)))})));
}
