#include "levels/LevelFixtureData.h"

#include "app/Allocators.h"

std::shared_ptr<LevelFixtureData> LevelFixtureData::createWithMaterial(LevelMaterialTypes material) {
    auto data = gn_managed_allocator<LevelFixtureData>::alloc();
    data->material = material;
    return data;
}
