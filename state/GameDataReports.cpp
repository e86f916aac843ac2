#include "state/GameData.h"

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
