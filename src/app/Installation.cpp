#include "app/Installation.h"

#include "InstallPaths.h"
#include "persistence/FileNames.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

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

std::string SettingsFileFor(const fs::path& executable, const std::string& xdgConfigHome, const std::string& home)
{
    const std::string beside = ChangeFileExt(executable.string(), ".ini");
    std::error_code ec;
    if (fs::exists(beside, ec))
        return beside;
    const fs::path folder = fs::path(beside).parent_path();
    // access() asks with the real user's rights, which are the ones a write will have.
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0)
        return beside;
    fs::path config;
    if (fs::path(xdgConfigHome).is_absolute())
        config = xdgConfigHome; // a relative value is to be ignored
    else if (fs::path(home).is_absolute())
        config = fs::path(home) / ".config";
    else
        return beside;
    return (config / "virelon" / "virelon.ini").string();
}

Installation InstallationOf(const fs::path& executable)
{
    Installation result;
    result.SettingsFileName = SettingsFileFor(executable, Environment("XDG_CONFIG_HOME"), Environment("HOME"));
    result.SettingsInConfigurationFolder = result.SettingsFileName != ChangeFileExt(executable.string(), ".ini");
    result.Installed = !LiesIn(executable, VIRELON_BUILD_DIR);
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
