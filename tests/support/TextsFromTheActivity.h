#pragma once

#include "platform/JNI.h"
#include "tests/support/Jvm.h"

#include <gtest/gtest.h>

namespace testing_support {

// Texts come from the desktop activity, which answers a key it has no text for with the key itself: a test
// executable whose code looks texts up registers this once.
class TextsFromTheActivity : public ::testing::Environment {
public:
    void SetUp() override {
        Jvm::start();
        JNI::init();
    }
};

} // namespace testing_support
