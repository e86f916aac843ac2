#include "services/NetworkNotifier.h"

#include <algorithm>

void NetworkNotifier::registerObserver(INetworkObserver* observer) {
    _observers.push_back(observer);
}

void NetworkNotifier::removeObserver(INetworkObserver* observer) {
    auto it = std::find(_observers.begin(), _observers.end(), observer);
    if (it != _observers.end()) _observers.erase(it);
}

void NetworkNotifier::notifyObserversWithNetworkAvailability(bool available) {
    // A copy: an observer may register or leave while it is told.
    const auto observers = _observers;
    for (INetworkObserver* observer : observers)
        observer->notifyNetworkAvailability(available);
}
