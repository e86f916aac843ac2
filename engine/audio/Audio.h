#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

// The audio engine: nothing is heard, every call is recorded with the frame it came in, and each sound keeps its
// state so tests can read what plays. Ids start at 1 and only grow. A file that the search paths do not find
// still gets an id (logged once per name); in strict mode it gets kInvalidId instead, as the engine's own
// loader answers.
class Audio {
public:
    static constexpr int kInvalidId = -1;

    enum class Call { Play, Stop, Pause, Resume, SetVolume, StopAll, PauseAll, ResumeAll, SetVolumeAll, Preload,
                      Uncache, UncacheAll };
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
        bool stopped = false;
        bool missing = false; // not found through the search paths
    };

    static Audio& shared();

    // Volume 0-1 (clamped).
    int play(const std::string& file, bool loop = false, float volume = 1);
    void stop(int id);
    void pause(int id);
    void resume(int id);
    void setVolume(int id, float volume);
    float volume(int id) const;
    void stopAll();
    void pauseAll();
    void resumeAll();
    // Every sound's volume, those started later included, is its own volume times this.
    void setVolumeAll(float volume);
    float volumeAll() const { return _volumeAll; }
    void preload(const std::string& file);
    void uncache(const std::string& file);
    void uncacheAll();

    void setStrict(bool strict) { _strict = strict; }
    bool strict() const { return _strict; }

    // --- for tests -----------------------------------------------------------------------------------------------
    const std::vector<Record>& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }
    // The state of a sound, or null for an id never given.
    const Sound* sound(int id) const;
    // Sounds started, not stopped, not paused.
    std::vector<int> playing() const;
    bool isPreloaded(const std::string& file) const;
    // Files asked for and not found, in order of the first request.
    const std::vector<std::string>& missingFiles() const { return _missing; }

    // Forgets everything; ids start at 1 again (test reset).
    void reset();

private:
    void record(Call call, int id, const std::string& file = std::string(), bool loop = false, float volume = 0);
    bool found(const std::string& file);
    Sound* find(int id);

    std::map<int, Sound> _sounds;
    std::vector<Record> _calls;
    std::vector<std::string> _preloaded;
    std::vector<std::string> _missing;
    int _nextId = 1;
    float _volumeAll = 1;
    bool _strict = false;
};

const char* callName(Audio::Call call);

} // namespace engine
