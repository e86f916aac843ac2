/*
 * Tells the game's time and turns durations and dates into text. Timestamps are built in layers:
 * the device clock or a replacement, plus a host shift, plus an offset that cancels changes made
 * to the wall clock. The offset comes from comparing a saved pair of wall and elapsed time with
 * the present pair, so it stays 0 until updateTimeOffset has run with a usable record. All state
 * is static, and the functions that change it also register its reset.
 */
#include "app/TimerController.h"

#include "app/GNUtils.h"
#include "app/ResetRegistry.h"
#include "app/TextManager.h"
#include "platform/GNLOG.h"
#include "platform/JNIDevice.h"
#include "platform/SaveLoadWrapper.h"
#include "platform/TimeWrapper.h"
#include "state/SaveGroupKeys.h"

#include <sys/time.h>

#include <cmath>
#include <ctime>

namespace {
const char* const kElapsedKey = "U0UqfmRUhNOlLTX2MY";
const char* const kWallKey = "3EGjLl4RKYJWsRHzeX";

// Accepts a finite real number only, so an integer or a text under the key counts as missing. On
// failure out keeps its former value.
bool storedSeconds(const engine::ValueMap& record, const char* key, double& out) {
    auto it = record.find(key);
    if (it == record.end() || it->second.kind() != engine::Value::Kind::Double) return false;
    if (!std::isfinite(it->second.toDouble())) return false;
    out = it->second.toDouble();
    return true;
}

} // namespace

double TimerController::_timeOffset = 0;
std::function<double()> TimerController::_clock;
bool TimerController::_utcCalendar = false;
double TimerController::_wallClockShift = 0;
std::string TimerController::_secondsLetter = "s";
std::string TimerController::_minutesLetter = "m";
std::string TimerController::_hoursLetter = "h";
std::string TimerController::_daysLetter = "d";

std::string TimerController::formatTime(int seconds) {
    return formatTime(seconds, TimeFormatSpaced);
}

// 3903 seconds split into h = 1, m = 5, s = 3. The compact, two-part and clock forms show the
// largest unit that is at least 1 and the one below it, so the clock's "1:05" can mean hours and
// minutes or minutes and seconds. Zero and negative durations reach their "00:00:00" line.
std::string TimerController::formatTime(int seconds, TimeFormatTypes type) {
    const int h = static_cast<int>(std::floor(static_cast<float>(seconds) / 3600.0f));
    const int m = static_cast<int>(std::floor(static_cast<float>(seconds % 3600) / 60.0f));
    const int s = seconds % 60;
    const char* H = _hoursLetter.c_str();
    const char* M = _minutesLetter.c_str();
    const char* S = _secondsLetter.c_str();

    switch (type) {
    case TimeFormatCompact:
    case TimeFormatTwoParts: {
        const char* twoParts = type == TimeFormatCompact ? "%d%s%02d%s" : "%d%s %02d%s";
        if (h >= 1) return GNUtils::sprintf(twoParts, h, H, m, M);
        if (m >= 1) return GNUtils::sprintf(twoParts, m, M, s, S);
        if (s >= 1) return GNUtils::sprintf("%d%s", s, S);
        return "00:00:00";
    }
    case TimeFormatClock:
        if (h >= 1) return GNUtils::sprintf("%d:%02d", h, m);
        if (m >= 1) return GNUtils::sprintf("%d:%02d", m, s);
        if (s >= 1) return GNUtils::sprintf("%d", s);
        return "00:00:00";
    case TimeFormatFullClock:
        if (h >= 1) return GNUtils::sprintf("%02d:%02d:%02d", h, m, s);
        if (m >= 1) return GNUtils::sprintf("00:%02d:%02d", m, s);
        if (s >= 1) return GNUtils::sprintf("00:00:%02d", s);
        return "00:00:00";
    // Seconds are dropped once there are hours: 3903 gives "1h5m", 303 gives "5m3s". Zero gives an
    // empty text here, not "00:00:00".
    case TimeFormatParts: {
        std::string text;
        if (h != 0) text += GNUtils::sprintf("%d%s", h, H);
        if (m != 0) text += GNUtils::sprintf("%d%s", m, M);
        if (s != 0 && h == 0) text += GNUtils::sprintf("%d%s", s, S);
        return text;
    }
    default: {
        // 0, 4, 5 and above 7: spaced parts; 5 and above also show the seconds beside hours.
        const bool secondsWithHours = type == TimeFormatAllParts || type > TimeFormatFullClock;
        std::string text;
        if (h != 0) text += GNUtils::sprintf(m >= 1 || s >= 1 ? "%d%s " : "%d%s", h, H);
        if (m != 0) text += GNUtils::sprintf(s >= 1 ? "%d%s " : "%d%s", m, M);
        if (s != 0 && (h == 0 || secondsWithHours)) text += GNUtils::sprintf("%d%s", s, S);
        return text;
    }
    }
}

