#include "engine/audio/Audio.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct State {
    std::map<int, Audio::Sound> sounds;
    std::vector<std::string> calls;
    int next = 1;
};

State& state() {
    static State s;
    return s;
}

void record(const std::string& call) {
    state().calls.push_back(call);
}

Audio::Sound* find(int id) {
    auto it = state().sounds.find(id);
    return it == state().sounds.end() ? nullptr : &it->second;
}

} // namespace

int Audio::play(const std::string& file, bool loop, float volume) {
    char text[64];
    std::snprintf(text, sizeof text, " loop=%d volume=%.2f", loop ? 1 : 0, static_cast<double>(volume));
    record("play " + file + text);
    Sound sound;
    sound.id = state().next++;
    sound.file = file;
    sound.loop = loop;
    sound.volume = volume;
    state().sounds[sound.id] = sound;
    return sound.id;
}

void Audio::stop(int id) {
    record("stop " + std::to_string(id));
    if (Sound* s = find(id)) s->stopped = true;
}

void Audio::setVolume(int id, float volume) {
    char text[64];
    std::snprintf(text, sizeof text, "volume %d %.2f", id, static_cast<double>(volume));
    record(text);
    if (Sound* s = find(id)) s->volume = volume;
}

void Audio::pause(int id) {
    record("pause " + std::to_string(id));
    if (Sound* s = find(id)) s->paused = true;
}

void Audio::resume(int id) {
    record("resume " + std::to_string(id));
    if (Sound* s = find(id)) s->paused = false;
}

void Audio::stopAll() {
    record("stopAll");
    for (auto& entry : state().sounds)
        entry.second.stopped = true;
}

void Audio::pauseAll() {
    record("pauseAll");
    for (auto& entry : state().sounds)
        entry.second.paused = true;
}

void Audio::resumeAll() {
    record("resumeAll");
    for (auto& entry : state().sounds)
        entry.second.paused = false;
}

const Audio::Sound* Audio::sound(int id) {
    return find(id);
}

std::vector<std::string> Audio::calls() {
    return state().calls;
}

void Audio::reset() {
    state() = State();
}

} // namespace engine
