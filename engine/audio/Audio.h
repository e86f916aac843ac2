#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace engine {

// The audio engine, one per process (static operations): nothing is heard, the latest calls are recorded with the
// frame they came in, and each sound keeps its state so tests can read what plays. Ids start at 1 and only grow. A
// file that the search paths do not find still gets an id (logged once per name); in strict mode it gets kInvalidId
// instead, as the engine's own loader answers. What it keeps is bounded, so a long session's memory stays flat: a
// stopped sound ends and is let go once kKeptEndedSounds later ones ended; like a device's mixer, it plays at most
// kVoices sounds, a new one ending the oldest sound that does not loop.
class Audio {
public:
    static constexpr int kInvalidId = -1;
    static constexpr std::size_t kKeptCalls = 4096;
    static constexpr std::size_t kKeptEndedSounds = 64;
    static constexpr std::size_t kVoices = 32;

    enum class Call {
        Play,
        Stop,
        Pause,
        Resume,
        SetVolume,
        StopAll,
        PauseAll,
        ResumeAll,
        SetVolumeAll,
        Preload,
        Uncache,
        UncacheAll
    };
    struct Record {
        Call call;
        uint64_t frame;
        int id;           // the sound's id, kInvalidId for calls on all sounds or on files
        std::string file; // plays, preloads and uncaches
        bool loop;
        float volume;
    };
    struct Sound {
        int id = kInvalidId;
        std::string file;
        bool loop = false;
        float volume = 1;
        bool paused = false;
        // Paused by pauseAll rather than by its own pause: resumeAll gives back only these.
        bool pausedByAll = false;
        bool stopped = false;
        bool missing = false; // not found through the search paths
    };

    // Volume 0-1 (clamped).
    static int play(const std::string& file, bool loop = false, float volume = 1);
    static void stop(int id);
    static void pause(int id);
    static void resume(int id);
    static void setVolume(int id, float volume);
    static float volume(int id);
    static void stopAll();
    // Pauses the sounds that play; resumeAll resumes only those, so a sound paused on its own stays paused.
    static void pauseAll();
    static void resumeAll();
    // Every sound's volume, those started later included, is its own volume times this.
    static void setVolumeAll(float volume);
    static float volumeAll();
    static void preload(const std::string& file);
    static void uncache(const std::string& file);
    static void uncacheAll();

    static void setStrict(bool strict);
    static bool strict();

    // --- for tests -----------------------------------------------------------------------------------------------
    // The latest kKeptCalls calls, oldest first.
    static const std::deque<Record>& calls();
    // The same as text lines: "play a.ogg loop=1 volume=0.50", "stop 3", "volume 3 0.25", "pauseAll"...
    static std::vector<std::string> callLines();
    static void clearCalls();
    // The state of a sound, or null for an id never given or one that ended long ago.
    static const Sound* sound(int id);
    // Sounds held: the live ones and the recently ended.
    static std::size_t keptSoundCount();
    // Sounds started, not stopped, not paused.
    static std::vector<int> playing();
    static bool isPreloaded(const std::string& file);
    // Files asked for and not found, in order of the first request.
    static const std::vector<std::string>& missingFiles();

    // Forgets everything; ids start at 1 again (test reset).
    static void reset();

private:
    friend struct AudioDetail;
    struct State;
    static State& state();
};

const char* callName(Audio::Call call);

} // namespace engine
