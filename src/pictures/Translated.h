#pragma once
// The texts of the Qt-free layers' tables (marked there with QT_TRANSLATE_NOOP) in the window's
// language, for every layer that shows them.

#include <QCoreApplication>
#include <QString>

#include <string>

namespace virelon {

// A marked text of the Qt-free layers in the window's language, as their TextIn:
// Description(row, InWindowLanguage), KeptRunLabels(..., InWindowLanguage).
inline std::string InWindowLanguage(const char* context, const char* english)
{
    return QCoreApplication::translate(context, english).toStdString();
}
inline QString ParameterText(const char* english) { return QCoreApplication::translate("ParameterRanges", english); }

// A text of the analysis (a value such as "converged", a reason why one is undefined, a hint) in
// the window's language; a number stays as it is. A text the analysis filled in from one of its
// patterns is shown as that pattern's translation with the same values.
QString AnalysisText(const std::string& text);

// The word shown in place of a value a lesson hides.
inline QString HiddenWord() { return QCoreApplication::translate("HiddenValues", "hidden"); }

} // namespace virelon
