/*
 * Checks a clock that corrects the wall time with the device's elapsed time, and the texts made
 * from durations and dates. An update compares both current readings with a stored pair and
 * derives the offset from it, or writes a new pair when the old one cannot be used. The clock
 * tests move the two readings separately, run an update, and then look at the corrected time and
 * the stored pair. Record preloads answer through an event, so the fixture counts answers and
 * pumps the bridge until the count rises.
 */
#include "app/TimerController.h"
#include "app/GNUtils.h"
#include "engine/testkit/Harness.h"
#include "platform/SaveLoadWrapper.h"
#include "tests/support/BridgeTest.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// The record name and its two keys have to match the ones the controller uses, since the tests
// read what it wrote and plant records for it to find.
const char* const kRecord = "pL7S1wgahClxjqnieD";
const char* const kElapsedKey = "U0UqfmRUhNOlLTX2MY";
const char* const kWallKey = "3EGjLl4RKYJWsRHzeX";

class TrustedTime : public testing_support::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        _preloads = GNUtils::addCustomEventListenerCallWithVoid("DICTIONARY_PRELOADED", [this] { ++answers; });
        // The clock is a callback that reads the member at each call, so a test moves the wall
        // time just by assigning to it.
        TimerController::setClockForTesting([this] { return wall; });
        setElapsedSeconds(1000);
        testing_support::Jvm::setSetting("wasBooted", "false");
    }
    void TearDown() override {
        // The listener's callback writes to this fixture, so its handle is dropped before the base
        // is torn down.
        _preloads.reset();
        BridgeTest::TearDown();
    }

    static void setElapsedSeconds(double seconds) {
        // The platform setting is a whole number of milliseconds: 1010 seconds become "1010000".
        testing_support::Jvm::setSetting("elapsedRealTime", std::to_string(static_cast<long long>(seconds * 1000)));
    }
    // Runs the offset update and lets a preload it asked for answer.
    void update() {
        // The count is taken before the update, so an answer that arrives during the call itself
        // is not missed.
        const int before = answers;
        TimerController::updateTimeOffset();
        // The result is ignored on purpose: an update that asks for no preload gets no answer, and
        // the limit of 500 then ends the wait.
        testing_support::Jvm::pumpUntil([&] { return answers > before; }, 500);
    }
    void storeRecord(const engine::ValueMap& record) {
        const int before = answers;
        gn::SaveLoadWrapper::writeDictionary(record, kRecord, false);
        gn::SaveLoadWrapper::preloadDictionary(kRecord);
        // Unlike in update, an answer is required here, because the following update must find the
        // planted record.
        ASSERT_TRUE(testing_support::Jvm::pumpUntil([&] { return answers > before; }));
    }
    // A missing key reads as -1, which none of the expected readings equals, so it cannot pass for
    // a stored time.
    static double stored(const char* key) {
        return GNUtils::getValueFromDictionaryOrDefault<double>(gn::SaveLoadWrapper::loadDictionary(kRecord), key,
                                                                -1.0);
    }

    engine::Harness harness;
    double wall = 1.0e9;
    int answers = 0;

private:
    EventListenerHandle _preloads;
};

TEST_F(TrustedTime, TheFirstRunWritesTheRecordAndTrustsTheWallClock) {
    update();
    EXPECT_DOUBLE_EQ(TimerController::timeOffset(), 0);
    EXPECT_DOUBLE_EQ(TimerController::currentTimeStamp(), wall);
    EXPECT_DOUBLE_EQ(stored(kElapsedKey), 1000);
    EXPECT_DOUBLE_EQ(stored(kWallKey), wall);
}

