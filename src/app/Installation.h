#pragma once
// Where the running program keeps its settings, finds its documentation and starts its file
// dialogs. Decided here, in the window layer, from the executable's place; the layers below get
// plain paths.

#include <filesystem>
#include <string>

namespace virelon {

struct Installation {
    // True when the executable lies in an installed layout: outside its build folder, with the
    // installed documentation where the install puts it relative to the executable's folder.
    // Otherwise (the build, or a copy run from a folder of its own) the documentation is the
    // source folder's and the dialogs start in the working folder, as they always did.
    bool Installed = false;
    // Empty when there is no settings file: an installed program that finds no home folder.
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

// Whether `executable` lies in an installed layout (see Installation::Installed).
bool IsInstalledLayout(const std::filesystem::path& executable);

// The settings file of `executable`:
// - installed, always "virelon.ini" in the user's configuration folder: `xdgConfigHome` when it
//   is an absolute path, else `home`/.config; never beside the executable, whoever runs it, so
//   that no user's run leaves a file there that other users would meet. With neither, none ("").
// - otherwise (a build or a portable folder) the file beside the executable (its name with
//   ".ini") when this user can write it there: the file when it exists, else its folder. A file
//   there that this user cannot write (another user's, say) gives the configuration folder
//   instead; with no configuration folder either, the file beside the executable, whose write
//   then reports the error.
std::string SettingsFileFor(const std::filesystem::path& executable, bool installed, const std::string& xdgConfigHome,
                            const std::string& home);

// The installation of the given executable, with the settings file chosen from this process's
// environment (XDG_CONFIG_HOME; HOME, else the user's home folder from the user database).
Installation InstallationOf(const std::filesystem::path& executable);

// Creates the missing folders above `settingsFile` (mode 0700), so the first close can create a
// settings file in a configuration folder that does not exist yet. Failures show when the file is
// written.
void CreateSettingsFolder(const std::string& settingsFile);

} // namespace virelon
