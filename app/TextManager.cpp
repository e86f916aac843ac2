/*
 * Keeps the chosen language in step between the settings, the platform's locale and the classes
 * that hold translated texts, and fits labels into a width. A language change is stored and handed
 * to the platform first, and the dependent classes refresh after that, because their lookups go
 * back through the platform. The formatting and fitting routines keep no state between calls.
 */
#include "app/TextManager.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/ResetRegistry.h"
#include "app/TimerController.h"
#include "engine/labels/Label.h"
#include "platform/JNILanguage.h"
#include "services/IAPInfo.h"
#include "state/CloudUtil.h"

#include <algorithm>

std::shared_ptr<TextManager> TextManager::_sharedManager;

std::shared_ptr<TextManager> TextManager::sharedManager() {
    if (_sharedManager) return _sharedManager;
    std::shared_ptr<TextManager> manager = gn_managed_allocator<TextManager>::alloc();
    manager->english = true;
    const std::string saved = GameSettings::sharedSettings()->savedLanguage();
    manager->setLanguage(saved.empty() ? JNI::getDefaultLocale() : saved);
    // Must be set before languageUpdated below, which calls sharedManager again: with the pointer
    // still null that call would build another manager, and so on without end.
    _sharedManager = manager;
    ResetRegistry::addHolder("TextManager", _sharedManager);
    TimerController::languageUpdated();
    return _sharedManager;
}

void TextManager::setLanguage(const std::string& code) {
    bool listed = false;
    for (const std::string& allowed : GameSettings::getAllowedLanguages()) {
        if (allowed == code) {
            listed = true;
            break;
        }
    }
    // Any other code is English (in a run, the language view's "en"): choosing it again brings back the English
    // fonts, pictures and text positions.
    english = !listed;
    GameSettings::sharedSettings()->updateLanguage(code);
    JNI::setDefaultLocale(code);
    // Still null while sharedManager builds the instance and refreshes the time units itself;
    // IAPInfo and CloudUtil are told of later changes only.
    if (_sharedManager) {
        TimerController::languageUpdated();
        IAPInfo::sharedInfo()->languageUpdated();
        CloudUtil::sharedUtil()->updateAlertViews();
    }
}

std::string TextManager::localizedStringForKey(const std::string& key) {
    if (key.empty()) return std::string();
    return JNI::getLocalizedString(key);
}

void TextManager::changeDefaultLanguageWithOutInit() {
    JNI::setDefaultLocale(JNI::getDefaultLocale());
}

bool TextManager::useSpaceAfterUnit() {
    return GameSettings::sharedSettings()->savedLanguage() == "es";
}

std::string TextManager::formatLongNumber(int n) {
    std::string text = GNUtils::sprintf("%d", n);
    if (text.size() <= 3) return text;
    // The sign stays in front of the grouped digits.
    std::string sign;
    // Cutting the minus off the text instead of negating n also covers the lowest int, which has
    // no positive counterpart.
    if (text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    // p starts behind the short leading group and steps over each space it inserts: 1234567 starts
    // at 1, becomes "1 234567", goes on at 5 and ends as "1 234 567".
    for (size_t p = text.size() % 3; p < text.size(); p += 3) {
        if (p == 0) continue;
        text.insert(p, " ");
        ++p;
    }
    return sign + text;
}

std::string TextManager::localizedGameName() {
    // Product texts of the store pages in these scripts.
    const std::string language = GameSettings::sharedSettings()->savedLanguage();
    if (language == "ko") return u8"그림넷";
    if (language == "ja") return u8"グリムネット";
    if (language == "ru") return u8"Гримнет";
    return std::string();
}

namespace {

float scaledWidth(const engine::Label* label) {
    return label->contentSize().width * label->scale();
}

} // namespace

// Starts again from the given scale, so a label shrunk earlier can grow back. It stops before a
// step would reach 0, even if the label is still too wide.
void TextManager::scaleBmLabel(engine::Label* label, float maxWidth, float scale) {
    if (!label) return;
    const float limit = std::max(maxWidth, 1.0f);
    float current = std::max(scale, 0.05f);
    label->setScale(current);
    while (scaledWidth(label) > limit && current - 0.02f > 0) {
        current -= 0.02f;
        label->setScale(current);
    }
}

float TextManager::scaleTTFLabel(engine::Label* label, float maxWidth, float scale) {
    if (!label) return 0;
    const float limit = std::max(maxWidth, 10.0f);
    float current = std::max(scale, 0.05f);
    label->setScale(current);
    while (scaledWidth(label) > limit) {
        // Coarse steps while far too wide, fine ones near the limit: content 1000 wide with a
        // limit of 450 goes from 1 by tenths to 0.5, then 0.48, 0.46 and 0.44.
        float step = scaledWidth(label) - limit > 100 ? 0.1f : 0.02f;
        if (current - step <= 0) step = 0.02f;
        if (current - step <= 0) break;
        current -= step;
        label->setScale(current);
    }
    return label->fontSize();
}

// Changes the font size and leaves the label's own scale alone, though that scale counts in the
// measured width. At size 2 it gives up, whether the text fits or not.
float TextManager::scaleSystemFontLabel(engine::Label* label, float maxWidth, float fontSize) {
    if (!label) return 0;
    const float limit = std::max(maxWidth, 10.0f);
    float size = std::max(fontSize, 2.0f);
    label->setSystemFontSize(size);
    while (scaledWidth(label) > limit && size > 2) {
        const float step = scaledWidth(label) - limit > 100 ? 8.0f : 1.0f;
        size = std::max(size - step, 2.0f);
        label->setSystemFontSize(size);
    }
    return label->fontSize();
}
