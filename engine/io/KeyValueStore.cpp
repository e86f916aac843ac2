/*
 * Keeps typed values in memory by key and mirrors them in an XML file in the writable folder. The
 * setters go through set, which marks the store changed only when a value differs; writeChanges
 * turns that mark into a flush, and a successful flush clears it. load replaces everything in
 * memory with the file's contents, so it needs the writable folder set first and drops changes not
 * yet flushed.
 */
#include "engine/io/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace engine {
namespace {

// The file: <store><bool key="k">true</bool><int key="k">3</int><float .../><double .../><string .../></store>.
const char* elementName(Value::Kind kind) {
    switch (kind) {
    case Value::Kind::Boolean:
        return "bool";
    case Value::Kind::Integer:
        return "int";
    case Value::Kind::Float:
        return "float";
    case Value::Kind::Double:
        return "double";
    case Value::Kind::String:
        return "string";
    default:
        // A kind with no element cannot be stored; flush skips the entry on this null.
        return nullptr;
    }
}

// Numbers are written with the digits that read back exactly.
std::string text(const Value& value) {
    char buffer[64];
    switch (value.kind()) {
    case Value::Kind::Float:
        // Nine significant digits tell floats apart and seventeen tell doubles apart: 0.1f is
        // written as 0.100000001.
        std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value.toFloat()));
        return buffer;
    case Value::Kind::Double:
        std::snprintf(buffer, sizeof buffer, "%.17g", value.toDouble());
        return buffer;
    default:
        return value.toString();
    }
}

// The value an element holds, or None when the element is not one of ours or its text is not of its type.
Value parseElement(const tinyxml2::XMLElement& element) {
    std::string name = element.Name();
    const char* raw = element.GetText();
    // An element without text gives null, so a stored empty string comes back as "" instead of
    // failing the load.
    std::string body = raw ? raw : "";
    if (name == "string") return Value(body);
    if (name == "bool") {
        // Only these two spellings count; "1" or "True" gives None, which makes load refuse the
        // whole file.
        if (body == "true") return Value(true);
        if (body == "false") return Value(false);
        return Value();
    }
    if (name == "int") {
        int v = 0;
        return element.QueryIntText(&v) == tinyxml2::XML_SUCCESS ? Value(v) : Value();
    }
    if (name == "float") {
        float v = 0;
        return element.QueryFloatText(&v) == tinyxml2::XML_SUCCESS ? Value(v) : Value();
    }
    if (name == "double") {
        double v = 0;
        return element.QueryDoubleText(&v) == tinyxml2::XML_SUCCESS ? Value(v) : Value();
    }
    return Value();
}

// Escapes for element text and attribute values so that every string reads back as written: markup characters
// and control characters (line breaks would otherwise be normalised) as references, and a string of spaces only
// as references too (white space alone between tags is not text to the parser).
std::string escape(const std::string& raw) {
    // Also true for an empty string, where the loop has nothing to write. "a b" keeps its space,
    // while a lone space becomes a reference to 32.
    bool spacesOnly = raw.find_first_not_of(' ') == std::string::npos;
    std::string out;
    out.reserve(raw.size());
    for (char c : raw) {
        // With a signed char, UTF-8 bytes from 0x80 up would be negative, pass the test for
        // control characters and be split into references byte by byte.
        auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            if (u < 0x20 || (c == ' ' && spacesOnly))
                out += "&#" + std::to_string(u) + ";";
            else
                out += c;
        }
    }
    return out;
}

std::string storePath() {
    // The folder already ends with a slash. An empty result tells flush, writeChanges and load
    // that there is no file to work on.
    const std::string& folder = Files::shared().writableFolder();
    return folder.empty() ? std::string() : folder + KeyValueStore::fileName();
}

} // namespace

KeyValueStore& KeyValueStore::shared() {
    static KeyValueStore store;
    return store;
}

// The kind must match, as in the other getters, and nothing is converted: a key set with setInt
// gives the fallback here and in getFloat.
bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    auto it = _values.find(key);
    return it != _values.end() && it->second.kind() == Value::Kind::Boolean ? it->second.toBool() : fallback;
}

