#include "platform/DictMaker.h"

#include <cstdlib>
#include <cstring>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

DictMaker::DictMaker(ResultKind kind, bool keepAllRealDigits)
    : _resultType(kind), _keepAllRealDigits(keepAllRealDigits) {}

void DictMaker::startElement(void*, const char* name, const char**) {
    if (std::strcmp(name, "dict") == 0) {
        _sawDictionary = true;
        if (_resultType == ResultKind::Dictionary && _rootDict.empty()) _curDict = &_rootDict;
        _state = State::Dict;
        if (!_stateStack.empty()) {
            if (_stateStack.top() == State::Array) {
                _curArray->push_back(Value(ValueMap()));
                _curDict = &_curArray->back().map();
            } else {
                ValueMap& parent = *_dictStack.top();
                parent[_curKey] = Value(ValueMap());
                _curDict = &parent[_curKey].map();
            }
        }
        _stateStack.push(State::Dict);
        _dictStack.push(_curDict);
    } else if (std::strcmp(name, "key") == 0) {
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
                (*_curDict)[_curKey] = Value(ValueVector());
                _curArray = &(*_curDict)[_curKey].list();
            } else {
                ValueVector& parent = *_arrayStack.top();
                parent.push_back(Value(ValueVector()));
                _curArray = &parent.back().list();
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
        if (!_dictStack.empty()) _curDict = _dictStack.top();
    } else if (std::strcmp(name, "array") == 0) {
        if (!_stateStack.empty()) _stateStack.pop();
        if (!_arrayStack.empty()) _arrayStack.pop();
        if (!_arrayStack.empty()) _curArray = _arrayStack.top();
    } else if (std::strcmp(name, "true") == 0) {
        _make(Value(true));
    } else if (std::strcmp(name, "false") == 0) {
        _make(Value(false));
    } else if (std::strcmp(name, "string") == 0) {
        _make(Value(_curValue));
        _curValue.clear();
    } else if (std::strcmp(name, "integer") == 0) {
        _make(Value(static_cast<int>(std::strtol(_curValue.c_str(), nullptr, 10))));
        _curValue.clear();
    } else if (std::strcmp(name, "real") == 0) {
        std::string text = _curValue;
        if (!_keepAllRealDigits) {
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
        _curValue.append(s, static_cast<size_t>(len));
    }
}

void DictMaker::_make(Value value) {
    if (!_stateStack.empty() && _stateStack.top() == State::Array) {
        if (_curArray) _curArray->push_back(std::move(value));
    } else if (_curDict) {
        (*_curDict)[_curKey] = std::move(value);
    }
}
