#include "platform/PropertyListText.h"

#include "engine/io/SaxParser.h"
#include "platform/DictMaker.h"

#include <tinyxml2.h>

#include <cstdio>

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

bool readWith(const std::string& text, DictMaker& maker, ValueMap& out) {
    if (!engine::SaxParser::parse(text, maker) || !maker.sawDictionary()) return false;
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
    tinyxml2::XMLPrinter printer(nullptr, false);
    doc.Print(&printer);
    return printer.CStr();
}

bool readPreloadedText(const std::string& text, ValueMap& out) {
    if (text.empty()) return false;
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (doc.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) return false;
    tinyxml2::XMLPrinter printer(nullptr, false);
    doc.Print(&printer);
    DictMaker maker(DictMaker::ResultKind::Dictionary);
    return readWith(printer.CStr(), maker, out);
}

bool readPropertyListFile(const std::string& text, ValueMap& out) {
    DictMaker maker(DictMaker::ResultKind::Dictionary, true);
    return readWith(text, maker, out);
}

} // namespace gn