int KeyValueStore::getInt(const std::string& key, int fallback) const {
    auto it = _values.find(key);
    return it != _values.end() && it->second.kind() == Value::Kind::Integer ? it->second.toInt() : fallback;
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const {
    auto it = _values.find(key);
    return it != _values.end() && it->second.kind() == Value::Kind::Float ? it->second.toFloat() : fallback;
}

double KeyValueStore::getDouble(const std::string& key, double fallback) const {
    auto it = _values.find(key);
    return it != _values.end() && it->second.kind() == Value::Kind::Double ? it->second.toDouble() : fallback;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    auto it = _values.find(key);
    return it != _values.end() && it->second.kind() == Value::Kind::String ? it->second.toString() : fallback;
}

bool KeyValueStore::has(const std::string& key) const {
    return _values.count(key) != 0;
}

void KeyValueStore::set(const std::string& key, Value value) {
    auto it = _values.find(key);
    // Equality is judged by the text the file would hold, so setting the same value again causes
    // no write, and a NaN counts as equal to itself, which == would deny. The kind is compared
    // too, since a number and a string can share one text.
    if (it != _values.end() && it->second.kind() == value.kind() && text(it->second) == text(value)) return;
    _values[key] = std::move(value);
    _changed = true;
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    set(key, Value(value));
}
void KeyValueStore::setInt(const std::string& key, int value) {
    set(key, Value(value));
}
void KeyValueStore::setFloat(const std::string& key, float value) {
    set(key, Value(value));
}
void KeyValueStore::setDouble(const std::string& key, double value) {
    set(key, Value(value));
}
void KeyValueStore::setString(const std::string& key, const std::string& value) {
    set(key, Value(value));
}
void KeyValueStore::remove(const std::string& key) {
    // Removing an absent key changes nothing and so causes no write.
    if (_values.erase(key) != 0) _changed = true;
}

bool KeyValueStore::flush() {
    std::string path = storePath();
    if (path.empty()) {
        log("KeyValueStore: cannot flush: no writable folder");
        return false;
    }
    // Sorted keys keep the file stable from one flush to the next.
    std::vector<const std::pair<const std::string, Value>*> entries;
    // These point into the map, so _values must not change until the loop that writes them is
    // done.
    entries.reserve(_values.size());
    for (const auto& entry : _values)
        entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });

    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<store>\n";
    for (const auto* entry : entries) {
        const char* name = elementName(entry->second.kind());
        if (!name) continue;
        out += std::string("    <") + name + " key=\"" + escape(entry->first) + "\">" + escape(text(entry->second)) +
               "</" + name + ">\n";
    }
    out += "</store>\n";
    // On a failed write _changed keeps its value, so pending changes are tried again by the next
    // writeChanges.
    if (!Files::shared().writeText(path, out)) return false;
    _changed = false;
    return true;
}

// While there is no folder _changed stays set, so a later call still writes the changes unless
// load or clear has dropped them.
void KeyValueStore::writeChanges() {
    // Without a writable folder there is no file to keep up to date (yet).
    if (_changed && !storePath().empty()) flush();
}

void KeyValueStore::load() {
    // Emptied before any check, so a missing or corrupt file leaves an empty store and not the
    // earlier values.
    _values.clear();
    _changed = false;
    std::string path = storePath();
    if (path.empty() || !Files::shared().exists(path)) return;
    std::string contents = Files::shared().readText(path);
    // The first argument turns on entity processing, which undoes escape. Collapsing white space
    // instead of preserving it would shorten runs of spaces inside stored strings.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLElement* root = nullptr;
    if (document.Parse(contents.data(), contents.size()) == tinyxml2::XML_SUCCESS) root = document.RootElement();
    if (!root || std::string(root->Name()) != "store") {
        // The file stays as it is: only a flush replaces it.
        log("KeyValueStore: %s is corrupt, starting empty", path.c_str());
        return;
    }
    // Gathered aside and moved in only after the last element has parsed, so one bad entry leaves
    // the store empty and not half filled. When a key occurs twice, the later element wins.
    std::unordered_map<std::string, Value> values;
    for (const auto* element = root->FirstChildElement(); element; element = element->NextSiblingElement()) {
        const char* key = element->Attribute("key");
        Value value = parseElement(*element);
        if (!key || value.isNull()) {
            log("KeyValueStore: %s is corrupt, starting empty", path.c_str());
            return;
        }
        values[key] = std::move(value);
    }
    _values = std::move(values);
}

// Touches memory only. With _changed false writeChanges leaves the file alone, but the next set
// followed by a flush replaces it with just the new contents.
void KeyValueStore::clear() {
    _values.clear();
    _changed = false;
}

} // namespace engine
