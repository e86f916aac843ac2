/*
 * Installs a sink in the engine's log for the object's lifetime and stores each line it receives;
 * sink and readers share one mutex, so lines may arrive from other threads meanwhile.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    engine::Log::setSink([this](engine::LogPriority, const std::string& tag, const std::string& text) {
        std::lock_guard<std::mutex> lock(_mutex);
        _lines.push_back(tag + ": " + text);
    });
}

LogCapture::~LogCapture() {
    engine::Log::setSink({});
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _lines;
}

bool LogCapture::contains(const std::string& fragment) const {
    // Takes no lock here: count() takes it, and std::mutex is not recursive.
    return count(fragment) > 0;
}

int LogCapture::count(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(_mutex);
    int n = 0;
    for (const auto& line : _lines)
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _lines.clear();
}

} // namespace testing_support
