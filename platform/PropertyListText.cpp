#include "platform/PropertyListText.h"

#include "engine/io/SaxParser.h"
#include "platform/DictMaker.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstring>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace gn {
namespace {

const char* const documentType =
    "!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"";

tinyxml2::XMLElement* textElement(tinyxml2::XMLDocument& doc, const char* name, const std::string& text) {
    tinyxml2::XMLElement* element = doc.NewElement(name);
    element->SetText(text.c_str());
    return element;
}

tinyxml2::XMLElement* elementForMap(tinyxml2::XMLDocument& doc, const ValueMap& map);

// Null for kinds the text has no element for (none, byte, unsigned, integer-keyed map).
tinyxml2::XMLElement* elementForValue(tinyxml2::XMLDocument& doc, const Value& value) {
    char number[512];
    switch (value.kind()) {
    case Value::Kind::Integer:
        std::snprintf(number, sizeof number, "%d", value.toInt());
        return textElement(doc, "integer", number);
    case Value::Kind::Float:
        std::snprintf(number, sizeof number, "%.7f", static_cast<double>(value.toFloat()));
        return textElement(doc, "real", number);
    case Value::Kind::Double:
        std::snprintf(number, sizeof number, "%.16f", value.toDouble());
        return textElement(doc, "real", number);
    case Value::Kind::Boolean:
        return doc.NewElement(value.toBool() ? "true" : "false");
    case Value::Kind::String:
        return textElement(doc, "string", value.toString());
    case Value::Kind::Vector: {
        tinyxml2::XMLElement* array = doc.NewElement("array");
        for (const Value& item : value.list())
            if (tinyxml2::XMLElement* child = elementForValue(doc, item)) array->InsertEndChild(child);
        return array;
    }
    case Value::Kind::Map:
        return elementForMap(doc, value.map());
    default:
        return nullptr;
    }
}

tinyxml2::XMLElement* elementForMap(tinyxml2::XMLDocument& doc, const ValueMap& map) {
    tinyxml2::XMLElement* dict = doc.NewElement("dict");
    for (const auto& entry : map) {
        dict->InsertEndChild(textElement(doc, "key", entry.first));
        if (tinyxml2::XMLElement* child = elementForValue(doc, entry.second)) dict->InsertEndChild(child);
    }
    return dict;
}

// XML readers turn a raw carriage return into a line feed and drop text made only of white space, so those are
// written as character references: what was saved reads back byte for byte.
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
    const char* referenceFor(char c) const {
        if (c == '\r') return "&#13;";
        if (!_blankText) return nullptr;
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
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    doc.InsertEndChild(doc.NewElement(documentType));
    tinyxml2::XMLElement* plist = doc.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    doc.InsertEndChild(plist);
    plist->InsertEndChild(elementForMap(doc, map));
    PropertyListPrinter printer;
    doc.Print(&printer);
    return printer.CStr();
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
