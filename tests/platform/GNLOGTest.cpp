/*
 * Checks that GNLOG::LOG formats its message once, passes it on as a single debug line and cuts it
 * at 16383 characters.
 */
#include "platform/GNLOG.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(GNLOG, WritesOneDebugLineUnderMainTagWithoutReformatting) {
    struct Line {
        engine::LogPriority priority;
        std::string tag, text;
    };
    std::vector<Line> lines;
    engine::Log::setSink([&lines](engine::LogPriority priority, const std::string& tag, const std::string& text) {
        lines.push_back({priority, tag, text});
    });
    // A second formatting pass would take the "% d" in this text for a conversion.
    GNLOG::LOG("%s", "100% done");
    // The sink holds a reference to the local lines, so it is removed before they go.
    engine::Log::setSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].priority, engine::LogPriority::Debug);
    EXPECT_EQ(lines[0].tag, "main");
    EXPECT_EQ(lines[0].text, "100% done");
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
