// Replies of the limits file, the version file and the location lookup, and bodies read back for the country, are
// outside input: the readers must answer a map (or the text unchanged) on any bytes, and a body that was valid JSON
// stays valid once its country is set.
#include "services/AnalyticsJSONBuilder.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
bool isJson(const std::string& text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return !document.HasParseError();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto& builder = AnalyticsJSONBuilder::instance();
    builder.parseJSON(text.c_str());
    builder.parseAnalyticsPropertyJSON(text.c_str());
    const std::string filled = builder.modifyCountryValueInJson(text, "F\"I");
    if (isJson(text) && !isJson(filled)) std::abort();
    return 0;
}
