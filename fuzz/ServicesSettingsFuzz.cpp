// The host's --services file and the game-services settings file are property lists a person writes: any bytes
// must load or be refused without a crash, and only texts may become service addresses or platform ids.
#include "engine/base/Log.h"
#include "fuzz/FuzzSupport.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/nodes/PropertyListReader.h"
#include "services/GameServicesSettings.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const std::string& folder() {
    return fuzz_support::writableScratchFolder("servicesfuzz");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (folder(), true);
    (void)ready;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string services = folder() + "services.plist";
    if (!engine::Files::shared().writeText(services, bytes)) std::abort();
    if (!engine::Files::shared().writeText(folder() + GameServicesSettings::kSettingsFile, bytes)) std::abort();

    engine::Http& http = engine::Http::shared();
    http.reset();
    const bool loaded = http.loadBaseAddressesFromFile(services);
    engine::ValueMap map;
    std::string error;
    if (loaded != engine::readPropertyList(bytes, map, error)) std::abort();
    for (const auto& entry : map) {
        // A service's address is its text, never another kind turned into one.
        const bool text = entry.second.kind() == engine::Value::Kind::String;
        if (http.baseAddress(entry.first) != (text ? entry.second.toString() : std::string())) std::abort();
    }
    GameServicesSettings& settings = GameServicesSettings::shared();
    settings.loadFromFile(GameServicesSettings::kSettingsFile);
    settings.reset();
    return 0;
}
