/*
 * Parses the whole text into a TinyXML-2 tree first, then walks that tree and replays it to the
 * delegate as events. No event is delivered until the entire document has parsed, so a malformed
 * one gives the delegate nothing to undo.
 */
#include "engine/io/SaxParser.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

#include <tinyxml2.h>

#include <vector>

namespace engine {
namespace {

// Walks the parsed document and hands each node to the delegate as the matching event. The context is the
// delegate itself.
class Forwarder : public tinyxml2::XMLVisitor {
public:
    explicit Forwarder(SaxDelegate& delegate) : _delegate(delegate) {}

    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* attribute) override {
        // The list is rebuilt for each element in the same buffer, so a delegate must not keep the
        // pointer after startElement returns.
        _atts.clear();
        for (; attribute; attribute = attribute->Next()) {
            _atts.push_back(attribute->Name());
            _atts.push_back(attribute->Value());
        }
        // An element without attributes still gets a valid list holding just the terminator; x="1"
        // gives "x", "1", null.
        _atts.push_back(nullptr);
        _delegate.startElement(&_delegate, element.Name(), _atts.data());
        return true;
    }

    bool VisitExit(const tinyxml2::XMLElement& element) override {
        _delegate.endElement(&_delegate, element.Name());
        return true;
    }

    bool Visit(const tinyxml2::XMLText& text) override {
        const char* s = text.Value();
        std::size_t length = std::char_traits<char>::length(s);
        if (length > 0) _delegate.textHandler(&_delegate, s, static_cast<int>(length));
        return true;
    }

private:
    SaxDelegate& _delegate;
    std::vector<const char*> _atts;
};

} // namespace

bool SaxParser::parse(const char* data, std::size_t length, SaxDelegate& delegate) {
    if (!data || length == 0) {
        log("SaxParser: empty document");
        return false;
    }
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(data, length) != tinyxml2::XML_SUCCESS) {
        log("SaxParser: malformed document: %s", document.ErrorStr());
        return false;
    }
    // The names and values handed out belong to the local document, so a delegate that needs them
    // after this call must copy them.
    Forwarder forwarder(delegate);
    document.Accept(&forwarder);
    return true;
}

bool SaxParser::parseFile(const std::string& name, SaxDelegate& delegate) {
    std::string path = Files::shared().resolve(name);
    if (path.empty()) {
        log("SaxParser: no file \"%s\"", name.c_str());
        return false;
    }
    // An empty text is refused by parse, so that case logs twice: once there and once here with
    // the name.
    std::string text = Files::shared().readText(path);
    if (!parse(text, delegate)) {
        log("SaxParser: cannot parse \"%s\"", name.c_str());
        return false;
    }
    return true;
}

} // namespace engine
