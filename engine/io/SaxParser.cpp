#include "engine/io/SaxParser.h"

namespace engine {

bool SaxParser::parse(const char*, std::size_t, SaxDelegate&) { return false; }
bool SaxParser::parseFile(const std::string&, SaxDelegate&) { return false; }

} // namespace engine
