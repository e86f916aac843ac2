/*
 * Holds the ids and the shared secret that the game services read, in one process-wide object.
 * loadFromFile finds and parses a property list and hands it to load, which overwrites only the
 * entries that are present and of the right type. Achievement numbers are checked both when stored
 * and when read, so the map holds only 1 to 38.
 */
#include "services/GameServicesSettings.h"

#include "app/ResetRegistry.h"
#include "engine/io/Files.h"
#include "platform/GNLOG.h"
#include "platform/PropertyListText.h"

#include <cstdlib>

GameServicesSettings& GameServicesSettings::shared() {
    // The registered function calls shared() itself, so it must not run before this initializer
    // has returned.
    static GameServicesSettings* settings = [] {
        ResetRegistry::add("GameServicesSettings", [] { shared().reset(); });
        return new GameServicesSettings(); // lives for the process
    }();
    return *settings;
}

void GameServicesSettings::load(const engine::ValueMap& settings) {
    auto ids = settings.find("achievementIds");
    if (ids != settings.end()) {
        for (const auto& entry : ids->second.map()) {
            char* end = nullptr;
            long number = std::strtol(entry.first.c_str(), &end, 10);
            // Only keys that are numbers to the last character count: "12" is taken, while "12a"
            // and an empty key are skipped.
            if (end == entry.first.c_str() || *end != '\0') continue;
            if (entry.second.kind() == engine::Value::Kind::String)
                setAchievementPlatformId(static_cast<int>(number), entry.second.toString());
        }
    }
    auto leaderboard = settings.find("leaderboardId");
    if (leaderboard != settings.end() && leaderboard->second.kind() == engine::Value::Kind::String)
        _leaderboardId = leaderboard->second.toString();
    auto secret = settings.find("leaderboardSecret");
    if (secret != settings.end() && secret->second.kind() == engine::Value::Kind::String)
        _leaderboardSecret = secret->second.toString();
}

bool GameServicesSettings::loadFromFile(const std::string& name) {
    engine::Files& files = engine::Files::shared();
    // The search paths win; the writable folder is tried only when they give nothing.
    std::string path = files.resolve(name);
    if (path.empty() && !files.writableFolder().empty() && files.exists(files.writableFolder() + name))
        path = files.writableFolder() + name;
    if (path.empty()) return false;
    engine::ValueMap settings;
    if (!gn::readPropertyListFile(files.readText(path), settings)) {
        GNLOG::LOG("GameServicesSettings: %s holds no dictionary", name.c_str());
        return false;
    }
    load(settings);
    return true;
}

std::string GameServicesSettings::achievementPlatformId(int achievementId) const {
    if (achievementId < 1 || achievementId > 38) return std::string();
    auto found = _achievementIds.find(achievementId);
    // A configured id is returned as stored, even when it is empty; the generated name is only for
    // numbers with no entry.
    if (found != _achievementIds.end()) return found->second;
    return "achievement_" + std::to_string(achievementId);
}

void GameServicesSettings::setAchievementPlatformId(int achievementId, const std::string& platformId) {
    if (achievementId < 1 || achievementId > 38) return;
    _achievementIds[achievementId] = platformId;
}

void GameServicesSettings::reset() {
    _achievementIds.clear();
    // Keep this equal to the member's initial value in the header, or a reset object differs from
    // a new one.
    _leaderboardId = "leaderboard_score";
    _leaderboardSecret.clear();
}
