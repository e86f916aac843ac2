#include "app/GNUtils.h"
#include "app/GameState.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "hud/GameplayPopup.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GameplayPopupTest : public testing_support::FreshTest {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        harness.step();
        for (const char* name : {"GAMEPLAY_POPUP_LEAVE_TO_MAP", "GAMEPLAY_POPUP_LEAVE_TO_MENU",
                                 "GAMEPLAY_POPUP_LEAVE_TO_KIOSK", "GAMEPLAY_POPUP_RETRY_LEVEL", "UNPAUSE_BUTTON_PRESSED",
                                 "GAMEPLAY_POPUP_ANIMATED_OUT"}) {
            const std::string event = name;
            listeners.push_back(
                GNUtils::addCustomEventListenerCallWithVoid(event, [this, event] { heard.push_back(event); }));
        }
    }
    std::shared_ptr<GameplayPopup> popup(GameplayPopupTypes type) {
        auto made = GameplayPopup::createWithGameplayPopupType(type, nullptr);
        scene->addChild(made.get());
        return made;
    }

    engine::Harness harness;
    engine::Scene* scene = nullptr;
    std::vector<EventListenerHandle> listeners;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(GameplayPopupTest, EachButtonSendsItsWayOutOnce) {
    struct Case {
        int level;
        int button;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {2, GameplayPopup::PauseLeaveButton, {"GAMEPLAY_POPUP_LEAVE_TO_MAP"}},
        {186, GameplayPopup::PauseLeaveButton, {"GAMEPLAY_POPUP_LEAVE_TO_MENU"}},
        {2, GameplayPopup::EndMapButton, {"GAMEPLAY_POPUP_LEAVE_TO_MAP"}},
        {2, GameplayPopup::EndKioskButton, {"GAMEPLAY_POPUP_LEAVE_TO_KIOSK"}},
        {2, GameplayPopup::BossRetryButton, {"GAMEPLAY_POPUP_RETRY_LEVEL"}},
    };
    for (const auto& c : cases) {
        heard.clear();
        GameState::sharedState()->currentLevelNumber = c.level;
        auto made = popup(GameplayPopupTypeLevelEnd);
        made->buttonPressed(c.button);
        // A way out disables every button.
        made->buttonPressed(c.button);
        made->buttonPressed(GameplayPopup::EndMapButton);
        EXPECT_EQ(heard, c.events) << c.level << " " << c.button;
    }
    EXPECT_TRUE(GameState::sharedState()->huntLeftToMenu);
}

TEST_F(GameplayPopupTest, ResumeClosesThePopupAndThenAnnouncesIt) {
    auto made = popup(GameplayPopupTypePause);
    made->buttonPressed(GameplayPopup::PauseResumeButton);
    EXPECT_EQ(heard, std::vector<std::string>{"UNPAUSE_BUTTON_PRESSED"});
    harness.stepSeconds(GameplayPopup::kAnimateOutSeconds + 0.05f);
    EXPECT_EQ(heard, (std::vector<std::string>{"UNPAUSE_BUTTON_PRESSED", "GAMEPLAY_POPUP_ANIMATED_OUT"}));
    EXPECT_FALSE(made->parent());
    // Once only.
    made->animateOut();
    harness.stepSeconds(1);
    EXPECT_EQ(heard.size(), 2u);
}
