#pragma once

// A cage ship in the actor test world: level bounds at x 0 and 3000, its front part in the game layer.

#include "ActorFixture.h"

#include "actors/AreaForShipToAvoid.h"
#include "actors/CageHook.h"
#include "actors/CageShip.h"

class ShipTest : public ActorTest {
protected:
    static constexpr float kRight = 3000;

    std::shared_ptr<CageShip> ship(const engine::Vec2& at = engine::Vec2(500, 600)) {
        std::shared_ptr<engine::Node> parent(layer, [](engine::Node*) {});
        auto made = CageShip::createWithWorld(&world, at, parent, 8, engine::Vec2(0, 100), engine::Vec2(kRight, 100));
        if (made) layer->addChild(made.get());
        return made;
    }
    static uint16_t mask(const b2Fixture* f) { return f->GetFilterData().maskBits; }
    static uint16_t category(const b2Fixture* f) { return f->GetFilterData().categoryBits; }
};
