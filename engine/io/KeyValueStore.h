#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Value.h"

namespace engine {

// The engine's user-defaults store: typed values by key, kept in a file in the writable folder. The platform's
// folders step reads the file before the game runs (AppFolders.h); a set that changes a value is noted, and the end
// of the frame writes the file, as a device's store commits each set; flush() writes at once. Reading a key stored
// with another type gives the default.
class KeyValueStore {
public:
    static KeyValueStore& shared();

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    bool has(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    // Writes the file atomically; a failure is logged and the old file stays.
    bool flush();
    // A set or remove since the last write that changed what the file holds.
    bool hasUnwrittenChanges() const { return _changed; }
    // The end of a frame: writes the file when something changed since the last write (once there is a writable
    // folder). A failed write keeps the note, so that the next frame tries again.
    void writeChanges();
    // Replaces the contents with the file in the writable folder (empty when missing; a file that does not
    // parse is logged, left in place, and gives an empty store).
    void load();
    // Forgets everything in memory and the note of changes (test reset; the file stays).
    void clear();

    static const char* fileName() { return "KeyValueStore.xml"; }

private:
    void set(const std::string& key, Value value);

    std::unordered_map<std::string, Value> _values;
    bool _changed = false;
};

} // namespace engine
