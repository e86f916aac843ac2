#pragma once

#include <string>

// The saved progress in short, for a person at the end of a desktop session: one line a figure (cash, premium
// currency, player level, the bought machines with their levels, the zombies in storage, the daily challenge),
// each "name: value".
class ProgressSummary {
public:
    static std::string text();
    // The lifetime counters that only grow (cash earned, zombies caught, hunts started) that changed since the last
    // call, one "name OLD -> NEW" line each; the first call only takes them in.
    static std::string changes();
};
