#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

// Typed readers of remote JSON, which is outside input: a member that is missing or of another type gives the
// fallback, and a value that is not an object has no members.
namespace JsonReaders {

// Parses iteratively (deep nesting cannot exhaust the stack); on failure the document holds null.
bool parse(rapidjson::Document& document, const std::string& text);

const rapidjson::Value* member(const rapidjson::Value& object, const char* key);
// Whole numbers that fit 32 signed bits only.
int32_t intOr(const rapidjson::Value& object, const char* key, int32_t fallback);
// Any number.
float floatOr(const rapidjson::Value& object, const char* key, float fallback);
double doubleOr(const rapidjson::Value& object, const char* key, double fallback);
// True only for the literal true.
bool isTrue(const rapidjson::Value& object, const char* key);
std::string stringOr(const rapidjson::Value& object, const char* key, const std::string& fallback = "");
// The 32-bit whole numbers of an array member, in order; other elements are skipped.
std::vector<int32_t> intList(const rapidjson::Value& object, const char* key);

} // namespace JsonReaders
