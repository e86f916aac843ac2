// An atlas that reads as a property list can still hold any values: loading it must add its frames or refuse
// it, never crash, and removing it must leave no frame of it behind. The same bytes stand as the atlas's image,
// whose header gives the texture size.
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/io/Files.h"
#include "engine/nodes/Frame.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Texture.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = [] {
        engine::Log::setEcho(false);
        char pattern[] = "/tmp/atlasfuzz.XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made) std::abort();
        engine::Files::shared().setWritableFolder(made);
        engine::Files::shared().setAssetRoot(made);
        return std::string(made) + "/";
    }();
    engine::FrameCache& cache = engine::FrameCache::shared();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!engine::Files::shared().writeText(folder + "a.plist", bytes)) std::abort();
    if (!engine::Files::shared().writeText(folder + "a.png", bytes)) std::abort();
    cache.loadAtlas("a.plist");
    for (const std::string& name : cache.names())
        cache.frame(name);
    cache.removeAtlas("a.plist");
    for (const std::string& name : cache.names())
        if (cache.find(name)->atlas() == "a.plist") std::abort();
    cache.clear();
    engine::TextureCache::shared().clear();
    engine::AutoreleasePool::shared().drain();
    return 0;
}
