#pragma once

#include <string>
#include <vector>

namespace engine {

// The audio engine stand-in: nothing is played; every call and the state of each sound are recorded.
// Ids start at 1 and increase.
class Audio {
public:
    struct Sound {
        int id = 0;
        std::string file;
        bool loop = false;
        float volume = 1.0f;
        bool paused = false;
        bool stopped = false;
    };

    static int play(const std::string& file, bool loop, float volume);
    static void stop(int id);
    static void setVolume(int id, float volume);
    static void pause(int id);
    static void resume(int id);
    static void stopAll();
    static void pauseAll();
    static void resumeAll();

    // Null for an id never played.
    static const Sound* sound(int id);
    // Every call, in order, as text ("play jingle-1.ogg loop=0 volume=0.50", "stop 3", ...).
    static std::vector<std::string> calls();
    // Forgets sounds and calls (test reset).
    static void reset();
};

} // namespace engine
