// The profile, map and frequency window driven by its controls: each experiment's numbers are
// those of the Qt-free engine on the window's values, a run leaves the main window's pictures and
// model as they were, the CSV commands write what they say, and a lesson offers the map only as
// it allows.

#include "support/ReportPages.h"
#include "support/AppFixture.h"
#include "support/ParameterFiles.h"

#include "experiments/Plans.h"
#include "experiments/ProbeResponses.h"
#include "persistence/Lesson.h"
#include "app/language/Translators.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QImageReader>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QPageSize>
#include <QPainter>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>

#include <bit>
#include <memory>

namespace virelon::test {
namespace {

class ProbeWindow : public AppFixture {
public:
    QWidget* Window() const { return form->findChild<QWidget*>(QStringLiteral("ProbeExperimentsWindow")); }
    template <class T> T* Part(const char* name) const
    {
        T* w = Window()->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void Open() const
    {
        form->findChild<QAction*>(QStringLiteral("MenuProbeExperiments"))->trigger();
        ASSERT_TRUE(Window()->isVisible());
    }
    // Clicks Run and waits for the run to end, the window's events running meanwhile.
    void RunAndWait() const
    {
        Part<QPushButton>("RunProbeButton")->click();
        ASSERT_TRUE(WaitUntil([&] { return Part<QPushButton>("RunProbeButton")->isEnabled(); }));
        EXPECT_EQ(Part<QProgressBar>("ProbeProgressBar")->value(), 100);
    }
    // The engine's means on a copy of the window's model.
    std::vector<double> EngineMeans(exp::Kind kind, const exp::Settings& s) const
    {
        auto m = std::make_unique<Model>(form->model());
        exp::ProbeResponses r(*m);
        return exp::RunSteps(r, exp::PlanOf(kind, s, m->RadiusOfReceptiveField));
    }
    // A lesson that hides its field and may reveal it, allowing the automatic map or not.
    void WriteMysteryLesson(const std::string& path, bool allowMap) const
    {
        Lesson l;
        l.Title = "Mystery";
        l.HideReceptiveField = true;
        l.AllowReveal = true;
        l.AllowAutomaticMapping = allowMap;
        WriteFile(path, ParameterFileText());
        WriteLesson(path, l);
    }
    bool MapEntryEnabled() const
    {
        auto* items = qobject_cast<QStandardItemModel*>(Part<QComboBox>("ProbeKindCombo")->model());
        return items && items->item(1)->isEnabled();
    }
};

// Every text an SVG file draws, in the file's order; empty for a file that is not well-formed XML.
QStringList SvgTexts(const std::string& bytes)
{
    QStringList texts;
    QXmlStreamReader xml(QByteArray::fromStdString(bytes));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    return xml.hasError() ? QStringList() : texts;
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i]))
            return false;
    return true;
}

