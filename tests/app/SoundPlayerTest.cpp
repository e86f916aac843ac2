/*
 * Exercises the shared sound player against the audio engine's call log and its record of each
 * sound. Effects pass through gates (the sound setting, a transition, a pause) and, when given a
 * position, through an on-screen test fed by the last camera update. Music takes a separate path:
 * the player holds one track with its id, and only the music setting keeps it from starting or
 * resuming. Tests keep a sound's audio id to check its state after the player has let go of it.
 */
#include "app/SoundPlayer.h"
#include "app/HardwareDetection.h"
#include "tests/app/ShellFixture.h"

namespace {

using SoundService = ShellTest;

TEST_F(SoundService, EffectsPlayThroughTheWrapperWithTheirLoopFlag) {
    std::shared_ptr<SoundPlayer> player = SoundPlayer::sharedPlayer();
    ASSERT_TRUE(player->playGlobalSoundWithFile("menu_select.aifc", 0.5f));
    ASSERT_TRUE(player->playLoopingGlobalSoundWithFile("amb_cooking.ogg", 0.25f));
    // The first effect was requested as .aifc but reaches the engine as .ogg, so the extension is
    // replaced on the way.
    EXPECT_EQ(audioCalls(), (std::vector<std::string>{"play menu_select.ogg loop=0 volume=0.50",
                                                      "play amb_cooking.ogg loop=1 volume=0.25"}));
}

TEST_F(SoundService, EachGateRefusesEveryEffectForm) {
    std::shared_ptr<SoundPlayer> player = SoundPlayer::sharedPlayer();
    std::shared_ptr<GameSettings> settings = GameSettings::sharedSettings();
    // True only if all three forms return no sound. No camera update has happened here, so the
    // position {0, 0} counts as on screen and cannot be the cause of a refusal.
    const auto refusesAll = [&] {
        return !player->playGlobalSoundWithFile("a.ogg", 1) && !player->playGlobalSoundWithFile("a.ogg", 1, {0, 0}) &&
               !player->playLoopingGlobalSoundWithFile("a.ogg", 1);
    };
    settings->soundsEnabled = false;
    EXPECT_TRUE(refusesAll());
    settings->soundsEnabled = true;

    // Each gate is lifted before the next one closes, so a refusal can be put down to a single
    // gate.
    settings->updateSoundsPausedForTransition(true);
    EXPECT_TRUE(refusesAll());
    settings->updateSoundsPausedForTransition(false);

    PauseManager::sharedManager()->popupPaused();
    EXPECT_TRUE(refusesAll());
    PauseManager::sharedManager()->popupResumed();

    // Nothing was queued: lifting the gates starts nothing.
    engine::Audio::clearCalls();
    // Running a frame gives any effect held back by the gates a chance to show up in the log.
    harness.step();
    EXPECT_TRUE(audioCalls().empty());
    EXPECT_TRUE(player->playGlobalSoundWithFile("a.ogg", 1));
}

TEST_F(SoundService, OnScreenTestFollowsTheCameraWithItsMargin) {
    std::shared_ptr<SoundPlayer> player = SoundPlayer::sharedPlayer();
    const engine::Size window = HardwareDetection::realWinSize();
    // Before the first camera update the zoom is 0: every point counts as on screen.
    EXPECT_TRUE(player->isPointOnScreen({100000, -100000}, 0));

    player->updateCameraPosition({0, 0}, 1);
    // On each axis the accepted range runs from -margin to the window size plus margin, so 20
    // beyond the edge passes and 21 fails.
    EXPECT_TRUE(player->isPointOnScreen({window.width + 20, window.height + 20}, 20)); // edges included
    EXPECT_TRUE(player->isPointOnScreen({-20, -20}, 20));
    EXPECT_FALSE(player->isPointOnScreen({window.width + 21, 0}, 20));
    EXPECT_FALSE(player->isPointOnScreen({0, -21}, 20));

    // The layer moved 500 to the left: world x 500 is at the screen's left edge.
    player->updateCameraPosition({-500, 0}, 1);
    // On screen this is 480 - 500 = -20, just on the margin, while 479 lands at -21.
    EXPECT_TRUE(player->isPointOnScreen({480, 10}, 20));
    EXPECT_FALSE(player->isPointOnScreen({479, 10}, 20));

    // Zoom 0.5 about the window's centre: the view spans twice the world.
    player->updateCameraPosition({0, 0}, 0.5f);
    // Measured from the centre, 1.5 widths is one width away. Halved by the zoom, that is half a
    // width, which is exactly the right edge. Two more world units are one screen unit too far.
    // The height is at the centre, which zoom does not move, so only x decides.
    EXPECT_TRUE(player->isPointOnScreen({window.width * 1.5f, window.height / 2}, 0));
    EXPECT_FALSE(player->isPointOnScreen({window.width * 1.5f + 2, window.height / 2}, 0));

    // The positional form uses the test with margin 20.
    player->updateCameraPosition({0, 0}, 1);
    EXPECT_FALSE(player->playGlobalSoundWithFile("a.ogg", 1, {window.width + 21, 0}));
    EXPECT_TRUE(player->playGlobalSoundWithFile("a.ogg", 1, {window.width + 20, 0}));
}

TEST_F(SoundService, MusicIdsHaveTheirFilesAndVolumes) {
    struct Row {
        int id;
        const char* file;
        float volume;
    };
    // The ids are plain numbers on purpose of the check: renumbering the enum makes rows fail. Ids
    // 0, 1 and 9 share one file, so the file name alone does not identify the id.
    const Row rows[] = {{0, "_music_gameplay.ogg", 1.0f},       {1, "_music_gameplay.ogg", 0.5f},
                        {2, "_music_drivethru.ogg", 0.4f},      {3, "_music_map.ogg", 0.55f},
                        {4, "_music_gameplay_beach.ogg", 0.5f}, {5, "_music_gameplay_snow.ogg", 0.4f},
                        {6, "_music_gameplay_city.ogg", 0.3f},  {7, "_music_gameplay_lagoon.ogg", 0.3f},
                        {8, "_music_boss.ogg", 0.4f},           {9, "_music_gameplay.ogg", 1.0f}};
    for (const Row& row : rows) {
        EXPECT_EQ(SoundPlayer::musicFileNameWithMusicId(MusicIds(row.id)), row.file) << row.id;
        EXPECT_FLOAT_EQ(SoundPlayer::defaultMusicVolumeWithMusicId(MusicIds(row.id)), row.volume) << row.id;
    }
}

TEST_F(SoundService, MusicStartsLoopingAtItsVolumeAndTheSameIdPlaysOn) {
    std::shared_ptr<SoundPlayer> player = SoundPlayer::sharedPlayer();
    player->playBackgroundMusic(MusicIdMap);
    ASSERT_TRUE(player->musicSound());
    const int id = player->musicSound()->audioId();
    // Two calls in this order are expected: the track starts at full volume and is then set to its
    // own default of 0.55.
    EXPECT_EQ(audioCalls(), (std::vector<std::string>{"play _music_map.ogg loop=1 volume=1.00",
                                                      "volume " + std::to_string(id) + " 0.55"}));

    player->updateBackgroundMusicVolume(0.5f);
    engine::Audio::clearCalls();
    player->playBackgroundMusic(MusicIdMap); // neither restarted nor its lowered volume reset
    EXPECT_TRUE(audioCalls().empty());
    // The update is a factor on the track's default, not an absolute volume: 0.55 * 0.5 = 0.275.
    EXPECT_NEAR(engine::Audio::volume(id), 0.275f, 1e-5f);

    // Music ignores the effect gates.
    PauseManager::sharedManager()->popupPaused();
    player->playBackgroundMusic(MusicIdBoss);
    EXPECT_EQ(player->currentMusicId(), MusicIdBoss);
    // Changing tracks stops the previous sound. The saved id is needed because the player now
    // holds the new one.
    EXPECT_TRUE(engine::Audio::sound(id)->stopped);

    player->playBackgroundMusic(MusicIdNone);
    EXPECT_EQ(player->currentMusicId(), MusicIdNone);
    EXPECT_FALSE(player->musicSound());
}

TEST_F(SoundService, MusicSwitchedOffRecordsNothingAndResumeStartsNothing) {
    std::shared_ptr<SoundPlayer> player = SoundPlayer::sharedPlayer();
    GameSettings::sharedSettings()->musicEnabled = false;
    player->playBackgroundMusic(MusicIdDrivethru);
    // A request made while music is off is dropped, not remembered, so the resume below has no
    // track to start.
    EXPECT_EQ(player->currentMusicId(), MusicIdNone);
    GameSettings::sharedSettings()->musicEnabled = true;
    player->resumeBackgroundMusic();
    EXPECT_TRUE(audioCalls().empty());
}

TEST_F(SoundService, PauseResumeAndVolumeActOnlyOnHeldMusic) {
    std::shared_ptr<SoundPlayer> player = SoundPlayer::sharedPlayer();
    player->playBackgroundMusic(MusicIdSnow);
    const int id = player->musicSound()->audioId();
    player->pauseBackgroundMusic();
    EXPECT_TRUE(engine::Audio::sound(id)->paused);
    // Switching the setting off directly does not touch the held track; the setting is consulted
    // when resuming.
    GameSettings::sharedSettings()->musicEnabled = false;
    player->resumeBackgroundMusic(); // music switched off: stays paused
    EXPECT_TRUE(engine::Audio::sound(id)->paused);
    GameSettings::sharedSettings()->musicEnabled = true;
    player->resumeBackgroundMusic();
    EXPECT_FALSE(engine::Audio::sound(id)->paused);

    player->stopBackgroundMusic();
    // Stopping makes engine calls itself, so the log is cleared after it and covers only the three
    // calls that follow.
    engine::Audio::clearCalls();
    player->pauseBackgroundMusic();
    player->resumeBackgroundMusic();
    player->updateBackgroundMusicVolume(0.1f);
    EXPECT_TRUE(audioCalls().empty());
}

TEST_F(SoundService, StoppingEffectsLeavesTheMusicPlaying) {
    std::shared_ptr<SoundPlayer> player = SoundPlayer::sharedPlayer();
    player->playBackgroundMusic(MusicIdMap);
    const int music = player->musicSound()->audioId();
    // The looping effect would not end by itself, so its stopped flag must come from
    // stopAllEffects.
    const int effect = player->playLoopingGlobalSoundWithFile("a.ogg", 1)->audioId();
    player->stopAllEffects();
    EXPECT_TRUE(engine::Audio::sound(effect)->stopped);
    EXPECT_FALSE(engine::Audio::sound(music)->stopped);

    // Unlike stopAllEffects, this one also ends the music and resets the current id to none.
    player->stopAllSounds();
    EXPECT_TRUE(engine::Audio::sound(music)->stopped);
    EXPECT_EQ(player->currentMusicId(), MusicIdNone);
}

} // namespace
