/*
 * Changes letter case one character at a time through two hash maps built from kUnicodeCaseTable.
 * The string version decodes UTF-8 to code points, maps each and encodes it again, so the number
 * of characters stays the same while the number of bytes may not.
 */
#include "app/UnicodeMapping.h"

#include "app/UnicodeCaseTable.h"
#include "engine/labels/TextLayout.h"

#include <unordered_map>

namespace {
struct CaseTables {
    std::unordered_map<wchar_t, wchar_t> upper, lower;
};

// Both tables are filled together on the first use of either function and kept for the process.
const CaseTables& caseTables() {
    static const CaseTables tables = [] {
        CaseTables built;
        for (const UnicodeCaseTriple& triple : kUnicodeCaseTable) {
            // Zero marks a missing mapping and is left out; stored, it would make lookUp return a
            // null character instead of the character itself.
            if (triple.upper != 0) built.upper.emplace(triple.codePoint, triple.upper);
            if (triple.lower != 0) built.lower.emplace(triple.codePoint, triple.lower);
        }
        return built;
    }();
    return tables;
}

wchar_t lookUp(const std::unordered_map<wchar_t, wchar_t>& table, wchar_t character) {
    auto found = table.find(character);
    return found != table.end() ? found->second : character;
}
} // namespace

wchar_t unicodeMapping_toUpper(wchar_t character) {
    return lookUp(caseTables().upper, character);
}
wchar_t unicodeMapping_toLower(wchar_t character) {
    return lookUp(caseTables().lower, character);
}

std::string unicodeMapping_toUpper(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (uint32_t code : engine::decodeUtf8(utf8))
        engine::appendUtf8(out, static_cast<uint32_t>(unicodeMapping_toUpper(static_cast<wchar_t>(code))));
    return out;
}
