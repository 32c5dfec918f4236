#pragma once
// The program's name and version as figures, reports and data headers name it.

#include <QString>

#include "Version.h"

namespace virelon {

inline QString ProgramName() { return QStringLiteral("Virelon " VIRELON_VERSION); }

} // namespace virelon
