#include "services/FirebaseAppHelper.h"

#include "app/Allocators.h"
#include "app/ResetRegistry.h"
#include "engine/android/JniHelper.h"
#include "platform/Env.h"

namespace gn {

std::shared_ptr<FirebaseAppHelper> FirebaseAppHelper::_sharedHelper;

std::shared_ptr<FirebaseAppHelper> FirebaseAppHelper::sharedHelper() {
    if (!_sharedHelper) {
        _sharedHelper = gn_managed_allocator<FirebaseAppHelper>::alloc();
        ResetRegistry::addHolder("FirebaseAppHelper", _sharedHelper);
    }
    return _sharedHelper;
}

void FirebaseAppHelper::initializeFireBaseApp() {
    if (_firebaseApp) return;
    // This thread's environment from the engine, the activity as the bridge keeps it.
    _firebaseApp.reset(sdk::App::create(engine::JniHelper::getEnv(), Env::activity));
}

} // namespace gn
