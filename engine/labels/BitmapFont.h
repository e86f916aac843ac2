#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

// The metrics of a text ".fnt" bitmap font: line height and per-glyph advances and kerning, in the file's
// pixels.
struct BitmapFont {
    float lineHeight = 0;
    float base = 0;
    std::map<uint32_t, float> advances;
    std::map<std::pair<uint32_t, uint32_t>, float> kerning;
    std::string image; // the page file named by the font

    // Parses the text form; false when it is not one (no common line, no glyphs, a broken line).
    static bool parse(const std::string& text, BitmapFont& font, std::string& error);
};

// Fonts by file name, read through the search paths once. Missing or unreadable files give null (logged once).
class BitmapFontCache {
public:
    static BitmapFontCache& shared();
    const BitmapFont* font(const std::string& file);
    void clear() { _fonts.clear(); }

private:
    std::map<std::string, std::shared_ptr<BitmapFont>> _fonts;
};

} // namespace engine
