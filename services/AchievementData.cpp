/*
 * Builds achievement records from a fixed 38-row table and maps ids to save keys and back. Row id
 * - 1 belongs to id, and rows without a key of their own use the platform id from
 * GameServicesSettings as key. Ids outside the table yield an empty key and target 0.
 */
#include "services/AchievementData.h"

#include "app/Allocators.h"
#include "services/GameServicesSettings.h"

namespace {

struct Row {
    int target;
    // The number in a key need not equal the id: id 33 reads rows[32], whose key is "asd34".
    const char* saveString; // null: the platform id is the key
};

// Targets and keys of achievements 1..38.
const Row rows[38] = {
    {2, "asd1"},      {1, "asd2"},       {1, "asd3"},        {1, "asd4"},   {1, "asd5"},    {7, "asd6"},
    {1, "asd7"},      {10, "asd8"},      {100, "9"},         {10, "asd10"}, {20, "asd11"},  {30, "asd12"},
    {10000, "asd13"}, {100000, "asd14"}, {1000000, "asd15"}, {25, "asd16"}, {100, "asd17"}, {1000, "asd18"},
    {250, "asd19"},   {5000, "asd20"},   {25000, "asd21"},   {1, "asd22"},  {10, "asd23"},  {1, "asd24"},
    {5, "asd25"},     {500000, "asd26"}, {250, "asd27"},     {50, "asd28"}, {1, "asd29"},   {50, "asd30"},
    {10, "asd31"},    {100, "asd32"},    {1, "asd34"},       {20, nullptr}, {50, nullptr},  {150, nullptr},
    {20, nullptr},    {1, nullptr},
};

// Guards the id - 1 index; AchievementIdNone would otherwise read rows[-1].
bool inTable(int id) {
    return id >= 1 && id <= 38;
}

} // namespace

std::shared_ptr<AchievementData> AchievementData::create(AchievementIds achievementId) {
    auto data = gn_managed_allocator<AchievementData>::alloc();
    data->initWithAchievementId(achievementId);
    return data;
}

bool AchievementData::initWithAchievementId(AchievementIds achievementId) {
    _saveString = achievementSaveStringWithId(achievementId);
    _achievementId = achievementId;
    _platformId = GameServicesSettings::shared().achievementPlatformId(achievementId);
    _target = targetWithId(achievementId);
    return true;
}

std::string AchievementData::achievementSaveStringWithId(AchievementIds achievementId) {
    if (!inTable(achievementId)) return std::string();
    const Row& row = rows[achievementId - 1];
    return row.saveString ? std::string(row.saveString)
                          : GameServicesSettings::shared().achievementPlatformId(achievementId);
}

AchievementIds AchievementData::achievementIdWithSaveString(const std::string& saveString) {
    // Returned before the search, because a row whose platform id were empty would match an empty
    // key.
    if (saveString.empty()) return AchievementIdNone;
    for (int id = 1; id <= 38; ++id) {
        // The search runs from id 1 upwards, so if two ids shared a key, the lower id would win.
        if (achievementSaveStringWithId(static_cast<AchievementIds>(id)) == saveString)
            return static_cast<AchievementIds>(id);
    }
    return AchievementIdNone;
}

int AchievementData::targetWithId(AchievementIds achievementId) {
    return inTable(achievementId) ? rows[achievementId - 1].target : 0;
}
