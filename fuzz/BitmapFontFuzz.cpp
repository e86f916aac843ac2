// Font files are assets, but a damaged one must be refused, never crash the label layout.
#include "engine/base/Log.h"
#include "engine/labels/BitmapFont.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::Log::setEcho(false), true);
    (void)quiet;
    engine::BitmapFont font;
    std::string error;
    engine::BitmapFont::parse(std::string(reinterpret_cast<const char*>(data), size), font, error);
    return 0;
}