TEST_F(ProbeWindow, EachExperimentGivesTheEnginesNumbersAndLeavesTheWindowAsItWas)
{
    TVirelonMainForm& f = Started();
    const ShownPictures::Stored before = f.Pictures();
    const std::vector<double> psthBefore = f.model().PSTHOutput;
    Open();
    struct Row {
        int index;
        exp::Kind kind;
        std::function<void(ProbeWindow&)> set;
        exp::Settings settings;
    };
    exp::Settings profile = exp::DefaultSettings(exp::Kind::Profile);
    profile.Step = 7;
    profile.Angle = 30;
    exp::Settings map = exp::DefaultSettings(exp::Kind::Map);
    map.Step = 15;
    map.Size = 5;
    exp::Settings frequency = exp::DefaultSettings(exp::Kind::Frequency);
    frequency.From = 3;
    frequency.Steps = 12;
    const Row rows[] = {
        {0, exp::Kind::Profile,
         [](ProbeWindow& t) {
             t.Part<QDoubleSpinBox>("ProbeStepEdit")->setValue(7);
             t.Part<QDoubleSpinBox>("ProbeAngleEdit")->setValue(30);
         },
         profile},
        {1, exp::Kind::Map,
         [](ProbeWindow& t) {
             t.Part<QDoubleSpinBox>("ProbeStepEdit")->setValue(15);
             t.Part<QDoubleSpinBox>("ProbeSizeEdit")->setValue(5);
         },
         map},
        {2, exp::Kind::Frequency,
         [](ProbeWindow& t) {
             t.Part<QDoubleSpinBox>("ProbeFromEdit")->setValue(3);
             t.Part<QSpinBox>("ProbeStepsEdit")->setValue(12);
         },
         frequency},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        Part<QComboBox>("ProbeKindCombo")->setCurrentIndex(row.index);
        row.set(*this);
        RunAndWait();
        const ProbeExperimentsWindow& w = f.ProbeWindow();
        EXPECT_EQ(w.LastKind(), row.kind);
        EXPECT_TRUE(SameBits(w.Means(), EngineMeans(row.kind, row.settings)));
        EXPECT_FALSE(Part<QLabel>("ProbeMeasuresLabel")->text().isEmpty());
        if (qEnvironmentVariableIsSet("VIRELON_PROBE_PICTURES"))
            Part<ImageView>("ProbePicture")->Picture().save(QStringLiteral("/tmp/probe-%1.png").arg(row.index));
    }
    // The run worked on a copy: the main window's pictures and PSTH are untouched.
    EXPECT_EQ(f.Pictures().Psth, before.Psth);
    EXPECT_EQ(f.Pictures().ReceptiveField, before.ReceptiveField);
    EXPECT_EQ(f.Pictures().Experiment, before.Experiment);
    EXPECT_EQ(f.model().PSTHOutput, psthBefore);
}

// The measures are written with every digit; in the longest languages their lines must still lie
// whole inside the label.
TEST_F(ProbeWindow, TheMeasuresFitTheirLabelInEveryLanguage)
{
    for (const char* language : {"en", "de", "fr", "es", "pt_BR"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(InstallTranslators(language));
        form.reset();
        Started();
        Open();
        for (const int kind : {0, 1, 2}) {
            SCOPED_TRACE(kind);
            Part<QComboBox>("ProbeKindCombo")->setCurrentIndex(kind);
            RunAndWait();
            const QLabel* measures = Part<QLabel>("ProbeMeasuresLabel");
            EXPECT_LE(measures->heightForWidth(measures->width()), measures->height())
                << measures->text().toStdString();
        }
        form->close();
    }
    RemoveTranslators();
}

TEST_F(ProbeWindow, StopEndsARunWithTheStepsSoFar)
{
    TVirelonMainForm& f = Started();
    Open();
    Part<QComboBox>("ProbeKindCombo")->setCurrentIndex(1);
    Part<QDoubleSpinBox>("ProbeStepEdit")->setValue(1); // about 45 000 positions
    Part<QPushButton>("RunProbeButton")->click();
    EXPECT_TRUE(Part<QPushButton>("StopProbeButton")->isEnabled());
    Part<QPushButton>("StopProbeButton")->click();
    ASSERT_TRUE(WaitUntil([&] { return Part<QPushButton>("RunProbeButton")->isEnabled(); }));
    EXPECT_LT(f.ProbeWindow().Means().size(), f.ProbeWindow().Steps().size());
    EXPECT_EQ(Part<QProgressBar>("ProbeProgressBar")->value(), 100);
}

TEST_F(ProbeWindow, TheCsvCommandsWriteTheRunsNumbers)
{
    TVirelonMainForm& f = Started();
    Open();
    Part<QComboBox>("ProbeKindCombo")->setCurrentIndex(1);
    Part<QDoubleSpinBox>("ProbeStepEdit")->setValue(40);
    RunAndWait();
    const ProbeExperimentsWindow& w = f.ProbeWindow();
    dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("map")));
    Part<QPushButton>("SaveProbeCsvButton")->click();
    EXPECT_EQ(ReadFile(folder.File("map.csv")), exp::CsvText(exp::Kind::Map, w.Steps(), w.Means()));
    dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("matrix.csv")));
    Part<QPushButton>("SaveProbeMatrixButton")->click();
    const std::string matrix = ReadFile(folder.File("matrix.csv"));
    EXPECT_EQ(matrix, exp::MatrixCsvText(w.Steps(), w.Means()));
    // Field radius 106, step 40: x and y from -80 to 80, five by five.
    EXPECT_EQ(matrix.substr(0, matrix.find("\r\n")), "y \\ x (pixels),-80,-40,0,40,80");
    EXPECT_EQ(std::count(matrix.begin(), matrix.end(), '\n'), 6);
    // The decimal-comma entry, as the window's other CSV saves offer it; the next save opens on it.
    EXPECT_EQ(dialogs.SaveFilters.last(),
              QStringLiteral("CSV with header (*.csv)|*.csv|CSV with header, decimal comma (*.csv)|*.csv|"));
    dialogs.NextSaveFilterIndex = 2;
    dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("map-de")));
    Part<QPushButton>("SaveProbeCsvButton")->click();
    EXPECT_EQ(ReadFile(folder.File("map-de.csv")),
              exp::CsvText(exp::Kind::Map, w.Steps(), w.Means(), CsvDialect::DecimalComma));
    dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("matrix-de")));
    Part<QPushButton>("SaveProbeMatrixButton")->click();
    EXPECT_EQ(dialogs.SaveFilterIndexes.last(), 2);
    const std::string decimalComma = ReadFile(folder.File("matrix-de.csv"));
    EXPECT_EQ(decimalComma, exp::MatrixCsvText(w.Steps(), w.Means(), CsvDialect::DecimalComma));
    EXPECT_EQ(decimalComma.substr(0, decimalComma.find("\r\n")), "y \\ x (pixels);-80;-40;0;40;80");
}

