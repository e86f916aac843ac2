#pragma once

#include "app/GNUtils.h"
#include "engine/base/Value.h"
#include "platform/JNISavedDictionaries.h"
#include "platform/PropertyListText.h"
#include "platform/SaveLoadWrapper.h"
#include "state/GameData.h"
#include "tests/support/Jvm.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// What the desktop activity keeps on the Java side under a save key; false when it has nothing there. The calls
// the question made are taken from the activity's list.
inline bool javaStored(const std::string& name, engine::ValueMap& out) {
    bool answered = false, found = false;
    std::string text;
    JNI::preloadDictionary(name, [&](bool success, std::string answer) {
        answered = true;
        found = success;
        text = std::move(answer);
    });
    EXPECT_TRUE(Jvm::pumpUntil([&] { return answered; }));
    Jvm::takeCalls();
    out.clear();
    return found && gn::readPreloadedText(text, out);
}

// The game as a new process finds it: no instance, nothing preloaded, every save key preloaded from the Java side
// again. `step` runs a frame between (the dropped instance's pending work ends there).
inline void reloadAsNewProcess(const std::function<void()>& step) {
    std::vector<std::string> keys = GameData::sharedData()->getDataSaveKeys();
    GameData::resetSharedDataForTesting();
    step();
    gn::SaveLoadWrapper::resetForTesting();
    int answers = 0;
    auto listener = GNUtils::addCustomEventListenerCallWithVoid("DICTIONARY_PRELOADED", [&] { ++answers; });
    for (const std::string& key : keys)
        gn::SaveLoadWrapper::preloadDictionary(key);
    ASSERT_TRUE(Jvm::pumpUntil([&] { return answers == int(keys.size()); }));
    Jvm::takeCalls();
}

} // namespace testing_support
