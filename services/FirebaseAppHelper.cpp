#include "services/FirebaseAppHelper.h"

#include "app/Allocators.h"
#include "platform/Env.h"

namespace gn {

std::shared_ptr<FirebaseAppHelper> FirebaseAppHelper::_sharedHelper;

std::shared_ptr<FirebaseAppHelper> FirebaseAppHelper::sharedHelper() {
    if (!_sharedHelper) _sharedHelper = gn_managed_allocator<FirebaseAppHelper>::alloc();
    return _sharedHelper;
}

void FirebaseAppHelper::initializeFireBaseApp() {
    if (_firebaseApp) return;
    // The game thread's environment and the activity, as the bridge keeps them.
    _firebaseApp.reset(sdk::App::create(Env::jni, Env::activity));
}

} // namespace gn
