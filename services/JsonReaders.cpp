/*
 * Reads typed values out of parsed JSON: every typed reader goes through member() and then checks
 * the type, so an unexpected shape ends in the fallback, false or an empty list and not in a
 * failed RapidJSON assertion.
 */
#include "services/JsonReaders.h"

namespace JsonReaders {

bool parse(rapidjson::Document& document, const std::string& text) {
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        // Null has no members, so readers called after a failed parse give their fallbacks.
        document.SetNull();
        return false;
    }
    return true;
}

// The pointer leads into the caller's JSON value and holds only while that value lives unchanged.
const rapidjson::Value* member(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject()) return nullptr;
    auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

int32_t intOr(const rapidjson::Value& object, const char* key, int32_t fallback) {
    const rapidjson::Value* value = member(object, key);
    // Both 3.0 and 2147483648 give the fallback: the first is a real, the second exceeds 32 signed
    // bits.
    return value && value->IsInt() ? value->GetInt() : fallback;
}

float floatOr(const rapidjson::Value& object, const char* key, float fallback) {
    const rapidjson::Value* value = member(object, key);
    return value && value->IsNumber() ? static_cast<float>(value->GetDouble()) : fallback;
}

double doubleOr(const rapidjson::Value& object, const char* key, double fallback) {
    const rapidjson::Value* value = member(object, key);
    return value && value->IsNumber() ? value->GetDouble() : fallback;
}

bool isTrue(const rapidjson::Value& object, const char* key) {
    const rapidjson::Value* value = member(object, key);
    return value && value->IsTrue();
}

std::string stringOr(const rapidjson::Value& object, const char* key, const std::string& fallback) {
    const rapidjson::Value* value = member(object, key);
    if (!value || !value->IsString()) return fallback;
    // Passing the length keeps text that follows an embedded null character.
    return std::string(value->GetString(), value->GetStringLength());
}

std::vector<int32_t> intList(const rapidjson::Value& object, const char* key) {
    std::vector<int32_t> list;
    const rapidjson::Value* value = member(object, key);
    if (!value || !value->IsArray()) return list;
    // From [1, "x", 2.5, 3] the list is 1, 3.
    for (const auto& element : value->GetArray())
        if (element.IsInt()) list.push_back(element.GetInt());
    return list;
}

} // namespace JsonReaders
