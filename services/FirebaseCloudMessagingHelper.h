/*
 * Declares the shared helper that owns the messaging wrapper, whose type is only forward-declared,
 * so the constructor and destructor are defined in the source file.
 */
#pragma once

#include <memory>

namespace gn {
class FirebaseCloudMessagingWrapper;
}

// Starts push messaging once.
class FirebaseCloudMessagingHelper {
public:
    static std::shared_ptr<FirebaseCloudMessagingHelper> sharedHelper();

    FirebaseCloudMessagingHelper();
    ~FirebaseCloudMessagingHelper();

    void initCloudMessagingConfig();

private:
    static std::shared_ptr<FirebaseCloudMessagingHelper> _sharedHelper;
    std::unique_ptr<gn::FirebaseCloudMessagingWrapper> _wrapper;
    bool initialized = false;
};
