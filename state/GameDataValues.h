#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <string>

// Reading and writing the values of saved groups. Each reader returns false, leaving `out` alone, when the key is
// absent or holds a kind its field does not accept; the caller then uses the field's default. Kinds not accepted
// and values out of range are told to the live SavedValueReport.
namespace GameDataValues {

// An integer, or a text of "LONG" and digits (its number, the nearest 32-bit value when it needs more).
bool readInt(const engine::ValueMap& map, const std::string& key, int& out);
// The same, then brought into lowest..highest.
bool readInt(const engine::ValueMap& map, const std::string& key, int& out, int lowest, int highest);
// 64-bit values travel as text: "LONG" and the decimal digits (the nearest 64-bit value when they need more).
bool readLong(const engine::ValueMap& map, const std::string& key, int64_t& out);
// A real (double or float); not a finite number counts as out of range.
bool readFloat(const engine::ValueMap& map, const std::string& key, float& out);
// A double only, finite.
bool readDouble(const engine::ValueMap& map, const std::string& key, double& out);
// A bool, or an integer (not zero is true).
bool readBool(const engine::ValueMap& map, const std::string& key, bool& out);
bool readString(const engine::ValueMap& map, const std::string& key, std::string& out);
bool readList(const engine::ValueMap& map, const std::string& key, engine::ValueVector& out);
bool readMap(const engine::ValueMap& map, const std::string& key, engine::ValueMap& out);

// "LONG" followed by the digits of the value ("LONG-5" for -5).
engine::Value longValue(int64_t value);

} // namespace GameDataValues
