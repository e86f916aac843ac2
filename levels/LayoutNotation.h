#pragma once

#include "levels/LayoutCall.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace LayoutNotation {

// Reads "code args; code args; ..." (see LayoutCall.h). An unreadable call is logged and skipped.
LayoutListing parse(const std::string& listing);
// One listing per text, in order.
std::vector<LayoutListing> parseEach(std::initializer_list<const char*> listings);
// The call back in the notation, numbers without trailing zeros: parse(format(c)) gives c.
std::string format(const LayoutCall& call);
std::string format(const LayoutListing& listing);

} // namespace LayoutNotation
