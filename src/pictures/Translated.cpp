#include "pictures/Translated.h"

#include "analysis/AnalysisTexts.h"

namespace virelon {

QString AnalysisText(const std::string& text)
{
    for (const char* pattern : sim::AnalysisPatterns)
        if (const std::optional<std::vector<std::string>> values = Unfilled(text, pattern)) {
            // A value is a number or another text of the analysis (a model's name), always
            // shorter than the whole.
            std::vector<std::string> shown;
            for (const std::string& value : *values)
                shown.push_back(AnalysisText(value).toStdString());
            return QString::fromStdString(Filled(QCoreApplication::translate("Analysis", pattern).toStdString(), shown));
        }
    return QCoreApplication::translate("Analysis", text.c_str());
}

} // namespace virelon
