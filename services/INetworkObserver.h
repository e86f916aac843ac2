#pragma once

// Told of every change of network reachability.
class INetworkObserver {
public:
    virtual void notifyNetworkAvailability(bool available) = 0;

protected:
    ~INetworkObserver() = default;
};
