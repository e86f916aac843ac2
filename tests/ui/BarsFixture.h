#pragma once

#include "app/GameState.h"
#include "app/TimerController.h"
#include "engine/audio/Audio.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForCompetitionInfo.h"
#include "state/GameDataForGeneralInfo.h"
#include "tests/ui/UiFixture.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// The UI scene over the bar frames too, a trusted clock that moves one frame at a time, and a game whose amounts
// and daily challenge the test writes straight into its records (nothing is saved for them). A new game starts with
// amounts of its own and a drawn challenge: the fixture clears them.
class BarsTest : public UiTest {
protected:
    static constexpr double kStart = 1800000000; // trusted seconds

    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(engine::FrameCache::shared().loadAtlas("ui_bars.plist"));
        // Sounds are not shipped: they play as missing files so that their handles exist.
        engine::Audio::setStrict(false);
        TimerController::setClockForTesting([this] { return now; });
        std::srand(44);
        std::shared_ptr<GameDataForCompetitionInfo> competition = game()->getCompetitionInfo();
        competition->lastRollTime = now;
        competition->currentChallenge.reset();
        game()->resetChallengeIcons();
        setAmounts(0, 0);
        setParts(0, 0, 0);
        engine::Audio::clearCalls();
    }

    static std::shared_ptr<GameData> game() { return GameData::sharedData(); }
    static void setAmounts(int cash, int plutonium) {
        game()->getGeneralInfo()->cashAmount = cash;
        game()->getGeneralInfo()->premiumCurrencyAmount = plutonium;
    }
    static void setParts(int a, int b, int c) {
        auto general = game()->getGeneralInfo();
        general->machinePart1Amount = a;
        general->machinePart2Amount = b;
        general->machinePart3Amount = c;
    }

    // A challenge record of one hour; a running one started at `now`.
    std::shared_ptr<GameDataForChallengeItem> challenge(int state, int score, int target,
                                                        int type = ChallengeTypeHeadshots) const {
        auto item = std::make_shared<GameDataForChallengeItem>();
        item->type = type;
        item->state = state;
        item->currentScore = score;
        item->targetAmount = target;
        item->timeLimit = 3600;
        item->startTime = now;
        return item;
    }
    // Makes the challenge the running one of the game, so that the hunt's challenge icons follow it.
    void runChallenge(const std::shared_ptr<GameDataForChallengeItem>& item) {
        game()->getCompetitionInfo()->currentChallenge = item;
        game()->resetChallengeIcons();
    }

    // Frames as a scene that drives the play's frame counter runs them: the counter, the clock, then the engine.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            GameState::sharedState()->advanceOneFrame();
            now += 1.0 / 60;
            harness.step();
        }
    }
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }

    // Adds to the scene where the node stands.
    template <typename T> std::shared_ptr<T> place(std::shared_ptr<T> node) {
        if (!node) return node;
        scene->addChild(node.get());
        held.push_back(node);
        return node;
    }
    template <typename T> std::shared_ptr<T> place(std::shared_ptr<T> node, float x, float y) {
        if (node) node->setPosition(x, y);
        return place(std::move(node));
    }

    // The audio engine gets the ".ogg" twin of an ".aifc" name.
    static std::string played(std::string file) {
        const std::size_t at = file.find(".aifc");
        if (at != std::string::npos) file.replace(at, 5, ".ogg");
        return file;
    }
    // Plays of that file since the last clear, whatever the volume.
    static int plays(const std::string& name) {
        const std::string file = played(name);
        int n = 0;
        for (const auto& record : engine::Audio::calls())
            n += record.call == engine::Audio::Call::Play && record.file == file;
        return n;
    }
    static float lastVolumeOf(const std::string& name) {
        const std::string file = played(name);
        float volume = -1;
        for (const auto& record : engine::Audio::calls())
            if (record.call == engine::Audio::Call::Play && record.file == file) volume = record.volume;
        return volume;
    }
    // Sounds of that file playing now.
    static int playing(const std::string& name) {
        const std::string file = played(name);
        int n = 0;
        for (int id : engine::Audio::playing())
            n += engine::Audio::sound(id) && engine::Audio::sound(id)->file == file;
        return n;
    }

    double now = kStart;
    std::vector<std::shared_ptr<engine::Node>> held;
};
