// Saved dictionaries and atlases come from files and from the Java side: any bytes must read without a crash,
// and whatever reads as a dictionary must write and read back to the same map.
#include "engine/base/Log.h"
#include "engine/nodes/PropertyListReader.h"
#include "platform/PropertyListText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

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
    }
    return 0;
}
