/*
 * Keeps a level's ambient sounds going as a chain that renews itself. Each link draws one number
 * to pick a row from the theme's table and another for the volume, plays the sound, then schedules
 * the next link after a random wait. The tables list rising upper bounds, so the gap between
 * neighbouring bounds is a sound's chance.
 */
#include "app/DravikMathUtil.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "levels/Level.h"
#include "levels/LevelInfo.h"

namespace {

struct FaunaSound {
    // The choice draw must be below this; the last row of a world takes the rest.
    float below;
    const char* file;
    // Owls are louder.
    float extraVolume;
};

constexpr float kOwl = 0.2f;

constexpr FaunaSound kSwamp[] = {{0.25f, "env_fauna_birdie-1_01.aifc", 0},
                                 {0.5f, "env_fauna_crow_01.aifc", 0},
                                 {0.75f, "env_fauna_frog_01.aifc", 0},
                                 {1.0f, "env_fauna_frog_02.aifc", 0}};
constexpr FaunaSound kBeach[] = {{0.14f, "amb_beach_wave_01.aifc", 0},    {0.28f, "amb_beach_wave_02.aifc", 0},
                                 {0.42f, "amb_beach_wave_03.aifc", 0},    {0.56f, "env_fauna_crow_01.aifc", 0},
                                 {0.7f, "env_fauna_birdie-1_01.aifc", 0}, {0.84f, "amb_beach_seagull_01.aifc", 0},
                                 {1.0f, "amb_beach_seagull_02.aifc", 0}};
constexpr FaunaSound kSnow[] = {{0.25f, "env_snow_wolf_howl_1.ogg", 0},
                                {0.5f, "env_snow_owl_001.aifc", kOwl},
                                {0.75f, "env_snow_owl_002.aifc", kOwl},
                                {1.0f, "env_fauna_crow_01.aifc", 0}};
constexpr FaunaSound kCity[] = {{1.0f / 7, "env_snow_owl_001.aifc", kOwl},
                                {2.0f / 7, "amb_car_alarm.ogg", 0},
                                {3.0f / 7, "amb_crash_meow.ogg", 0},
                                {4.0f / 7, "amb_dog_bark_02.aifc", 0},
                                {5.0f / 7, "amb_dog_bark_03.aifc", 0},
                                {6.0f / 7, "police_siren_1.ogg", 0},
                                {1.0f, "police_siren_2.ogg", 0}};

// Takes the first row whose bound lies above the draw: in the swamp 0.6 passes 0.25 and 0.5 and
// stops at 0.75, the first frog. The last row is returned untested, so a draw of exactly 1 still
// finds a sound.
template <std::size_t N> const FaunaSound& choose(const FaunaSound (&sounds)[N], float draw) {
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (draw < sounds[i].below) return sounds[i];
    return sounds[N - 1];
}

} // namespace

void Level::randomFaunaSound() {
    const float r1 = DravikMathUtil::randomFloatFrom(0, 1);
    const float r2 = DravikMathUtil::randomFloatFrom(0, 1);
    // Between 0 and 0.25; an owl's extra 0.2 lifts that to between 0.2 and 0.45.
    const float volume = 0.25f * r2;
    const int theme = _levelInfo ? _levelInfo->theme : WorldThemeSwamp;
    const FaunaSound* sound = nullptr;
    switch (theme) {
    case WorldThemeSwamp:
        sound = &choose(kSwamp, r1);
        break;
    case WorldThemeBeach:
        sound = &choose(kBeach, r1);
        break;
    case WorldThemeSnow:
        sound = &choose(kSnow, r1);
        break;
    case WorldThemeCity:
        sound = &choose(kCity, r1);
        break;
    default:
        break; // the lagoon has no animal sounds
    }
    if (sound) SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(sound->file, volume + sound->extraVolume);
    // Armed even when nothing was played, so a theme without a table keeps the chain running
    // silently.
    _armNextFaunaSound();
}

void Level::_armNextFaunaSound() {
    const float r3 = DravikMathUtil::randomFloatFrom(0, 1);
    const int theme = _levelInfo ? _levelInfo->theme : WorldThemeSwamp;
    // The city waits 4 to 10, the other themes 2 to 9; a draw of 0.5 gives 7 or 5.5.
    const float wait = theme == WorldThemeCity ? 4 + 6 * r3 : 2 + 7 * r3;
    // On the level's own actions: pausing the level holds the chain.
    run(engine::act::sequence({engine::act::delay(wait), engine::act::call([this] { randomFaunaSound(); })}));
}
