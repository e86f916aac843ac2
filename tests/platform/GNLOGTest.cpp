#include "platform/GNLOG.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

TEST(GNLOG, WritesUnderMainTagWithoutReformatting) {
    testing_support::LogCapture log;
    GNLOG::LOG("%s", "100% done");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "main: 100% done");
}

TEST(GNLOG, LongMessageKeepsItsFirst16383Characters) {
    testing_support::LogCapture log;
    engine::Log::setEcho(false);
    std::string text(20000, 'x');
    GNLOG::LOG("%s", text.c_str());
    engine::Log::setEcho(true);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].size(), std::string("main: ").size() + 16383);
}
