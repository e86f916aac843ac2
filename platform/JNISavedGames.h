#pragma once

#include "platform/JNIAnswers.h"

#include <cstdint>
#include <functional>
#include <string>

// Saved games in the platform's cloud, kept by the Java side.
namespace JNI {

// (success, bytes, byte count); the bytes are valid only while the callback runs.
using SnapshotAnswer = std::function<void(bool, unsigned char*, int)>;

void loadSnapshot(bool firstFlag, const std::string& name, bool secondFlag, const SnapshotAnswer& answer);
void saveSnapshot(const std::string& name, const unsigned char* bytes, int byteCount, bool flag, int64_t progressValue,
                  int64_t playedTime, const SuccessAnswer& answer);
void deleteSnapshot(const std::string& name, bool flag, const SuccessAnswer& answer);

} // namespace JNI