TEST_F(TrustedTime, AClockMovedForwardOrBackIsCorrectedFromTheRecord) {
    update();
    // Ten real seconds pass while the clock is moved an hour forward.
    setElapsedSeconds(1010);
    // Elapsed time grew by 10 and the wall clock by 3610, so the surplus of 3600 has to be taken
    // out again.
    wall = 1.0e9 + 3610;
    update();
    EXPECT_NEAR(TimerController::currentTimeStamp(), 1.0e9 + 10, 1e-3);
    // Then back before the record: still measured from the same record, which is not rewritten.
    setElapsedSeconds(1030);
    wall = 1.0e9 - 500;
    update();
    // The record still holds 1000 and 1.0e9, so 1030 means 30 seconds later. Had the previous
    // update stored its own readings, the result would be 1.0e9 + 3630.
    EXPECT_NEAR(TimerController::currentTimeStamp(), 1.0e9 + 30, 1e-3);
    EXPECT_DOUBLE_EQ(stored(kWallKey), 1.0e9);
}

TEST_F(TrustedTime, ARebootOrAnElapsedTimeGoingBackResetsTheRecord) {
    update();
    setElapsedSeconds(1010);
    wall = 1.0e9 + 3610;
    // A boot restarts the elapsed count, so it can no longer be compared with the stored one. The
    // wall clock is then taken as it stands, even an hour ahead, and becomes the new reference.
    testing_support::Jvm::setSetting("wasBooted", "true");
    update();
    EXPECT_DOUBLE_EQ(TimerController::timeOffset(), 0);
    EXPECT_DOUBLE_EQ(stored(kWallKey), 1.0e9 + 3610);

    testing_support::Jvm::setSetting("wasBooted", "false");
    // The boot flag is off again, but 5 is less than the 1010 just stored. Elapsed time cannot
    // shrink within one boot, so this alone must reset the record.
    setElapsedSeconds(5);
    wall = 1.0e9 + 4000;
    update();
    EXPECT_DOUBLE_EQ(TimerController::timeOffset(), 0);
    EXPECT_DOUBLE_EQ(stored(kElapsedKey), 5);
}

TEST_F(TrustedTime, ARecordMissingOneOfItsKeysIsResetNotReadAs1970) {
    // Only the elapsed time is stored. Reading the absent wall time as 0 would give 0 + (1000 -
    // 500), a moment 500 seconds into 1970.
    storeRecord({{kElapsedKey, engine::Value(500.0)}});
    update();
    EXPECT_DOUBLE_EQ(TimerController::timeOffset(), 0);
    EXPECT_DOUBLE_EQ(TimerController::currentTimeStamp(), wall);
    EXPECT_DOUBLE_EQ(stored(kWallKey), wall);

    // Now only the wall time is stored. An absent elapsed time read as 0 would put the clock 900
    // seconds ahead: -100 + 1000.
    storeRecord({{kWallKey, engine::Value(1.0e9 - 100)}});
    update();
    EXPECT_DOUBLE_EQ(TimerController::timeOffset(), 0);
    EXPECT_DOUBLE_EQ(stored(kElapsedKey), 1000);
}

// Both times must be reals: a record with another kind in either is written afresh, never read as 0.
TEST_F(TrustedTime, ARecordWithTimesOfTheWrongKindIsResetNotReadAs1970) {
    // One bad field is enough: the first record has a good wall time, the second a good elapsed
    // time and the third neither. The 5 is an integer value, which does not count as a real.
    const engine::ValueMap records[] = {
        {{kElapsedKey, engine::Value("500")}, {kWallKey, engine::Value(1.0e9 - 100)}},
        {{kElapsedKey, engine::Value(500.0)}, {kWallKey, engine::Value(5)}},
        {{kElapsedKey, engine::Value(true)}, {kWallKey, engine::Value(engine::ValueVector{})}},
    };
    for (const engine::ValueMap& record : records) {
        // Each pass replaces the record that the previous update repaired, so the cases do not
        // lean on one another.
        storeRecord(record);
        update();
        EXPECT_DOUBLE_EQ(TimerController::timeOffset(), 0);
        EXPECT_DOUBLE_EQ(TimerController::currentTimeStamp(), wall);
        EXPECT_DOUBLE_EQ(stored(kWallKey), wall);
        EXPECT_DOUBLE_EQ(stored(kElapsedKey), 1000);
    }
}

// The duration texts contain unit letters that depend on the language, so they are loaded before
// each test.
class TimeTexts : public testing_support::BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        TimerController::languageUpdated(); // the English letters of the desktop's table
    }
};

