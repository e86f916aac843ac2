/*
 * Makes a limb's bone and fills in its fields once the node is initialised; a failed start gives
 * an empty pointer, which IKSystem::addJoint has to allow for.
 */
#include "gameplay/IKJoint.h"

#include "app/Allocators.h"

std::shared_ptr<IKJoint> IKJoint::createWithSprite(const std::shared_ptr<engine::Sprite>& sprite, float length,
                                                   bool inverted, float firstAngle, float secondAngle) {
    auto joint = gn_vantic_allocator<IKJoint>::alloc();
    if (!joint->init()) return {};
    joint->_sprite = sprite;
    joint->_length = length;
    joint->_inverted = inverted;
    joint->_firstAngle = firstAngle;
    joint->_secondAngle = secondAngle;
    return joint;
}
