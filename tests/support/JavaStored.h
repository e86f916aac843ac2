#pragma once

#include "engine/base/Value.h"
#include "platform/JNISavedDictionaries.h"
#include "platform/PropertyListText.h"
#include "tests/support/Jvm.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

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

} // namespace testing_support
