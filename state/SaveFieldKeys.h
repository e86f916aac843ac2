#pragma once

// Field keys of the saved groups that more than one file reads: the group's own load and save, the cloud image's
// checks and CloudUtil's readers of an image (persisted names: never change them). The group keys are in
// SaveGroupKeys.h.

// General group: the player level, the rank score and the balances, kept locally and in the cloud image.
inline constexpr const char* kPlayerLevelKey = "gndjeud5";
inline constexpr const char* kRankScoreKey = "gndjeud511";
inline constexpr const char* kCashKey = "jgeuufjbn1";
inline constexpr const char* kPremiumCurrencyKey = "jgeuufjbn2";
inline constexpr const char* kMachinePart1Key = "jgeuufjbn5";
inline constexpr const char* kMachinePart2Key = "jgeuufjbn6";
inline constexpr const char* kMachinePart3Key = "jgeuufjbn7";
inline constexpr int kTopPlayerLevel = 82;

// Misc group: time played.
inline constexpr const char* kMinutesPlayedKey = "gkmnff6";
inline constexpr const char* kSecondsPlayedKey = "gkmnff12";

// The cloud image's list of machine records, each named by its machine's save key.
inline constexpr const char* kMachinesKey = "kdmmvnntsi";

// The cloud image's own group: when and by which device it was written.
inline constexpr const char* kCloudMetaKey = "jjjfurhsnn";
inline constexpr const char* kCloudDeviceNameKey = "jgnndjs1";
inline constexpr const char* kCloudTimeStampKey = "jgnndjs2";
inline constexpr const char* kCloudDeviceIdKey = "jgnndjs3";
inline constexpr const char* kCloudVersionKey = "jgnndjs4"; // the game version as an integer
