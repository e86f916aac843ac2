#pragma once

#include <functional>
#include <string>

namespace engine {

// Android's log priorities; the numbers are the platform's.
enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

// The one place every log line passes: written to stderr as "D/tag: text" and handed to an
// optional capture sink (tests, the desktop host). Safe to call from any thread.
class Log {
public:
    using Sink = std::function<void(LogPriority, const std::string& tag, const std::string& text)>;

    static void write(LogPriority priority, const std::string& tag, const std::string& text);
    // Replaces the sink; an empty function removes it.
    static void setSink(Sink sink);
    // Turns the stderr copy off or on (on by default).
    static void setEcho(bool echo);
    // Makes standard output flush at each line end, so that lines printed there (the game's own prints)
    // interleave whole and in order with the log and with other writers of the same file, and survive a kill.
    // Lines up to 64 KiB reach the file in one write. Log lines on stderr always go out whole, one write each.
    static void writeWholeLines();
};

// printf-style engine log line under the tag "engine".
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