TEST_F(TimeTexts, EveryFormOfADuration) {
    struct Case {
        int type;
        int seconds;
        const char* text;
    };
    // Types 1, 2, 6 and 7 show zero as a clock text and the others as no text. Type 1 pads the
    // smaller unit (3m05s) while type 3 does not (3m5s). Type 4 keeps a space after the hour for
    // 3605 but not for exactly 3600. The number 9 behaves like type 5.
    const Case cases[] = {
        {1, 3725, "1h02m"},    {1, 185, "3m05s"},     {1, 5, "5s"},          {1, 0, "00:00:00"},
        {2, 3725, "1h 02m"},   {2, 125, "2m 05s"},    {2, 5, "5s"},          {2, 0, "00:00:00"},
        {3, 3905, "1h5m"},     {3, 3600, "1h"},       {3, 185, "3m5s"},      {3, 0, ""},
        {0, 3900, "1h 5m"},    {0, 185, "3m 5s"},     {0, 5, "5s"},          {0, 0, ""},
        {4, 3605, "1h "},      {4, 3600, "1h"},       {4, 120, "2m"},        {4, 0, ""},
        {5, 3605, "1h 5s"},    {5, 3903, "1h 5m 3s"}, {9, 3903, "1h 5m 3s"}, {5, 0, ""},
        {6, 3900, "1:05"},     {6, 185, "3:05"},      {6, 5, "5"},           {6, 0, "00:00:00"},
        {7, 3600, "01:00:00"}, {7, 185, "00:03:05"},  {7, 59, "00:00:59"},   {7, 0, "00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimerController::formatTime(c.seconds, TimeFormatTypes(c.type)), c.text)
            << "type " << c.type << ", " << c.seconds << " s";
    // Without a type argument the spaced parts form is used.
    EXPECT_EQ(TimerController::formatTime(3605), TimerController::formatTime(3605, TimeFormatSpacedParts));
}

TEST_F(TimeTexts, DatesInLocalTime) {
    const time_t when = 1700000000;
    tm local{};
    // The expected text is built with the process's own zone, so the test holds wherever it runs.
    // The fraction .75 must be dropped, not rounded up.
    localtime_r(&when, &local);
    char expected[80];
    strftime(expected, sizeof expected, "%Y.%m.%d %X", &local);
    EXPECT_EQ(TimerController::formatDate(1700000000.75), expected);
}

// The desktop host's fixed clock tells dates in UTC whatever the process's zone: texts, calendar fields and the
// way back to seconds (2023-11-14 22:13:20 UTC; its midnight 80000 s before).
TEST_F(TimeTexts, TheUtcCalendarIgnoresTheLocalZone) {
    // Nine hours east for the length of the test.
    struct Zone {
        std::string saved;
        // Tells a variable that was not set from one set to an empty text, so that the destructor
        // can remove it again. The old value is copied because setenv may invalidate the pointer
        // from getenv.
        bool had;
        Zone() : saved(getenv("TZ") ? getenv("TZ") : ""), had(getenv("TZ") != nullptr) {
            // POSIX zone texts count westwards, so minus nine means nine hours ahead of UTC.
            setenv("TZ", "JST-9", 1);
            tzset();
        }
        ~Zone() {
            had ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
            tzset();
        }
    } zone;
    // 22:13 UTC is 07:13 on the next day in this zone. Without this check the UTC expectations
    // below could also pass because the local zone was UTC.
    ASSERT_EQ(TimerController::calendarTime(1700000000).tm_hour, 7) << "the local zone is in force";
    TimerController::setUtcCalendar(true);
    EXPECT_EQ(TimerController::formatDate(1700000000.75), "2023.11.14 22:13:20");
    std::tm calendar = TimerController::calendarTime(1700000000);
    EXPECT_EQ(calendar.tm_hour, 22);
    calendar.tm_hour = calendar.tm_min = calendar.tm_sec = 0;
    // A negative value leaves it to the conversion to decide on daylight saving time, as with
    // mktime.
    calendar.tm_isdst = -1;
    EXPECT_EQ(TimerController::secondsOfCalendarTime(calendar), 1700000000.0 - 80000);
}

} // namespace
