#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;
using ValueMapIntKey = std::unordered_map<int, Value>;

// A variant value with distinct kinds, as saved dictionaries, property lists and settings use them.
class Value {
public:
    enum class Kind { None, Byte, Integer, Unsigned, Float, Double, Boolean, String, Vector, Map, IntKeyMap };

    Value();
    explicit Value(unsigned char v);
    Value(int v);
    explicit Value(unsigned v);
    Value(float v);
    Value(double v);
    Value(bool v);
    Value(const char* v);
    Value(std::string v);
    Value(ValueVector v);
    Value(ValueMap v);
    Value(ValueMapIntKey v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Kind kind() const { return _kind; }
    bool isNull() const { return _kind == Kind::None; }

    // Typed readers convert between the scalar kinds: numbers to each other (truncating toward zero for
    // integers), booleans to 0/1, strings parsed as leading decimal text ("12abc" -> 12, "" -> 0; "true"
    // reads as true), numbers to their decimal text. Containers and None give 0, false or "".
    unsigned char toByte() const;
    int toInt() const;
    unsigned toUnsigned() const;
    float toFloat() const;
    double toDouble() const;
    bool toBool() const;
    std::string toString() const;

    // Container access; a value of another kind gives a shared empty container (never modify it).
    const ValueVector& list() const;
    const ValueMap& map() const;
    const ValueMapIntKey& intKeyMap() const;
    ValueVector& list();
    ValueMap& map();
    ValueMapIntKey& intKeyMap();

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    static const Value Null;

private:
    void reset();
    void copyFrom(const Value& other);

    Kind _kind = Kind::None;
    union {
        unsigned char _byte;
        int _int;
        unsigned _unsigned;
        float _float;
        double _double;
        bool _bool;
    } _scalar{};
    std::string _string;
    std::unique_ptr<ValueVector> _vector;
    std::unique_ptr<ValueMap> _map;
    std::unique_ptr<ValueMapIntKey> _intKeyMap;
};

const char* kindName(Value::Kind kind);

} // namespace engine
