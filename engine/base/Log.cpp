/*
 * Builds log lines and passes each one to stderr and to an optional sink, under one mutex that
 * also guards the sink and the echo flag. The printf-style log() formats into a local buffer and
 * hands the text to Log::write(). Mutex, sink and flag are function-local statics, so they are
 * built on first use, even from another file's static initialiser.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}

Log::Sink& sink() {
    static Log::Sink s;
    return s;
}

bool& echo() {
    static bool e = true;
    return e;
}

char priorityLetter(LogPriority p) {
    switch (p) {
    case LogPriority::Verbose: return 'V';
    case LogPriority::Debug: return 'D';
    case LogPriority::Info: return 'I';
    case LogPriority::Warn: return 'W';
    case LogPriority::Error: return 'E';
    }
    return '?';
}

} // namespace

void Log::write(LogPriority priority, const std::string& tag, const std::string& text) {
    std::lock_guard<std::mutex> lock(logMutex());
    if (echo()) {
        // One buffer and one write per line: stderr is unbuffered, so pieces written apart could be split by
        // another writer of the same file.
        static std::string line; // reused under the lock
        line.clear();
        line += priorityLetter(priority);
        line += '/';
        line += tag;
        line += ": ";
        line += text;
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    // The lock is still held, so a sink must not call write(), setSink() or setEcho(): the mutex
    // is not recursive.
    if (sink()) sink()(priority, tag, text);
}

void Log::writeWholeLines() {
    static char buffer[1 << 16];
    static std::once_flag once;
    std::call_once(once, [] {
        std::fflush(stdout);
        // The stream keeps using this buffer after the call returns, hence static.
        std::setvbuf(stdout, buffer, _IOLBF, sizeof buffer);
    });
}

void Log::setSink(Sink s) {
    std::lock_guard<std::mutex> lock(logMutex());
    sink() = std::move(s);
}

void Log::setEcho(bool e) {
    std::lock_guard<std::mutex> lock(logMutex());
    echo() = e;
}

void log(const char* format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 4095 characters plus the terminator.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    Log::write(LogPriority::Debug, "engine", buffer);
}

} // namespace engine
