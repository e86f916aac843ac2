/*
 * Builds the progress image that goes to the cloud and applies one that comes back.
 * getGameProgressDictionary collects every group under its save key, and
 * updateGameProgressWithDictionary reverses this: check, reset to defaults, apply the groups,
 * save. The check functions return an empty string when all is well and otherwise a text naming
 * the first problem, which ends the check. Nothing local is touched until the whole image has
 * passed.
 */
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/TimerController.h"
#include "engine/director/Application.h"
#include "platform/GNLOG.h"
#include "platform/JNIDevice.h"
#include "services/GameCenterHelper.h"
#include "state/GameData.h"
#include "state/SaveFieldKeys.h"
#include "state/SaveGroupKeys.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Names the achievements group in the image, both when it is written and when its kind is checked;
// a changed text would no longer match images already stored.
const char* const kAchievementsKey = "jfjdhn3gmpxc";

// A decimal integer from the leading ASCII digits of a text; 0 when it does not begin with one (a blank or a sign
// is no digit). A run too long for an int stops at INT32_MAX.
int leadingNumber(const std::string& part) {
    // Held in 64 bits so that the step by ten cannot overflow before the minimum caps it. The text
    // "12b3" gives 12.
    int64_t value = 0;
    for (const char c : part) {
        if (c < '0' || c > '9') break;
        value = std::min<int64_t>(value * 10 + (c - '0'), INT32_MAX);
    }
    return int(value);
}

// --- checks of an image from outside ------------------------------------------------------------------------------

using Kind = engine::Value::Kind;

// Bounds the recursion of checkValues, so a deeply nested image is refused before it can exhaust
// the stack. A group itself counts as depth 1.
constexpr int kMaxDepth = 6;

bool isNumber(const engine::Value& v) {
    // Booleans count as numbers, so a flag limited to 0 and 1 may arrive in either form.
    return v.kind() == Kind::Integer || v.kind() == Kind::Double || v.kind() == Kind::Float ||
           v.kind() == Kind::Boolean;
}

// Every number finite and nesting shallow, whatever the group.
std::string checkValues(const engine::Value& v, int depth) {
    if (depth > kMaxDepth) return "values nested too deep";
    switch (v.kind()) {
    case Kind::Double:
    case Kind::Float:
        // Infinity and NaN are caught here for all groups, including those with no range checks of
        // their own.
        return std::isfinite(v.toDouble()) ? "" : "a number that is not finite";
    case Kind::Map:
        for (const auto& entry : v.map())
            if (std::string problem = checkValues(entry.second, depth + 1); !problem.empty()) return problem;
        return "";
    case Kind::Vector:
        for (const auto& element : v.list())
            if (std::string problem = checkValues(element, depth + 1); !problem.empty()) return problem;
        return "";
    default:
        return "";
    }
}

// A present entry must be a whole number (or the "LONG" text of one) within the range.
std::string checkWhole(const engine::ValueMap& map, const char* key, int64_t least, int64_t most,
                       const std::string& where) {
    auto it = map.find(key);
    // An absent entry is no problem; a caller that needs the entry has to test for it separately.
    if (it == map.end()) return "";
    const engine::Value& v = it->second;
    int64_t number = 0;
    if (v.kind() == Kind::String) {
        const std::string text = v.toString();
        // Text counts as a number only behind this prefix: "LONG123" is read as 123, while "123"
        // is refused.
        if (text.compare(0, 4, "LONG") != 0) return where + " " + key + " is not a number";
        const char* digits = text.c_str() + 4;
        char* end = nullptr;
        // strtoll sets errno on overflow but does not clear it on success, so an old value would
        // look like a failure.
        errno = 0;
        number = std::strtoll(digits, &end, 10);
        // Refuses a prefix with no digits after it, trailing characters as in "LONG12x", and
        // numbers beyond 64 bits.
        if (end == digits || *end != '\0' || errno == ERANGE) return where + " " + key + " is not a number";
    } else if (isNumber(v)) {
        const double real = v.toDouble();
        // The bound lies just under the 64-bit maximum of about 9.22e18. Converting a larger or
        // non-finite double to an integer would be undefined.
        if (!std::isfinite(real) || std::fabs(real) > 9.0e18) return where + " " + key + " is out of range";
        number = int64_t(real);
    } else {
        return where + " " + key + " is not a number";
    }
    if (number < least || number > most) return where + " " + key + " is out of range";
    return "";
}

