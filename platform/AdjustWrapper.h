#pragma once

#include <string>

namespace gn {

// Attribution events, passed to the activity's attribution SDK.
class AdjustWrapper {
public:
    static void trackEvent(const std::string& token);
    static void trackRevenue(const std::string& token, float amount, const std::string& currencyCode);
};

} // namespace gn
