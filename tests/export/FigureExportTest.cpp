// Report figures as files: each format is what its name says and parses, the drawing follows the
// model's numbers, and nothing the model may hold (hand-edited files) breaks it.

#include "export/FigureExport.h"

#include "model/KeptRuns.h"
#include "pictures/FitStyle.h"

#include "simulation/Chain.h"
#include "simulation/SimulationChain.h"
#include "support/NonFinite.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace virelon::test {
namespace {

using pictures::Figure;
using pictures::FigureKind;

const QString Program = QStringLiteral("Virelon 2.6");

// A model after a PSTH run at the defaults, with a short sweep's results filled in.
std::unique_ptr<Model> ComputedModel()
{
    // The sweep's results are computed here from a formula rather than simulated: a damped-looking
    // wave that peaks near 51 at radius 12 and falls to about -6 near radius 38, so the figures
    // also get negative values.
    auto m = NewModel();
    sim::RunChain(*m);
    m->ExperimentFirstRadius = 0;
    m->ExperimentRadiiComputed = 40;
    for (int r = 0; r < 40; ++r)
        m->ExperimentResults[r] = 30 + 25 * std::sin(r / 8.0) - r * 0.3;
    return m;
}

// The coordinates of every line and outline the SVG draws.
QStringList SvgShapes(const QByteArray& svg)
{
    // Shapes are collected in document order, which lets a caller compare two drawings of the same
    // model entry by entry.
    QStringList shapes;
    static const QRegularExpression shape(QStringLiteral("(?:points|d)=\"([^\"]*)\""));
    for (auto it = shape.globalMatch(QString::fromUtf8(svg)); it.hasNext();)
        shapes << it.next().captured(1);
    return shapes;
}

int PdfPageCount(const QByteArray& pdf)
{
    // The lookahead rejects a following s or word character, so the page tree's /Type /Pages is
    // not counted as a page. Latin-1 maps each byte to one character, which lets the binary parts
    // of the PDF pass through the search unchanged.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

// Each format is checked by its leading bytes and then by reading it back: the SVG through Qt's
// renderer, the PDF through its page count and the PNG through an image reader. Titles are
// searched in the SVG alone, where text stays readable.
TEST(FigureExport, EveryKindInEveryFormatParsesAndCarriesItsTitles)
{
    const auto m = ComputedModel();
    const QImage picture(500, 500, QImage::Format_RGB32);
    struct Case {
        FigureKind kind;
        const char* text; // a title the figure must show
    };
    const Case cases[] = {{FigureKind::Psth, "spike frequency (spikes per time unit)"},
                          {FigureKind::Experiment, "radius of the stimulus (pixels)"},
                          {FigureKind::ReceptiveField, "100 field pixels"},
                          {FigureKind::Stimulus, "brightened: under the stimulus"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Figure figure(*m, c.kind, picture, Program);
        // 160 mm in points of 1/72 inch: 160 * 72 / 25.4 is about 453.54.
        EXPECT_NEAR(figure.Size().width(), 160 * 72 / 25.4, 1e-9);

        const QByteArray svg = FigureSvg(figure);
        EXPECT_TRUE(svg.startsWith("<?xml")) << svg.left(40).toStdString();
        QSvgRenderer renderer(svg);
        EXPECT_TRUE(renderer.isValid());
        // The view box has been written as decimal text and parsed again, so the tolerance is
        // wider than for the size itself.
        EXPECT_NEAR(renderer.viewBoxF().width(), figure.Size().width(), 1e-3);
        EXPECT_TRUE(svg.contains(c.text));
        EXPECT_TRUE(svg.contains("Virelon 2.6"));
        // The phases differ by line style too, for monochrome print.
        EXPECT_TRUE(c.kind != FigureKind::Psth || svg.contains("stroke-dasharray"));

        const QByteArray pdf = FigurePdf(figure);
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_EQ(PdfPageCount(pdf), 1);

        const QByteArray png = FigurePng(figure, 300);
        EXPECT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
        // QBuffer takes a pointer to a non-const array, but the reader only reads from it. The
        // buffer uses png's bytes in place, so png must outlive the reader.
        QBuffer buffer(const_cast<QByteArray*>(&png));
        QImageReader reader(&buffer, "png");
        const QImage image = reader.read();
        // 160 mm at 300 dpi.
        EXPECT_EQ(image.width(), 1890);
        // PNG stores the resolution as whole pixels per metre: 300 dpi becomes 11811, which
        // converts back to just under 300. The factor 0.0254 is metres per inch.
        EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 300, 0.5);
    }
}

TEST(FigureExport, TheFormatFollowsTheFilterEntryAndTheExtensionIsForced)
{
    struct Case {
        int filterIndex;
        const char* name;
        const char* expected;
        const char* magic;
    };
    // Only the last extension is replaced, so figure.tar.gz keeps its .tar, and the dot in the
    // folder run.b is left alone. The leading dot of .fig belongs to the name, so .png is
    // appended. A filter index of 0 gives SVG.
    const Case cases[] = {{FigureFilterSvg, "psth.png", "psth.svg", "<?xml"},
                          {FigureFilterPdf, "/data/run.b/figure", "/data/run.b/figure.pdf", "%PDF-"},
                          {FigureFilterPng300, "figure.tar.gz", "figure.tar.png", "\x89PNG"},
                          {FigureFilterPng600, ".fig", ".fig.png", "\x89PNG"},
                          {0, "figure.pdf", "figure.svg", "<?xml"}};
    const auto m = ComputedModel();
    const Figure figure(*m, FigureKind::Psth, QImage(), Program);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FigureFileName(c.name, c.filterIndex), c.expected);
        EXPECT_TRUE(EncodeFigure(figure, c.filterIndex).startsWith(c.magic));
    }
    // The resolution entries scale the same drawing.
    QImage low = QImage::fromData(FigurePng(figure, 150), "png"), high = QImage::fromData(FigurePng(figure, 600), "png");
    // 160 mm is 944.88 pixels at 150 dpi and 3779.53 at 600, each rounded to a whole pixel. Width
    // and height round separately, so the proportions below can agree only approximately.
    EXPECT_EQ(low.width(), 945);
    EXPECT_EQ(high.width(), 3780);
    EXPECT_NEAR(double(high.height()) / high.width(), double(low.height()) / low.width(), 0.01);
}

