#include "debug/DebugScreen.h"

#include "app/Allocators.h"
#include "app/ResetRegistry.h"

namespace {

std::shared_ptr<DebugScreen>& sharedHolder() {
    static std::shared_ptr<DebugScreen> screen;
    return screen;
}

const ResetRegistry::AtLoad kReset("DebugScreen", [] { sharedHolder().reset(); });

} // namespace

std::shared_ptr<DebugScreen> DebugScreen::create() {
    auto screen = gn_vantic_allocator<DebugScreen>::alloc();
    if (!screen->init()) return {};
    sharedHolder() = screen;
    return screen;
}

std::shared_ptr<DebugScreen> DebugScreen::sharedScreen() { return sharedHolder(); }

bool DebugScreen::init() {
    if (!GNBase<engine::Node>::init()) return false;
    setVisible(false);
    return true;
}

void DebugScreen::animateIn() {
    _shown = true;
    setVisible(true);
}

void DebugScreen::gameSceneRemoved() { sharedHolder().reset(); }
