#pragma once
// Runs the virelon-batch executable as a user would: its own process in a given folder, with its
// standard output and error captured whole and its exit status. Standard output may instead go to
// a given file (such as /dev/full) or be closed, and variables may be added to the environment.

#include "support/FileTestSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef VIRELON_BATCH_EXE
#error "VIRELON_BATCH_EXE must name the virelon-batch executable"
#endif

namespace virelon::test {

struct BatchRun {
    int status = -1; // the exit status; -1 when it did not exit normally
    int signal = 0;  // the signal that ended it, if one did
    std::string out, err;
};

// Where standard output goes: captured (the default), appended to a file, or closed.
struct BatchStdout {
    enum class Kind { Captured, Appended, Closed } kind = Kind::Captured;
    std::string path; // for Appended, relative to the folder
};

// `folder` is the working directory, so relative file names in `arguments` are read there. The
// captured streams go to two files in `folder` for the duration of the run. `environment` adds
// NAME=VALUE entries to this process's environment.
inline BatchRun RunBatch(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                         const BatchStdout& stdoutTo = {}, const std::vector<std::string>& environment = {})
{
    const std::string outPath = (folder / ".batch-out").string(), errPath = (folder / ".batch-err").string();
    std::vector<std::string> args{VIRELON_BATCH_EXE};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env(environment);
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    switch (stdoutTo.kind) {
    case BatchStdout::Kind::Captured:
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        break;
    case BatchStdout::Kind::Appended:
        posix_spawn_file_actions_addopen(&actions, 1, stdoutTo.path.c_str(), O_WRONLY | O_APPEND, 0);
        break;
    case BatchStdout::Kind::Closed:
        posix_spawn_file_actions_addclose(&actions, 1);
        break;
    }
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    BatchRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int wstatus = 0;
        if (waitpid(pid, &wstatus, 0) == pid) {
            if (WIFEXITED(wstatus))
                run.status = WEXITSTATUS(wstatus);
            else if (WIFSIGNALED(wstatus))
                run.signal = WTERMSIG(wstatus);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

} // namespace virelon::test
