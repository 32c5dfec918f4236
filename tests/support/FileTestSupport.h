#pragma once
// File helpers shared by the tests that write files: whole-file reads and writes, the sorted
// names in a folder, a way to make writes fail part-way as a full disk would, and the shape of
// a table of file errors.

#include "persistence/AtomicFile.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace virelon::test {

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Every entry of `folder`, hidden ones included, sorted by name.
inline std::vector<std::string> FolderNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// While alive, no file of this process may grow beyond `bytes`: writes past it fail with EFBIG.
// This also holds for root, so it stands in for a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// One failure of a file command: where it failed, the error number and the text the user sees.
struct FileErrorCase {
    FileWriteError::Stage stage;
    int errnum;
    const char* text;
};
inline std::ostream& operator<<(std::ostream& out, const FileErrorCase& c)
{
    return out << (c.stage == FileWriteError::Stage::Create ? "create, " : "write, ") << "error " << c.errnum;
}

} // namespace virelon::test
