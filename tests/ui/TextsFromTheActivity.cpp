#include "platform/JNI.h"
#include "tests/support/Jvm.h"

#include <gtest/gtest.h>

namespace {

// The faces look their texts up through the bridge: the desktop activity answers them.
class TextsFromTheActivity : public ::testing::Environment {
public:
    void SetUp() override {
        testing_support::Jvm::start();
        JNI::init();
    }
};

const ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new TextsFromTheActivity);

} // namespace