TEST(FigureExport, TheCurveIsDrawnFromTheModelsNumbers)
{
    auto m = ComputedModel();
    for (FigureKind kind : {FigureKind::Experiment, FigureKind::Psth}) {
        const QStringList before = SvgShapes(FigureSvg(Figure(*m, kind, QImage(), Program)));
        // A reference, so the edit below reaches the model that the second figure is built from.
        std::vector<double>& values = kind == FigureKind::Experiment ? m->ExperimentResults : m->PSTHOutput;
        const double kept = values[17];
        // Index 17 lies within the 40 computed radii, so the experiment curve really passes
        // through the changed value.
        values[17] += 1.0; // inside the axis range: only the curve may move
        const QStringList after = SvgShapes(FigureSvg(Figure(*m, kind, QImage(), Program)));
        // Restored before the next kind is drawn, so each comparison differs from its starting
        // drawing in one value.
        values[17] = kept;
        // Fatal on a mismatch, because the loop indexes both lists by the same position.
        ASSERT_EQ(before.size(), after.size());
        int changed = 0;
        for (int i = 0; i < before.size(); ++i)
            changed += before[i] != after[i];
        EXPECT_GE(changed, 1);
        EXPECT_LE(changed, 3); // the curve (and a phase's fill), not the axes
    }
}

TEST(FigureExport, TheCaptionNamesTheChangedParametersOnly)
{
    auto m = ComputedModel();
    // The computed results differ from a new model's, but they are not parameters, so the caption
    // still reports the defaults.
    EXPECT_TRUE(Figure(*m, FigureKind::Psth, QImage(), Program).Caption().endsWith("All parameters at their defaults."));
    m->Speed = 12;
    m->PSTHend = 40;
    m->StimulusYOffset = 0; // a sweep centres the stimulus: not a choice worth naming for the curve
    const QString psth = Figure(*m, FigureKind::Psth, QImage(), Program).Caption();
    EXPECT_TRUE(psth.contains("Parameter #1 (Speed) = 12 pixels per time unit")) << psth.toStdString();
    EXPECT_TRUE(psth.contains("end at (PSTH output ending point) (PSTHend) = 40 PSTH points"));
    EXPECT_TRUE(psth.contains("StimulusYOffset"));
    // TimeScale was left alone and stands for the unchanged parameters, which the caption must
    // leave out.
    EXPECT_FALSE(psth.contains("TimeScale"));
    const QString experiment = Figure(*m, FigureKind::Experiment, QImage(), Program).Caption();
    EXPECT_TRUE(experiment.contains("Speed"));
    EXPECT_FALSE(experiment.contains("StimulusYOffset"));
}