std::string checkKind(const engine::ValueMap& map, const char* key, Kind kind, const std::string& where) {
    auto it = map.find(key);
    // Absent entries pass here too, so a caller may read the entry as this kind only after finding
    // it.
    if (it == map.end() || it->second.kind() == kind) return "";
    return where + " " + key + " has the wrong kind";
}

constexpr int64_t kMaxAmount = INT32_MAX;
constexpr int64_t kMaxTime = int64_t(1) << 40; // trusted seconds, far beyond any real date

std::string checkGeneral(const engine::ValueMap& g) {
    for (const char* key :
         {kCashKey, kPremiumCurrencyKey, kMachinePart1Key, kMachinePart2Key, kMachinePart3Key, kRankScoreKey})
        if (std::string p = checkWhole(g, key, 0, kMaxAmount, "general"); !p.empty()) return p;
    // The level starts at 1 where the amounts start at 0, so a zero level is refused.
    if (std::string p = checkWhole(g, kPlayerLevelKey, 1, kTopPlayerLevel, "general"); !p.empty()) return p;
    // With the top at INT64_MAX the range itself only rules out negative values.
    for (const char* key : {"gndjeud3", "gndjeud2", "gndjeud30", "gndjeud6"})
        if (std::string p = checkWhole(g, key, 0, INT64_MAX, "general"); !p.empty()) return p;
    for (const char* key : {"gndjeud36", "gndjeud38", "gndjeud44", "gndjeud46", "gndjeud50"})
        if (std::string p = checkWhole(g, key, 0, kMaxTime, "general"); !p.empty()) return p;
    return checkKind(g, "gndjeud28", Kind::String, "general");
}

std::string checkMisc(const engine::ValueMap& m) {
    if (std::string p = checkWhole(m, kMinutesPlayedKey, 0, kMaxAmount, "misc"); !p.empty()) return p;
    return checkWhole(m, kSecondsPlayedKey, 0, INT64_MAX, "misc");
}

std::string checkChallenge(const engine::ValueMap& c) {
    const std::string where = "challenge";
    struct Range {
        const char* key;
        int64_t least, most;
    };
    // Each row holds a key with its lowest and highest value, both allowed. A new field of the
    // record needs a row here, or only the general check for finite numbers covers it.
    const Range ranges[] = {{"iifuje1", 0, 14},          {"iifuje2", 0, 9},           {"iifuje3", 0, 86400},
                            {"iifuj4", 0, kMaxTime},     {"iifuje5", 0, kMaxAmount},  {"iifuje6", 0, kMaxAmount},
                            {"iifuje14", 0, kMaxTime},   {"iifuje8", -1, 5},          {"iifuje9", 1, 2},
                            {"iifuje10", 0, kMaxAmount}, {"iifuje11", 0, kMaxAmount}, {"iifuje12", 0, kMaxAmount},
                            {"iifuje13", 0, kMaxAmount}, {"iifuje7", 0, 1},           {"iifuje15", 0, 1},
                            {"iifuje16", 0, 1},          {"iifuje17", 0, 1}};
    for (const Range& r : ranges)
        if (std::string p = checkWhole(c, r.key, r.least, r.most, where); !p.empty()) return p;
    return "";
}

std::string checkCompetition(const engine::ValueMap& c) {
    for (const char* key : {"kijfne7", "kijfne9", "kijfne10", "kijfne11", "kijfne12", "kijfne13", "kijfne14"})
        if (std::string p = checkWhole(c, key, 0, kMaxAmount, "competition"); !p.empty()) return p;
    if (std::string p = checkWhole(c, "kijfne4", 0, kMaxTime, "competition"); !p.empty()) return p;
    // The kinds are settled before map() and list() are called on these entries below.
    if (std::string p = checkKind(c, "kijfne6", Kind::Map, "competition"); !p.empty()) return p;
    if (std::string p = checkKind(c, "kijfne5", Kind::Vector, "competition"); !p.empty()) return p;
    if (auto it = c.find("kijfne6"); it != c.end())
        if (std::string p = checkChallenge(it->second.map()); !p.empty()) return p;
    if (auto it = c.find("kijfne5"); it != c.end()) {
        for (const engine::Value& old : it->second.list()) {
            // Each element is tested before it is read as a map, and each old record has to meet
            // the same ranges as the current challenge.
            if (old.kind() != Kind::Map) return "competition history holds a value that is no record";
            if (std::string p = checkChallenge(old.map()); !p.empty()) return p;
        }
    }
    return "";
}

