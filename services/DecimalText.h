#pragma once

#include "engine/base/Value.h"

#include <cerrno>
#include <cstdlib>
#include <string>

// A whole number stored as an integer value or as its decimal text (optional minus sign, digits, nothing else).
// False for any other value, text that is not such a number, or a number outside 64 bits.
inline bool readDecimal(const engine::Value& value, long long& number) {
    if (value.kind() == engine::Value::Kind::Integer) {
        number = value.toInt();
        return true;
    }
    if (value.kind() != engine::Value::Kind::String) return false;
    const std::string text = value.toString();
    std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == first || text.find_first_not_of("0123456789", first) != std::string::npos) return false;
    errno = 0;
    long long parsed = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE) return false;
    number = parsed;
    return true;
}
