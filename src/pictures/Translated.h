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

// A text of the analysis (a value such as "converged" or a reason why one is undefined) in the
// window's language; a number stays as it is.
inline QString AnalysisText(const std::string& text) { return QCoreApplication::translate("Analysis", text.c_str()); }

// The word shown in place of a value a lesson hides.
inline QString HiddenWord() { return QCoreApplication::translate("HiddenValues", "hidden"); }

} // namespace virelon
