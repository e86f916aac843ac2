// Replies of the limits file, the version file and the location lookup, and bodies read back for the country, are
// outside input: the readers must answer a map (or the text unchanged) on any bytes.
#include "services/AnalyticsJSONBuilder.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto& builder = AnalyticsJSONBuilder::instance();
    builder.parseJSON(text.c_str());
    builder.parseAnalyticsPropertyJSON(text.c_str());
    builder.modifyCountryValueInJson(text, "FI");
    return 0;
}
