/*
 * Provides a shared node, created on first use, that passes event and revenue calls on to
 * gn::AdjustWrapper unchanged.
 */
#include "services/AdjustHelper.h"

#include "app/Allocators.h"
#include "app/ResetRegistry.h"
#include "platform/AdjustWrapper.h"

std::shared_ptr<AdjustHelper> AdjustHelper::_sharedHelper;

std::shared_ptr<AdjustHelper> AdjustHelper::sharedHelper() {
    // Creation and registration happen together, while the pointer is null; later calls return the
    // same object.
    if (!_sharedHelper) {
        _sharedHelper = create();
        ResetRegistry::addHolder("AdjustHelper", _sharedHelper);
    }
    return _sharedHelper;
}

std::shared_ptr<AdjustHelper> AdjustHelper::create() {
    auto helper = gn_vantic_allocator<AdjustHelper>::alloc();
    // An object whose init fails is dropped, and the caller gets null.
    if (!helper->init()) return {};
    return helper;
}

bool AdjustHelper::init() {
    return engine::Node::init();
}

void AdjustHelper::trackEvent(std::string token) {
    gn::AdjustWrapper::trackEvent(token);
}

void AdjustHelper::trackRevenue(std::string token, float revenue, std::string currencyCode) {
    gn::AdjustWrapper::trackRevenue(token, revenue, currencyCode);
}
