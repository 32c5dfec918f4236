#pragma once
// View > "Presentation size" before the window exists: Qt scales every window of the program by
// one factor that is fixed when the application object is made, so the stored size is turned into
// that factor first thing in main.

#include <QByteArray>

#include <cstdint>
#include <string>

namespace virelon {

// The text of Qt's scale factor for `percent` on top of `present` (the environment's factor, if
// the user set one; ignored unless it is a positive finite number). Empty when nothing changes.
QByteArray ScaleFactorText(std::int32_t percent, const QByteArray& present);

// Sets the scale factor for the presentation size stored in `settingsFileName`. Call before the
// application object is made.
void ScaleForPresentation(const std::string& settingsFileName);

} // namespace virelon
