#include "gameplay/CameraHelper.h"

#include "app/Allocators.h"

std::shared_ptr<CameraHelper> CameraHelper::create() {
    auto camera = gn_vantic_allocator<CameraHelper>::alloc();
    if (!camera->init()) return {};
    return camera;
}
