#pragma once

#include <string>

namespace gn {

// The Java side's Facebook calls (only the share call so far).
class FacebookWrapper {
public:
    static void shareUrl(const std::string& address);
};

} // namespace gn
