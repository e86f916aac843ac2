#pragma once

#include <memory>

namespace engine {
class EventListener;
}

// A registered event listener, owned by the object that registered it (as a rule in a member list of handles).
// It keeps the listener alive; when the last copy goes, the listener is removed from the dispatcher (unless it is
// gone already) and released.
using EventListenerHandle = std::shared_ptr<engine::EventListener>;
