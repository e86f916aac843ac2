#pragma once

#include "engine/base/Value.h"

#include <string>

namespace engine {

// Reads a property-list document (plist, dict, array, key, string, integer, real, true, false, date, data) into
// a value map. False, with a reason, for text that is not XML or not a property list whose root is a dict.
bool readPropertyList(const std::string& text, ValueMap& out, std::string& error);

// Numbers of a geometry text such as "{{2,4},{30,40}}" or "{-1.5,2}", in order; false when there are not `count`.
bool readNumbers(const std::string& text, float* numbers, int count);

} // namespace engine
