// The lab report: its paper follows the locale, its pages hold what was laid out for them (the
// counts below were checked against the rendered pages), and the PDF has those pages.

#include "export/LabReportExport.h"

#include "model/KeptRuns.h"
#include "model/NumberText.h"

#include "simulation/Chain.h"
#include "simulation/SimulationChain.h"
#include "support/NonFinite.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace virelon::test {
namespace {

using pictures::LabReport;
using pictures::ReportPageSize;

int PdfPageCount(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

std::unique_ptr<Model> AfterSweep(int radii)
{
    auto m = NewModel();
    sim::RunChain(*m);
    m->ExperimentFirstRadius = 0;
    m->ExperimentRadiiComputed = radii;
    for (int r = 0; r < radii; ++r)
        m->ExperimentResults[r] = 30 + 25 * std::sin(r / 8.0) - r * 0.3;
    return m;
}

pictures::StoredPictures Pictures()
{
    QImage picture(500, 500, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    return {picture, picture, picture, picture};
}

TEST(LabReport, ThePaperFollowsTheLocale)
{
    EXPECT_EQ(ReportPageSize(QLocale(QLocale::German, QLocale::Germany)).id(), QPageSize::A4);
    EXPECT_EQ(ReportPageSize(QLocale(QLocale::English, QLocale::UnitedKingdom)).id(), QPageSize::A4);
    EXPECT_EQ(ReportPageSize(QLocale(QLocale::English, QLocale::UnitedStates)).id(), QPageSize::Letter);
    EXPECT_EQ(ReportPageSize(QLocale(QLocale::French, QLocale::Canada)).id(), QPageSize::Letter);
}

TEST(LabReport, PagesAsLaidOutAndThePdfHoldsThemAll)
{
    struct Case {
        const char* what;
        int radii;
        QPageSize::PageSizeId paper;
        int pages;
    };
    const Case cases[] = {
        // Parameters and derived values; pictures; PSTH with the note that no sweep ran.
        {"before a sweep", 0, QPageSize::A4, 3},
        // ... the analysis of the curve, the pictures, the PSTH and experiment figures, the table
        // of 105 radii.
        {"a sweep of the default field", 105, QPageSize::A4, 5},
        // Letter is shorter: the two figures take a page each.
        {"the same on Letter", 105, QPageSize::Letter, 6},
        // 1024 radii: 3 columns of 55 rows a page.
        {"every radius the results hold", ExperimentPointCount, QPageSize::A4, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto m = AfterSweep(c.radii);
        const LabReport report(*m, Pictures(), "Virelon 2.6", "2026-12-16 16:20", QPageSize(c.paper));
        EXPECT_EQ(report.PageCount(), c.pages);
        const QByteArray pdf = LabReportPdf(report);
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_EQ(PdfPageCount(pdf), c.pages);
        const QSizeF paper = QPageSize(c.paper).size(QPageSize::Point);
        const QString mediaBox =
            QStringLiteral("/MediaBox [0 0 %1 %2]").arg(paper.width(), 0, 'f', 6).arg(paper.height(), 0, 'f', 6);
        EXPECT_TRUE(pdf.contains(mediaBox.toLatin1())) << mediaBox.toStdString();
    }
}

// Every page's text, as an SVG of the page holds it.
QString PageTexts(const LabReport& report)
{
    QString texts;
    for (int i = 0; i < report.PageCount(); ++i) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(report.PageSizePt().toSize());
        QPainter painter(&svg);
        report.PaintPage(painter, i);
        painter.end();
        texts += QString::fromUtf8(buffer.data());
    }
    return texts;
}

// After a sweep the report lists the curve's measures and fit; before one it has none to list.
TEST(LabReport, TheAnalysisFollowsASweep)
{
    const auto before = AfterSweep(0);
    const auto after = AfterSweep(105);
    const QString none = PageTexts(LabReport(*before, Pictures(), "Virelon 2.6", "today", QPageSize(QPageSize::A4)));
    const QString swept = PageTexts(LabReport(*after, Pictures(), "Virelon 2.6", "today", QPageSize(QPageSize::A4)));
    EXPECT_FALSE(none.contains(QStringLiteral("SuppressionIndex")));
    for (const char* name : {"Area-summation analysis", "PreferredRadius", "SuppressionIndex", "FitRSquared"})
        EXPECT_TRUE(swept.contains(QString::fromUtf8(name))) << name;
}

TEST(LabReport, ValuesFromHandEditedFilesStillGiveAReport)
{
    auto m = AfterSweep(20);
    m->ExperimentResults[3] = NaN;
    m->PSTHOutput[4] = Inf;
    m->SpontaneousActivity = 1E308;
    m->ExperimentFirstRadius = 1000;
    m->ExperimentRadiiComputed = 2147483647; // the radii are kept inside the results
    const LabReport report(*m, {}, "Virelon 2.6", "today", QPageSize(QPageSize::A4));
    EXPECT_EQ(PdfPageCount(LabReportPdf(report)), report.PageCount());
}

// The parameter table: a changed value is starred with its default in brackets, one at its
// default stands alone, and a value a lesson hides is written "hidden", neither starred nor with
// its default; the derived path lengths and delays follow the lesson too.
TEST(LabReport, TheParameterTableMarksChangesAndHidesWhatALessonHides)
{
    auto m = AfterSweep(0);
    m->SpontaneousActivity = 12.5;
    m->DistanceToSoma = 23.37;
    const QString shown = PageTexts(LabReport(*m, Pictures(), "Virelon 2.6", "today", QPageSize(QPageSize::A4)));
    EXPECT_TRUE(shown.contains(QStringLiteral("12.5 [30]")));
    EXPECT_TRUE(shown.contains(QStringLiteral("* Spontaneous activity")));
    EXPECT_TRUE(shown.contains(QStringLiteral("23.37 [18]")));
    EXPECT_FALSE(shown.contains(QStringLiteral("* Time scale"))) << "at its default";
    EXPECT_TRUE(shown.contains(QString::fromStdString(FloatToText(m->MaxPathLength))));

    m->Hidden.Parameters[static_cast<std::size_t>(Param::DistanceToSoma)] = true;
    m->Hidden.Derived = true;
    const QString hidden = PageTexts(LabReport(*m, Pictures(), "Virelon 2.6", "today", QPageSize(QPageSize::A4)));
    EXPECT_FALSE(hidden.contains(QStringLiteral("23.37")));
    EXPECT_FALSE(hidden.contains(QStringLiteral("* Distance to soma")));
    EXPECT_TRUE(hidden.contains(QStringLiteral(">hidden<")));
    EXPECT_TRUE(hidden.contains(QStringLiteral("12.5 [30]")));
    EXPECT_FALSE(hidden.contains(QString::fromStdString(FloatToText(m->MaxPathLength))));
    EXPECT_FALSE(hidden.contains(QString::fromStdString(FloatToText(m->MaxArrivalDelay))));
}

// Kept runs reach the report's PSTH and experiment figures and each kept curve gets a table of its
// own; with none the pages are as before.
TEST(LabReport, TheFiguresDrawTheKeptRuns)
{
    const auto m = AfterSweep(105);
    KeptRuns psth, experiment;
    ParameterSet near = ParameterSetOf(*m);
    near[Param::DistanceToSoma] = 30;
    psth.Keep(near, 0, std::vector<double>(PSTHPointCount, 5.0));
    experiment.Keep(near, 2, std::vector<double>(50, 700.25));
    const std::vector<std::string> psthLabels = KeptRunLabels(RunKind::Psth, psth, ParameterSetOf(*m));
    const std::vector<std::string> curveLabels = KeptRunLabels(RunKind::Experiment, experiment, ParameterSetOf(*m));
    const pictures::KeptFigures kept{pictures::ComparisonOf(psth, psthLabels),
                                     pictures::ComparisonOf(experiment, curveLabels)};
    const QPageSize a4(QPageSize::A4);
    const QString none = PageTexts(LabReport(*m, Pictures(), "Virelon 2.6", "today", a4));
    EXPECT_EQ(none, PageTexts(LabReport(*m, Pictures(), "Virelon 2.6", "today", a4, {})));
    const QString with = PageTexts(LabReport(*m, Pictures(), "Virelon 2.6", "today", a4, kept));
    EXPECT_FALSE(none.contains(QStringLiteral("Distance to soma 30")));
    // One legend each, the kept curve's own table with every one of its radii, and its column in the
    // analysis with the reason for its undefined values.
    EXPECT_EQ(with.count(QStringLiteral("Distance to soma 30")), 5);
    EXPECT_TRUE(with.contains(QStringLiteral("the curve is flat")));
    EXPECT_FALSE(none.contains(QStringLiteral("the curve is flat")));
    EXPECT_TRUE(with.contains(QStringLiteral("Kept curve \u201cDistance to soma 30\u201d")));
    EXPECT_EQ(with.count(QStringLiteral(">700.25<")), 50);
    EXPECT_FALSE(none.contains(QStringLiteral("Kept curve")));
}

} // namespace
} // namespace virelon::test
