/*
 * Loads and saves the competition group: the current challenge, the history of old ones, the win
 * counters and the player's global rank. First use restores the stored group, or starts a new one
 * with a freshly rolled challenge. Reading accepts several stored kinds for a number and falls
 * back to a default when none fits. The getters hand out the live objects, so a caller changes
 * them in place and then calls saveCompetitionData.
 */
#include "app/Allocators.h"
#include "app/TimerController.h"
#include "platform/SaveLoadWrapper.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForCompetitionInfo.h"
#include "state/GameDataValues.h"
#include "state/SaveGroupKeys.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

// Integers of this group: integers, truncated reals, bools as 0 or 1, and texts whose number follows a four-character
// prefix ("LONG"). 64 bits, so that time stamps stored as text survive 2038.
bool readWhole(const engine::ValueMap& d, const char* key, int64_t& out) {
    auto it = d.find(key);
    if (it == d.end()) return false;
    const engine::Value& v = it->second;
    switch (v.kind()) {
    case engine::Value::Kind::Integer:
        out = v.toInt();
        return true;
    case engine::Value::Kind::Double:
    case engine::Value::Kind::Float: {
        const double real = v.toDouble();
        // Casting NaN, infinity or a number beyond 64 bits to an integer is undefined. The bound
        // lies just under the largest int64_t, about 9.22e18.
        if (!std::isfinite(real) || std::fabs(real) > 9.0e18) return false;
        out = int64_t(std::trunc(real));
        return true;
    }
    case engine::Value::Kind::Boolean:
        out = v.toBool() ? 1 : 0;
        return true;
    case engine::Value::Kind::String: {
        const std::string text = v.toString();
        if (text.size() < 4) return false;
        // In "LONG1700" the number starts at offset 4 and gives 1700.
        const char* digits = text.c_str() + 4;
        char* end = nullptr;
        // strtoll sets errno on overflow but does not clear it, so an older error would otherwise
        // be taken for an overflow.
        errno = 0;
        const long long number = std::strtoll(digits, &end, 10);
        // Without digits after the prefix, end stays at the start. That and an overflow both count
        // as unreadable, and the caller's default applies.
        if (end == digits || errno == ERANGE) return false;
        out = number;
        return true;
    }
    default:
        return false;
    }
}

// A value beyond 32 bits yields the fallback instead of being cut off: 3000000000 does not turn
// into a negative number.
int integer(const engine::ValueMap& d, const char* key, int fallback) {
    int64_t value = 0;
    if (!readWhole(d, key, value) || value < INT32_MIN || value > INT32_MAX) return fallback;
    return int(value);
}

double seconds(const engine::ValueMap& d, const char* key) {
    int64_t value = 0;
    return readWhole(d, key, value) ? double(value) : 0;
}

// A real flag is set by any value but zero, so a fraction counts too.
bool flag(const engine::ValueMap& d, const char* key) {
    auto it = d.find(key);
    // Handled before readWhole, which would truncate 0.5 to 0 and lose the flag.
    if (it != d.end() &&
        (it->second.kind() == engine::Value::Kind::Double || it->second.kind() == engine::Value::Kind::Float))
        return it->second.toDouble() != 0;
    int64_t value = 0;
    return readWhole(d, key, value) && value != 0;
}

// Rounds down to whole seconds: 100.9 is stored as 100, so a restored time is never later than the
// original.
engine::Value secondsValue(double time) {
    return GameDataValues::longValue(int64_t(std::floor(time)));
}

} // namespace

void GameData::loadCompetitionInfo() {
    if (_competitionInfo) return;
    // The object must exist before the stored group is read: preparing the icons asks for the
    // current challenge, which calls this method again, and the check above ends that recursion.
    _competitionInfo = gn_managed_allocator<GameDataForCompetitionInfo>::alloc();
    GroupLoad load(*this, "competition", kCompetitionSaveKey);
    const engine::ValueMap& stored = load.stored();
    if (!stored.empty()) {
        updateCompetitionDataWithDictionary(stored);
    } else {
        GameDataForCompetitionInfo& c = *_competitionInfo;
        c = GameDataForCompetitionInfo();
        c.lastRollTime = timeStampForMidnight();
        generateRandomChallenges();
    }
    checkIfChallengesAreOver();
    // Both branches arrive here, so the first load already saves the group, including a newly
    // rolled challenge or a corrected time.
    saveCompetitionData();
}

std::shared_ptr<GameDataForCompetitionInfo> GameData::getCompetitionInfo() {
    loadCompetitionInfo();
    return _competitionInfo;
}

