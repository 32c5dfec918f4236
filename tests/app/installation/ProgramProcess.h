#pragma once
// Runs a copy of the real window program as a process of its own, as a user or a session
// manager would: in a given place (an installed layout or a portable folder), with a given
// environment, ended by a signal, with its standard error and exit status captured.

#include "support/FileTestSupport.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifndef VIRELON_EXE
#error "VIRELON_EXE must name the virelon executable"
#endif

namespace virelon::test {

// Copies the built program to `executable` (its folders made as needed), so that it runs from
// there as an installed or a portable copy would.
inline void PlaceProgram(const std::filesystem::path& executable)
{
    std::filesystem::create_directories(executable.parent_path());
    std::filesystem::copy_file(VIRELON_EXE, executable, std::filesystem::copy_options::overwrite_existing);
}

// Makes the folders of an installed layout around `prefix`/bin/virelon: the program and its
// installed documentation folder, readable by every user as an install leaves them.
inline std::filesystem::path PlaceInstalledProgram(const std::filesystem::path& prefix)
{
    const std::filesystem::path executable = prefix / "bin" / "virelon";
    PlaceProgram(executable);
    std::filesystem::create_directories(prefix / "share" / "doc" / "virelon");
    WriteFile((prefix / "share" / "doc" / "virelon" / "README.md").string(), "# Virelon\n");
    return executable;
}

struct ProgramEnd {
    int status = -1;      // the exit status; -1 when it did not exit normally
    int signal = 0;       // the signal that ended it, if one did
    bool hung = false;    // still running after the bound: killed
    std::string err;      // what it wrote to standard error
};

class ProgramProcess {
public:
    // Starts `executable` with this process's environment changed by `environment` (an empty
    // value removes the variable). Standard error goes to `errFile`.
    ProgramProcess(const std::filesystem::path& executable, const std::map<std::string, std::string>& environment,
                   std::string errFile)
        : errFile_(std::move(errFile))
    {
        std::map<std::string, std::string> merged;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry(*e);
            const auto eq = entry.find('=');
            if (eq != std::string::npos)
                merged[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
        merged["QT_QPA_PLATFORM"] = "offscreen";
        for (const auto& [name, value] : environment)
            if (value.empty())
                merged.erase(name);
            else
                merged[name] = value;
        std::vector<std::string> entries;
        for (const auto& [name, value] : merged)
            entries.push_back(name + "=" + value);
        std::vector<char*> envp;
        for (std::string& e : entries)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string program = executable.string();
        char* argv[] = {program.data(), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Started as from a terminal: the ending signals are not ignored, whatever this run's
        // launcher left ignored for the tests.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t ending;
        sigemptyset(&ending);
        for (int signal : {SIGTERM, SIGINT, SIGHUP})
            sigaddset(&ending, signal);
        posix_spawnattr_setsigdefault(&attributes, &ending);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        if (posix_spawn(&pid_, argv[0], &actions, &attributes, argv, envp.data()) != 0)
            pid_ = -1;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ProgramProcess()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool Started() const { return pid_ > 0; }

    // Waits until the program has settled in its event loop: its start-up step (100 ms after the
    // window shows) has run, as it computes and nothing else does. Settled means asleep, with no
    // processor time used, for 400 ms on end; a process waiting for a processor counts as running.
    bool WaitUntilSettled()
    {
        std::string last;
        int calm = 0;
        for (int i = 0; i < 1200 && calm < 8; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
            std::string line;
            if (!std::getline(stat, line))
                return false;
            // After "pid (name) ": state, then 10 fields, then utime and stime.
            std::istringstream fields(line.substr(line.rfind(')') + 2));
            std::string state, skip, utime, stime;
            fields >> state;
            for (int f = 0; f < 10; ++f)
                fields >> skip;
            fields >> utime >> stime;
            const std::string now = utime + " " + stime;
            calm = state == "S" && now == last ? calm + 1 : 0;
            last = now;
        }
        return calm >= 8;
    }

    void Send(int signal) const { ::kill(pid_, signal); }

    // Waits for the end, killing the program when it has not ended within the bound.
    ProgramEnd WaitForEnd()
    {
        ProgramEnd end;
        int wstatus = 0;
        pid_t done = 0;
        for (int i = 0; i < 3000 && (done = ::waitpid(pid_, &wstatus, WNOHANG)) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (done == 0) {
            end.hung = true;
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &wstatus, 0);
        }
        pid_ = -1;
        if (WIFEXITED(wstatus))
            end.status = WEXITSTATUS(wstatus);
        if (WIFSIGNALED(wstatus))
            end.signal = WTERMSIG(wstatus);
        end.err = ReadFile(errFile_);
        return end;
    }

private:
    std::string errFile_;
    pid_t pid_ = -1;
};

// Watches `file` for the next time a process opens it.
class OpenWatch {
public:
    explicit OpenWatch(const std::string& file)
        : fd_(::inotify_init1(IN_CLOEXEC)), watch_(fd_ < 0 ? -1 : ::inotify_add_watch(fd_, file.c_str(), IN_OPEN))
    {
    }
    ~OpenWatch()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool Ready() const { return watch_ >= 0; }
    // True once the file has been opened; false when the bound passes first.
    bool WaitForOpen() const
    {
        pollfd pfd{fd_, POLLIN, 0};
        return ::poll(&pfd, 1, 30000) == 1;
    }

private:
    int fd_;
    int watch_;
};

} // namespace virelon::test
