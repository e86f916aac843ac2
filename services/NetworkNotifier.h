#pragma once

#include "services/INetworkObserver.h"

#include <vector>

class INetworkNotifier {
public:
    virtual void registerObserver(INetworkObserver* observer) = 0;
    virtual void removeObserver(INetworkObserver* observer) = 0;
    virtual void notifyObserversWithNetworkAvailability(bool available) = 0;
    virtual ~INetworkNotifier() = default;
};

// Reports reachability to its observers in the order they registered. It does not own them.
class NetworkNotifier : public INetworkNotifier {
public:
    // Appends, also an observer already registered (it is then told twice).
    void registerObserver(INetworkObserver* observer) override;
    // Removes the first entry of the observer; nothing when there is none.
    void removeObserver(INetworkObserver* observer) override;
    void notifyObserversWithNetworkAvailability(bool available) override;

private:
    std::vector<INetworkObserver*> _observers;
};
