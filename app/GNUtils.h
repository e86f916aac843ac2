#pragma once

#include <string>

// Event, dictionary and node helpers.
class GNUtils {
public:
    // Sends the custom event at once to every listener of the name; the sender owns the user data.
    static void dispatchCustomEvent(const std::string& name, void* userData);
};
