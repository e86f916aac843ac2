/*
 * Compares each easing curve with a table of expected values at five evenly spaced times, then
 * checks that a zero rate or period still gives a finite result. Every CurveCase passes through
 * the one parameterized test, so a new curve needs only a new row.
 */
#include "engine/actions/Actions.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>

namespace {

struct CurveCase {
    std::string name;
    std::function<float(float)> curve;
    std::array<float, 5> expected; // at t = 0, 0.25, 0.5, 0.75, 1
};

// GoogleTest finds this overload through the namespace of CurveCase and prints the name instead of
// the object's raw bytes.
void PrintTo(const CurveCase& c, std::ostream* os) {
    *os << c.name;
}

class EasingCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(EasingCurves, ValuesAtQuarterSteps) {
    const CurveCase& c = GetParam();
    const std::array<float, 5> times{0.f, 0.25f, 0.5f, 0.75f, 1.f};
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(c.curve(times[i]), c.expected[i], 1e-5f) << c.name << " at t = " << times[i];
    // The ends are exact so that an eased action lands on its target value.
    EXPECT_EQ(c.curve(0.f), 0.f) << c.name;
    // Compared exactly, unlike the values above, which may be off by 1e-5.
    EXPECT_EQ(c.curve(1.f), 1.f) << c.name;
}

using namespace engine;

// The rows can be checked by hand: in2 at 0.25 is 0.25 squared, 0.0625; out2 is the square root,
// 0.5. The back and elastic curves leave the range 0 to 1 on purpose. The last argument names each
// test after its row, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    AllCurves, EasingCurves,
    ::testing::Values(
        CurveCase{"sineIn", ease::sineIn, {0.f, 0.0761205f, 0.2928932f, 0.6173166f, 1.f}},
        CurveCase{"sineOut", ease::sineOut, {0.f, 0.3826834f, 0.7071068f, 0.9238795f, 1.f}},
        CurveCase{"sineInOut", ease::sineInOut, {0.f, 0.1464466f, 0.5f, 0.8535534f, 1.f}},
        CurveCase{"in2", [](float t) { return ease::in(t, 2); }, {0.f, 0.0625f, 0.25f, 0.5625f, 1.f}},
        CurveCase{"in3", [](float t) { return ease::in(t, 3); }, {0.f, 0.015625f, 0.125f, 0.421875f, 1.f}},
        CurveCase{"out2", [](float t) { return ease::out(t, 2); }, {0.f, 0.5f, 0.7071068f, 0.8660254f, 1.f}},
        CurveCase{"out3", [](float t) { return ease::out(t, 3); }, {0.f, 0.6299605f, 0.7937005f, 0.9085603f, 1.f}},
        CurveCase{"inOut2", [](float t) { return ease::inOut(t, 2); }, {0.f, 0.125f, 0.5f, 0.875f, 1.f}},
        CurveCase{"inOut3", [](float t) { return ease::inOut(t, 3); }, {0.f, 0.0625f, 0.5f, 0.9375f, 1.f}},
        CurveCase{"backIn", ease::backIn, {0.f, -0.0641366f, -0.0876975f, 0.1825903f, 1.f}},
        CurveCase{"backOut", ease::backOut, {0.f, 0.8174097f, 1.0876975f, 1.0641366f, 1.f}},
        CurveCase{"elasticOut03",
                  [](float t) { return ease::elasticOut(t, 0.3f); },
                  {0.f, 0.9116117f, 1.015625f, 1.0055243f, 1.f}},
        CurveCase{"elasticOut045",
                  [](float t) { return ease::elasticOut(t, 0.45f); },
                  {0.f, 1.1661158f, 0.9760611f, 1.0027621f, 1.f}}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return info.param.name; });

TEST(Easing, DegenerateParametersStayFinite) {
    // A zero rate or period must not divide by zero; the curve still ends on 1.
    EXPECT_EQ(ease::out(0.5f, 0), 1.f);
    EXPECT_EQ(ease::elasticOut(0.5f, 0), 1.f);
    // Needs no division: 0.5 to the power 0 is 1.
    EXPECT_EQ(ease::in(0.5f, 0), 1.f);
}

} // namespace
