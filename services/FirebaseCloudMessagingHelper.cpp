/*
 * Starts push messaging through a platform wrapper and remembers whether that worked. The shared
 * helper is made on first use, and initCloudMessagingConfig may be called again until a start
 * succeeds.
 */
#include "services/FirebaseCloudMessagingHelper.h"

#include "app/Allocators.h"
#include "app/ResetRegistry.h"
#include "platform/FirebaseCloudMessagingWrapper.h"
#include "platform/GNLOG.h"

std::shared_ptr<FirebaseCloudMessagingHelper> FirebaseCloudMessagingHelper::_sharedHelper;

FirebaseCloudMessagingHelper::FirebaseCloudMessagingHelper() = default;
FirebaseCloudMessagingHelper::~FirebaseCloudMessagingHelper() = default;

std::shared_ptr<FirebaseCloudMessagingHelper> FirebaseCloudMessagingHelper::sharedHelper() {
    if (!_sharedHelper) {
        _sharedHelper = gn_managed_allocator<FirebaseCloudMessagingHelper>::alloc();
        ResetRegistry::addHolder("FirebaseCloudMessagingHelper", _sharedHelper);
    }
    return _sharedHelper;
}

void FirebaseCloudMessagingHelper::initCloudMessagingConfig() {
    if (initialized) {
        GNLOG::LOG("FirebaseCloudMessagingHelper RemoteConfig already inited!");
        return;
    }
    // A failed start may be retried; the SDK keeps a pointer to its listener, so the old wrapper stays alive.
    if (!_wrapper) _wrapper = std::make_unique<gn::FirebaseCloudMessagingWrapper>();
    // The result is read straight after the start; if it is false, the next call passes the check
    // above and starts the same wrapper again.
    _wrapper->initCloudMessagingConfig();
    initialized = _wrapper->isCloudMessagingInitialised();
}
