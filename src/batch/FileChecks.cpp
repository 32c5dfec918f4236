/*
 * Asks the system about a path or descriptor without opening anything, and turns the answer into a
 * refusal text or a comparable device and inode pair.
 */
#include "batch/FileChecks.h"

#include <sys/stat.h>

namespace virelon::batch {

std::string InputProblem(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    if (S_ISDIR(st.st_mode))
        return "Is a directory";
    if (S_ISFIFO(st.st_mode))
        return "Is a named pipe (FIFO), not a file";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return "Is a device, not a file";
    if (S_ISSOCK(st.st_mode))
        return "Is a socket, not a file";
    return "Is not a regular file";
}

std::optional<FileNode> NodeOf(const std::string& path)
{
    struct stat st {};
    // stat follows links, so a dangling symbolic link yields nothing here too.
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileNode{st.st_dev, st.st_ino};
}

std::optional<FileNode> NodeOfDescriptor(int fd)
{
    struct stat st {};
    // A terminal, a pipe or /dev/null yields nothing, so it never matches an input.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileNode{st.st_dev, st.st_ino};
}

} // namespace virelon::batch
