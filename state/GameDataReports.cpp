/*
 * Answers small questions from the general info and turns a version name into a single number that
 * can be compared.
 */
#include "state/GameData.h"

#include "engine/director/Application.h"

#include <string>

int GameData::currentCashAmount() {
    return getGeneralInfo()->cashAmount;
}

int GameData::currentPremiumCurrencyAmount() {
    return getGeneralInfo()->premiumCurrencyAmount;
}

int GameData::perfectHuntsTotal() {
    int total = 0;
    for (int count : getGeneralInfo()->perfectHunts)
        total += count;
    return total;
}

// "2.14.3" gives 20000 + 1400 + 3 = 21403 and "1.5" gives 10500. An empty argument stands for the
// running app's version.
int GameData::currentGameVersionInteger(std::string version) {
    if (version.empty()) version = engine::Application::currentVersionName();
    // Whole numbers only: a part with anything else, or fewer than two parts, gives 0.
    int parts[3] = {};
    int count = 0;
    std::size_t start = 0;
    while (count < 3) {
        std::size_t dot = version.find('.', start);
        std::string part = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // At most four digits, so std::stoi cannot throw and the sum fits an int.
        if (part.empty() || part.size() > 4 || part.find_first_not_of("0123456789") != std::string::npos) return 0;
        parts[count++] = std::stoi(part);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (count < 2) return 0;
    return parts[0] * 10000 + parts[1] * 100 + parts[2];
}
