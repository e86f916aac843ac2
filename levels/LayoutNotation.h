#pragma once

#include "levels/LayoutCall.h"

#include <string>

namespace LayoutNotation {

// Reads "code args; code args; ..." (see LayoutCall.h). An unreadable call is logged and skipped.
LayoutListing parse(const std::string& listing);
// The call back in the notation, numbers without trailing zeros: parse(format(c)) gives c.
std::string format(const LayoutCall& call);
std::string format(const LayoutListing& listing);

} // namespace LayoutNotation
