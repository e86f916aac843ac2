#include "app/SceneInfo.h"

#include "app/Allocators.h"

std::shared_ptr<SceneInfo> SceneInfo::sharedInfo() {
    static std::shared_ptr<SceneInfo> info = gn_managed_allocator<SceneInfo>::alloc();
    return info;
}