// Overwrites every stored field. A missing key resets its field to the default, so values of the
// group held before do not mix with the new ones.
void GameData::updateCompetitionDataWithDictionary(const engine::ValueMap& d) {
    SavedValueReport report("competition", kCompetitionSaveKey);
    if (!_competitionInfo) _competitionInfo = gn_managed_allocator<GameDataForCompetitionInfo>::alloc();
    GameDataForCompetitionInfo& c = *_competitionInfo;
    c.winStreak = integer(d, "kijfne7", 0);
    c.challengesCompleted = integer(d, "kijfne9", 0);
    c.challengesFailed = integer(d, "kijfne10", 0);
    c.lastRollTime = seconds(d, "kijfne4");
    // A roll time ahead of the present, for instance after a clock change, is replaced by the one
    // for midnight.
    if (c.lastRollTime > TimerController::currentTimeStamp()) c.lastRollTime = timeStampForMidnight();
    c.spareValue = integer(d, "kijfne8", 0);
    c.oldChallenges.clear();
    for (const engine::Value& element : arrayFromDictionary(d, "kijfne5")) {
        // An entry that is not a map becomes an item with default values, so the history keeps its
        // length.
        const engine::ValueMap entry = element.kind() == engine::Value::Kind::Map ? element.map() : engine::ValueMap();
        c.oldChallenges.push_back(dictionaryToChallengeItem(entry));
    }
    c.globalRank = integer(d, "kijfne11", 0);
    c.globalTotal = integer(d, "kijfne12", 0);
    c.shownGlobalRank = integer(d, "kijfne13", 0);
    c.shownGlobalTotal = integer(d, "kijfne14", 0);
    c.hasNewRank = flag(d, "kijfne15");
    const engine::ValueMap current = dictionaryFromDictionary(d, "kijfne6");
    // Without a stored challenge the previous pointer is cleared and a new challenge is rolled.
    if (!current.empty()) {
        c.currentChallenge = dictionaryToChallengeItem(current);
    } else {
        c.currentChallenge.reset();
        generateRandomChallenges();
    }
    // A challenge that runs in the stored group (a later launch, a cloud restore) shows its icons before any hunt.
    _prepareChallengeIcons();
}

// The keys must match those in updateCompetitionDataWithDictionary, or a field falls back to its
// default at the next load.
engine::ValueMap GameData::createCompetitionDataDictionary() {
    loadCompetitionInfo();
    const GameDataForCompetitionInfo& c = *_competitionInfo;
    engine::ValueMap d;
    engine::ValueVector history;
    for (const auto& old : c.oldChallenges)
        history.emplace_back(challengeItemToDictionary(old));
    d["kijfne5"] = engine::Value(history);
    if (c.currentChallenge) d["kijfne6"] = engine::Value(challengeItemToDictionary(c.currentChallenge));
    d["kijfne8"] = engine::Value(c.spareValue);
    d["kijfne7"] = engine::Value(c.winStreak);
    d["kijfne9"] = engine::Value(c.challengesCompleted);
    d["kijfne10"] = engine::Value(c.challengesFailed);
    d["kijfne4"] = secondsValue(c.lastRollTime);
    d["kijfne11"] = engine::Value(c.globalRank);
    d["kijfne12"] = engine::Value(c.globalTotal);
    d["kijfne13"] = engine::Value(c.shownGlobalRank);
    d["kijfne14"] = engine::Value(c.shownGlobalTotal);
    d["kijfne15"] = engine::Value(c.hasNewRank);
    return d;
}

void GameData::saveCompetitionData() {
    // Does not load by itself: with nothing loaded there is nothing to write.
    if (!_competitionInfo) return;
    if (!_maySave("competition", kCompetitionSaveKey)) return;
    gn::SaveLoadWrapper::writeDictionary(createCompetitionDataDictionary(), kCompetitionSaveKey, false);
}

std::shared_ptr<GameDataForChallengeItem> GameData::dictionaryToChallengeItem(const engine::ValueMap& d) {
    auto item = gn_managed_allocator<GameDataForChallengeItem>::alloc();
    item->type = integer(d, "iifuje1", 0);
    item->subType = integer(d, "iifuje2", 0);
    item->timeLimit = integer(d, "iifuje3", 0);
    // This key is spelled unlike its neighbours, and challengeItemToDictionary writes it the same
    // way. Changing one side alone would make the start read as 0, and a running challenge would
    // time out at its next score.
    item->startTime = seconds(d, "iifuj4");
    const double now = TimerController::currentTimeStamp();
    // A start in the future would stretch the challenge: 500 seconds ahead with a limit of 3600
    // would allow about 4100. It is pulled back to the present.
    if (item->startTime > now) item->startTime = now;
    item->targetAmount = integer(d, "iifuje5", 0);
    item->currentScore = integer(d, "iifuje6", 0);
    item->rewardClaimed = flag(d, "iifuje7");
    item->failTime = seconds(d, "iifuje14");
    item->state = integer(d, "iifuje8", 0);
    // Difficulty is the one number here that defaults to 1 and not 0.
    item->difficulty = integer(d, "iifuje9", 1);
    item->opportunityCount = integer(d, "iifuje10", 0);
    item->levelsPlayed = integer(d, "iifuje11", 0);
    item->lastLevelOpportunities = integer(d, "iifuje12", 0);
    item->levelOpportunities = integer(d, "iifuje13", 0);
    item->timedOut = flag(d, "iifuje15");
    item->changed = flag(d, "iifuje16");
    item->finishAnimationPlayed = flag(d, "iifuje17");
    return item;
}