TEST_F(ProbeWindow, ALessonOffersTheMapOnlyWhenItAllowsOrAfterTheReveal)
{
    const std::string path = folder.File("lab.vlesson");
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        WriteMysteryLesson(path, allowed);
        EXPECT_EQ(ReadLesson(path).AllowAutomaticMapping, allowed);
        form.reset();
        TVirelonMainForm& f = Started();
        Open();
        EXPECT_TRUE(MapEntryEnabled()); // no lesson yet
        dialogs.OpenAnswers.push_back(QString::fromStdString(path));
        f.findChild<QAction*>(QStringLiteral("menuOpenLesson"))->trigger();
        ASSERT_NE(f.OpenLessonSession(), nullptr);
        EXPECT_EQ(MapEntryEnabled(), allowed);
        // Chosen all the same (by the program: the entry is disabled for the mouse and keys), the
        // map does not stay chosen.
        Part<QComboBox>("ProbeKindCombo")->setCurrentIndex(1);
        EXPECT_EQ(Part<QComboBox>("ProbeKindCombo")->currentIndex(), allowed ? 1 : 0);
        if (allowed) {
            RunAndWait();
            EXPECT_EQ(f.ProbeWindow().LastKind(), exp::Kind::Map);
        }
        f.findChild<QAction*>(QStringLiteral("menuRevealField"))->trigger();
        ASSERT_TRUE(f.OpenLessonSession()->Revealed);
        EXPECT_TRUE(MapEntryEnabled());
    }
}

TEST_F(ProbeWindow, KeptCurvesAreDrawnUnderRunsOfTheirKindAndThePictureIsSaved)
{
    TVirelonMainForm& f = Started();
    Open();
    Part<QDoubleSpinBox>("ProbeStepEdit")->setValue(10);
    RunAndWait();
    const QImage alone = Part<ImageView>("ProbePicture")->Picture();
    Part<QPushButton>("KeepProbeButton")->click();
    EXPECT_EQ(f.ProbeWindow().KeptCount(), 1u);
    Part<QDoubleSpinBox>("ProbeSizeEdit")->setValue(12);
    RunAndWait();
    Part<QDoubleSpinBox>("ProbeSizeEdit")->setValue(3);
    RunAndWait();
    // The same run as the first, now with the kept curve under it and its legend entry.
    EXPECT_NE(Part<ImageView>("ProbePicture")->Picture(), alone);
    Part<QPushButton>("ClearKeptProbeButton")->click();
    EXPECT_EQ(f.ProbeWindow().KeptCount(), 0u);
    EXPECT_EQ(Part<ImageView>("ProbePicture")->Picture(), alone);
    // A map is not kept: maps do not overlay.
    Part<QComboBox>("ProbeKindCombo")->setCurrentIndex(1);
    Part<QDoubleSpinBox>("ProbeStepEdit")->setValue(40);
    RunAndWait();
    EXPECT_FALSE(Part<QPushButton>("KeepProbeButton")->isEnabled());
    dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("map.png")));
    Part<QPushButton>("SaveProbePictureButton")->click();
    const QImage saved(QString::fromStdString(folder.File("map.png")));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), Part<ImageView>("ProbePicture")->Picture());
}

