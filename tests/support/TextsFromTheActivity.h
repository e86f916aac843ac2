#pragma once

#include "platform/JNI.h"
#include "tests/support/FreshTest.h"
#include "tests/support/Jvm.h"

namespace testing_support {

// A fresh start whose texts come from the desktop activity, which answers a key it has no text for with the key
// itself: the base of fixtures whose code looks texts up.
class TextsFromTheActivity : public FreshTest {
protected:
    TextsFromTheActivity() {
        Jvm::start();
        JNI::init();
    }
};

} // namespace testing_support
