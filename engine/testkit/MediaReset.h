#pragma once

namespace engine {

// Puts the media singletons back to their first state: frame, texture and font caches emptied, audio forgotten,
// HTTP requests dropped with a fresh scripted transport (no network from tests). `strict` makes missing frames
// and sounds fail instead of giving stand-ins.
void resetMedia(bool strict);

} // namespace engine
