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

namespace {
void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}
} // namespace

std::string unicodeMapping_toUpper(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (uint32_t code : engine::decodeUtf8(utf8))
        appendUtf8(out, static_cast<uint32_t>(unicodeMapping_toUpper(static_cast<wchar_t>(code))));
    return out;
}
