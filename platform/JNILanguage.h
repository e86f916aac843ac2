#pragma once

#include <string>

// Localised strings, the current language, the digest and links of the Java side.
namespace JNI {

// What the Java side answers for a key it lacks is passed on unchanged.
std::string getLocalizedString(const std::string& key);
std::string getDefaultLocale();
void setDefaultLocale(std::string languageCode);
std::string getSHA256(const std::string& text);
void openUrl(const std::string& address);

} // namespace JNI