// The field figure's key shows the colours of the picture beside it: the palette's, or while a
// lesson hides the field, the empty field's; the caption and the soma's place then say "hidden".
TEST(FigureExport, TheFieldKeyFollowsThePaletteAndTheLesson)
{
    auto m = ComputedModel();
    m->DistanceToSoma = 23.37;
    struct Case {
        const char* what;
        int colourBlind;
        bool hidden;
        QStringList fills, absent;
    };
    const Case cases[] = {
        {"standard", 0, false, {"#00ff00", "#ff0000", "#0000ff"}, {"#3ca0ff"}},
        {"colour-blind", 1, false, {"#3ca0ff", "#ff6400", "#ffffff"}, {"#00ff00", "#ff0000", "#0000ff"}},
        {"hidden field", 0, true, {"#303030", "#0000ff"}, {"#00ff00", "#ff0000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m->ColourBlindSafe = c.colourBlind;
        m->Hidden = {};
        m->Hidden.Parameters[static_cast<std::size_t>(Param::DistanceToSoma)] = c.hidden;
        m->Hidden.Derived = c.hidden;
        const Figure figure(*m, FigureKind::ReceptiveField, QImage(), Program);
        const QString svg = QString::fromUtf8(FigureSvg(figure));
        for (const QString& fill : c.fills)
            EXPECT_TRUE(svg.contains("fill=\"" + fill + "\"")) << fill.toStdString();
        for (const QString& fill : c.absent)
            EXPECT_FALSE(svg.contains("fill=\"" + fill + "\"")) << fill.toStdString();
        EXPECT_EQ(svg.contains("23.37"), !c.hidden);
        EXPECT_EQ(figure.Caption().contains("Distance to soma (DistanceToSoma) = hidden"), c.hidden)
            << figure.Caption().toStdString();
    }
}

// The experiment figure names the points its mean is taken over: PSTHbegin to PSTHend - 1.
TEST(FigureExport, TheExperimentNamesTheAveragedRange)
{
    auto m = ComputedModel();
    m->PSTHbegin = 10;
    m->PSTHend = 40;
    const Figure figure(*m, FigureKind::Experiment, QImage(), Program);
    EXPECT_TRUE(figure.Title().contains(QStringLiteral("over PSTH points 10 to 39 against"))) << figure.Title().toStdString();
}

TEST(FigureExport, ValuesFromHandEditedFilesStillGiveAFigure)
{
    auto m = ComputedModel();
    const double odd[] = {NaN, Inf, -Inf, 1E308, -1E308, 0};
    for (double v : odd) {
        SCOPED_TRACE(v);
        // A fresh copy for each value, so nothing from one pass carries over into the next.
        auto n = std::make_unique<Model>(*m);
        n->PSTHOutput[5] = v;
        n->ExperimentResults[3] = v;
        // The zero pass uses a tiny positive time scale instead of zero; the other passes use the
        // odd value itself.
        n->TimeScale = v == 0 ? 1E-300 : v;
        n->SignalOnDuration = v;
        // The range starts before the first point and ends at the largest 32-bit int, so drawing
        // must stay within the output and cannot add to the end without overflowing.
        n->PSTHbegin = -5;
        n->PSTHend = 2147483647;
        n->RadiusOfReceptiveField = v;
        n->SpontaneousActivity = v;
        for (FigureKind kind : {FigureKind::Psth, FigureKind::Experiment}) {
            const Figure figure(*n, kind, QImage(), Program);
            // Only a parsable SVG and a non-empty PNG are required; how such values look in the
            // drawing is left open.
            EXPECT_TRUE(QSvgRenderer(FigureSvg(figure)).isValid());
            EXPECT_FALSE(FigurePng(figure, 150).isEmpty());
        }
    }
}

// Two runs kept from a model like ComputedModel's: one at another distance to soma, one at
// another speed whose values reach 500, ten times the current curve's.
struct TwoKept {
    KeptRuns runs;
    std::vector<std::string> labels;
    pictures::Comparison comparison;

    TwoKept(const Model& m, RunKind kind, int points)
    {
        // Both sets start as copies of the model's parameters and change one each, so each label
        // has a single difference to name.
        ParameterSet near = ParameterSetOf(m), fast = ParameterSetOf(m);
        near[Param::DistanceToSoma] = 30;
        fast[Param::Speed] = 12;
        std::vector<double> low(points), high(points);
        for (int k = 0; k < points; ++k) {
            low[k] = 10 + k * 0.2;
            // The 1.0 makes the division a floating-point one, and the last point lands on 500:
            // with 40 points, 500 * 39 / 39.
            high[k] = 500 * k / (points - 1.0);
        }
        runs.Keep(near, 0, low);
        runs.Keep(fast, 0, high);
        // Labels need the finished list of runs, and the comparison needs both, so this order must
        // stay.
        labels = KeptRunLabels(kind, runs, ParameterSetOf(m));
        comparison = pictures::ComparisonOf(runs, labels);
    }
};

// The stroke colours of the SVG's groups, each with the shapes drawn in it.
QStringList ShapesInColour(const QByteArray& svg, const QColor& colour)
{
    QStringList shapes;
    const QString text = QString::fromUtf8(svg);
    const QString stroke = QStringLiteral("stroke=\"%1\"").arg(colour.name());
    // Every piece after the first begins inside a group's opening tag, so the text up to its first
    // > holds that group's attributes. Shapes are credited to the group opened last before them.
    // The colour is matched as text, in the #rrggbb form that QColor::name gives.
    for (const QString& group : text.split(QStringLiteral("<g ")))
        if (group.left(group.indexOf('>')).contains(stroke))
            shapes << SvgShapes(group.toUtf8());
    return shapes;
}

TEST(FigureExport, KeptRunsAreDrawnUnderTheCurrentRunAndNamedInTheLegend)
{
    const auto m = ComputedModel();
    struct Case {
        FigureKind kind;
        RunKind runs;
        int points;
    };
    const Case cases[] = {{FigureKind::Experiment, RunKind::Experiment, 40}, {FigureKind::Psth, RunKind::Psth, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const TwoKept kept(*m, c.runs, c.points);
        ASSERT_EQ(kept.labels, (std::vector<std::string>{"Distance to soma 30", "Parameter #1 12"}));
        // The same figure without kept runs is the counterpart: labels and axis values found in
        // the other drawing must be absent from this one.
        const QByteArray none = FigureSvg(Figure(*m, c.kind, QImage(), Program));
        const Figure figure(*m, c.kind, QImage(), Program, kept.comparison);
        const QByteArray svg = FigureSvg(figure);
        EXPECT_TRUE(QSvgRenderer(svg).isValid());
        for (const char* label : {"current run", "Distance to soma 30", "Parameter #1 12"}) {
            EXPECT_TRUE(svg.contains(label)) << label;
            EXPECT_FALSE(none.contains(label)) << label;
        }
        // Each kept run in its overlay colour: the legend's sample and a path through its points.
        for (int slot : {0, 1}) {
            const QStringList shapes = ShapesInColour(svg, pictures::KeptCurveStyle(slot).Colour);
            // Fatal, because the next check reads the second entry.
            ASSERT_EQ(shapes.size(), 2) << slot;
            // A path through 40 points has 39 L commands and a polyline has 40 commas, so either
            // form reaches the number of points minus one.
            EXPECT_GE(shapes[1].count('L') + shapes[1].count(','), c.points - 1) << shapes[1].toStdString();
        }
        // The value axis reaches the larger kept run: today's curves stay below 100.
        EXPECT_TRUE(svg.contains(">500<")) << "value axis";
        EXPECT_FALSE(none.contains(">500<"));
    }
}

// While the analysis is shown, each fit with a finite best point is drawn over the curve in a
// colour and line style of its own and named in the legend; with the analysis hidden, neither.
TEST(FigureExport, TheFittedModelsAreDrawnAndNamedWhileTheAnalysisIsShown)
{
    const auto m = ComputedModel();
    m->ExperimentRadiiComputed = 100;
    for (int r = 0; r < 100; ++r)
        m->ExperimentResults[r] = sim::DogResponse({m->SpontaneousActivity, 600, 20, 900, 45}, r);
    const QByteArray hidden = FigureSvg(Figure(*m, FigureKind::Experiment, QImage(), Program));
    m->ShowAnalysis = 1;
    const QByteArray shown = FigureSvg(Figure(*m, FigureKind::Experiment, QImage(), Program));
    const QColor dog = pictures::FitPen(sim::SummationModel::DifferenceOfGaussians, 1).color();
    EXPECT_TRUE(shown.contains("difference-of-Gaussians fit"));
    EXPECT_FALSE(hidden.contains("difference-of-Gaussians fit"));
    // The legend's sample and the curve.
    EXPECT_EQ(ShapesInColour(shown, dog).size(), 2);
    EXPECT_TRUE(ShapesInColour(hidden, dog).isEmpty());
}

TEST(FigureExport, NoKeptRunLooksLikeAFit)
{
    for (const auto model : {sim::SummationModel::DifferenceOfGaussians, sim::SummationModel::RatioOfGaussians}) {
        const QPen fit = pictures::FitPen(model, 1);
        for (int slot = 0; slot < pictures::KeptStyleCount; ++slot) {
            const pictures::KeptStyle kept = pictures::KeptCurveStyle(slot);
            EXPECT_NE(kept.Colour, fit.color()) << slot;
            EXPECT_NE(kept.Line, fit.style()) << slot;
        }
    }
    EXPECT_NE(pictures::FitPen(sim::SummationModel::DifferenceOfGaussians, 1).color(),
              pictures::FitPen(sim::SummationModel::RatioOfGaussians, 1).color());
}

TEST(FigureExport, TheLegendGrowsWithTheKeptRunsAndStaysInTheFigure)
{
    const auto m = ComputedModel();
    KeptRuns runs;
    // All eight runs share the current parameters, so no difference can name them; the last one is
    // expected as "Kept 8" below.
    for (int i = 0; i < 8; ++i)
        runs.Keep(ParameterSetOf(*m), 1, std::vector<double>(30, 20.0 + i));
    std::vector<std::string> labels = KeptRunLabels(RunKind::Experiment, runs, ParameterSetOf(*m));
    labels[3] = std::string(400, 'x'); // wider than the figure
    const Figure none(*m, FigureKind::Experiment, QImage(), Program);
    const Figure eight(*m, FigureKind::Experiment, QImage(), Program, pictures::ComparisonOf(runs, labels));
    EXPECT_GT(eight.Size().height(), none.Size().height());
    const QByteArray svg = FigureSvg(eight);
    EXPECT_TRUE(svg.contains("Kept 8"));
    // The full run of 400 letters must be gone, and the bytes searched for next are the UTF-8 form
    // of the ellipsis that replaces its end.
    EXPECT_FALSE(svg.contains(QByteArray(400, 'x')));
    EXPECT_TRUE(svg.contains("\xe2\x80\xa6")) << "the long label shortened";
    // Nothing drawn right of the figure: every text starts inside it.
    static const QRegularExpression textAt(QStringLiteral("<text[^>]* x=\"([-0-9.]+)\""));
    // This bounds where each text starts, not where it ends; the shortened label is checked
    // separately above.
    for (auto it = textAt.globalMatch(QString::fromUtf8(svg)); it.hasNext();)
        EXPECT_LT(it.next().captured(1).toDouble(), eight.Size().width());
    // Optional output for viewing: when the variable holds a path, a 150 dpi PNG with two kept
    // runs is written there. Without it the test writes no file.
    if (const QString out = qEnvironmentVariable("VIRELON_KEPT_FIGURE"); !out.isEmpty()) {
        const TwoKept two(*m, RunKind::Experiment, 40);
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FigurePng(Figure(*m, FigureKind::Experiment, QImage(), Program, two.comparison), 150));
    }
}

} // namespace
} // namespace virelon::test
