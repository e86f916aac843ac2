#pragma once

#include <string>
#include <vector>

namespace testing_support {

// Runs a program to its end (killed after timeoutMs) and keeps what it wrote.
struct ChildProcess {
    // The exit status, or 128 + the signal that ended it.
    int status = -1;
    std::string out;
    std::string err;
    // Standard output and error in one stream (err then stays empty), interleaved as written.
    bool mergeOutput = false;
    // The folder it starts in; empty for this process's.
    std::string workingFolder;

    bool run(const std::vector<std::string>& argv, int timeoutMs = 60000);
};

} // namespace testing_support
