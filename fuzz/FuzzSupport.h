#pragma once

#include "app/TimerController.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

// What several fuzz targets share (header only: every .cpp of fuzz/ is a target of its own).
namespace fuzz_support {

// A folder of the process's own under /tmp, made on the first call, ending in "/".
inline std::string scratchFolder(const char* name) {
    std::string pattern = std::string("/tmp/") + name + ".XXXXXX";
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern + "/";
}

// The log quiet and a scratch folder as the engine's writable folder, set up on the first call; the folder.
inline const std::string& writableScratchFolder(const char* name) {
    static const std::string folder = [name] {
        engine::Log::setEcho(false);
        std::string made = scratchFolder(name);
        engine::Files::shared().setWritableFolder(made);
        return made;
    }();
    return folder;
}

// The game state, made once with the log quiet and the trusted clock standing at `now` (seconds).
inline GameData& gameAtFixedTime(double now) {
    static GameData* game = [now] {
        engine::Log::setEcho(false);
        TimerController::setClockForTesting([now] { return now; });
        return GameData::sharedData().get();
    }();
    return *game;
}

// Every value the cloud rules read out of an image, and its check.
inline void readCloudImage(const engine::ValueMap& image) {
    GameData::problemInProgressImage(image);
    CloudUtil::playerLevelFromDictionary(image);
    CloudUtil::playerPlutonimFromDictionary(image);
    CloudUtil::timePlayedFromDictionary(image);
    CloudUtil::secondsPlayedFromDictionary(image);
    CloudUtil::timeStampFromDictionary(image);
    CloudUtil::deviceIdFromDictionary(image);
    CloudUtil::saveVersionFromDictionary(image);
}

} // namespace fuzz_support
