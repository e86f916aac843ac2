/*
 * Packs the actors of one catch and its kind into a node, copying the list of weak pointers.
 */
#include "weapons/CatchDataNode.h"

#include "app/Allocators.h"

std::shared_ptr<CatchDataNode> CatchDataNode::createWithActorArray(const std::vector<std::weak_ptr<Actor>>& actors,
                                                                   CatchTypes type) {
    auto node = gn_vantic_allocator<CatchDataNode>::alloc();
    // The node's own init must succeed before the record is filled.
    if (!node->init() || !node->initWithActorArray(actors, type)) return {};
    return node;
}

bool CatchDataNode::initWithActorArray(const std::vector<std::weak_ptr<Actor>>& actors, CatchTypes type) {
    _catchType = type;
    _actors = actors;
    return true;
}
