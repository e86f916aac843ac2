#include "actors/CageShip.h"

#include "actors/Player.h"
#include "app/Allocators.h"

std::shared_ptr<CageShip> CageShip::create() {
    auto ship = gn_vantic_allocator<CageShip>::alloc();
    if (!ship->initWithFrameName("empty.png")) return {};
    return ship;
}
