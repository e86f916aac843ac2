#pragma once

// Simple case mapping of one character through the built-in tables; a character without a mapping (digits,
// punctuation, everything above U+FFFF) comes back unchanged.
wchar_t unicodeMapping_toUpper(wchar_t character);
wchar_t unicodeMapping_toLower(wchar_t character);
