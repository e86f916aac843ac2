#include "engine/io/KeyValueStore.h"

namespace engine {

KeyValueStore& KeyValueStore::shared() {
    static KeyValueStore store;
    return store;
}
bool KeyValueStore::getBool(const std::string&, bool fallback) const { return fallback; }
int KeyValueStore::getInt(const std::string&, int fallback) const { return fallback; }
float KeyValueStore::getFloat(const std::string&, float fallback) const { return fallback; }
double KeyValueStore::getDouble(const std::string&, double fallback) const { return fallback; }
std::string KeyValueStore::getString(const std::string&, const std::string& fallback) const { return fallback; }
bool KeyValueStore::has(const std::string& key) const { return _values.count(key) != 0; }
void KeyValueStore::setBool(const std::string& key, bool value) { _values[key] = Value(value); }
void KeyValueStore::setInt(const std::string& key, int value) { _values[key] = Value(value); }
void KeyValueStore::setFloat(const std::string& key, float value) { _values[key] = Value(value); }
void KeyValueStore::setDouble(const std::string& key, double value) { _values[key] = Value(value); }
void KeyValueStore::setString(const std::string& key, const std::string& value) { _values[key] = Value(value); }
void KeyValueStore::remove(const std::string& key) { _values.erase(key); }
bool KeyValueStore::flush() { return false; }
void KeyValueStore::load() {}
void KeyValueStore::clear() { _values.clear(); }

} // namespace engine
