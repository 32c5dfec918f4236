#include "persistence/FileNames.h"

#include <filesystem>

namespace virelon {

std::string ChangeFileExt(const std::string& fileName, const std::string& extension)
{
    std::size_t nameStart = fileName.find_last_of("/\\");
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || dot <= nameStart)
        return fileName + extension;
    return fileName.substr(0, dot) + extension;
}

std::string SettingsPathBesideExecutable()
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ChangeFileExt(ec ? std::string("virelon") : exe.string(), ".ini");
}

} // namespace virelon
