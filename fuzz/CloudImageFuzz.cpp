// A cloud image is written by another device: whatever reads as a dictionary must be checked, and its values read,
// without a crash.
#include "engine/base/Log.h"
#include "platform/PropertyListText.h"
#include "fuzz/FuzzSupport.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::setEcho(false), true);
    (void)quiet;
    engine::ValueMap image;
    if (!gn::readPropertyListFile(std::string(reinterpret_cast<const char*>(data), size), image)) return 0;
    fuzz_support::readCloudImage(image);
    return 0;
}
