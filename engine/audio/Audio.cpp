#include "engine/audio/Audio.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"

#include <algorithm>

namespace engine {

const char* callName(Audio::Call call) {
    switch (call) {
    case Audio::Call::Play: return "play";
    case Audio::Call::Stop: return "stop";
    case Audio::Call::Pause: return "pause";
    case Audio::Call::Resume: return "resume";
    case Audio::Call::SetVolume: return "setVolume";
    case Audio::Call::StopAll: return "stopAll";
    case Audio::Call::PauseAll: return "pauseAll";
    case Audio::Call::ResumeAll: return "resumeAll";
    case Audio::Call::SetVolumeAll: return "setVolumeAll";
    case Audio::Call::Preload: return "preload";
    case Audio::Call::Uncache: return "uncache";
    case Audio::Call::UncacheAll: return "uncacheAll";
    }
    return "?";
}

Audio& Audio::shared() {
    static Audio audio;
    return audio;
}

namespace {
float clampVolume(float v) { return v != v ? 0.f : std::clamp(v, 0.f, 1.f); }
} // namespace

void Audio::record(Call call, int id, const std::string& file, bool loop, float volume) {
    _calls.push_back(Record{call, Director::shared().frameCount(), id, file, loop, volume});
}

bool Audio::found(const std::string& file) {
    if (!file.empty() && Files::shared().exists(file)) return true;
    if (std::find(_missing.begin(), _missing.end(), file) == _missing.end()) {
        _missing.push_back(file);
        Log::write(_strict ? LogPriority::Error : LogPriority::Warn, "engine",
                   "audio: file \"" + file + "\" not found");
    }
    return false;
}

Audio::Sound* Audio::find(int id) {
    auto it = _sounds.find(id);
    return it == _sounds.end() ? nullptr : &it->second;
}

const Audio::Sound* Audio::sound(int id) const {
    auto it = _sounds.find(id);
    return it == _sounds.end() ? nullptr : &it->second;
}

int Audio::play(const std::string& file, bool loop, float volume) {
    volume = clampVolume(volume);
    bool exists = found(file);
    int id = kInvalidId;
    if (exists || !_strict) {
        id = _nextId++;
        Sound s;
        s.id = id;
        s.file = file;
        s.loop = loop;
        s.volume = volume;
        s.missing = !exists;
        _sounds[id] = s;
    }
    record(Call::Play, id, file, loop, volume);
    return id;
}

void Audio::stop(int id) {
    record(Call::Stop, id);
    if (Sound* s = find(id)) s->stopped = true;
}

void Audio::pause(int id) {
    record(Call::Pause, id);
    if (Sound* s = find(id); s && !s->stopped) s->paused = true;
}

void Audio::resume(int id) {
    record(Call::Resume, id);
    if (Sound* s = find(id)) s->paused = false;
}

void Audio::setVolume(int id, float v) {
    v = clampVolume(v);
    record(Call::SetVolume, id, std::string(), false, v);
    if (Sound* s = find(id)) s->volume = v;
}

float Audio::volume(int id) const {
    const Sound* s = sound(id);
    return s ? s->volume * _volumeAll : 0;
}

void Audio::stopAll() {
    record(Call::StopAll, kInvalidId);
    for (auto& entry : _sounds) entry.second.stopped = true;
}

void Audio::pauseAll() {
    record(Call::PauseAll, kInvalidId);
    for (auto& entry : _sounds)
        if (!entry.second.stopped) entry.second.paused = true;
}

void Audio::resumeAll() {
    record(Call::ResumeAll, kInvalidId);
    for (auto& entry : _sounds) entry.second.paused = false;
}

void Audio::setVolumeAll(float v) {
    _volumeAll = clampVolume(v);
    record(Call::SetVolumeAll, kInvalidId, std::string(), false, _volumeAll);
}

void Audio::preload(const std::string& file) {
    record(Call::Preload, kInvalidId, file);
    if (found(file) && !isPreloaded(file)) _preloaded.push_back(file);
}

void Audio::uncache(const std::string& file) {
    record(Call::Uncache, kInvalidId, file);
    _preloaded.erase(std::remove(_preloaded.begin(), _preloaded.end(), file), _preloaded.end());
}

void Audio::uncacheAll() {
    record(Call::UncacheAll, kInvalidId);
    _preloaded.clear();
}

std::vector<int> Audio::playing() const {
    std::vector<int> ids;
    for (const auto& entry : _sounds)
        if (!entry.second.stopped && !entry.second.paused) ids.push_back(entry.first);
    return ids;
}

bool Audio::isPreloaded(const std::string& file) const {
    return std::find(_preloaded.begin(), _preloaded.end(), file) != _preloaded.end();
}

void Audio::reset() {
    _sounds.clear();
    _calls.clear();
    _preloaded.clear();
    _missing.clear();
    _nextId = 1;
    _volumeAll = 1;
    _strict = false;
}

} // namespace engine
