#pragma once

#include <memory>
#include <string>

namespace engine {
class Label;
}

// The game's language and its texts. The texts live on the Java side: every lookup asks the bridge. Also the
// language-dependent text operations and the label fitting routines.
class TextManager {
public:
    // Created on first use, applying the saved language (or the platform's).
    static std::shared_ptr<TextManager> sharedManager();

    // Stored in the settings and passed to the platform; a code of the allowed list clears the English mark, any
    // other code sets it.
    void setLanguage(const std::string& code);
    // An empty key gives an empty text without asking the platform.
    std::string localizedStringForKey(const std::string& key);
    // The platform re-applies its own locale; the manager is not created.
    static void changeDefaultLanguageWithOutInit();
    bool isEnglish() const { return english; }
    bool useSpaceAfterUnit();
    // Groups of three digits apart by a space: 1 000, 123 456, -12 345.
    static std::string formatLongNumber(int n);
    // The game's name in Korean, Japanese or Russian script; empty for other languages.
    std::string localizedGameName();

    // Shrink a label into a width; never to a scale of 0 or below, nor a font size below 2.
    void scaleBmLabel(engine::Label* label, float maxWidth, float scale);
    float scaleTTFLabel(engine::Label* label, float maxWidth, float scale);
    float scaleSystemFontLabel(engine::Label* label, float maxWidth, float fontSize);

    bool english = true;


private:
    static std::shared_ptr<TextManager> _sharedManager;
};
