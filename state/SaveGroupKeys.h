#pragma once

// The save keys of GameData's groups (persisted names: never change them). The machines' keys are in
// MachineSaveKeys.h.
inline constexpr const char* kTimeRecordSaveKey = "pL7S1wgahClxjqnieD";
inline constexpr const char* kMiscSaveKey = "kfkjbnn44gfkj";
inline constexpr const char* kEquipmentSaveKey = "grgbdsserefs";
inline constexpr const char* kAccessoriesSaveKey = "gdmmbdyrjfk";
inline constexpr const char* kGeneralSaveKey = "dkkkvdnhgjtd";
inline constexpr const char* kKioskSaveKey = "ujfhvndjnjn";
inline constexpr const char* kDroidsSaveKey = "gjejncjfheh";
inline constexpr const char* kTutorialsSaveKey = "gkdmmbb36ddk";
inline constexpr const char* kCompetitionSaveKey = "jgikmacbgter";
inline constexpr const char* kAdCountersSaveKey = "gjdjbdjjds";
