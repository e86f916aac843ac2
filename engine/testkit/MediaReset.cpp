/*
 * Resets HTTP, the asset caches and audio one after another; the scripted transport and the strict
 * flags are set after the reset of their own singleton, so that it cannot undo them.
 */
#include "engine/testkit/MediaReset.h"

#include "engine/audio/Audio.h"
#include "engine/labels/BitmapFont.h"
#include "engine/net/Http.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Texture.h"

namespace engine {

void resetMedia(bool strict) {
    Http::shared().reset();
    Http::shared().useScriptedTransport();
    FrameCache::shared().reset();
    FrameCache::shared().setStrict(strict);
    TextureCache::shared().clear();
    BitmapFontCache::shared().clear();
    Audio::reset();
    Audio::setStrict(strict);
}

} // namespace engine