engine::ValueMap GameData::challengeItemToDictionary(const std::shared_ptr<GameDataForChallengeItem>& item) {
    engine::ValueMap d;
    if (!item) return d;
    d["iifuje1"] = engine::Value(item->type);
    d["iifuje2"] = engine::Value(item->subType);
    d["iifuje3"] = engine::Value(item->timeLimit);
    d["iifuj4"] = secondsValue(item->startTime);
    d["iifuje5"] = engine::Value(item->targetAmount);
    d["iifuje6"] = engine::Value(item->currentScore);
    d["iifuje7"] = engine::Value(item->rewardClaimed);
    d["iifuje14"] = secondsValue(item->failTime);
    d["iifuje8"] = engine::Value(item->state);
    d["iifuje9"] = engine::Value(item->difficulty);
    d["iifuje10"] = engine::Value(item->opportunityCount);
    d["iifuje11"] = engine::Value(item->levelsPlayed);
    d["iifuje12"] = engine::Value(item->lastLevelOpportunities);
    d["iifuje13"] = engine::Value(item->levelOpportunities);
    d["iifuje15"] = engine::Value(item->timedOut);
    d["iifuje16"] = engine::Value(item->changed);
    d["iifuje17"] = engine::Value(item->finishAnimationPlayed);
    return d;
}

std::shared_ptr<GameDataForChallengeItem> GameData::getCurrentChallengeData() {
    loadCompetitionInfo();
    return _competitionInfo->currentChallenge;
}

// New, failed, finished and changed challenges look like none at all to callers of this method.
std::shared_ptr<GameDataForChallengeItem> GameData::getCurrentChallengeDataInProgress() {
    auto current = getCurrentChallengeData();
    if (current && current->state == ChallengeStateInProgress) return current;
    return {};
}

// The result of readList is ignored, so callers cannot tell a missing list from an empty one and
// can loop without a check.
engine::ValueVector GameData::arrayFromDictionary(const engine::ValueMap& d, const std::string& key) {
    engine::ValueVector out;
    GameDataValues::readList(d, key, out);
    return out;
}

engine::ValueMap GameData::dictionaryFromDictionary(const engine::ValueMap& d, const std::string& key) {
    engine::ValueMap out;
    GameDataValues::readMap(d, key, out);
    return out;
}

// The shown rank is the one from the last refresh. Going from 50 to 40 and then to 30 without a
// refresh keeps 50 as shown, since only the first update copies the old rank.
void GameData::updatePlayerGlobalRank(int rank, int total) {
    loadCompetitionInfo();
    GameDataForCompetitionInfo& c = *_competitionInfo;
    // Zero counts as not yet shown. A first rank of 50 copies the initial 0; the next update, to
    // 40, then copies the 50 although hasNewRank is already set.
    if (!c.hasNewRank || c.shownGlobalRank == 0 || c.shownGlobalTotal == 0) {
        c.shownGlobalRank = c.globalRank;
        c.shownGlobalTotal = c.globalTotal;
        c.hasNewRank = true;
    }
    c.globalRank = rank;
    c.globalTotal = total;
    saveCompetitionData();
}

// The shown rank catches up with the current one, and the next update compares against that.
void GameData::playerRefreshedRank() {
    loadCompetitionInfo();
    GameDataForCompetitionInfo& c = *_competitionInfo;
    c.shownGlobalRank = c.globalRank;
    c.shownGlobalTotal = c.globalTotal;
    c.hasNewRank = false;
    saveCompetitionData();
}

int GameData::globalRank() {
    return getCompetitionInfo()->globalRank;
}

int GameData::globalTotal() {
    return getCompetitionInfo()->globalTotal;
}

void GameData::resetWinStreak() {
    loadCompetitionInfo();
    _competitionInfo->winStreak = 0;
    saveCompetitionData();
}

// Entries come out oldest first, because new ones are appended and trimming takes from the front.
void GameData::printOldChallenges() {
    loadCompetitionInfo();
    for (const auto& old : _competitionInfo->oldChallenges)
        old->printDescription();
}
