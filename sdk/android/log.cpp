/*
 * Implements the Android log functions on top of the engine's log; the formatted variant builds
 * its text and passes it to the plain one.
 */
#include <android/log.h>

#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// Priorities below verbose count as verbose, and those above warn, fatal included, as error.
engine::LogPriority toPriority(int prio) {
    if (prio <= ANDROID_LOG_VERBOSE) return engine::LogPriority::Verbose;
    if (prio == ANDROID_LOG_DEBUG) return engine::LogPriority::Debug;
    if (prio == ANDROID_LOG_INFO) return engine::LogPriority::Info;
    if (prio == ANDROID_LOG_WARN) return engine::LogPriority::Warn;
    return engine::LogPriority::Error;
}

} // namespace

extern "C" int __android_log_write(int prio, const char* tag, const char* text) {
    std::string line = text ? text : "";
    engine::Log::write(toPriority(prio), tag ? tag : "", line);
    return static_cast<int>(line.size());
}

extern "C" int __android_log_print(int prio, const char* tag, const char* fmt, ...) {
    va_list args, copy;
    va_start(args, fmt);
    // Measuring uses up an argument list, so the second pass needs its own.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, fmt ? fmt : "", copy);
    va_end(copy);
    std::string line(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    // "%d" with 42 measures 2; the size passed is 3, for the terminator.
    if (length > 0) std::vsnprintf(&line[0], line.size() + 1, fmt, args);
    va_end(args);
    return __android_log_write(prio, tag, line.c_str());
}
