#pragma once
// Copying one stored picture into another without allocating: both are made once at start-up
// with the same geometry, so the pixels are copied into the target's own memory.

#include <QImage>

#include <cstring>

namespace virelon::pictures {

inline void CopyPicture(const QImage& source, QImage& target)
{
    if (target.size() == source.size() && target.format() == source.format()
        && target.bytesPerLine() == source.bytesPerLine() && !target.isNull()) {
        std::memcpy(target.bits(), source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
    } else {
        target = source.copy();
    }
}

} // namespace virelon::pictures
