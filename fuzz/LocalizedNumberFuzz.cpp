// Localised texts come from the Java side: filling in a number must copy the text around its one placeholder
// and nothing else, whatever the text holds; a text of two placeholders filled twice (the map's droid status)
// takes the numbers in order and copies the rest.
#include "app/GNUtils.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Where the first placeholder at or after `from` stands and how long it is; npos when none.
std::size_t placeholder(const std::string& text, std::size_t from, std::size_t& length) {
    for (std::size_t i = text.find('%', from); i != std::string::npos; i = text.find('%', i + 1)) {
        if (text.compare(i, 2, "%d") == 0 || text.compare(i, 2, "%i") == 0) return length = 2, i;
        if (text.compare(i, 4, "%1$d") == 0) return length = 4, i;
    }
    return std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int number = size > 0 ? static_cast<int8_t>(data[0]) * 1000003 : 0;
    const std::string shown = GNUtils::textWithNumber(text, number);
    const std::string digits = std::to_string(number);

    std::size_t length = 0;
    const std::size_t at = placeholder(text, 0, length);
    if (at == std::string::npos) {
        if (shown != text) std::abort();
        return 0;
    }
    // The second fill: digits hold no "%", so it lands on the next placeholder of the text itself (a "%" just
    // before the first one may pair with what follows it in the filled text, as it would in the text).
    std::size_t secondLength = 0;
    const std::size_t second = placeholder(shown, 0, secondLength);
    const std::string twice = GNUtils::textWithNumber(shown, 7);
    if (second == std::string::npos) {
        if (twice != shown) std::abort();
    } else if (twice != shown.substr(0, second) + "7" + shown.substr(second + secondLength)) {
        std::abort();
    }
    if (shown.size() != text.size() - length + digits.size()) std::abort();
    if (shown.compare(0, at, text, 0, at) != 0) std::abort();
    if (shown.compare(at, digits.size(), digits) != 0) std::abort();
    if (shown.compare(at + digits.size(), std::string::npos, text, at + length, std::string::npos) != 0) std::abort();
    return 0;
}