TEST_F(ProbeWindow, TheLabReportGivesTheRunASectionOnlyOnceThereIsOne)
{
    TVirelonMainForm& f = Started();
    const std::vector<QImage> before = ReportPages(f);
    Open();
    EXPECT_EQ(ReportPages(f), before); // opened, nothing run
    Part<QDoubleSpinBox>("ProbeStepEdit")->setValue(20);
    RunAndWait();
    EXPECT_NE(ReportPages(f), before);
}

TEST_F(ProbeWindow, TheControlsLastInASectionOfTheirOwnWrittenOnlyOnceChanged)
{
    // Opened and closed unchanged: the settings file is what the window leaves without it.
    {
        TVirelonMainForm& f = Started();
        f.close();
    }
    const std::string plain = ReadFile(SettingsPath());
    form.reset();
    {
        TVirelonMainForm& f = Started();
        Open();
        f.close();
    }
    EXPECT_EQ(ReadFile(SettingsPath()), plain);
    form.reset();
    {
        TVirelonMainForm& f = Started();
        Open();
        Part<QComboBox>("ProbeKindCombo")->setCurrentIndex(2);
        Part<QDoubleSpinBox>("ProbeAngleEdit")->setValue(45);
        Part<QSpinBox>("ProbeStepsEdit")->setValue(9);
        f.close();
    }
    const std::string written = ReadFile(SettingsPath());
    EXPECT_EQ(written.substr(0, plain.size()), plain);
    EXPECT_EQ(written.substr(plain.size()), "\n[ProbeExperiments]\nExperiment=2\nAngle=45\nBarWidths=9\n");
    form.reset();
    // Read back, a hand-edited value beyond its control's range clamped into it.
    {
        std::string edited = written;
        edited.replace(edited.find("Angle=45"), 8, "Angle=1E308");
        WriteFile(SettingsPath(), edited);
    }
    Started();
    Open();
    EXPECT_EQ(Part<QComboBox>("ProbeKindCombo")->currentIndex(), 2);
    EXPECT_EQ(Part<QSpinBox>("ProbeStepsEdit")->value(), 9);
    EXPECT_EQ(Part<QDoubleSpinBox>("ProbeAngleEdit")->value(), 360);
}

