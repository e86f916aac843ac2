#pragma once

#include "platform/JNI.h"
#include "tests/support/FreshTest.h"
#include "tests/support/Jvm.h"

// A fresh start whose texts come from the desktop activity, which answers a key it has no text for with the key
// itself.
class TablesTest : public testing_support::FreshTest {
protected:
    TablesTest() {
        testing_support::Jvm::start();
        JNI::init();
    }
};
