/*
 * Drives the static Audio interface against a fresh Harness and a small asset folder, then reads
 * back what Audio kept: its log of calls and the state of the sounds by id. Audio and Files are
 * reached without an instance, so their state is shared by the tests, and the fixture restarts the
 * harness before a test body runs. The expected ids count up from 1 after such a restart, which is
 * why tests can name them as plain numbers. The later tests check the bounds: how many calls,
 * ended sounds and voices are held.
 */
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/testkit/Harness.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::Audio;

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { start({}); }
    void start(engine::HarnessConfig config) {
        // The old harness must be gone before the next one is built. With the assignment alone,
        // the new one would be constructed first and the old destructor would run after it, over
        // state that both share.
        harness.reset();
        harness = std::make_unique<engine::Harness>(config);
        std::string root = harness->writableFolder() + "assets/";
        std::filesystem::create_directories(root + "sounds");
        // These files hold four bytes and no audio, so a test can rely on a name being found or
        // missing but not on a length or on a sound reaching its end.
        for (const char* name : {"sounds/jump.ogg", "sounds/music.ogg"})
            std::ofstream(root + name) << "OggS";
        engine::Files::shared().setAssetRoot(root);
        // With this search path the bare name "jump.ogg" is found as sounds/jump.ogg under the
        // asset root.
        engine::Files::shared().setSearchPaths({"sounds"});
    }
    std::unique_ptr<engine::Harness> harness;
};

TEST_F(AudioTest, CallsAreRecordedInOrderWithTheirFrames) {
    int music = Audio::play("music.ogg", true, 0.5f);
    harness->step();
    int jump = Audio::play("jump.ogg");
    Audio::setVolume(jump, 3); // clamped
    Audio::pause(music);
    harness->step();
    Audio::resume(music);
    Audio::setVolumeAll(0.5f);
    Audio::stop(jump);
    Audio::preload("jump.ogg");
    Audio::uncache("jump.ogg");
    Audio::pauseAll();
    Audio::resumeAll();
    Audio::stopAll();

    EXPECT_EQ(music, 1);
    EXPECT_EQ(jump, 2);
    struct Expected {
        Audio::Call call;
        uint64_t frame;
        int id;
    };
    // The frame is the number of harness steps taken before the call: 0 before the first step, 1
    // between the two, 2 after. An id of -1 marks calls that address no single sound.
    const Expected expected[] = {
        {Audio::Call::Play, 0, 1},      {Audio::Call::Play, 1, 2},       {Audio::Call::SetVolume, 1, 2},
        {Audio::Call::Pause, 1, 1},     {Audio::Call::Resume, 2, 1},     {Audio::Call::SetVolumeAll, 2, -1},
        {Audio::Call::Stop, 2, 2},      {Audio::Call::Preload, 2, -1},   {Audio::Call::Uncache, 2, -1},
        {Audio::Call::PauseAll, 2, -1}, {Audio::Call::ResumeAll, 2, -1}, {Audio::Call::StopAll, 2, -1},
    };
    const auto& calls = Audio::calls();
    // Must stop the test on a mismatch, as the loop indexes expected by the size of calls.
    ASSERT_EQ(calls.size(), std::size(expected));
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].call, expected[i].call) << i << " " << engine::callName(calls[i].call);
        EXPECT_EQ(calls[i].frame, expected[i].frame) << i;
        EXPECT_EQ(calls[i].id, expected[i].id) << i;
    }
    EXPECT_TRUE(calls[0].loop);
    EXPECT_EQ(calls[0].file, "music.ogg");
    EXPECT_EQ(calls[2].volume, 1.f);
    EXPECT_EQ(Audio::callLines()[0], "play music.ogg loop=1 volume=0.50");
    EXPECT_EQ(Audio::callLines()[2], "volume 2 1.00");
}

TEST_F(AudioTest, SoundsKeepTheirState) {
    int music = Audio::play("music.ogg", true, 0.8f);
    int jump = Audio::play("jump.ogg", false, 1);
    Audio::pause(music);
    EXPECT_EQ(Audio::playing(), std::vector<int>{jump});
    Audio::setVolumeAll(0.5f);
    // The overall factor scales the sound's own volume, 0.8 x 0.5 = 0.4, and reaches it although
    // it is paused here.
    EXPECT_FLOAT_EQ(Audio::volume(music), 0.4f);
    Audio::pauseAll();
    EXPECT_TRUE(Audio::playing().empty());
    Audio::resumeAll(); // gives back only what it paused
    EXPECT_EQ(Audio::playing(), std::vector<int>{jump});
    Audio::resume(music);
    Audio::stop(jump);
    Audio::pause(jump); // a stopped sound stays stopped
    Audio::resume(jump);
    EXPECT_EQ(Audio::playing(), std::vector<int>{music});
    EXPECT_TRUE(Audio::sound(music)->loop);
    EXPECT_EQ(Audio::sound(99), nullptr);
    Audio::stop(99); // unknown ids are recorded and ignored
    Audio::preload("jump.ogg");
    EXPECT_TRUE(Audio::isPreloaded("jump.ogg"));
    Audio::uncacheAll();
    EXPECT_FALSE(Audio::isPreloaded("jump.ogg"));
}