// "Save figure..." writes the shown run as a figure with its axes, units and legend, in the format
// of the filter entry, the typed extension replaced as the main window's figures do.
TEST_F(ProbeWindow, TheFigureHasTheRunsAxesUnitsAndLegendInEachFormat)
{
    Started();
    Open();
    struct Row {
        int kind;
        int filter;
        const char* typed;
        const char* written;
        QStringList texts; // in the SVG
    };
    const QStringList curve{"mean response", "spontaneous activity", "spikes per time unit"};
    const Row rows[] = {
        {0, 1, "profile", "profile.svg", curve + QStringList{"Profile", "position along the line (pixels)", "crossings", "0"}},
        {2, 1, "tuning.png", "tuning.svg",
         curve + QStringList{"Spatial-frequency tuning", "bar width (pixels)", "spatial frequency (cycles per 100 pixels)"}},
        {1, 1, "map", "map.svg",
         {"2-D response map", "x, y: pixels right and up from the centre", "mean spike frequency (spikes per time unit)", "30"}},
        {1, 2, "map.svg", "map.svg", {"2-D response map"}},
        {0, 2, "profile", "profile.pdf", {}},
        {2, 3, "tuning", "tuning.png", {}},
        {1, 5, "map.PNG", "map.png", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.written);
        Part<QComboBox>("ProbeKindCombo")->setCurrentIndex(row.kind);
        Part<QDoubleSpinBox>("ProbeStepEdit")->setValue(row.kind == 1 ? 20 : 4);
        RunAndWait();
        dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File(row.typed)));
        dialogs.NextSaveFilterIndex = row.filter;
        Part<QPushButton>("SaveProbeFigureButton")->click();
        ASSERT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
        const std::string bytes = ReadFile(folder.File(row.written));
        if (qEnvironmentVariableIsSet("VIRELON_PROBE_PICTURES"))
            WriteFile(std::string("/tmp/probe-figure-") + row.written, bytes);
        const double width = 160 / 25.4 * 72;
        const std::string_view written(row.written);
        if (written.ends_with(".svg")) {
            EXPECT_TRUE(QSvgRenderer(QByteArray::fromStdString(bytes)).isValid());
            const QStringList texts = SvgTexts(bytes);
            for (const QString& t : row.texts)
                EXPECT_TRUE(texts.contains(t)) << t.toStdString() << " not in " << texts.join(" | ").toStdString();
            // The caption names the run and its measures, and nothing of the neuron's parameters.
            EXPECT_TRUE(bytes.find("Spontaneous activity: 30 spikes per time unit") != std::string::npos);
            EXPECT_TRUE(bytes.find("the mean over PSTH points") != std::string::npos);
        } else if (written.ends_with(".pdf")) {
            EXPECT_TRUE(bytes.starts_with("%PDF-"));
            EXPECT_TRUE(std::string_view(bytes).substr(bytes.size() - 7).find("%%EOF") != std::string_view::npos);
        } else {
            QByteArray data = QByteArray::fromStdString(bytes);
            QBuffer buffer(&data);
            QImageReader reader(&buffer, "png");
            const int dpi = row.filter == 5 ? 600 : 300;
            EXPECT_EQ(reader.read().width(), static_cast<int>(std::ceil(width * dpi / 72)));
        }
    }
}

