#pragma once

#include <functional>
#include <string>

// Saved dictionaries (property-list texts) kept by the Java side under a name.
namespace JNI {

// (success, property-list text)
using DictionaryAnswer = std::function<void(bool, std::string)>;

// The answer stays registered for the rest of the run.
void preloadDictionary(const std::string& name, const DictionaryAnswer& answer);
void saveDictionary(const std::string& name, const char* text);
void deleteDictionary(const std::string& name);

} // namespace JNI
