/*
 * Creates a folded net that pops into view and can turn freely, as its rotation is not fixed.
 */
#include "weapons/PickableNet.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"

std::shared_ptr<PickableNet> PickableNet::createWithWorld(b2World* world, const std::shared_ptr<PickableItemsInfo>& info,
                                                          const engine::Vec2& position, const b2Vec2& velocity,
                                                          bool waterEnabled, float waterLine) {
    auto net = gn_vantic_allocator<PickableNet>::alloc();
    if (!net->initWithWorld(world, GNUtils::createSprite("net_compressed.png"), engine::Vec2(1, 1), position, 0,
                            velocity, 0, 0.9f, 2, true, true, waterEnabled, waterLine))
        return net;
    net->_pickableInfo = info;
    if (net->_graphic) {
        // Starting from zero lets the tween below grow it to full size in 0.1 s.
        net->_graphic->setScale(0);
        net->_graphic->run(engine::act::sineOut(engine::act::scaleTo(0.1f, 1)));
    }
    // Slows turning by about 5% per 1/60 s step.
    if (net->_body) net->_body->SetAngularDamping(3);
    return net;
}
