#pragma once

#include "app/Singleton.h"
#include "services/NetworkNotifier.h"

// Asks the platform once a second whether the network is reachable and reports every change to the observers.
class NetworkListener : public Singleton<NetworkListener> {
public:
    explicit NetworkListener(Singleton<NetworkListener>::initializer);
    ~NetworkListener();

    // Starts the watch: registers the analytics tracker, reports the reachability once, then polls every second.
    void run();
    void initializeObservers();

    INetworkNotifier& notifier() { return *_notifier; }
    bool reachable() const { return _reachable; }
    // Tests: no observers, nothing stored, no poll.
    void resetForTesting();

private:
    void _tick();

    bool _reachable = false; // last reachability the poll stored
    NetworkNotifier* _notifier = nullptr;
};