// Copies the unit letters so that formatTime needs no lookup per call. It has to run again after
// each language change, or durations keep the old letters.
void TimerController::languageUpdated() {
    _registerReset();
    std::shared_ptr<TextManager> texts = TextManager::sharedManager();
    _secondsLetter = texts->localizedStringForKey("TEXT_TIME_UNIT_SECONDS");
    _minutesLetter = texts->localizedStringForKey("TEXT_TIME_UNIT_MINUTES");
    _hoursLetter = texts->localizedStringForKey("TEXT_TIME_UNIT_HOURS");
    _daysLetter = texts->localizedStringForKey("TEXT_TIME_UNIT_DAYS");
}

std::string TimerController::formatDate(double time) {
    const tm calendar = calendarTime(static_cast<time_t>(time));
    char text[80];
    // %X follows the locale's time format; the UTC calendar spells it out.
    const size_t length =
        strftime(text, sizeof text, _utcCalendar ? "%Y.%m.%d %H:%M:%S" : "%Y.%m.%d %X", &calendar);
    // strftime returns 0 and leaves the buffer unspecified when the text does not fit, so the
    // length is passed on and such a date becomes an empty string.
    return std::string(text, length);
}

tm TimerController::calendarTime(time_t seconds) {
    tm calendar{};
    if (_utcCalendar) {
        gmtime_r(&seconds, &calendar);
    } else {
        localtime_r(&seconds, &calendar);
    }
    return calendar;
}

// The reverse of calendarTime, and it must follow the same _utcCalendar switch or a round trip
// would shift by the zone's offset. mktime and timegm normalise their argument (January 32 becomes
// February 1); taking it by value keeps the caller's copy unchanged.
double TimerController::secondsOfCalendarTime(tm calendar) {
    return static_cast<double>(_utcCalendar ? timegm(&calendar) : mktime(&calendar));
}

void TimerController::setUtcCalendar(bool utc) {
    _utcCalendar = utc;
    _registerReset();
}

double TimerController::currentTimeStampInternal() {
    // The shift applies to a replaced clock as well, so moveWallClock works with either source.
    if (_clock) return _clock() + _wallClockShift;
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_usec) / 1e6 + _wallClockShift;
}

double TimerController::currentTimeStamp() {
    return currentTimeStampInternal() + _timeOffset;
}

void TimerController::updateTimeOffset() {
    _registerReset();
    // Until the record's preload answers a load misses it, and writing a new one then would trust the device clock
    // for good; the offset stays as it is, and the main menu, which comes only after the saved data, measures it.
    if (gn::SaveLoadWrapper::isPreloadPending(kTimeRecordSaveKey)) return;
    engine::ValueMap record = gn::SaveLoadWrapper::loadDictionary(kTimeRecordSaveKey);
    const double wallNow = currentTimeStampInternal();
    const double elapsedNow = static_cast<double>(gn::TimeWrapper::getElapsedRealTime()) / 1000.0;
    const bool rebooted = JNI::checkSetWasBooted();

    // A record is taken only with both times as finite reals: a missing or mistyped wall time would otherwise
    // read as 1970 on every start.
    double storedElapsed = -1, storedWall = -1;
    const bool complete = storedSeconds(record, kElapsedKey, storedElapsed) && storedSeconds(record, kWallKey, storedWall);
    if (!complete && !record.empty())
        GNLOG::LOG("TimerController: the time record holds no two times in seconds; it is written afresh");
    // Elapsed time restarts at boot, so a reboot or a stored value not below the present one makes
    // the record useless as a base.
    if (!rebooted && complete && storedElapsed < elapsedNow) {
        // Real time passed minus wall time passed. With 1000 elapsed and 5000 wall stored, and now
        // 1600 and 9200, the offset is 600 - 4200 = -3600, and currentTimeStamp gives 5600, which
        // is 600 seconds after the record. The record is not rewritten here: that would make the
        // altered wall clock the new base.
        _timeOffset = (elapsedNow - storedElapsed) - (wallNow - storedWall);
        return;
    }

    // With no base to compare against, the present wall clock is taken as right, and later calls
    // measure from this pair. Other entries of a loaded record are kept.
    _timeOffset = 0;
    record[kElapsedKey] = engine::Value(elapsedNow);
    record[kWallKey] = engine::Value(wallNow);
    gn::SaveLoadWrapper::writeDictionary(record, kTimeRecordSaveKey, false);
    gn::SaveLoadWrapper::preloadDictionary(kTimeRecordSaveKey);
}

void TimerController::setClockForTesting(std::function<double()> clock) {
    _clock = std::move(clock);
    _registerReset();
}

void TimerController::moveWallClock(double seconds) {
    _registerReset();
    // Shifts add up: 60 and then 30 make 90. _timeOffset is left alone, so currentTimeStamp moves
    // by the same amount until the offset is next measured.
    _wallClockShift += seconds;
}

void TimerController::_registerReset() {
    // These values repeat the initial ones at the top of the file; a new static member needs its
    // line in both places, or it would outlive a reset.
    ResetRegistry::add("TimerController", [] {
        _clock = nullptr;
        _wallClockShift = 0;
        _utcCalendar = false;
        _timeOffset = 0;
        _secondsLetter = "s";
        _minutesLetter = "m";
        _hoursLetter = "h";
        _daysLetter = "d";
    });
}
