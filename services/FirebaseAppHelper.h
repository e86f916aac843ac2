#pragma once

#include "sdk/firebase/App.h"

#include <memory>

namespace gn {

// Creates and keeps the one app object that the remote-configuration, analytics and messaging modules run on.
class FirebaseAppHelper {
public:
    static std::shared_ptr<FirebaseAppHelper> sharedHelper();

    // Once: later calls keep the first app. A failed creation leaves the app absent.
    void initializeFireBaseApp();
    // Null before initializeFireBaseApp, or when the app could not be made.
    sdk::App* getFirebaseApp() const { return _firebaseApp.get(); }

private:
    static std::shared_ptr<FirebaseAppHelper> _sharedHelper;
    std::unique_ptr<sdk::App> _firebaseApp;
};

} // namespace gn
