#include "platform/PropertyListText.h"

#include "engine/io/SaxParser.h"
#include "platform/DictMaker.h"

#include <tinyxml2.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace gn {
namespace {

const char* const documentType =
    "!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"";

// XML readers turn a raw carriage return into a line feed and drop text made only of white space, so those are
// written as character references: what was saved reads back byte for byte. Null for a character written as it is.
const char* characterReference(char c, bool blankText) {
    if (c == '\r') return "&#13;";
    if (!blankText) return nullptr;
    switch (c) {
    case ' ':
        return "&#32;";
    case '\t':
        return "&#9;";
    case '\n':
        return "&#10;";
    default:
        return nullptr;
    }
}

// Printed straight into one string, as the XML printer lays a document out (four spaces a level, a text element
// on one line, an empty one as <name/>): a save of a big group stays cheap enough for a frame.
class TextWriter {
public:
    explicit TextWriter(std::string& out) : _out(out) {}

    void map(const ValueMap& map, int depth) {
        if (map.empty()) return empty("dict", depth);
        open("dict", depth);
        for (const auto& entry : map) {
            text("key", entry.first, depth + 1);
            value(entry.second, depth + 1);
        }
        close("dict", depth);
    }

private:
    // The C library's "%d", "%.7f" and "%.16f", digit for digit: to_chars rounds as printf does, without the
    // stream machinery. Infinities and NaNs keep printf's spelling.
    static std::string_view integerText(char (&out)[512], int value) {
        return std::string_view(out, static_cast<std::size_t>(std::to_chars(out, out + sizeof out, value).ptr - out));
    }
    static std::string_view realText(char (&out)[512], double value, int digits) {
        if (!std::isfinite(value)) {
            const int n = std::snprintf(out, sizeof out, "%.*f", digits, value);
            return std::string_view(out, static_cast<std::size_t>(n));
        }
        const auto end = std::to_chars(out, out + sizeof out, value, std::chars_format::fixed, digits).ptr;
        return std::string_view(out, static_cast<std::size_t>(end - out));
    }

    // Nothing for kinds the text has no element for (none, byte, unsigned, integer-keyed map).
    void value(const Value& value, int depth) {
        char number[512];
        switch (value.kind()) {
        case Value::Kind::Integer:
            return text("integer", integerText(number, value.toInt()), depth);
        case Value::Kind::Float:
            return text("real", realText(number, static_cast<double>(value.toFloat()), 7), depth);
        case Value::Kind::Double:
            return text("real", realText(number, value.toDouble(), 16), depth);
        case Value::Kind::Boolean:
            return empty(value.toBool() ? "true" : "false", depth);
        case Value::Kind::String:
            return text("string", value.toString(), depth);
        case Value::Kind::Vector: {
            const ValueVector& list = value.list();
            bool any = false;
            for (const Value& item : list)
                any = any || hasElement(item);
            if (!any) return empty("array", depth);
            open("array", depth);
            for (const Value& item : list)
                this->value(item, depth + 1);
            return close("array", depth);
        }
        case Value::Kind::Map:
            return map(value.map(), depth);
        default:
            return;
        }
    }

    static bool hasElement(const Value& value) {
        switch (value.kind()) {
        case Value::Kind::Integer:
        case Value::Kind::Float:
        case Value::Kind::Double:
        case Value::Kind::Boolean:
        case Value::Kind::String:
        case Value::Kind::Vector:
        case Value::Kind::Map:
            return true;
        default:
            return false;
        }
    }

    void indent(int depth) { _out.append(static_cast<size_t>(depth) * 4, ' '); }
    void empty(const char* name, int depth) {
        indent(depth);
        _out += '<';
        _out += name;
        _out += "/>\n";
    }
    void open(const char* name, int depth) {
        indent(depth);
        _out += '<';
        _out += name;
        _out += ">\n";
    }
    void close(const char* name, int depth) {
        indent(depth);
        _out += "</";
        _out += name;
        _out += ">\n";
    }
    static const char* escaped(char c, bool blank) {
        if (const char* reference = characterReference(c, blank)) return reference;
        switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        default:
            return nullptr;
        }
    }
    void text(const char* name, std::string_view text, int depth) {
        indent(depth);
        _out += '<';
        _out += name;
        _out += '>';
        const bool blank = !text.empty() && text.find_first_not_of(" \t\n\r") == std::string_view::npos;
        // Runs without a character to escape go in whole.
        std::size_t start = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char* reference = escaped(text[i], blank);
            if (!reference) continue;
            _out.append(text, start, i - start);
            _out += reference;
            start = i + 1;
        }
        _out.append(text, start, std::string_view::npos);
        _out += "</";
        _out += name;
        _out += ">\n";
    }

    std::string& _out;
};

class PropertyListPrinter : public tinyxml2::XMLPrinter {
public:
    PropertyListPrinter() : tinyxml2::XMLPrinter(nullptr, false) {}

    bool Visit(const tinyxml2::XMLText& text) override {
        const char* value = text.Value();
        _blankText = *value != '\0' && std::strspn(value, " \t\n\r") == std::strlen(value);
        const bool result = tinyxml2::XMLPrinter::Visit(text);
        _blankText = false;
        return result;
    }

protected:
    void Write(const char* data, size_t size) override {
        size_t start = 0;
        for (size_t i = 0; i < size; ++i) {
            const char* reference = referenceFor(data[i]);
            if (!reference) continue;
            tinyxml2::XMLPrinter::Write(data + start, i - start);
            tinyxml2::XMLPrinter::Write(reference, std::strlen(reference));
            start = i + 1;
        }
        tinyxml2::XMLPrinter::Write(data + start, size - start);
    }

private:
    // The printer itself never writes a carriage return, so every one comes from a text.
    const char* referenceFor(char c) const { return characterReference(c, _blankText); }

    bool _blankText = false;
};

bool readWith(const std::string& text, DictMaker& maker, ValueMap& out, PropertyListNotes* notes) {
    if (!engine::SaxParser::parse(text, maker)) {
        if (notes) notes->problem = "not well-formed XML";
        return false;
    }
    if (!maker.rootIsDictionary()) {
        if (notes) notes->problem = "no dictionary";
        return false;
    }
    if (notes) notes->clampedIntegers = maker.clampedIntegers();
    out = maker.takeRootMap();
    return true;
}

} // namespace

std::string propertyListText(const ValueMap& map) {
    static const char head[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<";
    std::string out;
    out.reserve(4096);
    out += head;
    out += documentType;
    // The type line is closed as an empty element, as every stored text has it.
    out += "/>\n\n<plist version=\"1.0\">\n";
    TextWriter(out).map(map, 1);
    out += "</plist>\n";
    return out;
}

bool readPreloadedText(const std::string& text, ValueMap& out, PropertyListNotes* notes) {
    if (text.empty()) {
        if (notes) notes->problem = "empty";
        return false;
    }
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (doc.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) {
        if (notes) notes->problem = std::string("not well-formed XML (") + doc.ErrorName() + ")";
        return false;
    }
    PropertyListPrinter printer;
    doc.Print(&printer);
    DictMaker maker(DictMaker::ResultKind::Dictionary);
    return readWith(printer.CStr(), maker, out, notes);
}

bool readPropertyListFile(const std::string& text, ValueMap& out, PropertyListNotes* notes) {
    if (text.empty()) {
        if (notes) notes->problem = "empty";
        return false;
    }
    DictMaker maker(DictMaker::ResultKind::Dictionary, true);
    return readWith(text, maker, out, notes);
}

} // namespace gn
