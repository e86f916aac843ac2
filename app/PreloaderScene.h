#pragma once

#include "app/EventListenerHandle.h"
#include "engine/nodes/Scene.h"

#include <vector>

// The first scene: behind a black screen and the splash dialog it asks the Java side for every saved dictionary,
// starts the network listener and the country lookup at the first answer, and leaves for the main menu once the
// app may write to storage and every dictionary has answered.
class PreloaderScene : public engine::Scene {
public:
    static constexpr float kPollInterval = 0.5f;
    static constexpr int kSplashDismissDelay = 750;

    // Allocate, init, autorelease; null when init fails.
    static PreloaderScene* createScene();

    bool init() override;
    void dictionaryLoaded();
    void tryLeavingScene();

    int answerCount() const { return _answerCount; }
    int expectedAnswerCount() const { return _expectedAnswerCount; }
    std::string typeName() const override { return "PreloaderScene"; }

private:
    std::vector<EventListenerHandle> _listeners;
    int _answerCount = 0;
    int _expectedAnswerCount = 0;
    bool _leaving = false;
};
