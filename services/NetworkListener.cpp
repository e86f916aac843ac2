/*
 * Polls the platform's reachability from the engine's scheduler and passes it to the observers of
 * a notifier it owns; the last value a tick stored decides whether the next one has anything to
 * report.
 */
#include "services/NetworkListener.h"

#include "app/ResetRegistry.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/scheduler/Scheduler.h"
#include "platform/ReachibilityWrapper.h"
#include "services/AnalyticsTracker.h"

NetworkListener::NetworkListener(Singleton<NetworkListener>::initializer) : _notifier(new NetworkNotifier) {
    ResetRegistry::add("NetworkListener", [] { instance().resetForTesting(); });
}

NetworkListener::~NetworkListener() {
    // The scheduled lambda holds this, so the poll has to end before the object goes.
    engine::Director::shared().scheduler().unscheduleAll(this);
    delete _notifier;
}

void NetworkListener::run() {
    initializeObservers();
}

void NetworkListener::initializeObservers() {
    _notifier->registerObserver(&AnalyticsTracker::instance());
    // The first report leaves _reachable as it is, so the first tick with the network up reports it again.
    _notifier->notifyObserversWithNetworkAvailability(ReachibilityWrapper::isReachable());
    engine::Director::shared().scheduler().schedule(this, "key", 1.0f, engine::kRepeatForever, 0.0f,
                                                    [this](float) { _tick(); });
}

void NetworkListener::_tick() {
    if (ReachibilityWrapper::isReachable() == _reachable) return;
    _reachable = ReachibilityWrapper::isReachable();
    _notifier->notifyObserversWithNetworkAvailability(_reachable);
}

void NetworkListener::resetForTesting() {
    engine::Director::shared().scheduler().unscheduleAll(this);
    // A reference taken from notifier() earlier dies here; observers have to register with the new
    // notifier, and run() starts the poll again.
    delete _notifier;
    _notifier = new NetworkNotifier;
    _reachable = false;
}