std::string checkList(const engine::ValueMap& image, const char* key) {
    auto it = image.find(key);
    if (it == image.end()) return "";
    if (it->second.kind() != Kind::Vector) return std::string(key) + " is not a list";
    // Only the shape is tested here; the numbers inside the records get no range check, just the
    // finite test of checkValues.
    for (const engine::Value& element : it->second.list())
        if (element.kind() != Kind::Map) return std::string(key) + " holds a value that is no record";
    return "";
}

const engine::ValueMap* mapAt(const engine::ValueMap& image, const char* key) {
    auto it = image.find(key);
    // Points into the image, so it is valid only as long as the image lives unchanged. Null stands
    // for an absent group as well as for one of another kind.
    return it != image.end() && it->second.kind() == Kind::Map ? &it->second.map() : nullptr;
}

} // namespace

// Goes from shape to content: the kinds of the groups first, then nesting and finite numbers, then
// ranges. The later steps rely on the earlier ones. Keys it does not know are not refused, though
// their values still pass through checkValues.
std::string GameData::problemInProgressImage(const engine::ValueMap& image) {
    if (image.empty()) return "the image is empty";
    for (const char* key :
         {kGeneralSaveKey, kMiscSaveKey, kKioskSaveKey, kTutorialsSaveKey, kCompetitionSaveKey, kAchievementsKey, kCloudMetaKey})
        if (image.count(key) && image.at(key).kind() != Kind::Map) return std::string(key) + " is not a record";
    for (const char* key : {kEquipmentSaveKey, kAccessoriesSaveKey, kDroidsSaveKey, kMachinesKey})
        if (std::string p = checkList(image, key); !p.empty()) return p;
    if (!image.count(kGeneralSaveKey)) return "the image has no general group";
    for (const auto& entry : image)
        if (std::string p = checkValues(entry.second, 1); !p.empty()) return entry.first + " holds " + p;
    // Dereferenced without a test because the group's presence and its kind have both been
    // established above.
    if (std::string p = checkGeneral(*mapAt(image, kGeneralSaveKey)); !p.empty()) return p;
    if (const engine::ValueMap* misc = mapAt(image, kMiscSaveKey))
        if (std::string p = checkMisc(*misc); !p.empty()) return p;
    if (const engine::ValueMap* competition = mapAt(image, kCompetitionSaveKey))
        if (std::string p = checkCompetition(*competition); !p.empty()) return p;
    if (const engine::ValueMap* meta = mapAt(image, kCloudMetaKey)) {
        for (const char* key : {kCloudDeviceNameKey, kCloudDeviceIdKey})
            if (std::string p = checkKind(*meta, key, Kind::String, "meta"); !p.empty()) return p;
        if (std::string p = checkWhole(*meta, kCloudVersionKey, 0, kMaxAmount, "meta"); !p.empty()) return p;
    }
    return "";
}

// The keys must stay the same as those read in updateGameProgressWithDictionary. The achievements
// and the meta data go into the image too, but that method does not apply them to the game.
engine::ValueMap GameData::getGameProgressDictionary() {
    engine::ValueMap image;
    image[kGeneralSaveKey] = engine::Value(createGeneralDataDictionary(true));
    image[kMiscSaveKey] = engine::Value(createMiscDataDictionary());
    image[kEquipmentSaveKey] = engine::Value(createEquipmentDataArray());
    image[kKioskSaveKey] = engine::Value(createKioskDataDictionary());
    image[kAccessoriesSaveKey] = engine::Value(createAccessoryDataArray());
    image[kTutorialsSaveKey] = engine::Value(createTutorialsDataDictionary());
    image[kDroidsSaveKey] = engine::Value(createDroidDataArray());
    image[kMachinesKey] = engine::Value(createMachineDataArray());
    image[kCompetitionSaveKey] = engine::Value(createCompetitionDataDictionary());
    image[kAchievementsKey] = engine::Value(GameCenterHelper::sharedHelper()->getAchievementProgressDataDictionary());
    image[kCloudMetaKey] = engine::Value(createMetaData());
    return image;
}

