// The texts of a lesson that the lesson line and the lab report share.

#include "app/lesson/LessonSession.h"

#include "app/language/Translators.h"

#include "model/NumberText.h"

#include <QCoreApplication>

#include <cmath>

namespace virelon {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

// The student's name and seed, as the lesson line shows them.
QString StudentText(const LessonMap& map)
{
    // The seed decides: without one, a name alone is not shown either.
    if (!map.Seed)
        return {};
    const QString seed = QString::number(*map.Seed);
    // Both texts go into one arg call, which fills the places in a single pass, so a name that
    // itself contains "%2" stays as typed.
    return map.Name.empty() ? QCoreApplication::translate("LessonMode", "Seed %1").arg(seed)
                            : QCoreApplication::translate("LessonMode", "%1, seed %2").arg(Q(MapLineText(map.Name)), seed);
}

// Each arg fills the lowest place still open, so the calls must keep the order of the numbers.
// Only the radius from the marks is rounded, for example 12.6 to 13.
QString ScoreText(const MapScore& score)
{
    return QCoreApplication::translate("LessonMode", "Revealed: %1 of %2 marks right; the ON centre's radius is %3 pixels, "
                                                     "your ON marks suggest %4.")
        .arg(score.Right)
        .arg(score.Made)
        .arg(Q(FloatToText(score.TrueCentreRadius)))
        .arg(Q(FloatToText(std::round(score.MarkedCentreRadius))));
}

// Empty parts are left out, so the line has no blank rows. The score exists only once the reveal
// has stored it in the map, and presenting the lesson again then brings it in.
QString LessonLineText(const LessonSession& s)
{
    QStringList lines;
    // In the window's language where the lesson has it.
    for (const std::string& part : {TitleIn(s.Rules, LanguageInUse()), InstructionsIn(s.Rules, LanguageInUse())})
        if (!part.empty())
            lines << Q(part);
    if (const QString student = StudentText(s.Map); !student.isEmpty())
        lines << student;
    if (s.Map.Score)
        lines << ScoreText(*s.Map.Score);
    return lines.join(QLatin1Char('\n'));
}

// Leaves out the instructions, unlike the lesson line. The last two entries are added in every
// case, so the report has something to print even without a title, seed or marks.
QStringList MapReportLines(const LessonSession& s)
{
    QStringList lines;
    if (const std::string title = TitleIn(s.Rules, LanguageInUse()); !title.empty())
        lines << Q(title);
    if (const QString student = StudentText(s.Map); !student.isEmpty())
        lines << student;
    lines << QCoreApplication::translate("LessonMode", "Marks: %1 (\"+\" ON, \"-\" OFF).").arg(s.Map.Marks.size());
    lines << (s.Map.Score ? ScoreText(*s.Map.Score)
                          : QCoreApplication::translate("LessonMode", "Not revealed yet: the marks are shown over the "
                                                                      "empty field."));
    return lines;
}

} // namespace virelon
