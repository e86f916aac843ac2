/*
 * Makes a fixture's material tag in two steps, the node's own init and then the material; if
 * either fails, the caller gets an empty pointer.
 */
#include "levels/LevelFixtureData.h"

#include "app/Allocators.h"

std::shared_ptr<LevelFixtureData> LevelFixtureData::create() {
    return createWithMaterialType(LevelMaterialGround);
}

std::shared_ptr<LevelFixtureData> LevelFixtureData::createWithMaterialType(LevelMaterialTypes material) {
    auto data = gn_vantic_allocator<LevelFixtureData>::alloc();
    if (!data->init() || !data->initWithMaterialType(material)) return {};
    return data;
}

bool LevelFixtureData::initWithMaterialType(LevelMaterialTypes material) {
    _materialType = material;
    return true;
}
