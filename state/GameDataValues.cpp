#include "state/GameDataValues.h"

#include "state/SavedValueReport.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace GameDataValues {

namespace {

using engine::Value;

// What one stored value gave: a good value, one of a kind the field does not take, or one out of range (`usable`
// when the nearest allowed value, or what of a list could be read, stands in `out`).
struct Verdict {
    enum Kind { Good, WrongKind, OutOfRange } kind = Good;
    bool usable = true;
};

const Verdict kGood{};
const Verdict kWrongKind{Verdict::WrongKind, false};

const Value* find(const engine::ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// The stored value under the key when it reads well. Else, when the group's load keeps an earlier copy that holds
// a good value under the key, that one (logged by key); else a usable value brought into range; else false, `out`
// untouched. Wrong kinds and values out of range are reported: the group as stored is kept aside.
template <class T, class Parse>
bool readValue(const engine::ValueMap& map, const std::string& key, T& out, Parse parse) {
    const Value* value = find(map, key);
    T parsed{};
    Verdict verdict = kWrongKind;
    if (value) {
        verdict = parse(*value, parsed);
        if (verdict.kind == Verdict::Good) {
            out = std::move(parsed);
            return true;
        }
        if (verdict.kind == Verdict::WrongKind)
            SavedValueReport::wrongKind(key);
        else
            SavedValueReport::outOfRange(key);
    }
    if (const engine::ValueMap* earlier = SavedValueReport::earlierCopyOf(map)) {
        T kept{};
        const Value* keptValue = find(*earlier, key);
        if (keptValue && parse(*keptValue, kept).kind == Verdict::Good) {
            SavedValueReport::takenFromEarlierCopy(key);
            out = std::move(kept);
            return true;
        }
    }
    if (!value || !verdict.usable) return false;
    out = std::move(parsed);
    return true;
}

bool isKind(const Value& value, Value::Kind kind) {
    return value.kind() == kind;
}

bool hasLongPrefix(const Value& value) {
    return isKind(value, Value::Kind::String) && value.toString().compare(0, 4, "LONG") == 0;
}

// The number of a "LONG" text brought into the bounds of a stored 64-bit value; false when no digit follows.
bool longNumber(const std::string& text, int64_t& out, Verdict& verdict) {
    const char* digits = text.c_str() + 4;
    char* end = nullptr;
    errno = 0;
    const long long number = std::strtoll(digits, &end, 10);
    if (end == digits) return false;
    out = std::clamp<long long>(number, -kStoredLongLimit, kStoredLongLimit);
    if (errno == ERANGE || out != number) verdict = Verdict{Verdict::OutOfRange, true};
    return true;
}

// An integer, or "LONG" and digits, within lowest..highest and the bounds of a stored integer.
Verdict parseInt(const Value& value, int& out, int lowest, int highest) {
    int64_t number = 0;
    Verdict verdict = kGood;
    if (isKind(value, Value::Kind::Integer)) {
        number = value.toInt();
    } else if (hasLongPrefix(value)) {
        // "LONG" without digits reads as 0, as it always has.
        longNumber(value.toString(), number, verdict);
    } else {
        return kWrongKind;
    }
    const int64_t low = std::max<int64_t>(lowest, -kStoredIntLimit);
    const int64_t high = std::min<int64_t>(highest, kStoredIntLimit);
    if (number < low || number > high) verdict = Verdict{Verdict::OutOfRange, true};
    out = int(std::clamp(number, low, high));
    return verdict;
}

} // namespace

bool readInt(const engine::ValueMap& map, const std::string& key, int& out) {
    return readInt(map, key, out, INT32_MIN, INT32_MAX);
}

bool readInt(const engine::ValueMap& map, const std::string& key, int& out, int lowest, int highest) {
    return readValue(map, key, out,
                     [lowest, highest](const Value& v, int& number) { return parseInt(v, number, lowest, highest); });
}

bool readLong(const engine::ValueMap& map, const std::string& key, int64_t& out) {
    return readValue(map, key, out, [](const Value& v, int64_t& number) {
        Verdict verdict = kGood;
        if (!hasLongPrefix(v) || !longNumber(v.toString(), number, verdict)) return kWrongKind;
        return verdict;
    });
}

bool readFloat(const engine::ValueMap& map, const std::string& key, float& out) {
    return readValue(map, key, out, [](const Value& v, float& number) {
        if (!isKind(v, Value::Kind::Double) && !isKind(v, Value::Kind::Float)) return kWrongKind;
        number = v.toFloat();
        return std::isfinite(number) ? kGood : Verdict{Verdict::OutOfRange, false};
    });
}

bool readDouble(const engine::ValueMap& map, const std::string& key, double& out) {
    return readValue(map, key, out, [](const Value& v, double& number) {
        if (!isKind(v, Value::Kind::Double)) return kWrongKind;
        number = v.toDouble();
        return std::isfinite(number) ? kGood : Verdict{Verdict::OutOfRange, false};
    });
}

bool readBool(const engine::ValueMap& map, const std::string& key, bool& out) {
    return readValue(map, key, out, [](const Value& v, bool& flag) {
        if (!isKind(v, Value::Kind::Boolean) && !isKind(v, Value::Kind::Integer)) return kWrongKind;
        flag = v.toBool();
        return kGood;
    });
}

bool readString(const engine::ValueMap& map, const std::string& key, std::string& out) {
    return readValue(map, key, out, [](const Value& v, std::string& text) {
        if (!isKind(v, Value::Kind::String)) return kWrongKind;
        text = v.toString();
        return kGood;
    });
}

bool readList(const engine::ValueMap& map, const std::string& key, engine::ValueVector& out) {
    return readValue(map, key, out, [](const Value& v, engine::ValueVector& list) {
        if (!isKind(v, Value::Kind::Vector)) return kWrongKind;
        list = v.list();
        return kGood;
    });
}

bool readIntList(const engine::ValueMap& map, const std::string& key, std::vector<int>& out) {
    return readValue(map, key, out, [](const Value& v, std::vector<int>& numbers) {
        if (!isKind(v, Value::Kind::Vector)) return kWrongKind;
        Verdict verdict = kGood;
        for (const Value& item : v.list()) {
            int number = 0;
            const Verdict one = parseInt(item, number, INT32_MIN, INT32_MAX);
            // A damaged element stays in place (as 0 or its nearest value), so that parallel lists stay aligned.
            if (one.kind != Verdict::Good && verdict.kind == Verdict::Good) verdict = Verdict{one.kind, true};
            numbers.push_back(number);
        }
        return verdict;
    });
}

bool readMap(const engine::ValueMap& map, const std::string& key, engine::ValueMap& out) {
    return readValue(map, key, out, [](const Value& v, engine::ValueMap& dict) {
        if (!isKind(v, Value::Kind::Map)) return kWrongKind;
        dict = v.map();
        return kGood;
    });
}

engine::Value longValue(int64_t value) {
    return engine::Value("LONG" + std::to_string(value));
}

} // namespace GameDataValues