engine::ValueMap GameData::createMetaData() {
    engine::ValueMap meta;
    meta[kCloudDeviceNameKey] = engine::Value(HardwareDetection::currentDevice());
    meta[kCloudTimeStampKey] = engine::Value(TimerController::currentTimeStamp());
    meta[kCloudDeviceIdKey] = engine::Value(currentDeviceId());
    // The empty name makes the function fall back to the version of the running application.
    meta[kCloudVersionKey] = engine::Value(currentGameVersionInteger(""));
    return meta;
}

std::string GameData::currentDeviceId() {
    return HardwareDetection::currentDeviceId();
}

int GameData::currentGameVersionInteger(const std::string& versionName) {
    std::string name = versionName;
    if (name.empty()) name = engine::Application::currentVersionName();
    std::vector<std::string> parts;
    size_t start = 0;
    // Splits at the dots and also keeps the text after the last one, so a name without dots yields
    // one part.
    while (true) {
        const size_t dot = name.find('.', start);
        parts.push_back(name.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // Missing parts count as zero. "2.10.3" becomes 2 * 10000 + 10 * 100 + 3 = 21003 and "1.2"
    // becomes 10200. The numbers sort like the versions as long as the second and third parts stay
    // below 100.
    const int a = parts.size() > 0 ? leadingNumber(parts[0]) : 0;
    const int b = parts.size() > 1 ? leadingNumber(parts[1]) : 0;
    const int c = parts.size() > 2 ? leadingNumber(parts[2]) : 0;
    // Parts too large for the sum give the highest release, not one that wraps below every other.
    return int(std::min<int64_t>(int64_t(a) * 10000 + int64_t(b) * 100 + c, INT32_MAX));
}

std::string GameData::currentGameVersionString() {
    return JNI::getVersionName();
}

bool GameData::updateGameProgressWithDictionary(const engine::ValueMap& image) {
    // The image comes from outside: a damaged one must not replace what the player has.
    if (const std::string problem = problemInProgressImage(image); !problem.empty()) {
        GNLOG::LOG("Cloud image refused, local progress kept: %s", problem.c_str());
        // Returns before the reset, so a refused image changes neither memory nor the save.
        return false;
    }
    // Comes before the groups are applied, so that a group absent from the image ends at its
    // defaults instead of mixing old local progress with the new one.
    resetCurrentGameProgressWithDefaultData();
    // This group is required and so is always applied; the others are optional and skipped when
    // absent.
    if (const engine::ValueMap* general = mapAt(image, kGeneralSaveKey)) updateGeneralDataWithDictionary(*general);
    if (const engine::ValueMap* misc = mapAt(image, kMiscSaveKey)) updateMiscDataWithDictionary(*misc);
    if (auto it = image.find(kEquipmentSaveKey); it != image.end()) updateEquipmentDataWithArray(it->second.list());
    if (const engine::ValueMap* kiosk = mapAt(image, kKioskSaveKey)) updateKioskDataWithDictionary(*kiosk);
    if (auto it = image.find(kAccessoriesSaveKey); it != image.end()) updateAccessoryDataWithArray(it->second.list());
    if (const engine::ValueMap* tutorials = mapAt(image, kTutorialsSaveKey))
        updateCompletedTutorialsWithDictionary(*tutorials);
    if (auto it = image.find(kDroidsSaveKey); it != image.end()) updateDroidDataWithArray(it->second.list());
    if (auto it = image.find(kMachinesKey); it != image.end()) updateMachineDataWithArray(it->second.list());
    if (const engine::ValueMap* competition = mapAt(image, kCompetitionSaveKey))
        updateCompetitionDataWithDictionary(*competition);

    // Saving waits until all groups are in place, so no save is made from a half-applied image.
    saveMiscData();
    saveAccessoryData();
    saveDroidData();
    saveEquipmentData();
    saveGeneralData();
    saveKioskData();
    saveCompletedTutorials();
    saveCompetitionData();
    _gdprCached = 1;
    // The general group is saved a second time because _gdprCached changed after the first save.
    saveGeneralData();
    return true;
}
