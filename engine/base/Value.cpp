#include "engine/base/Value.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// The leading decimal text of a string ("  -12.5e3abc" -> -12500); 0 when there is none. Hex, "inf" and "nan"
// are not numbers here.
double leadingNumber(const std::string& s) {
    std::size_t i = 0, n = s.size();
    // The character functions are undefined for negative values, which a plain char may hold for
    // non-ASCII bytes, hence the casts.
    while (i < n && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    std::size_t start = i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    // Counts digits on both sides of the point, so ".5" and "5." are numbers while "." and "-" are
    // not.
    std::size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i, ++digits;
    }
    if (digits == 0) return 0;
    // The exponent is taken only when a digit follows it: "2e3" reads as 2000, while "2e" and
    // "2e+" read as 2.
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < n && std::isdigit(static_cast<unsigned char>(s[j]))) {
            while (j < n && std::isdigit(static_cast<unsigned char>(s[j])))
                ++j;
            i = j;
        }
    }
    // strtod sees only the scanned slice, so its wider syntax cannot take effect: "0x10" is cut to
    // "0".
    return std::strtod(s.substr(start, i - start).c_str(), nullptr);
}

// Clamps into the integer type's range; NaN gives 0. Truncates toward zero.
template <typename T> T clampToInteger(double d) {
    if (std::isnan(d)) return 0;
    d = std::trunc(d);
    // The bounds are tested before the cast because converting an out-of-range double to an
    // integer is undefined. For long long the maximum rounds up to 2^63 as a double, so >= is
    // needed to catch that value as well.
    if (d <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (d >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(d);
}

// Shortest "%g" text that reads back as the same number.
template <typename T> std::string shortestText(T v, int minDigits, int maxDigits) {
    char buffer[64];
    // Tries more digits until the text reads back equal: 0.1f already stops at "0.1". The last
    // attempt is kept even without a match, as for NaN, which equals nothing.
    for (int digits = minDigits; digits <= maxDigits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(v));
        if (static_cast<T>(std::strtod(buffer, nullptr)) == v) break;
    }
    return buffer;
}

} // namespace

const Value Value::Null;

