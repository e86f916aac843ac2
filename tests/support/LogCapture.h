#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

// Collects every log line written while it lives (any thread). Lines keep the form "tag: text".
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(const std::string& fragment) const;
    int count(const std::string& fragment) const;
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

} // namespace testing_support
