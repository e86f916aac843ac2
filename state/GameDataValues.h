#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <string>
#include <vector>

// Reading and writing the values of saved groups. Each reader returns false, leaving `out` alone, when the key is
// absent or holds a kind its field does not accept; the caller then uses the field's default. Kinds not accepted
// and values out of range are told to the live SavedValueReport. While a group's load keeps an earlier copy of
// the map read (SavedValueReport::setEarlierCopy), a key missing, of a wrong kind or out of range takes that
// copy's value when it reads well there.
namespace GameDataValues {

// Stored numbers stay within these bounds: what lies beyond is damage, since the additions the rules make to a
// stored value (sales, prizes, bought currency, a second played) would overflow on it. Play never comes near.
constexpr int64_t kStoredIntLimit = 1000000000;
constexpr int64_t kStoredLongLimit = int64_t(1) << 62;

// An integer, or a text of "LONG" and digits (its number), within +-kStoredIntLimit (the nearest such value).
bool readInt(const engine::ValueMap& map, const std::string& key, int& out);
// The same, then brought into lowest..highest.
bool readInt(const engine::ValueMap& map, const std::string& key, int& out, int lowest, int highest);
// 64-bit values travel as text: "LONG" and the decimal digits, within +-kStoredLongLimit (the nearest such value).
bool readLong(const engine::ValueMap& map, const std::string& key, int64_t& out);
// A real (double or float); not a finite number counts as out of range.
bool readFloat(const engine::ValueMap& map, const std::string& key, float& out);
// A double only, finite.
bool readDouble(const engine::ValueMap& map, const std::string& key, double& out);
// A bool, or an integer (not zero is true).
bool readBool(const engine::ValueMap& map, const std::string& key, bool& out);
bool readString(const engine::ValueMap& map, const std::string& key, std::string& out);
bool readList(const engine::ValueMap& map, const std::string& key, engine::ValueVector& out);
// A list of integers read as readInt reads one; an element of a wrong kind reads as 0 and one out of range as
// its nearest value, in place, and both count as damage of the list.
bool readIntList(const engine::ValueMap& map, const std::string& key, std::vector<int>& out);
bool readMap(const engine::ValueMap& map, const std::string& key, engine::ValueMap& out);

// "LONG" followed by the digits of the value ("LONG-5" for -5).
engine::Value longValue(int64_t value);

} // namespace GameDataValues