Value::Value() = default;
Value::Value(unsigned char v) : _kind(Kind::Byte) {
    _scalar._byte = v;
}
Value::Value(int v) : _kind(Kind::Integer) {
    _scalar._int = v;
}
Value::Value(unsigned v) : _kind(Kind::Unsigned) {
    _scalar._unsigned = v;
}
Value::Value(float v) : _kind(Kind::Float) {
    _scalar._float = v;
}
Value::Value(double v) : _kind(Kind::Double) {
    _scalar._double = v;
}
Value::Value(bool v) : _kind(Kind::Boolean) {
    _scalar._bool = v;
}
// A null pointer gives an empty string of kind String, not None.
Value::Value(const char* v) : _kind(Kind::String), _string(v ? v : "") {}
Value::Value(std::string v) : _kind(Kind::String), _string(std::move(v)) {}
// The kind Vector implies a non-null _vector, and likewise for the two maps; list(), map(),
// intKeyMap() and operator== dereference on the strength of the kind alone.
Value::Value(ValueVector v) : _kind(Kind::Vector), _vector(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : _kind(Kind::Map), _map(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(ValueMapIntKey v) : _kind(Kind::IntKeyMap), _intKeyMap(std::make_unique<ValueMapIntKey>(std::move(v))) {}

Value::Value(const Value& other) {
    copyFrom(other);
}

Value::Value(Value&& other) noexcept
    : _kind(other._kind), _scalar(other._scalar), _string(std::move(other._string)), _vector(std::move(other._vector)),
      _map(std::move(other._map)), _intKeyMap(std::move(other._intKeyMap)) {
    // The moved pointers are null by now, but the kind still names a container; resetting it to
    // None keeps kind and storage in step.
    other.reset();
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copy first: `other` may live inside one of our own containers.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // Take the other's parts before dropping ours: `other` may live inside one of our own containers.
        Kind kind = other._kind;
        auto scalar = other._scalar;
        std::string string = std::move(other._string);
        std::unique_ptr<ValueVector> vector = std::move(other._vector);
        std::unique_ptr<ValueMap> map = std::move(other._map);
        std::unique_ptr<ValueMapIntKey> intKeyMap = std::move(other._intKeyMap);
        other.reset();
        // May destroy `other` itself, as in v = std::move(v.list()[0]), so nothing may touch
        // `other` from here on; the locals already hold its parts.
        reset();
        _kind = kind;
        _scalar = scalar;
        _string = std::move(string);
        _vector = std::move(vector);
        _map = std::move(map);
        _intKeyMap = std::move(intKeyMap);
    }
    return *this;
}

Value::~Value() = default;

void Value::reset() {
    _kind = Kind::None;
    _scalar = {};
    _string.clear();
    _vector.reset();
    _map.reset();
    _intKeyMap.reset();
}

// Clones nested values through their own copy constructors, so the two trees share nothing and the
// cost grows with the whole tree. Meant for a fresh object: replacing a container that holds
// `other` would destroy the source midway.
void Value::copyFrom(const Value& other) {
    _kind = other._kind;
    _scalar = other._scalar;
    _string = other._string;
    _vector = other._vector ? std::make_unique<ValueVector>(*other._vector) : nullptr;
    _map = other._map ? std::make_unique<ValueMap>(*other._map) : nullptr;
    _intKeyMap = other._intKeyMap ? std::make_unique<ValueMapIntKey>(*other._intKeyMap) : nullptr;
}

// Common path for the numeric conversions. A double holds each int and unsigned exactly, so going
// through it loses nothing for those kinds.
double Value::toDouble() const {
    switch (_kind) {
    case Kind::Byte:
        return _scalar._byte;
    case Kind::Integer:
        return _scalar._int;
    case Kind::Unsigned:
        return _scalar._unsigned;
    case Kind::Float:
        return _scalar._float;
    case Kind::Double:
        return _scalar._double;
    case Kind::Boolean:
        return _scalar._bool ? 1 : 0;
    case Kind::String:
        return _string == "true" ? 1 : leadingNumber(_string);
    default:
        return 0;
    }
}

float Value::toFloat() const {
    if (_kind == Kind::Float) return _scalar._float;
    return static_cast<float>(toDouble());
}

int Value::toInt() const {
    switch (_kind) {
    case Kind::Integer:
        return _scalar._int;
    case Kind::Unsigned:
        // Wraps instead of clamping: unsigned 4294967295 reads as -1, whereas the double
        // 4294967295.0 is clamped to 2147483647.
        return static_cast<int>(_scalar._unsigned);
    default:
        return clampToInteger<int>(toDouble());
    }
}

unsigned Value::toUnsigned() const {
    switch (_kind) {
    case Kind::Unsigned:
        return _scalar._unsigned;
    case Kind::Integer:
        return static_cast<unsigned>(_scalar._int);
    default:
        // Goes through long long because casting a negative double straight to unsigned is
        // undefined. The result then wraps: -1.0 gives 4294967295.
        return static_cast<unsigned>(clampToInteger<long long>(toDouble()));
    }
}

unsigned char Value::toByte() const {
    if (_kind == Kind::Byte) return _scalar._byte;
    // Keeps the low 8 bits and does not clamp to 255: 300 gives 44 and -1 gives 255.
    return static_cast<unsigned char>(clampToInteger<long long>(toDouble()));
}

bool Value::toBool() const {
    switch (_kind) {
    case Kind::Boolean:
        return _scalar._bool;
    case Kind::String:
        // Text other than "true" counts only through its leading number: "0.5x" is true, "yes" is
        // false.
        return _string == "true" || (_string != "false" && leadingNumber(_string) != 0);
    default:
        // Tested before any truncation, so 0.5 is true although toInt() gives 0 for it.
        return toDouble() != 0;
    }
}

std::string Value::toString() const {
    switch (_kind) {
    case Kind::Byte:
        return std::to_string(_scalar._byte);
    case Kind::Integer:
        return std::to_string(_scalar._int);
    case Kind::Unsigned:
        return std::to_string(_scalar._unsigned);
    case Kind::Float:
        // Nine significant digits are enough to identify any float and 17 any double, so finite
        // numbers read back unchanged.
        return shortestText(_scalar._float, 6, 9);
    case Kind::Double:
        return shortestText(_scalar._double, 15, 17);
    case Kind::Boolean:
        return _scalar._bool ? "true" : "false";
    case Kind::String:
        return _string;
    default:
        return "";
    }
}

namespace {
// There is one instance per container type and thread, so threads do not disturb each other.
// Repeated calls return the same object, and a reference kept from an earlier mismatch sees it
// emptied again.
template <typename C> C& scratch() {
    // Handed out for a value of another kind; emptied each time in case a caller wrote into it.
    static thread_local C empty;
    empty.clear();
    return empty;
}
} // namespace

const ValueVector& Value::list() const {
    return _kind == Kind::Vector ? *_vector : scratch<ValueVector>();
}
const ValueMap& Value::map() const {
    return _kind == Kind::Map ? *_map : scratch<ValueMap>();
}
const ValueMapIntKey& Value::intKeyMap() const {
    return _kind == Kind::IntKeyMap ? *_intKeyMap : scratch<ValueMapIntKey>();
}
// Does not turn the value into a vector: anything added through a mismatched kind is lost. Assign
// a ValueVector first, then fill it through list().
ValueVector& Value::list() {
    return _kind == Kind::Vector ? *_vector : scratch<ValueVector>();
}
ValueMap& Value::map() {
    return _kind == Kind::Map ? *_map : scratch<ValueMap>();
}
ValueMapIntKey& Value::intKeyMap() {
    return _kind == Kind::IntKeyMap ? *_intKeyMap : scratch<ValueMapIntKey>();
}

bool Value::operator==(const Value& other) const {
    // No conversion takes place: Value(1) and Value(1.0) differ, though both read as 1 through
    // toInt().
    if (_kind != other._kind) return false;
    switch (_kind) {
    case Kind::None:
        return true;
    case Kind::Byte:
        return _scalar._byte == other._scalar._byte;
    case Kind::Integer:
        return _scalar._int == other._scalar._int;
    case Kind::Unsigned:
        return _scalar._unsigned == other._scalar._unsigned;
    case Kind::Float:
        return _scalar._float == other._scalar._float;
    case Kind::Double:
        return _scalar._double == other._scalar._double;
    case Kind::Boolean:
        return _scalar._bool == other._scalar._bool;
    case Kind::String:
        return _string == other._string;
    case Kind::Vector:
        // Compares contents, not pointers, and recurses through the elements' own operator==.
        return *_vector == *other._vector;
    case Kind::Map:
        return *_map == *other._map;
    case Kind::IntKeyMap:
        return *_intKeyMap == *other._intKeyMap;
    }
    return false;
}

// The switch has no default, so a compiler can warn about a kind added without a name; "?" is left
// for numbers outside the enumerators.
const char* kindName(Value::Kind kind) {
    switch (kind) {
    case Value::Kind::None:
        return "none";
    case Value::Kind::Byte:
        return "byte";
    case Value::Kind::Integer:
        return "integer";
    case Value::Kind::Unsigned:
        return "unsigned";
    case Value::Kind::Float:
        return "float";
    case Value::Kind::Double:
        return "double";
    case Value::Kind::Boolean:
        return "boolean";
    case Value::Kind::String:
        return "string";
    case Value::Kind::Vector:
        return "vector";
    case Value::Kind::Map:
        return "map";
    case Value::Kind::IntKeyMap:
        return "int-key map";
    }
    return "?";
}

} // namespace engine
