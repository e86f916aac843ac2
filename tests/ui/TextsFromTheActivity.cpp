/*
 * Registers a googletest global environment during static initialization, before main runs the
 * tests.
 */
#include "tests/support/TextsFromTheActivity.h"

namespace {
const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new testing_support::TextsFromTheActivity);
} // namespace