// In a lesson the automatic map can be shown beside the student's marked map, drawn from the
// lesson's field picture as the window shows it: only once the map is offered (the lesson allows
// it, or after the reveal), the empty field before the reveal, the true one after it, in the
// palette of the moment.
TEST_F(ProbeWindow, TheMapBesideTheMarkedMapShowsWhatTheLessonShows)
{
    const std::string path = folder.File("lab.vlesson");
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        WriteMysteryLesson(path, allowed);
        form.reset();
        TVirelonMainForm& f = Started();
        Open();
        auto* beside = Part<QCheckBox>("ProbeBesideMarksCheckBox");
        Part<QComboBox>("ProbeKindCombo")->setCurrentIndex(1);
        Part<QDoubleSpinBox>("ProbeStepEdit")->setValue(20);
        RunAndWait();
        EXPECT_FALSE(beside->isEnabled()); // no lesson, no marked map
        beside->setChecked(true);
        const QImage alone = Part<ImageView>("ProbePicture")->Picture();
        dialogs.OpenAnswers.push_back(QString::fromStdString(path));
        f.findChild<QAction*>(QStringLiteral("menuOpenLesson"))->trigger();
        ASSERT_NE(f.OpenLessonSession(), nullptr);
        // The marked panel's middle: the field centre as the lesson shows it.
        const auto markedCentre = [&] { return Part<ImageView>("ProbePicture")->Picture().pixel(123, 127); };
        const auto shownCentre = [&] { return f.Pictures().ReceptiveField.pixel(ImageWidth / 2 + 3, ImageHeight / 2 + 3); };
        EXPECT_EQ(beside->isEnabled(), allowed);
        if (allowed) {
            RunAndWait();
            EXPECT_TRUE(beside->isEnabled());
            EXPECT_NE(Part<ImageView>("ProbePicture")->Picture(), alone);
            EXPECT_EQ(markedCentre(), pictures::HiddenFieldColour);
            // The figure holds both, named.
            dialogs.SaveAnswers.push_back(QString::fromStdString(folder.File("beside.svg")));
            Part<QPushButton>("SaveProbeFigureButton")->click();
            const QStringList texts = SvgTexts(ReadFile(folder.File("beside.svg")));
            if (qEnvironmentVariableIsSet("VIRELON_PROBE_PICTURES")) {
                Part<ImageView>("ProbePicture")->Picture().save(QStringLiteral("/tmp/probe-beside.png"));
                WriteFile("/tmp/probe-beside.svg", ReadFile(folder.File("beside.svg")));
            }
            EXPECT_TRUE(texts.contains("Marked map") && texts.contains("Automatic map")) << texts.join(" | ").toStdString();
        } else {
            // The map drawn before is withdrawn, and with it its picture and figure.
            EXPECT_TRUE(f.ProbeWindow().Means().empty());
            EXPECT_FALSE(Part<QPushButton>("SaveProbeFigureButton")->isEnabled());
            EXPECT_EQ(markedCentre(), qRgb(255, 255, 255));
        }
        f.findChild<QAction*>(QStringLiteral("menuRevealField"))->trigger();
        ASSERT_TRUE(f.OpenLessonSession()->Revealed);
        if (!allowed) {
            Part<QComboBox>("ProbeKindCombo")->setCurrentIndex(1);
            RunAndWait();
        }
        ASSERT_TRUE(beside->isEnabled());
        EXPECT_NE(shownCentre(), pictures::HiddenFieldColour);
        EXPECT_EQ(markedCentre(), shownCentre());
        // The palette switched: the marked panel follows the field picture.
        const QRgb before = shownCentre();
        f.findChild<QAction*>(QStringLiteral("MenuColourBlindSafe"))->trigger();
        ASSERT_NE(shownCentre(), before);
        EXPECT_EQ(markedCentre(), shownCentre());
        // Unchecked, the map alone again.
        beside->setChecked(false);
        EXPECT_NE(markedCentre(), shownCentre());
        f.findChild<QAction*>(QStringLiteral("MenuColourBlindSafe"))->trigger();
    }
}

// A figure saved while a lesson hides the field names the run and its measures only: no hidden
// parameter or its value, and the profile's automatic ends are the picture's, not the field's.
TEST_F(ProbeWindow, AFigureBeforeTheRevealHoldsNoHiddenValue)
{
    const std::string path = folder.File("lab.vlesson");
    WriteFile(path, ParameterFileText({{"ExponentialDecay", "0.073"}, {"DistanceToSoma", "23"}}));
    Lesson l;
    l.Title = "Mystery";
    l.HideReceptiveField = true;
    WriteLesson(path, l);
    TVirelonMainForm& f = Started();
    dialogs.OpenAnswers.push_back(QString::fromStdString(path));
    f.findChild<QAction*>(QStringLiteral("menuOpenLesson"))->trigger();
    ASSERT_NE(f.OpenLessonSession(), nullptr);
    Open();
    for (const int kind : {0, 2}) {
        SCOPED_TRACE(kind);
        Part<QComboBox>("ProbeKindCombo")->setCurrentIndex(kind);
        RunAndWait();
        const std::string name = folder.File(kind == 0 ? "profile.svg" : "tuning.svg");
        dialogs.SaveAnswers.push_back(QString::fromStdString(name));
        Part<QPushButton>("SaveProbeFigureButton")->click();
        const QString svg = QString::fromStdString(ReadFile(name));
        ASSERT_FALSE(svg.isEmpty());
        for (const char* hidden : {"0.073", "DistanceToSoma", "Distance to soma", "ExponentialDecay", "decay"})
            EXPECT_FALSE(svg.contains(QString::fromUtf8(hidden))) << hidden;
        if (kind == 0)
            EXPECT_TRUE(svg.contains(QStringLiteral("at positions -250 to 250"))) << svg.toStdString();
    }
}

} // namespace
} // namespace virelon::test
