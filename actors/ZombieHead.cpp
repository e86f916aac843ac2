#include "actors/ZombieHead.h"

#include "app/Allocators.h"
#include "content/ZombieInfoForGameplay.h"

std::shared_ptr<ZombieHead> ZombieHead::createWithZombieInfo(const std::shared_ptr<ZombieInfoForGameplay>& info, bool) {
    if (!info) return {};
    auto head = gn_vantic_allocator<ZombieHead>::alloc();
    if (!head->initWithFrameName("empty.png")) return {};
    head->setAnchorPoint(engine::Vec2(0, 0));
    head->_headTemplate = info->zombieTemplate;
    head->_spawnPeekOffset = engine::Vec2(0, -10);
    head->_peekOffsetY = -4;
    return head;
}

void ZombieHead::changeDefaultFace(FaceTypes face) {
    _defaultFaceType = face;
}

void ZombieHead::makeFace(FaceTypes face) {
    _currentFaceType = face;
}
