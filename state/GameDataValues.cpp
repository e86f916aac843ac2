#include "state/GameDataValues.h"

#include "state/SavedValueReport.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace GameDataValues {

namespace {

const engine::Value* find(const engine::ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// The value under the key when present; a present value of a kind the caller refuses is reported.
const engine::Value* present(const engine::ValueMap& map, const std::string& key, bool (*accepted)(const engine::Value&)) {
    const engine::Value* value = find(map, key);
    if (!value) return nullptr;
    if (!accepted(*value)) {
        SavedValueReport::wrongKind(key);
        return nullptr;
    }
    return value;
}

bool isKind(const engine::Value& value, engine::Value::Kind kind) {
    return value.kind() == kind;
}

bool hasLongPrefix(const engine::Value& value) {
    return isKind(value, engine::Value::Kind::String) && value.toString().compare(0, 4, "LONG") == 0;
}

// "LONG" and at least one digit.
bool isLongText(const engine::Value& value) {
    if (!hasLongPrefix(value)) return false;
    const std::string text = value.toString();
    const char* digits = text.c_str() + 4;
    char* end = nullptr;
    std::strtoll(digits, &end, 10);
    return end != digits;
}

// The number of a "LONG" text, the nearest 64-bit value when it needs more.
int64_t longNumber(const std::string& key, const std::string& text) {
    errno = 0;
    const long long number = std::strtoll(text.c_str() + 4, nullptr, 10);
    if (errno == ERANGE) SavedValueReport::outOfRange(key);
    return number;
}

} // namespace

bool readInt(const engine::ValueMap& map, const std::string& key, int& out) {
    const engine::Value* value = present(map, key, [](const engine::Value& v) {
        return isKind(v, engine::Value::Kind::Integer) || hasLongPrefix(v);
    });
    if (!value) return false;
    if (value->kind() == engine::Value::Kind::Integer) {
        out = value->toInt();
        return true;
    }
    const int64_t number = longNumber(key, value->toString());
    if (number > INT32_MAX || number < INT32_MIN) SavedValueReport::outOfRange(key);
    out = int(number > INT32_MAX ? INT32_MAX : number < INT32_MIN ? INT32_MIN : number);
    return true;
}

bool readInt(const engine::ValueMap& map, const std::string& key, int& out, int lowest, int highest) {
    if (!readInt(map, key, out)) return false;
    if (out < lowest || out > highest) {
        SavedValueReport::outOfRange(key);
        out = out < lowest ? lowest : highest;
    }
    return true;
}

bool readLong(const engine::ValueMap& map, const std::string& key, int64_t& out) {
    const engine::Value* value = present(map, key, isLongText);
    if (!value) return false;
    out = longNumber(key, value->toString());
    return true;
}

bool readFloat(const engine::ValueMap& map, const std::string& key, float& out) {
    const engine::Value* value = present(map, key, [](const engine::Value& v) {
        return isKind(v, engine::Value::Kind::Double) || isKind(v, engine::Value::Kind::Float);
    });
    if (!value) return false;
    const float number = value->toFloat();
    if (!std::isfinite(number)) {
        SavedValueReport::outOfRange(key);
        return false;
    }
    out = number;
    return true;
}

bool readDouble(const engine::ValueMap& map, const std::string& key, double& out) {
    const engine::Value* value =
        present(map, key, [](const engine::Value& v) { return isKind(v, engine::Value::Kind::Double); });
    if (!value) return false;
    if (!std::isfinite(value->toDouble())) {
        SavedValueReport::outOfRange(key);
        return false;
    }
    out = value->toDouble();
    return true;
}

bool readBool(const engine::ValueMap& map, const std::string& key, bool& out) {
    const engine::Value* value = present(map, key, [](const engine::Value& v) {
        return isKind(v, engine::Value::Kind::Boolean) || isKind(v, engine::Value::Kind::Integer);
    });
    if (!value) return false;
    out = value->toBool();
    return true;
}

bool readString(const engine::ValueMap& map, const std::string& key, std::string& out) {
    const engine::Value* value =
        present(map, key, [](const engine::Value& v) { return isKind(v, engine::Value::Kind::String); });
    if (!value) return false;
    out = value->toString();
    return true;
}

bool readList(const engine::ValueMap& map, const std::string& key, engine::ValueVector& out) {
    const engine::Value* value =
        present(map, key, [](const engine::Value& v) { return isKind(v, engine::Value::Kind::Vector); });
    if (!value) return false;
    out = value->list();
    return true;
}

bool readMap(const engine::ValueMap& map, const std::string& key, engine::ValueMap& out) {
    const engine::Value* value =
        present(map, key, [](const engine::Value& v) { return isKind(v, engine::Value::Kind::Map); });
    if (!value) return false;
    out = value->map();
    return true;
}

engine::Value longValue(int64_t value) {
    return engine::Value("LONG" + std::to_string(value));
}

} // namespace GameDataValues
