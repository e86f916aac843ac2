#pragma once

// The shop's views: the main view with its category tiles, or one category.
enum ShopViews : int {
    ShopViewMain = 0,
    ShopViewAccessories = 1, // shown to the player as extras
    ShopViewDrones = 2,
    ShopViewCurrency = 3, // coins and plutonium packs
    ShopViewCoins = 4,
    ShopViewPremiumCurrency = 5,
    ShopViewSqueezers = 6,
    ShopViewZombieCards = 7,
    ShopViewEquipment = 8,
    ShopViewMoreGames = 9,
};

// The id of a tab, of a big item, or of the page shown for it.
enum TabButtons : int {
    TabButtonNone = 0,
    TabButtonFirstEquipment = 1, // 1 to 11
    TabButtonLastEquipment = 11,
    TabButtonCurrencyList = 12,
    TabButtonZombieCardList = 13,
    TabButtonStoreNotLoaded = 14,
    TabButtonMainView = 15,
    TabButtonFirstAccessory = 16, // 16 to 44
    TabButtonAccessoryPumpkin = 43,
    TabButtonAccessoryRobber = 44,
    TabButtonDrones = 45,
    TabButtonFirstSqueezer = 46, // 46 to 83: machines 1 to 38
    TabButtonLastSqueezer = 83,
    TabButtonUnlisted = 84,
    TabButtonOfferwall = 85,
    TabButtonFreeCoins = 86,
};

// The kind of item page a tab opens.
enum ShopSubViewTypes : int {
    ShopSubViewNone = 0,
    ShopSubViewHarpoons = 1,
    ShopSubViewGuns = 2,
    ShopSubViewTraps = 3,
    ShopSubViewJetpacks = 4,
    ShopSubViewAccessories = 5,
    ShopSubViewSqueezers = 6,
    ShopSubViewPlaceholder = 7,
    ShopSubViewStoreNotLoaded = 8,
    ShopSubViewMainView = 9,
    ShopSubViewDrones = 10,
};
