#pragma once

#include "app/Singleton.h"

// Network reachability (least form: the call logs).
class NetworkListener : public Singleton<NetworkListener> {
public:
    explicit NetworkListener(Singleton<NetworkListener>::initializer) {}

    void run();
};
