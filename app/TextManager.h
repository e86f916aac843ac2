#pragma once

#include <memory>
#include <string>

// Localised texts of the current language.
class TextManager {
public:
    static std::shared_ptr<TextManager> sharedManager();

    // An empty key gives an empty text.
    std::string localizedStringForKey(const std::string& key);
    bool isEnglish();

private:
    bool english = true;
};
