/*
 * Swaps or appends an extension by text search alone.
 */
#include "persistence/FileNames.h"

namespace virelon {

std::string ChangeFileExt(const std::string& fileName, const std::string& extension)
{
    std::size_t nameStart = fileName.find_last_of("/\\");
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    std::size_t dot = fileName.rfind('.');
    // In "a.b/c" the dot lies before nameStart, so the extension is appended.
    if (dot == std::string::npos || dot <= nameStart)
        return fileName + extension;
    return fileName.substr(0, dot) + extension;
}

} // namespace virelon
