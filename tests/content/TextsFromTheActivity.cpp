#include "platform/JNI.h"
#include "tests/support/Jvm.h"

#include <gtest/gtest.h>

namespace {

// Texts come from the desktop activity, which answers a key it has no text for with the key itself.
class TextsFromTheActivity : public ::testing::Environment {
public:
    void SetUp() override {
        testing_support::Jvm::start();
        JNI::init();
    }
};

const ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new TextsFromTheActivity);

} // namespace
