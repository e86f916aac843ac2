/*
 * Runs a program with its output sent to files in a temporary folder, polls until it exits or the
 * time is up, then reads the files back and deletes them. Status and output are filled in only if
 * the program could be started.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace testing_support {
namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

bool ChildProcess::run(const std::vector<std::string>& argv, int timeoutMs) {
    // Files, not pipes: nothing can block the child while this waits.
    char folder[] = "/tmp/child-process-XXXXXX";
    if (!mkdtemp(folder)) return false;
    const std::string outPath = std::string(folder) + "/out";
    const std::string errPath = std::string(folder) + "/err";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these actions out in the order added, so descriptor 1 must be open before
    // 2 is made a duplicate of it.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (mergeOutput)
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    // The array must end in a null pointer; its other entries borrow argv's strings, and argv must
    // begin with the program.
    args.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) {
        auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        int wstatus = 0;
        // With WNOHANG, waitpid gives 0 while the child still runs.
        while (waitpid(pid, &wstatus, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                kill(pid, SIGKILL);
                // Reaps the killed child and fills wstatus: SIGKILL is 9, so status becomes 128 +
                // 9 = 137.
                waitpid(pid, &wstatus, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
        out = slurp(outPath);
        err = mergeOutput ? std::string() : slurp(errPath);
    }
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    rmdir(folder);
    // True means the program started; a failing exit code or a timeout shows only in status.
    return spawned == 0;
}

} // namespace testing_support
