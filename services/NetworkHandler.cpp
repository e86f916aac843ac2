/*
 * Turns a flat JSON reply into an engine value map, with one conversion of members behind both the
 * static parser and getJSONValue().
 */
#include "services/NetworkHandler.h"

#include "services/JsonReaders.h"

namespace {

engine::Value convertMember(const rapidjson::Value& member) {
    if (member.IsInt()) return engine::Value(member.GetInt());
    if (member.IsString()) return engine::Value(std::string(member.GetString(), member.GetStringLength()));
    return engine::Value();
}

} // namespace

engine::ValueMap NetworkHandler::parseFlatJSON(const char* text) {
    engine::ValueMap map;
    rapidjson::Document document;
    if (!text || !JsonReaders::parse(document, text) || !document.IsObject()) return map;
    // Of members with the same name the last one wins, since each assignment replaces the value
    // before it.
    for (const auto& member : document.GetObject())
        map[std::string(member.name.GetString(), member.name.GetStringLength())] = convertMember(member.value);
    return map;
}

engine::Value NetworkHandler::getJSONValue(const rapidjson::Value& member) {
    return convertMember(member);
}
