#pragma once
// Where the running program keeps its settings, finds its documentation and starts its file
// dialogs. Decided here, in the window layer, from the executable's place; the layers below get
// plain paths.

#include <filesystem>
#include <string>

namespace virelon {

struct Installation {
    // False when the executable lies in its build folder; then the documentation is the source
    // folder's and the dialogs start in the working folder, as they always did.
    bool Installed = false;
    std::string SettingsFileName;
    // The settings live in the user's configuration folder, whose missing folders the first close
    // creates; a file beside the executable never gets a folder made for it.
    bool SettingsInConfigurationFolder = false;
    std::string ReadmePath;
    std::string ModelDescriptionPath;
    // Where the open and save dialogs start; empty for the working folder.
    std::string DialogFolder;
};

// The running executable's absolute path ("virelon" when the system does not tell).
std::filesystem::path RunningExecutable();

// The settings file beside the executable (its name with ".ini") when that file exists or its
// folder is writable, so a copy run from a folder keeps its file; otherwise "virelon.ini" in the
// user's configuration folder: `xdgConfigHome` when it is an absolute path, else `home`/.config.
// With neither, the file beside the executable.
std::string SettingsFileFor(const std::filesystem::path& executable, const std::string& xdgConfigHome,
                            const std::string& home);

// The installation of the given executable, with the settings file chosen from this process's
// environment.
Installation InstallationOf(const std::filesystem::path& executable);

// Creates the missing folders above `settingsFile` (mode 0700), so the first close can create a
// settings file in a configuration folder that does not exist yet. Failures show when the file is
// written.
void CreateSettingsFolder(const std::string& settingsFile);

} // namespace virelon
