#pragma once

// Network reachability as the Java side sees it.
class ReachibilityWrapper {
public:
    static bool isReachable();
};
