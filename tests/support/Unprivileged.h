#pragma once
// File permissions do not bind root, and CI runs the tests as root. These helpers give tests a
// real mechanism that works there too:
// - RunUnprivileged runs a piece of the test in a child process that has dropped to the user
//   "nobody" (as root) or keeps the current, already unprivileged, user; the child's text result
//   comes back to the parent, which makes the assertions. GiveToUnprivileged hands the test's
//   files to that user first.
// - SmallTmpfs mounts a tiny tmpfs where the machine allows mounting, for a real full disk.
// Where a mechanism is not available the caller skips, visibly (GTEST_SKIP with the reason).

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <csignal>
#include <grp.h>
#include <poll.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace virelon::test {

// The user the child runs as: "nobody" under root, else the current user.
struct UnprivilegedUser {
    uid_t uid;
    gid_t gid;
};

inline std::optional<UnprivilegedUser> FindUnprivilegedUser()
{
    if (::geteuid() != 0)
        return UnprivilegedUser{::geteuid(), ::getegid()};
    const passwd* pw = ::getpwnam("nobody");
    if (pw == nullptr || pw->pw_uid == 0)
        return std::nullopt;
    return UnprivilegedUser{pw->pw_uid, pw->pw_gid};
}

// Gives `path` and everything below it to the unprivileged user (a no-op when not root).
inline void GiveToUnprivileged(const std::filesystem::path& path)
{
    const auto user = FindUnprivilegedUser();
    if (!user || ::geteuid() != 0)
        return;
    (void)::lchown(path.c_str(), user->uid, user->gid);
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path, ec)))
        for (const auto& e : std::filesystem::recursive_directory_iterator(path, ec))
            (void)::lchown(e.path().c_str(), user->uid, user->gid);
}

// The outcome of RunUnprivileged: the body's text, or why it could not run.
struct ChildRun {
    bool Ran = false;
    bool Failed = false;   // the child hung or died: a failure, not a reason to skip
    std::string Result;    // what the body returned, when Ran
    std::string WhyNot;    // why the child did not run the body
};

// Skips the test when the unprivileged run was not possible on this machine; fails it when the
// child hung or died.
#define SKIP_UNLESS_RAN(run)                                                                                     \
    do {                                                                                                         \
        if ((run).Failed)                                                                                        \
            FAIL() << (run).WhyNot;                                                                              \
        if (!(run).Ran)                                                                                          \
            GTEST_SKIP() << (run).WhyNot;                                                                        \
    } while (false)

// Runs `body` in a forked child with the unprivileged user's rights and returns its text. An
// exception in the body comes back as "exception: <what>". The body must not rely on threads.
inline ChildRun RunUnprivileged(const std::function<std::string()>& body)
{
    ChildRun run;
    const auto user = FindUnprivilegedUser();
    if (!user) {
        run.WhyNot = "no unprivileged user \"nobody\" on this machine";
        return run;
    }
    // The child gets a copy of this thread only; a lock another thread holds stays locked in it
    // for good. Run alone (ctest runs each test in a process of its own) the test has no others.
    std::error_code ec;
    const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task", ec),
                                       std::filesystem::directory_iterator());
    if (threads > 1) {
        run.WhyNot = "other threads run in this process, which a forked child could hang on; run the test on its "
                     "own, as ctest does";
        return run;
    }
    int fds[2];
    if (::pipe(fds) != 0) {
        run.WhyNot = std::string("pipe: ") + std::strerror(errno);
        return run;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        run.WhyNot = std::string("fork: ") + std::strerror(errno);
        ::close(fds[0]);
        ::close(fds[1]);
        return run;
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::string out;
        char status = 'R';
        if (::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setgid(user->gid) != 0 || ::setuid(user->uid) != 0
                || ::setuid(0) == 0)) {
            status = 'S';
            out = std::string("cannot drop to the unprivileged user: ") + std::strerror(errno);
        } else {
            try {
                out = body();
            } catch (const std::exception& e) {
                out = std::string("exception: ") + e.what();
            } catch (...) {
                out = "exception";
            }
        }
        std::string message = status + out;
        const char* p = message.data();
        std::size_t left = message.size();
        while (left > 0) {
            const ssize_t n = ::write(fds[1], p, left);
            if (n <= 0)
                break;
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string message;
    char buffer[4096];
    bool timedOut = false;
    for (;;) {
        // A child that hangs (a lock held by a thread that fork did not copy) must not hang the
        // test run: after a minute it is ended and the run counts as failed.
        pollfd pfd{fds[0], POLLIN, 0};
        const int ready = ::poll(&pfd, 1, 60000);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            timedOut = true;
            ::kill(pid, SIGKILL);
            break;
        }
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        message.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (timedOut || message.empty() || !WIFEXITED(status)) {
        // Ran stays false but WhyNot says it failed; callers must not take this for a skip.
        run.Failed = true;
        run.WhyNot = timedOut ? "the child process did not finish within a minute"
                              : "the child process ended without a result";
        return run;
    }
    run.Ran = message[0] == 'R';
    (run.Ran ? run.Result : run.WhyNot) = message.substr(1);
    return run;
}

// A save over the two read-only targets an export must refuse: inside `folder`, a folder "locked"
// the unprivileged user may not write, holding `fileName`, and a folder "open" holding a
// read-only `fileName`; both files hold "kept". `saveError` saves to the path it is given (the
// folder and `stem`, with no extension) and returns the error text. Returns the two texts joined
// by "|", from a run as the unprivileged user; "locked" is writable again afterwards.
inline ChildRun SaveOverReadOnlyTargets(const std::filesystem::path& folder, const std::string& stem,
                                        const std::string& fileName,
                                        const std::function<std::string(const std::string&)>& saveError)
{
    const std::filesystem::path locked = folder / "locked";
    const std::filesystem::path open = folder / "open";
    for (const auto& sub : {locked, open}) {
        std::filesystem::create_directory(sub);
        std::ofstream(sub / fileName) << "kept";
    }
    GiveToUnprivileged(folder);
    ::chmod(locked.c_str(), 0555);
    ::chmod((open / fileName).c_str(), 0444);
    const ChildRun run =
        RunUnprivileged([&] { return saveError((locked / stem).string()) + "|" + saveError((open / stem).string()); });
    ::chmod(locked.c_str(), 0755);
    return run;
}

// A tmpfs of `bytes` mounted on `folder` for the lifetime of this object, where the machine
// allows mounting (root, or a mount-capable container). Mounted() says whether it is in place.
class SmallTmpfs {
public:
    SmallTmpfs(const std::filesystem::path& folder, std::size_t bytes) : folder_(folder)
    {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        if (::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0)
            mounted_ = true;
        else
            whyNot_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
    }
    ~SmallTmpfs()
    {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& WhyNot() const { return whyNot_; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    std::string whyNot_;
};

} // namespace virelon::test
