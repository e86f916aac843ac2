#include "platform/AdjustWrapper.h"

#include "platform/GNLOG.h"

namespace gn {

// Until the activity's attribution calls are bridged, the events are only logged.
void AdjustWrapper::trackEvent(const std::string&) {
    GNLOG::LOG("AdjustWrapper::trackEvent()");
}

void AdjustWrapper::trackRevenue(const std::string&, float, const std::string&) {
    GNLOG::LOG("AdjustWrapper::trackRevenue()");
}

} // namespace gn
