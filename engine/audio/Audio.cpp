/*
 * Models an audio mixer without producing sound. The operations work on one shared State: they
 * record the call with its frame, then change the sounds it concerns. A started sound lives in a
 * map keyed by id; when stopped or pushed out by a newer one it moves to a bounded queue of ended
 * sounds, where its state can still be read until later ones displace it. The query methods read
 * the same State, and reset replaces it whole.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace engine {

const char* callName(Audio::Call call) {
    switch (call) {
    case Audio::Call::Play:
        return "play";
    case Audio::Call::Stop:
        return "stop";
    case Audio::Call::Pause:
        return "pause";
    case Audio::Call::Resume:
        return "resume";
    case Audio::Call::SetVolume:
        return "volume";
    case Audio::Call::StopAll:
        return "stopAll";
    case Audio::Call::PauseAll:
        return "pauseAll";
    case Audio::Call::ResumeAll:
        return "resumeAll";
    case Audio::Call::SetVolumeAll:
        return "volumeAll";
    case Audio::Call::Preload:
        return "preload";
    case Audio::Call::Uncache:
        return "uncache";
    case Audio::Call::UncacheAll:
        return "uncacheAll";
    }
    // Reached only by a value outside the enum; the switch has no default.
    return "?";
}

struct Audio::State {
    std::map<int, Sound> sounds; // live: not stopped
    std::deque<Sound> ended;     // the latest stopped, oldest first
    std::deque<Record> calls;
    std::vector<std::string> preloaded;
    std::vector<std::string> missing;
    int nextId = 1;
    float volumeAll = 1;
    bool strict = false;
};

// Built on first use, so it doesn't depend on the initialisation order of other static objects.
Audio::State& Audio::state() {
    static State s;
    return s;
}

namespace {

float clampVolume(float v) {
    // Only NaN differs from itself; std::clamp would let it through, so it becomes 0. 1.5 becomes
    // 1 and -1 becomes 0.
    return v != v ? 0.f : std::clamp(v, 0.f, 1.f);
}

} // namespace

// Helpers on the state, kept out of the header.
struct AudioDetail {
    static void record(Audio::State& s, Audio::Call call, int id, const std::string& file = std::string(),
                       bool loop = false, float volume = 0) {
        // Drops the oldest before adding, so the log never grows past kKeptCalls.
        if (s.calls.size() >= Audio::kKeptCalls) s.calls.pop_front();
        s.calls.push_back(Audio::Record{call, Director::shared().frameCount(), id, file, loop, volume});
    }
    // The sound stops and joins the ended ones.
    static void end(Audio::State& s, std::map<int, Audio::Sound>::iterator live) {
        // Marked before the move so that the ended copy carries the flag. The entry is erased
        // last, after which the caller's iterator is no longer valid.
        live->second.stopped = true;
        if (s.ended.size() >= Audio::kKeptEndedSounds) s.ended.pop_front();
        s.ended.push_back(std::move(live->second));
        s.sounds.erase(live);
    }
    // Makes room for one more sound: the oldest that does not loop ends (ids grow, so the map is oldest first).
    static void freeVoice(Audio::State& s) {
        // Runs before the new sound is inserted. With 32 live sounds where id 1 loops and id 2
        // doesn't, id 2 ends and the new one takes its place.
        if (s.sounds.size() < Audio::kVoices) return;
        for (auto it = s.sounds.begin(); it != s.sounds.end(); ++it) {
            if (!it->second.loop) {
                end(s, it);
                return;
            }
        }
    }
    static bool found(Audio::State& s, const std::string& file) {
        // An empty name counts as missing without asking the file system.
        if (!file.empty() && Files::shared().exists(file)) return true;
        if (std::find(s.missing.begin(), s.missing.end(), file) == s.missing.end()) {
            s.missing.push_back(file);
            Log::write(s.strict ? LogPriority::Error : LogPriority::Warn, "engine",
                       "audio: file \"" + file + "\" not found");
        }
        return false;
    }
    // Searches live sounds first, then ended ones. The pointer refers into the container, so it
    // must not be kept across calls that end or drop sounds.
    static Audio::Sound* find(Audio::State& s, int id) {
        auto it = s.sounds.find(id);
        if (it != s.sounds.end()) return &it->second;
        for (Audio::Sound& sound : s.ended)
            if (sound.id == id) return &sound;
        return nullptr;
    }
};

const Audio::Sound* Audio::sound(int id) {
    return AudioDetail::find(state(), id);
}

int Audio::play(const std::string& file, bool loop, float volume) {
    State& s = state();
    volume = clampVolume(volume);
    bool exists = AudioDetail::found(s, file);
    int id = kInvalidId;
    // In strict mode a missing file uses up no id and pushes out no other sound, yet the call is
    // still recorded, with kInvalidId. Otherwise the missing file gets a full entry and occupies a
    // voice.
    if (exists || !s.strict) {
        id = s.nextId++;
        Sound sound;
        sound.id = id;
        sound.file = file;
        sound.loop = loop;
        sound.volume = volume;
        sound.missing = !exists;
        AudioDetail::freeVoice(s);
        s.sounds[id] = std::move(sound);
    }
    AudioDetail::record(s, Call::Play, id, file, loop, volume);
    return id;
}

void Audio::stop(int id) {
    State& s = state();
    // Recorded before the lookup, so stopping an unknown or already ended id still shows in the
    // log but changes nothing.
    AudioDetail::record(s, Call::Stop, id);
    auto it = s.sounds.find(id);
    if (it != s.sounds.end()) AudioDetail::end(s, it);
}

void Audio::pause(int id) {
    AudioDetail::record(state(), Call::Pause, id);
    // find also returns ended sounds, hence the check on stopped.
    if (Sound* sound = AudioDetail::find(state(), id); sound && !sound->stopped) {
        sound->paused = true;
        // A sound that pauseAll had paused now counts as paused on its own, so a later resumeAll
        // leaves it paused.
        sound->pausedByAll = false;
    }
}

void Audio::resume(int id) {
    AudioDetail::record(state(), Call::Resume, id);
    // Clears both flags, so a single sound can be resumed while the others stay held by pauseAll.
    if (Sound* sound = AudioDetail::find(state(), id)) sound->paused = sound->pausedByAll = false;
}

void Audio::setVolume(int id, float v) {
    v = clampVolume(v);
    AudioDetail::record(state(), Call::SetVolume, id, std::string(), false, v);
    if (Sound* sound = AudioDetail::find(state(), id)) sound->volume = v;
}

float Audio::volume(int id) {
    const Sound* s = sound(id);
    // A sound at 0.5 under an overall volume of 0.4 reports 0.2. A recently ended sound still
    // answers; an unknown id gives 0.
    return s ? s->volume * state().volumeAll : 0;
}

void Audio::stopAll() {
    State& s = state();
    AudioDetail::record(s, Call::StopAll, kInvalidId);
    // end erases the entry it is given, so the loop takes the first one afresh each time, and the
    // sounds join the ended queue in id order.
    while (!s.sounds.empty())
        AudioDetail::end(s, s.sounds.begin());
}

void Audio::pauseAll() {
    AudioDetail::record(state(), Call::PauseAll, kInvalidId);
    // Like a device's mixer: what is already paused is left as it is.
    for (auto& entry : state().sounds) {
        Sound& sound = entry.second;
        if (sound.paused || sound.stopped) continue;
        sound.paused = sound.pausedByAll = true;
    }
}

void Audio::resumeAll() {
    AudioDetail::record(state(), Call::ResumeAll, kInvalidId);
    for (auto& entry : state().sounds) {
        Sound& sound = entry.second;
        if (!sound.pausedByAll) continue;
        sound.paused = sound.pausedByAll = false;
    }
}

void Audio::setVolumeAll(float v) {
    // Kept apart from the sounds' own volumes, so setting it back to 1 restores them exactly.
    state().volumeAll = clampVolume(v);
    AudioDetail::record(state(), Call::SetVolumeAll, kInvalidId, std::string(), false, state().volumeAll);
}

float Audio::volumeAll() {
    return state().volumeAll;
}

void Audio::preload(const std::string& file) {
    AudioDetail::record(state(), Call::Preload, kInvalidId, file);
    // A missing file is noted by found but never listed as preloaded, and a repeated preload adds
    // no second entry.
    if (AudioDetail::found(state(), file) && !isPreloaded(file)) state().preloaded.push_back(file);
}

void Audio::uncache(const std::string& file) {
    AudioDetail::record(state(), Call::Uncache, kInvalidId, file);
    auto& list = state().preloaded;
    list.erase(std::remove(list.begin(), list.end(), file), list.end());
}

void Audio::uncacheAll() {
    AudioDetail::record(state(), Call::UncacheAll, kInvalidId);
    state().preloaded.clear();
}

void Audio::setStrict(bool strict) {
    state().strict = strict;
}
bool Audio::strict() {
    return state().strict;
}

const std::deque<Audio::Record>& Audio::calls() {
    return state().calls;
}

std::size_t Audio::keptSoundCount() {
    return state().sounds.size() + state().ended.size();
}

std::vector<std::string> Audio::callLines() {
    std::vector<std::string> lines;
    char text[64];
    for (const Record& r : state().calls) {
        std::string line = callName(r.call);
        switch (r.call) {
        case Call::Play:
            std::snprintf(text, sizeof text, " loop=%d volume=%.2f", r.loop ? 1 : 0, double(r.volume));
            // The file name is joined outside the fixed buffer, so a long path isn't cut; only the
            // short numeric part goes through snprintf.
            line += " " + r.file + text;
            break;
        case Call::SetVolume:
            std::snprintf(text, sizeof text, " %d %.2f", r.id, double(r.volume));
            line += text;
            break;
        case Call::SetVolumeAll:
            std::snprintf(text, sizeof text, " %.2f", double(r.volume));
            line += text;
            break;
        case Call::Stop:
        case Call::Pause:
        case Call::Resume:
            line += " " + std::to_string(r.id);
            break;
        case Call::Preload:
        case Call::Uncache:
            line += " " + r.file;
            break;
        // Calls on all sounds or the whole cache have no argument to show, so the line is the name
        // alone.
        default:
            break;
        }
        lines.push_back(line);
    }
    return lines;
}

void Audio::clearCalls() {
    state().calls.clear();
}

std::vector<int> Audio::playing() {
    std::vector<int> ids;
    // The map holds only live sounds, so paused is the one flag to test; ids come out in ascending
    // order.
    for (const auto& entry : state().sounds)
        if (!entry.second.paused) ids.push_back(entry.first);
    return ids;
}

bool Audio::isPreloaded(const std::string& file) {
    const auto& list = state().preloaded;
    return std::find(list.begin(), list.end(), file) != list.end();
}

const std::vector<std::string>& Audio::missingFiles() {
    return state().missing;
}

void Audio::reset() {
    // Strict mode and the overall volume return to their defaults too, and pointers obtained
    // earlier from sound() no longer hold.
    state() = State();
}

} // namespace engine
