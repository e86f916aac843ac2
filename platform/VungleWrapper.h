#pragma once

#include <functional>
#include <string>

namespace gn {

// No such ad network on this platform: nothing happens and callbacks are never called.
class VungleWrapper {
public:
    static void startWithAppId(const std::string&) {}
    static void setDelegates(const std::function<void(bool)>&, const std::function<void()>&) {}
    static bool isCachedAdAvailable() { return false; }
    static void playAd() {}
};

} // namespace gn
