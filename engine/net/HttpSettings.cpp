/*
 * Registers the string entries of a settings map as base addresses, skipping other kinds.
 */
#include "engine/net/Http.h"

namespace engine {

void Http::loadBaseAddresses(const ValueMap& settings) {
    for (const auto& entry : settings)
        if (entry.second.kind() == Value::Kind::String) setBaseAddress(entry.first, entry.second.toString());
}

} // namespace engine
