// Remote configuration documents are outside input: every reader must answer its fallback on any bytes.
#include "services/JsonReaders.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rapidjson::Document document;
    // The result is ignored on purpose, so the readers also run on what a failed parse leaves
    // behind.
    JsonReaders::parse(document, std::string(reinterpret_cast<const char*>(data), size));
    const rapidjson::Value& root = document;
    static const char* const keys[] = {"a", "level", "price", "rows", ""};
    for (const char* key : keys) {
        JsonReaders::intOr(root, key, 0);
        JsonReaders::floatOr(root, key, 0);
        JsonReaders::doubleOr(root, key, 0);
        JsonReaders::isTrue(root, key);
        JsonReaders::stringOr(root, key);
        JsonReaders::intList(root, key);
    }
    // GetArray needs an array, hence the test. Items can be of any kind: in [1,{"a":2}] the reader
    // meets a number first, then an object.
    if (root.IsArray())
        for (const auto& item : root.GetArray()) JsonReaders::intOr(item, "a", 0);
    return 0;
}
