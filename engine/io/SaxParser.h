#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Receives the events of a SAX parse. Attributes come as a null-terminated list name, value, name, value...
// The context handed to every callback is the delegate itself.
class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;
    virtual void startElement(void* ctx, const char* name, const char** atts) = 0;
    virtual void endElement(void* ctx, const char* name) = 0;
    virtual void textHandler(void* ctx, const char* s, int len) = 0;
};

// Event parser over TinyXML-2 (UTF-8). Text arrives with entities decoded and white space preserved.
class SaxParser {
public:
    // False when the text is not well-formed XML; events up to the fault may have been delivered.
    static bool parse(const char* data, std::size_t length, SaxDelegate& delegate);
    static bool parse(const std::string& text, SaxDelegate& delegate) {
        return parse(text.data(), text.size(), delegate);
    }
    // Resolves the name through the search paths; false when missing or malformed.
    static bool parseFile(const std::string& name, SaxDelegate& delegate);
};

} // namespace engine
