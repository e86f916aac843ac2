#include "state/GameDataValues.h"

#include "app/GNUtils.h"

#include <cerrno>
#include <cstdlib>

namespace GameDataValues {

namespace {

const engine::Value* find(const engine::ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

bool readInt(const engine::ValueMap& map, const std::string& key, int& out) {
    const engine::Value* value = find(map, key);
    if (!value || !GNUtils::isValueIntCompatible(*value)) return false;
    out = GNUtils::getIntFromValue(*value);
    return true;
}

bool readLong(const engine::ValueMap& map, const std::string& key, int64_t& out) {
    const engine::Value* value = find(map, key);
    if (!value || value->kind() != engine::Value::Kind::String) return false;
    const std::string text = value->toString();
    if (text.size() < 4) return false;
    const char* digits = text.c_str() + 4;
    char* end = nullptr;
    errno = 0;
    long long number = std::strtoll(digits, &end, 10);
    if (end == digits || errno == ERANGE) return false;
    out = number;
    return true;
}

bool readFloat(const engine::ValueMap& map, const std::string& key, float& out) {
    const engine::Value* value = find(map, key);
    if (!value) return false;
    if (value->kind() != engine::Value::Kind::Double && value->kind() != engine::Value::Kind::Float) return false;
    out = value->toFloat();
    return true;
}

bool readDouble(const engine::ValueMap& map, const std::string& key, double& out) {
    const engine::Value* value = find(map, key);
    if (!value || value->kind() != engine::Value::Kind::Double) return false;
    out = value->toDouble();
    return true;
}

bool readBool(const engine::ValueMap& map, const std::string& key, bool& out) {
    const engine::Value* value = find(map, key);
    if (!value) return false;
    if (value->kind() != engine::Value::Kind::Boolean && value->kind() != engine::Value::Kind::Integer) return false;
    out = value->toBool();
    return true;
}

bool readString(const engine::ValueMap& map, const std::string& key, std::string& out) {
    const engine::Value* value = find(map, key);
    if (!value || value->kind() != engine::Value::Kind::String) return false;
    out = value->toString();
    return true;
}

bool readList(const engine::ValueMap& map, const std::string& key, engine::ValueVector& out) {
    const engine::Value* value = find(map, key);
    if (!value || value->kind() != engine::Value::Kind::Vector) return false;
    out = value->list();
    return true;
}

bool readMap(const engine::ValueMap& map, const std::string& key, engine::ValueMap& out) {
    const engine::Value* value = find(map, key);
    if (!value || value->kind() != engine::Value::Kind::Map) return false;
    out = value->map();
    return true;
}

engine::Value longValue(int64_t value) {
    return engine::Value("LONG" + std::to_string(value));
}

} // namespace GameDataValues
