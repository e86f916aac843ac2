#pragma once

namespace engine {

// Puts the engine's singletons back as the process found them: no scene, listener, timer, queued game-thread work
// or stored key, autoreleased objects released.
void resetEngine();

// Objects released by the pool may autorelease others; a few rounds empty it.
void drainAutoreleasePool();

// resetEngine, the media singletons (resetMedia), and the rest a process starts with: the real HTTP transport
// without service addresses, no files folders, version "1.0.0", language "en", 320 dpi, 4096-pixel textures.
void resetEngineToProcessStart();

} // namespace engine
