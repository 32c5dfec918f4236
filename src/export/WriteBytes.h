#pragma once
// Encoded file bytes to a file, replaced in one step (persistence/AtomicFile.h).

#include "persistence/AtomicFile.h"

#include <QByteArray>

#include <string>
#include <string_view>

namespace virelon {

inline void WriteBytesAtomically(const std::string& path, const QByteArray& bytes)
{
    WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace virelon
