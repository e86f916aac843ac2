/*
 * Starts push messaging with this object as the listener and logs the result code, which is also
 * written when there is no app object.
 */
#include "platform/FirebaseCloudMessagingWrapper.h"

#include "platform/GNLOG.h"
#include "services/FirebaseAppHelper.h"

namespace gn {

void FirebaseCloudMessagingWrapper::OnMessage(const sdk::messaging::Message&) {}

void FirebaseCloudMessagingWrapper::OnTokenReceived(const char*) {}

void FirebaseCloudMessagingWrapper::initCloudMessagingConfig() {
    sdk::App* app = FirebaseAppHelper::sharedHelper()->getFirebaseApp();
    // Without the app object the module cannot start.
    int result = app ? sdk::messaging::initialize(*app, this) : sdk::messaging::kInitResultFailedMissingDependency;
    GNLOG::LOG("FirebaseCloudMessagingWrapper: InitCloudMessagingConfig Result: %d", result);
    // Zero is success. Nothing here clears the flag, so a later failed start leaves it set.
    if (result == 0) _initialised = true;
}

} // namespace gn
