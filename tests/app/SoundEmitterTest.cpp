/*
 * Feeds player positions to sound emitters and reads back what the audio engine holds for their
 * sound: volume, paused flag and stopped flag. One helper builds the emitters at the origin, so
 * the length of the player position is the distance that counts. The distance sets the gain and
 * pauses or resumes the sound, until the emitter is removed.
 */
#include "app/SoundEmitter.h"
#include "tests/app/ShellFixture.h"

namespace {

class Emitters : public ShellTest {
protected:
    // Gain 0.8, radius 100, fade width 40: full within 60 of the emitter at (0, 0).
    std::shared_ptr<SoundEmitter> make(float fadeWidth = 40, float radius = 100) {
        std::shared_ptr<SoundEmitter> emitter =
            SoundEmitter::createWithSoundFileName("amb_houseparty-1.ogg", 0.8f, radius, fadeWidth, true);
        emitter->setPosition({0, 0});
        return emitter;
    }
    // Dereferences the emitter's sound and the engine's entry, so it needs an emitter that was
    // granted a sound.
    static const engine::Audio::Sound& state(const std::shared_ptr<SoundEmitter>& emitter) {
        return *engine::Audio::sound(emitter->sound()->audioId());
    }
};

TEST_F(Emitters, StartPausedAndSilentAndAreInvisible) {
    std::shared_ptr<SoundEmitter> emitter = make();
    ASSERT_TRUE(emitter->sound());
    EXPECT_FALSE(emitter->isVisible());
    EXPECT_TRUE(state(emitter).loop);
    EXPECT_TRUE(state(emitter).paused);
    EXPECT_FLOAT_EQ(state(emitter).volume, 0);
    emitter->removeEmitter();
}

TEST_F(Emitters, GainFollowsTheDistanceLaw) {
    std::shared_ptr<SoundEmitter> emitter = make();
    struct Case {
        float distance;
        float gain;
        bool paused;
    };
    // Inside the inner circle full gain, linear over the ring, paused at the radius and beyond.
    const Case cases[] = {{0, 0.8f, false},  {60, 0.8f, false}, {80, 0.4f, false}, {90, 0.2f, false},
                          {100, 0.0f, true}, {70, 0.6f, false}, {250, 0.0f, true}};
    // Over the ring the gain is 0.8 * (100 - distance) / 40, so 80 gives 0.4 and 90 gives 0.2. The
    // order counts as well: 70 follows 100, which proves that a paused sound starts again when the
    // player returns.
    for (const Case& c : cases) {
        emitter->updatePlayerPosition({0, c.distance});
        EXPECT_NEAR(state(emitter).volume, c.gain, 1e-5f) << c.distance;
        EXPECT_EQ(state(emitter).paused, c.paused) << c.distance;
    }
    emitter->removeEmitter();
}

TEST_F(Emitters, BeyondTheRadiusAPausedSoundIsLeftAlone) {
    std::shared_ptr<SoundEmitter> emitter = make();
    engine::Audio::clearCalls();
    // The distance is 500, far outside, and the sound is paused from creation, so not even a
    // repeated pause may reach the engine.
    emitter->updatePlayerPosition({300, 400});
    EXPECT_TRUE(audioCalls().empty());
    emitter->removeEmitter();
}

TEST_F(Emitters, AZeroFadeWidthHasNoRing) {
    std::shared_ptr<SoundEmitter> emitter = make(0);
    // Exactly at the radius the sound still plays in full, whereas with a ring the same distance
    // pauses it.
    emitter->updatePlayerPosition({0, 100});
    EXPECT_FALSE(state(emitter).paused);
    EXPECT_FLOAT_EQ(state(emitter).volume, 0.8f);
    emitter->updatePlayerPosition({0, 100.5f});
    EXPECT_TRUE(state(emitter).paused);
    emitter->removeEmitter();
}

TEST_F(Emitters, AFadeWiderThanTheRadiusFadesFromTheCentre) {
    std::shared_ptr<SoundEmitter> emitter = make(200, 100);
    emitter->updatePlayerPosition({0, 0});
    // The fade would need 200 units but only 100 exist, so even at the centre the gain is just
    // 0.4.
    EXPECT_NEAR(state(emitter).volume, 0.8f * 100 / 200, 1e-5f);
    emitter->removeEmitter();
}

TEST_F(Emitters, RefusedAtCreationTheyStaySilentForGood) {
    GameSettings::sharedSettings()->updateSoundsPausedForTransition(true);
    std::shared_ptr<SoundEmitter> emitter = make();
    // Lifting the gate does not make up for the refusal: the emitter has no sound, and later
    // position updates must cope with that.
    GameSettings::sharedSettings()->updateSoundsPausedForTransition(false);
    EXPECT_FALSE(emitter->sound());
    emitter->updatePlayerPosition({0, 0});
    EXPECT_TRUE(audioCalls().empty());
}

TEST_F(Emitters, RemovalStopsTheSoundAndEndsTheUpdates) {
    std::shared_ptr<SoundEmitter> emitter = make();
    // The id is taken before removal so that the stopped sound can still be looked up afterwards.
    const int id = emitter->sound()->audioId();
    emitter->removeEmitter();
    EXPECT_TRUE(engine::Audio::sound(id)->stopped);
    engine::Audio::clearCalls();
    emitter->updatePlayerPosition({0, 0});
    EXPECT_TRUE(audioCalls().empty());
}

} // namespace
