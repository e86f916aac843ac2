#pragma once

#include <string>

// Simple case mapping of one character through the built-in tables; a character without a mapping (digits,
// punctuation, everything above U+FFFF) comes back unchanged.
wchar_t unicodeMapping_toUpper(wchar_t character);
wchar_t unicodeMapping_toLower(wchar_t character);

// UTF-8 text with every character upper-cased; a byte that starts no valid sequence becomes U+FFFD.
std::string unicodeMapping_toUpper(const std::string& utf8);
