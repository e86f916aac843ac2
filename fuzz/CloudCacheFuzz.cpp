// The cloud cache file holds the bytes of the platform's saved game as they came down: any bytes there must read
// as the same dictionary the property-list reader gives, and the cloud rules must read its values without a crash.
#include "engine/base/Log.h"
#include "fuzz/FuzzSupport.h"
#include "engine/io/Files.h"
#include "platform/CloudWrapper.h"
#include "platform/PropertyListText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const std::string& folder() {
    return fuzz_support::writableScratchFolder("cloudfuzz");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (folder(), true);
    (void)ready;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!engine::Files::shared().writeText(folder() + "cloudcache", bytes)) std::abort();
    const engine::ValueMap image = gn::CloudWrapper::getCloudSaveDictionary();
    engine::ValueMap expected;
    gn::readPropertyListFile(bytes, expected);
    if (!(image == expected)) std::abort();

    fuzz_support::readCloudImage(image);
    // A wrapped image is what a state change adopts.
    auto wrapped = image.find("fhhnvsjajdda");
    if (wrapped != image.end()) GameData::problemInProgressImage(wrapped->second.map());
    return 0;
}
