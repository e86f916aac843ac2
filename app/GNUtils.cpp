#include "app/GNUtils.h"

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"

void GNUtils::dispatchCustomEvent(const std::string& name, void* userData) {
    engine::Director::shared().eventDispatcher().dispatch(name, userData);
}
