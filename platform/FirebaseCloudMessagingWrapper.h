#pragma once

#include "sdk/firebase/Messaging.h"

namespace gn {

// Push messaging on the shared app object. Incoming messages and tokens are ignored.
class FirebaseCloudMessagingWrapper : public sdk::messaging::Listener {
public:
    ~FirebaseCloudMessagingWrapper() override = default;
    void OnMessage(const sdk::messaging::Message& message) override;
    void OnTokenReceived(const char* token) override;

    void initCloudMessagingConfig();
    bool isCloudMessagingInitialised() const { return _initialised; }

private:
    bool _initialised = false;
};

} // namespace gn
