#pragma once

#include "engine/base/Value.h"

#include <string>

// The property-list text of saved dictionaries, as the Java side stores it and the file copies hold it.
namespace gn {

// What a read found, for the log: why a text gave no dictionary, or how many integers of one that did needed more
// than 32 bits (each read as the nearest 32-bit value).
struct PropertyListNotes {
    std::string problem;
    int clampedIntegers = 0;
};

// The whole document: declaration, document type, empty line, "plist" around the map's "dict".
std::string propertyListText(const engine::ValueMap& map);

// Reads a text answered by the Java side: parsed as XML, printed again and read by a DictMaker. False, with
// `out` untouched, when the text is empty, not well-formed or holds no dictionary.
bool readPreloadedText(const std::string& text, engine::ValueMap& out, PropertyListNotes* notes = nullptr);

// Reads a file copy written by the game (all fraction digits of reals kept). False when it is empty, not
// well-formed or holds no dictionary.
bool readPropertyListFile(const std::string& text, engine::ValueMap& out, PropertyListNotes* notes = nullptr);

} // namespace gn
