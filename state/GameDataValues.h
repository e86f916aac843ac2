#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <string>

// Reading and writing the values of saved groups. Each reader returns false, leaving `out` alone, when the key is
// absent or holds a kind its field does not accept; the caller then uses the field's default.
namespace GameDataValues {

// An integer, or a text starting with "LONG" (its number).
bool readInt(const engine::ValueMap& map, const std::string& key, int& out);
// 64-bit values travel as text: "LONG" and the decimal digits. Any text of at least four characters is read.
bool readLong(const engine::ValueMap& map, const std::string& key, int64_t& out);
// A real (double or float).
bool readFloat(const engine::ValueMap& map, const std::string& key, float& out);
// A double only.
bool readDouble(const engine::ValueMap& map, const std::string& key, double& out);
// A bool, or an integer (not zero is true).
bool readBool(const engine::ValueMap& map, const std::string& key, bool& out);
bool readString(const engine::ValueMap& map, const std::string& key, std::string& out);
bool readList(const engine::ValueMap& map, const std::string& key, engine::ValueVector& out);
bool readMap(const engine::ValueMap& map, const std::string& key, engine::ValueMap& out);

// "LONG" followed by the digits of the value ("LONG-5" for -5).
engine::Value longValue(int64_t value);

} // namespace GameDataValues
