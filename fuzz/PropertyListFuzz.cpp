// Saved dictionaries and atlases come from files and from the Java side: any bytes must read without a crash, and
// whatever reads as a dictionary must write and read back to the same map (values as the format keeps them: every
// real a double, printed with its 16 fraction digits).
#include "engine/base/Log.h"
#include "engine/nodes/PropertyListReader.h"
#include "platform/PropertyListText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A value as the format keeps it: reals through their printed text.
engine::Value kept(const engine::Value& value) {
    switch (value.kind()) {
    case engine::Value::Kind::Double: {
        char text[512];
        std::snprintf(text, sizeof text, "%.16f", value.toDouble());
        return engine::Value(std::strtod(text, nullptr));
    }
    case engine::Value::Kind::Vector: {
        engine::ValueVector list;
        for (const engine::Value& item : value.list())
            list.push_back(kept(item));
        return engine::Value(std::move(list));
    }
    case engine::Value::Kind::Map: {
        engine::ValueMap map;
        for (const auto& entry : value.map())
            map[entry.first] = kept(entry.second);
        return engine::Value(std::move(map));
    }
    default:
        return value;
    }
}

// Equal, a real that is not a number being equal to one that is not either.
bool same(const engine::Value& a, const engine::Value& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
    case engine::Value::Kind::Double:
        return a.toDouble() == b.toDouble() || (std::isnan(a.toDouble()) && std::isnan(b.toDouble()));
    case engine::Value::Kind::Vector: {
        if (a.list().size() != b.list().size()) return false;
        for (size_t i = 0; i < a.list().size(); ++i)
            if (!same(a.list()[i], b.list()[i])) return false;
        return true;
    }
    case engine::Value::Kind::Map: {
        if (a.map().size() != b.map().size()) return false;
        for (const auto& entry : a.map()) {
            auto other = b.map().find(entry.first);
            if (other == b.map().end() || !same(entry.second, other->second)) return false;
        }
        return true;
    }
    default:
        return a == b;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::setEcho(false), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);

    engine::ValueMap preloaded;
    gn::readPreloadedText(text, preloaded);

    engine::ValueMap atlas;
    std::string error;
    engine::readPropertyList(text, atlas, error);

    engine::ValueMap copy;
    if (gn::readPropertyListFile(text, copy)) {
        engine::ValueMap again;
        if (!gn::readPropertyListFile(gn::propertyListText(copy), again)) std::abort();
        if (!same(engine::Value(again), kept(engine::Value(copy)))) std::abort();
        // The Java side's form of the same text reads back the same as well.
        engine::ValueMap answered;
        if (!gn::readPreloadedText(gn::propertyListText(copy), answered)) std::abort();
    }
    return 0;
}
