/*
 * Turns the text form of a bitmap font into metrics and keeps one result per file name. The parser
 * splits each line into a name and its pairs, then lets the name decide which metric is filled;
 * the requirements on the font as a whole are checked after the last line. The cache parses into a
 * fresh font and publishes it only on success. Callers receive raw pointers into the cache, which
 * stay valid until it is cleared.
 */
#include "engine/labels/BitmapFont.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

// "name k=v k="quoted v" ..." -> the name and its pairs; false on an unterminated quote.
bool splitLine(const std::string& line, std::string& name, std::map<std::string, std::string>& pairs) {
    std::size_t at = 0, n = line.size();
    auto skip = [&] {
        while (at < n && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r'))
            ++at;
    };
    skip();
    std::size_t start = at;
    while (at < n && line[at] != ' ' && line[at] != '\t' && line[at] != '\r')
        ++at;
    name = line.substr(start, at - start);
    // Each pass takes one key. A key without '=' gets an empty value, and a repeated key keeps its
    // last value.
    while (true) {
        skip();
        if (at >= n) return true;
        std::size_t keyStart = at;
        while (at < n && line[at] != '=' && line[at] != ' ' && line[at] != '\t')
            ++at;
        std::string key = line.substr(keyStart, at - keyStart);
        std::string value;
        if (at < n && line[at] == '=') {
            ++at;
            if (at < n && line[at] == '"') {
                auto close = line.find('"', at + 1);
                if (close == std::string::npos) return false;
                // Quoted values may hold spaces and '='; there is no escape, so the next quote
                // ends the value.
                value = line.substr(at + 1, close - at - 1);
                at = close + 1;
            } else {
                std::size_t valueStart = at;
                while (at < n && line[at] != ' ' && line[at] != '\t' && line[at] != '\r')
                    ++at;
                value = line.substr(valueStart, at - valueStart);
            }
        }
        pairs[key] = value;
    }
}

// Accepts a value only when the whole of it is a number: "12px" fails because conversion stops at
// 'p'. The size limit also keeps later casts to uint32_t in range once the sign is checked. The
// output may be overwritten even when the result is false.
bool number(const std::map<std::string, std::string>& pairs, const char* key, double& out) {
    auto it = pairs.find(key);
    if (it == pairs.end() || it->second.empty()) return false;
    char* end = nullptr;
    out = std::strtod(it->second.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out) && std::fabs(out) < 1e6;
}

} // namespace

bool BitmapFont::parse(const std::string& text, BitmapFont& font, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    bool common = false;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        std::string name;
        std::map<std::string, std::string> pairs;
        if (!splitLine(line, name, pairs)) {
            error = "line " + std::to_string(lineNumber) + " has an open quote";
            return false;
        }
        double v = 0;
        if (name == "common") {
            if (!number(pairs, "lineHeight", v) || v <= 0) {
                error = "the common line has no line height";
                return false;
            }
            font.lineHeight = float(v);
            if (number(pairs, "base", v)) font.base = float(v);
            common = true;
        } else if (name == "page") {
            // With several pages, the first non-empty file name wins.
            auto it = pairs.find("file");
            if (it != pairs.end() && font.image.empty()) font.image = it->second;
        } else if (name == "char") {
            // A negative id is refused before the cast, since converting it to an unsigned type is
            // undefined. A negative advance is accepted, and a repeated id replaces the earlier
            // advance.
            double id = 0, advance = 0;
            if (!number(pairs, "id", id) || id < 0 || !number(pairs, "xadvance", advance)) {
                error = "line " + std::to_string(lineNumber) + " is a glyph without id or advance";
                return false;
            }
            font.advances[uint32_t(id)] = float(advance);
        } else if (name == "kerning") {
            // Kerning is optional detail: an incomplete pair is skipped, whereas an incomplete
            // glyph fails the whole font.
            double first = 0, second = 0, amount = 0;
            if (number(pairs, "first", first) && number(pairs, "second", second) && number(pairs, "amount", amount) &&
                first >= 0 && second >= 0)
                font.kerning[{uint32_t(first), uint32_t(second)}] = float(amount);
        } else if (!name.empty() && name != "info" && name != "chars" && name != "kernings") {
            error = "line " + std::to_string(lineNumber) + " is not a font line";
            return false;
        }
    }
    // Checked after the loop because the common line may come anywhere. On any failure the font
    // can be partly filled, so the caller must discard it.
    if (!common) {
        error = "no common line";
        return false;
    }
    if (font.advances.empty()) {
        error = "no glyphs";
        return false;
    }
    return true;
}

BitmapFontCache& BitmapFontCache::shared() {
    static BitmapFontCache cache;
    return cache;
}

const BitmapFont* BitmapFontCache::font(const std::string& file) {
    // A stored null counts as a hit too, so a missing or broken font is not searched for and
    // logged again until clear().
    auto it = _fonts.find(file);
    if (it != _fonts.end()) return it->second.get();
    std::shared_ptr<BitmapFont> loaded;
    std::string path = Files::shared().resolve(file);
    if (path.empty()) {
        log("label: bitmap font \"%s\" not found; fixed metrics apply", file.c_str());
    } else {
        auto font = std::make_shared<BitmapFont>();
        std::string error;
        if (BitmapFont::parse(Files::shared().readText(path), *font, error))
            loaded = font;
        else
            Log::write(LogPriority::Error, "engine",
                       "label: bitmap font \"" + file + "\" does not parse (" + error + "); fixed metrics apply");
    }
    // The map holds pointers, so adding further fonts does not move those already handed out.
    _fonts[file] = loaded;
    return loaded.get();
}

} // namespace engine
