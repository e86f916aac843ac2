#pragma once

#include "app/GameState.h"
#include "app/TimerController.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "frontend/MainMenu.h"
#include "state/GameData.h"
#include "tests/support/BridgeTest.h"
#include "ui/GNButtonData.h"

#include <gtest/gtest.h>

#include <string>

// The title scene over the real bridge and the desktop activity, with a trusted clock that stands still.
class MainMenuTest : public testing_support::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        TimerController::setClockForTesting([] { return 1700000000.0; });
        engine::Director::shared().start(engine::Scene::create());
        harness.step();
    }
    void TearDown() override {
        if (menu) menu->release();
        BridgeTest::TearDown();
    }
    // A new title scene, running (once a scene change the last one started has faded through).
    MainMenu* open() {
        if (menu) menu->release();
        menu = MainMenu::create();
        EXPECT_NE(menu, nullptr);
        menu->retain();
        engine::Director& director = engine::Director::shared();
        auto shown = [&] { return director.runningScene() == menu && !director.isTransitioning(); };
        // A change the last title asked for runs to its end first: the loader then has nothing left to replace.
        harness.runUntil([&] {
            testing_support::Jvm::pump();
            const engine::Scene* running = director.runningScene();
            return !director.isTransitioning() && running && running->typeName() != "LoaderScene";
        }, 900);
        for (int attempt = 0; attempt < 3 && !shown(); ++attempt) {
            director.replaceRunningScene(menu);
            harness.step();
            harness.runUntil(shown, 120);
        }
        EXPECT_TRUE(shown());
        return menu;
    }
    // A player who has given consent and has seen the first lessons.
    void returningPlayer(int level = 5) {
        auto data = GameData::sharedData();
        data->setGDPRCached();
        data->setPlayerLevel(level);
        for (const char* id : {"jjdibdsf2", "jjdibdsf0", "jjdibdsf1", "jjdibdsf3", "jjdibdsf4", "jjdibdsf5", "jjdibdsf6"})
            data->updateTutorialAsCompleted(id);
    }
    // A tap on the centre of a button of the title scene.
    void tapButton(int buttonId) {
        GNButtonData* button = menu->buttonData(buttonId);
        ASSERT_NE(button, nullptr) << buttonId;
        engine::Node* node = button->getContainerNode().get();
        harness.tap(node->parent()->toWorld(node->position()));
        harness.step();
    }
    int count(const std::string& fragment) const {
        int n = 0;
        for (const std::string& line : log.lines()) n += line.find(fragment) != std::string::npos;
        return n;
    }

    engine::Harness harness;
    MainMenu* menu = nullptr;
};
