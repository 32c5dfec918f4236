#pragma once
// File-name rules shared by the settings file, parameter files and exports.

#include <string>

namespace virelon {

// Replaces the extension of the last path component (from its last "." on) by `extension`
// (which starts with "."). A component without a ".", or whose only "." is its first character,
// gets the extension appended. Both "/" and "\" end a folder name.
std::string ChangeFileExt(const std::string& fileName, const std::string& extension);

} // namespace virelon
