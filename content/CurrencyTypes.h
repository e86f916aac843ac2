#pragma once

// What a price is paid in; none when only machine parts are short.
enum CurrencyTypes : int {
    CurrencyTypeNone = -1,
    CurrencyTypeCash = 0,    // coins
    CurrencyTypePremium = 1, // plutonium
};
