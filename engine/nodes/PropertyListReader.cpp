/*
 * Turns property-list XML into a value map through parser callbacks, and separately scans numbers
 * out of geometry strings. Opening a dict or array pushes a container on a stack; closing it pops
 * the finished value and moves it into the container below, or makes it the root. Leaf text
 * gathers between a leaf's tags and is converted at the closing one. The first error is kept for
 * finish to report, and element callbacks after it do nothing.
 */
#include "engine/nodes/PropertyListReader.h"

#include "engine/io/SaxParser.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Serves a single parse: nothing resets the state, and finish moves the root out.
class PlistBuilder : public SaxDelegate {
public:
    // A container still being filled. The key counts only while hasKey is set, so an empty key
    // name still differs from no key.
    struct Open {
        Value value;
        std::string key;
        bool hasKey = false;
    };

    void startElement(void*, const char* name, const char**) override {
        if (!_error.empty()) return;
        _text.clear();
        if (std::strcmp(name, "plist") == 0) {
            if (_sawPlist || !_stack.empty()) fail("a nested plist element");
            _sawPlist = true;
        } else if (std::strcmp(name, "dict") == 0) {
            _stack.push_back(Open{Value(ValueMap{}), {}, false});
        } else if (std::strcmp(name, "array") == 0) {
            _stack.push_back(Open{Value(ValueVector{}), {}, false});
        } else if (!isLeaf(name)) {
            fail(std::string("an unknown element <") + name + ">");
        } else if (_stack.empty()) {
            fail(std::string("<") + name + "> outside a container");
        }
        // Text outside leaves, such as the indentation between tags, is dropped because this is
        // false there.
        _inLeaf = isLeaf(name);
    }

    void endElement(void*, const char* name) override {
        if (!_error.empty()) return;
        if (std::strcmp(name, "plist") == 0) return;
        if (std::strcmp(name, "dict") == 0 || std::strcmp(name, "array") == 0) {
            if (_stack.empty()) return fail("an unbalanced container");
            Open done = std::move(_stack.back());
            _stack.pop_back();
            if (done.hasKey) return fail("a key without a value");
            if (_stack.empty()) {
                // An array is accepted when it opens at the top level and rejected only here, once
                // it closes with nothing below it.
                if (done.value.kind() != Value::Kind::Map) return fail("the root is not a dict");
                if (_haveRoot) return fail("more than one root");
                _root = std::move(done.value);
                _haveRoot = true;
            } else {
                insert(std::move(done.value));
            }
            return;
        }
        _inLeaf = false;
        if (std::strcmp(name, "key") == 0) {
            // The stack cannot be empty here: a leaf outside a container already failed at its
            // start tag, and the check above then returns early.
            Open& top = _stack.back();
            if (top.value.kind() != Value::Kind::Map) return fail("a key inside an array");
            if (top.hasKey) return fail("two keys in a row");
            top.key = _text;
            top.hasKey = true;
            return;
        }
        Value v;
        if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0)
            v = Value(_text);
        else if (std::strcmp(name, "integer") == 0)
            v = Value(static_cast<int>(std::strtol(_text.c_str(), nullptr, 10)));
        else if (std::strcmp(name, "real") == 0)
            v = Value(std::strtod(_text.c_str(), nullptr));
        else if (std::strcmp(name, "true") == 0)
            v = Value(true);
        else
            v = Value(false);
        insert(std::move(v));
    }

    void textHandler(void*, const char* s, int length) override {
        // Appends, because a parser may deliver one element's text in several pieces.
        if (_inLeaf && length > 0) _text.append(s, static_cast<std::size_t>(length));
    }

    bool finish(ValueMap& out, std::string& error) {
        if (_error.empty() && !_haveRoot) _error = "no root dict";
        if (_error.empty() && !_stack.empty()) _error = "an unclosed container";
        if (!_error.empty()) {
            error = _error;
            return false;
        }
        out = std::move(_root.map());
        return true;
    }

private:
    static bool isLeaf(const char* name) {
        for (const char* leaf : {"key", "string", "integer", "real", "true", "false", "date", "data"})
            if (std::strcmp(name, leaf) == 0) return true;
        return false;
    }
    void fail(const std::string& why) {
        if (_error.empty()) _error = why;
    }
    void insert(Value v) {
        if (_stack.empty()) return fail("a value outside a container");
        Open& top = _stack.back();
        if (top.value.kind() == Value::Kind::Map) {
            if (!top.hasKey) return fail("a value without a key");
            // A repeated key overwrites the earlier value. Clearing hasKey then makes the next
            // value need its own key.
            top.value.map()[top.key] = std::move(v);
            top.hasKey = false;
        } else {
            top.value.list().push_back(std::move(v));
        }
    }

    std::vector<Open> _stack;
    Value _root;
    bool _haveRoot = false;
    bool _sawPlist = false;
    bool _inLeaf = false;
    std::string _text;
    std::string _error;
};

} // namespace

bool readPropertyList(const std::string& text, ValueMap& out, std::string& error) {
    PlistBuilder builder;
    if (!SaxParser::parse(text, builder)) {
        error = "not well-formed XML";
        return false;
    }
    return builder.finish(out, error);
}

// Stops reading once count numbers are found, so "{{2,4},{30,40}}" with count 2 yields 2 and 4 and
// ignores the rest. On failure, numbers may already be partly filled.
bool readNumbers(const std::string& text, float* numbers, int count) {
    const char* p = text.c_str();
    int found = 0;
    while (*p && found < count) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float v = std::strtof(p, &end);
            // A lone sign or dot converts nothing; without this check it would be stored as 0.
            if (end == p) return false;
            numbers[found++] = v;
            p = end;
        } else if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            ++p;
        } else {
            return false;
        }
    }
    return found == count;
}

} // namespace engine
