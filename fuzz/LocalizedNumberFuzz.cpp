// Localised texts come from the Java side: filling in a number must copy the text around its one placeholder
// and nothing else, whatever the text holds.
#include "app/GNUtils.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int number = size > 0 ? static_cast<int8_t>(data[0]) * 1000003 : 0;
    const std::string shown = GNUtils::textWithNumber(text, number);
    const std::string digits = std::to_string(number);

    std::size_t at = std::string::npos, length = 0;
    for (std::size_t i = text.find('%'); i != std::string::npos && at == std::string::npos; i = text.find('%', i + 1)) {
        if (text.compare(i, 2, "%d") == 0 || text.compare(i, 2, "%i") == 0) at = i, length = 2;
        if (text.compare(i, 4, "%1$d") == 0) at = i, length = 4;
    }
    if (at == std::string::npos) {
        if (shown != text) std::abort();
        return 0;
    }
    if (shown.size() != text.size() - length + digits.size()) std::abort();
    if (shown.compare(0, at, text, 0, at) != 0) std::abort();
    if (shown.compare(at, digits.size(), digits) != 0) std::abort();
    if (shown.compare(at + digits.size(), std::string::npos, text, at + length, std::string::npos) != 0) std::abort();
    return 0;
}
