#pragma once
// The texts of the Qt-free layers' tables (marked there with QT_TRANSLATE_NOOP) in the window's
// language, for every layer that shows them.

#include <QCoreApplication>
#include <QString>

#include <string>

namespace virelon {

// A text of the parameter table, as the model's TextIn: Description(row, InWindowLanguage).
inline std::string InWindowLanguage(const char* english)
{
    return QCoreApplication::translate("ParameterRanges", english).toStdString();
}
inline QString ParameterText(const char* english) { return QCoreApplication::translate("ParameterRanges", english); }

// The word shown in place of a value a lesson hides.
inline QString HiddenWord() { return QCoreApplication::translate("HiddenValues", "hidden"); }

} // namespace virelon
