#include "app/Installation.h"

#include "InstallPaths.h"
#include "persistence/FileNames.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace virelon {

namespace fs = std::filesystem;

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// Whether `inner` is `outer` or lies below it.
bool LiesIn(const fs::path& inner, const fs::path& outer)
{
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(inner, ec);
    const fs::path b = fs::weakly_canonical(outer, ec);
    if (ec || b.empty())
        return false;
    auto mismatch = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
    return mismatch.first == b.end();
}

// The user's home folder: HOME when it is an absolute path, else the user database's entry.
std::string HomeFolder()
{
    const std::string home = Environment("HOME");
    if (fs::path(home).is_absolute())
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr
        && found->pw_dir != nullptr)
        return found->pw_dir;
    return {};
}

bool MayWrite(const fs::path& path)
{
    // The effective ids decide, as they do for the writer's open.
    return ::faccessat(AT_FDCWD, path.empty() ? "." : path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Whether this user could write a settings file at `path` as the writer does it: a regular file
// is replaced by a new one made in its folder, so both must be writable; a device or FIFO is
// written in place; a folder cannot be written at all; a missing file needs a writable folder.
bool WritableByThisUser(const fs::path& path)
{
    std::error_code ec;
    fs::path target = fs::weakly_canonical(path, ec); // the file a link points to
    if (ec)
        target = path;
    const fs::file_status status = fs::status(target, ec);
    if (!fs::exists(status))
        return MayWrite(target.parent_path());
    if (fs::is_directory(status))
        return false;
    if (!fs::is_regular_file(status))
        return MayWrite(target);
    return MayWrite(target) && MayWrite(target.parent_path());
}

// The user's documents folder when it exists, else the home folder.
std::string DocumentsOrHome()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents.toStdString();
    return QDir::homePath().toStdString();
}

} // namespace

fs::path RunningExecutable()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path("virelon") : exe;
}

bool IsInstalledLayout(const fs::path& executable)
{
    if (LiesIn(executable, VIRELON_BUILD_DIR))
        return false;
    std::error_code ec;
    return fs::is_directory((executable.parent_path() / VIRELON_DOC_DIR_FROM_BIN).lexically_normal(), ec);
}

std::string SettingsFileFor(const fs::path& executable, bool installed, const std::string& xdgConfigHome,
                            const std::string& home)
{
    const std::string beside = ChangeFileExt(executable.string(), ".ini");
    if (!installed && WritableByThisUser(beside))
        return beside;
    fs::path config;
    if (fs::path(xdgConfigHome).is_absolute())
        config = xdgConfigHome; // a relative value is to be ignored
    else if (fs::path(home).is_absolute())
        config = fs::path(home) / ".config";
    else
        return installed ? std::string() : beside;
    return (config / "virelon" / "virelon.ini").string();
}

Installation InstallationOf(const fs::path& executable)
{
    Installation result;
    result.Installed = IsInstalledLayout(executable);
    result.SettingsFileName = SettingsFileFor(executable, result.Installed, Environment("XDG_CONFIG_HOME"), HomeFolder());
    result.SettingsInConfigurationFolder =
        !result.SettingsFileName.empty() && result.SettingsFileName != ChangeFileExt(executable.string(), ".ini");
    if (result.Installed) {
        const fs::path docs = (executable.parent_path() / VIRELON_DOC_DIR_FROM_BIN).lexically_normal();
        result.ReadmePath = (docs / "README.md").string();
        result.ModelDescriptionPath = (docs / "docs" / "model.md").string();
        result.DialogFolder = DocumentsOrHome();
    } else {
        result.ReadmePath = (fs::path(VIRELON_SOURCE_DIR) / "README.md").string();
        result.ModelDescriptionPath = (fs::path(VIRELON_SOURCE_DIR) / "docs" / "model.md").string();
    }
    return result;
}

void CreateSettingsFolder(const std::string& settingsFile)
{
    // Created as the XDG rules ask for a configuration folder: readable by its user only.
    const fs::path folder = fs::path(settingsFile).parent_path();
    std::error_code ec;
    if (folder.empty() || fs::exists(folder, ec))
        return;
    CreateSettingsFolder(folder.string());
    ::mkdir(folder.c_str(), 0700);
}

} // namespace virelon
