#pragma once

enum CurrencyTypes : int {
    CurrencyTypeCash = 0,    // coins
    CurrencyTypePremium = 1, // plutonium
};
