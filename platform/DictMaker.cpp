/*
 * Builds nested maps and lists from SAX events in a single pass. startElement creates a container
 * directly inside its parent and pushes a pointer to it, textHandler gathers the characters, and
 * endElement converts them and lets _make store the result in the innermost open container. The
 * state stack tells which kind of container is innermost, while the map and list stacks hold
 * pointers into the tree being built. A null pointer on those two stacks means that the
 * container's contents are read and dropped.
 */
#include "platform/DictMaker.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

DictMaker::DictMaker(ResultKind kind, bool keepAllRealDigits)
    : _resultType(kind), _keepAllRealDigits(keepAllRealDigits) {}

void DictMaker::startElement(void*, const char* name, const char**) {
    const bool container = std::strcmp(name, "dict") == 0 || std::strcmp(name, "array") == 0;
    // Elements such as "plist" are not pushed, so a container inside one still counts as
    // top-level. The first letter is enough to tell them apart, because only "dict" and "array"
    // get this far.
    if (container && _stateStack.empty() && !_sawRoot) {
        _sawRoot = true;
        _rootIsDictionary = name[0] == 'd';
    }
    if (std::strcmp(name, "dict") == 0) {
        if (_resultType == ResultKind::Dictionary && _rootDict.empty()) _curDict = &_rootDict;
        _state = State::Dict;
        if (!_stateStack.empty()) {
            // A container with no place to go (a stray top-level list, say) is read and dropped.
            if (_stateStack.top() == State::Array) {
                // Growing the parent list may move its earlier elements, but those are already
                // closed and no stack points into them.
                ValueVector* parent = _arrayStack.top();
                _curDict = parent ? &parent->emplace_back(ValueMap()).map() : nullptr;
            } else if (ValueMap* parent = _dictStack.top()) {
                // The key is used before a key inside the new map can overwrite _curKey. A
                // repeated key gets a fresh empty map in place of its old value.
                Value& slot = (*parent)[_curKey];
                slot = Value(ValueMap());
                _curDict = &slot.map();
            } else {
                _curDict = nullptr;
            }
        }
        _stateStack.push(State::Dict);
        _dictStack.push(_curDict);
    } else if (std::strcmp(name, "key") == 0) {
        // An empty key element sends no text: it names the empty key, not the one before it.
        _curKey.clear();
        _state = State::Key;
    } else if (std::strcmp(name, "integer") == 0) {
        _state = State::Int;
    } else if (std::strcmp(name, "real") == 0) {
        _state = State::Real;
    } else if (std::strcmp(name, "string") == 0) {
        _state = State::String;
    } else if (std::strcmp(name, "array") == 0) {
        _state = State::Array;
        if (_resultType == ResultKind::List && _rootArray.empty()) _curArray = &_rootArray;
        if (!_stateStack.empty()) {
            if (_stateStack.top() == State::Dict) {
                if (ValueMap* parent = _dictStack.top()) {
                    Value& slot = (*parent)[_curKey];
                    slot = Value(ValueVector());
                    _curArray = &slot.list();
                } else {
                    _curArray = nullptr;
                }
            } else {
                ValueVector* parent = _arrayStack.top();
                _curArray = parent ? &parent->emplace_back(ValueVector()).list() : nullptr;
            }
        }
        _stateStack.push(State::Array);
        _arrayStack.push(_curArray);
    } else {
        _state = State::None;
    }
}

void DictMaker::endElement(void*, const char* name) {
    if (std::strcmp(name, "dict") == 0) {
        if (!_stateStack.empty()) _stateStack.pop();
        if (!_dictStack.empty()) _dictStack.pop();
        // Back at the top no open map remains: only the root may receive stray values, never a map that a later
        // value could replace under us.
        _curDict = !_dictStack.empty() ? _dictStack.top()
                   : _resultType == ResultKind::Dictionary ? &_rootDict
                                                            : nullptr;
    } else if (std::strcmp(name, "array") == 0) {
        if (!_stateStack.empty()) _stateStack.pop();
        if (!_arrayStack.empty()) _arrayStack.pop();
        _curArray = !_arrayStack.empty() ? _arrayStack.top()
                    : _resultType == ResultKind::List ? &_rootArray
                                                       : nullptr;
    } else if (std::strcmp(name, "true") == 0) {
        _make(Value(true));
    } else if (std::strcmp(name, "false") == 0) {
        _make(Value(false));
    } else if (std::strcmp(name, "string") == 0) {
        _make(Value(_curValue));
        _curValue.clear();
    } else if (std::strcmp(name, "integer") == 0) {
        // Beyond 32 bits the nearest 32-bit value, never a wrapped one of the other sign.
        errno = 0;
        // "3000000000" fits in 64 bits but exceeds INT32_MAX, so it becomes 2147483647 and is
        // counted. errno catches text beyond 64 bits and has to be zeroed first, because strtoll
        // does not reset it on success. Empty text gives 0.
        long long number = std::strtoll(_curValue.c_str(), nullptr, 10);
        const bool outOfRange = errno == ERANGE || number > INT32_MAX || number < INT32_MIN;
        if (outOfRange) ++_clampedIntegers;
        number = std::clamp<long long>(number, INT32_MIN, INT32_MAX);
        _make(Value(static_cast<int>(number)));
        _curValue.clear();
    } else if (std::strcmp(name, "real") == 0) {
        std::string text = _curValue;
        if (!_keepAllRealDigits) {
            // Digits are cut, not rounded: in "0.123456789" the point is at index 1, so the text
            // shrinks to 9 characters, "0.1234567".
            size_t point = text.find('.');
            if (point != std::string::npos && point < 248 && text.size() > point + 8) text.resize(point + 8);
        }
        _make(Value(std::strtod(text.c_str(), nullptr)));
        _curValue.clear();
    }
    _state = State::None;
}

void DictMaker::textHandler(void*, const char* s, int len) {
    if (len <= 0) return;
    if (_state == State::Key) {
        _curKey.assign(s, static_cast<size_t>(len));
    } else if (_state == State::Int || _state == State::Real || _state == State::String) {
        // Text may arrive in several pieces, so values are appended here and cleared once
        // endElement has used them.
        _curValue.append(s, static_cast<size_t>(len));
    }
}

// A null target drops the value. In a map, a later value with the same key replaces the earlier
// one.
void DictMaker::_make(Value value) {
    if (!_stateStack.empty() && _stateStack.top() == State::Array) {
        if (_curArray) _curArray->push_back(std::move(value));
    } else if (_curDict) {
        (*_curDict)[_curKey] = std::move(value);
    }
}
