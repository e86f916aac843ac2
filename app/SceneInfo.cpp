/*
 * Creates the shared scene record on first use and registers its reset with ResetRegistry.
 */
#include "app/SceneInfo.h"

#include "app/Allocators.h"
#include "app/ResetRegistry.h"

std::shared_ptr<SceneInfo> SceneInfo::sharedInfo() {
    static std::shared_ptr<SceneInfo> info;
    if (!info) {
        info = gn_managed_allocator<SceneInfo>::alloc();
        ResetRegistry::addHolder("SceneInfo", info);
    }
    return info;
}
