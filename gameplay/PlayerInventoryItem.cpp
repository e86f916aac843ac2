/*
 * Builds an inventory item in two steps, node setup before id and count; if the setup fails the
 * caller gets an empty pointer.
 */
#include "gameplay/PlayerInventoryItem.h"

#include "app/Allocators.h"

std::shared_ptr<PlayerInventoryItem> PlayerInventoryItem::createWithId(EquipmentIds id, int count) {
    auto item = gn_vantic_allocator<PlayerInventoryItem>::alloc();
    if (!item->init()) return {};
    item->initWithId(id, count);
    return item;
}

bool PlayerInventoryItem::initWithId(EquipmentIds id, int count) {
    this->id = id;
    this->count = count;
    return true;
}