TEST_F(AudioTest, MissingFilesStillGetAnIdUnlessStrict) {
    testing_support::LogCapture log;
    int a = Audio::play("zombie_moan.aifc");
    int b = Audio::play("zombie_moan.aifc");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_TRUE(Audio::sound(a)->missing);
    // Two plays of the same missing name give one log line and one entry in missingFiles, but two
    // ids.
    EXPECT_EQ(log.count("audio: file \"zombie_moan.aifc\" not found"), 1);
    EXPECT_EQ(Audio::missingFiles(), std::vector<std::string>{"zombie_moan.aifc"});

    engine::HarnessConfig strict;
    strict.strictAssets = true;
    start(strict);
    EXPECT_EQ(Audio::play("zombie_moan.aifc"), Audio::kInvalidId);
    EXPECT_EQ(Audio::play("jump.ogg"), 1); // ids start again after a reset
    // The refused play is logged too, and the two plays from before the restart are gone.
    EXPECT_EQ(Audio::calls().size(), 2u);
}

} // namespace

namespace {

// Background and foreground cycles, effects that nobody stops and music that is stopped and restarted: what the
// audio engine holds stays bounded however long the session runs.
TEST_F(AudioTest, ALongSessionKeepsFlatMemory) {
    int music = Audio::play("music.ogg", true);
    // Makes 20000 x 3 calls plus 200 x 2 for the music restarts, far more than the log keeps. The
    // last cycle, 19999, is no multiple of 100, so the final call is the effect's Play.
    for (int cycle = 0; cycle < 20000; ++cycle) {
        Audio::pauseAll();
        Audio::resumeAll();
        Audio::play("jump.ogg");
        if (cycle % 100 == 0) {
            Audio::stop(music);
            music = Audio::play("music.ogg", true);
        }
    }
    EXPECT_EQ(Audio::calls().size(), Audio::kKeptCalls);
    EXPECT_EQ(Audio::calls().back().call, Audio::Call::Play) << "the newest calls are kept";
    EXPECT_LE(Audio::keptSoundCount(), Audio::kVoices + Audio::kKeptEndedSounds);
    EXPECT_EQ(Audio::playing().size(), Audio::kVoices);
    // The music plays on while effects come and go; a sound that just ended can still be read.
    EXPECT_FALSE(Audio::sound(music)->stopped);
    Audio::stop(music);
    ASSERT_NE(Audio::sound(music), nullptr);
    EXPECT_TRUE(Audio::sound(music)->stopped);
    // The first music took id 1, so id 2 is the effect of cycle 0.
    EXPECT_EQ(Audio::sound(2), nullptr) << "the first effect ended long ago";
}

TEST_F(AudioTest, ANewSoundBeyondTheVoicesEndsTheOldestThatDoesNotLoop) {
    int music = Audio::play("music.ogg", true);
    std::vector<int> effects;
    // Starts at 1 because the music already holds one voice, so the effects fill exactly the rest.
    for (std::size_t i = 1; i < Audio::kVoices; ++i)
        effects.push_back(Audio::play("jump.ogg"));
    EXPECT_EQ(Audio::playing().size(), Audio::kVoices);

    int next = Audio::play("jump.ogg");
    EXPECT_EQ(Audio::playing().size(), Audio::kVoices);
    // The music is older than this effect but loops, so it is passed over and the oldest effect
    // gives up its voice.
    EXPECT_TRUE(Audio::sound(effects[0])->stopped);
    EXPECT_FALSE(Audio::sound(effects[1])->stopped);
    EXPECT_FALSE(Audio::sound(music)->stopped);
    EXPECT_FALSE(Audio::sound(next)->stopped);

    Audio::stopAll();
    EXPECT_TRUE(Audio::playing().empty());
    EXPECT_TRUE(Audio::sound(next)->stopped);
}

} // namespace
