/*
 * Picks and plays a zombie's voices and paces them with one countdown, _soundTimer. makeGrowlCheck
 * runs the countdown down and, when it expires, chooses a panic or idle voice by fear state. The
 * play methods draw a file at random and pass it to speak, which plays it and restarts the
 * countdown. A laugh happens once and ends the growls for as long as _hasLaughed stays set.
 */
#include "actors/Zombie.h"

#include "actors/ZombieHead.h"
#include "app/FPSManager.h"
#include "app/SoundPlayer.h"
#include "content/ZombieInfoForGameplay.h"

#include <cmath>

namespace {

constexpr float kVoiceVolume = 0.4f;
// Frames between two voices: 120 plus up to 150; a growl check that fires waits 120.
constexpr float kVoiceBaseFrames = 120;
constexpr float kVoiceExtraFrames = 150;
constexpr float kGrowlCheckFrames = 120;
// This template never speaks.
constexpr int kSilentTemplate = 8;

const char* const kScaredVoices[] = {"vo_zombie_scared_01.aifc", "vo_zombie_scared_02.aifc",
                                     "vo_zombie_scared_03.aifc", "vo_zombie_scared_04.aifc"};
const char* const kPanicIdleVoices[] = {"vo_zombie_idle_01.aifc", "vo_zombie_idle_02.aifc", "vo_zombie_idle_03.aifc",
                                        "vo_zombie_idle_04.aifc", "vo_zombie_idle_05.aifc"};
// The voice for a draw below each bound; the last one above 0.9.
struct IdleVoice {
    float below;
    const char* file;
};
// Bounds must ascend, since the first one above the draw wins. The 2.0 entry catches the rest, so
// a draw up to 1 finds a voice. File 07 stands twice and gets 0.15 + 0.1 = a quarter of the draws.
const IdleVoice kIdleVoices[] = {{0.15f, "vo_zombie_idle_01.aifc"}, {0.3f, "vo_zombie_idle_02.aifc"},
                                 {0.45f, "vo_zombie_idle_03.aifc"}, {0.6f, "vo_zombie_idle_04.aifc"},
                                 {0.75f, "vo_zombie_idle_07.aifc"}, {0.9f, "vo_zombie_idle_06.aifc"},
                                 {2.0f, "vo_zombie_idle_07.aifc"}};

template <std::size_t N> const char* evenPick(const char* const (&voices)[N], float r) {
    // Truncation gives equal shares: with four voices, 0.6 becomes 2.4 and picks index 2. A draw
    // of exactly 1 would give index N, hence the clamp below. The draw must not be negative.
    const auto index = static_cast<std::size_t>(r * N);
    return voices[index < N ? index : N - 1];
}

} // namespace

void Zombie::speak(const char* file) {
    if (_actorTemplate != kSilentTemplate) {
        SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(file, kVoiceVolume, position(), 1.0f);
    }
    // Restarted for the silent template too. A draw of 0.5 gives 120 + 75 = 195 frames.
    _soundTimer = std::round(kVoiceBaseFrames + kVoiceExtraFrames * uniformDraw());
}

void Zombie::playPanicSound() { speak(evenPick(kScaredVoices, uniformDraw())); }

void Zombie::playPanicIdleSound() { speak(evenPick(kPanicIdleVoices, uniformDraw())); }

void Zombie::playIdleSound() {
    const float r = uniformDraw();
    for (const IdleVoice& voice : kIdleVoices) {
        if (r >= voice.below) continue;
        speak(voice.file);
        return;
    }
}

void Zombie::makeGrowlCheck() {
    _soundTimer -= FPSManager::sharedManager()->FPSRatio();
    if (_soundTimer > 0) return;
    // Set before the early return, so a silent or laughed-out zombie is looked at again only after
    // 120 frames. When a voice does play, speak replaces this value with its longer random wait.
    _soundTimer = kGrowlCheckFrames;
    if (_actorTemplate == kSilentTemplate || _hasLaughed) return;
    const bool panicking = _fearState == kFearPanicking;
    if (panicking) {
        playPanicIdleSound();
    } else {
        playIdleSound();
    }
    // A face already being made is left to finish.
    if (_head && !_head->_isMakingFace) makeFace(FaceTypes(panicking ? 15 : 16));
}

void Zombie::makeZombieLaughWithVolume(float volume) {
    if (_hasLaughed) return;
    // Set first, so later calls do nothing and makeGrowlCheck stays quiet. Without a _zombieInfo
    // the face still changes, but no sound plays.
    _hasLaughed = true;
    makeFace(FaceTypes(12));
    changeDefaultFace(FaceTypes(12));
    if (_zombieInfo) SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(_zombieInfo->laughSoundName, volume, position());
}
