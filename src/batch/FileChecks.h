#pragma once
// What the companion checks about its files before it reads or writes one: that a parameter file
// is a file one can read to its end, and whether two names reach the same file.

#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>

namespace virelon::batch {

// Why `path` cannot be a parameter file (a folder, a FIFO, a device, a socket), or "" when it is
// a regular file or does not exist (reading it then says so). Never opens the file, so a FIFO
// without a writer does not block.
std::string InputProblem(const std::string& path);

// The file an existing name reaches, after its links, by device and inode: a symbolic link, a hard
// link and "./NAME" all reach the same one. Nothing for a name that reaches no file.
using FileNode = std::pair<dev_t, ino_t>;
std::optional<FileNode> NodeOf(const std::string& path);
// The regular file an open descriptor writes to, if it is one.
std::optional<FileNode> NodeOfDescriptor(int fd);

} // namespace virelon::batch
