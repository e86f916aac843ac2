#pragma once

#include "engine/base/Value.h"
#include "engine/io/SaxParser.h"

#include <stack>
#include <string>

// Builds a value map (or list) from the SAX events of a property list.
class DictMaker : public engine::SaxDelegate {
public:
    enum class ResultKind { Dictionary, List };

    // Answers to preloads keep at most 7 fraction digits of a real; files written by the game keep them all.
    explicit DictMaker(ResultKind kind = ResultKind::Dictionary, bool keepAllRealDigits = false);
    ~DictMaker() override = default;

    void startElement(void* ctx, const char* name, const char** atts) override;
    void endElement(void* ctx, const char* name) override;
    void textHandler(void* ctx, const char* s, int len) override;

    const engine::ValueMap& rootMap() const { return _rootDict; }
    const engine::ValueVector& rootList() const { return _rootArray; }
    engine::ValueMap takeRootMap() { return std::move(_rootDict); }
    // True when the first top-level container was a "dict": a list at the top (even of dictionaries) is no
    // dictionary.
    bool rootIsDictionary() const { return _rootIsDictionary; }
    // "integer" elements whose number needed more than 32 bits; each was read as the nearest 32-bit value.
    int clampedIntegers() const { return _clampedIntegers; }

private:
    enum class State { None, Key, Dict, Int, Real, String, Array };

    void _make(engine::Value value);

    ResultKind _resultType;
    engine::ValueMap _rootDict;
    engine::ValueVector _rootArray;
    std::string _curKey;
    std::string _curValue;
    State _state = State::None;
    engine::ValueMap* _curDict = nullptr;
    engine::ValueVector* _curArray = nullptr;
    std::stack<engine::ValueMap*> _dictStack;
    std::stack<engine::ValueVector*> _arrayStack;
    std::stack<State> _stateStack;
    bool _keepAllRealDigits;
    bool _sawRoot = false;
    bool _rootIsDictionary = false;
    int _clampedIntegers = 0;
};
