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

#include <QAction>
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
    bool MapEntryEnabled() const
    {
        auto* items = qobject_cast<QStandardItemModel*>(Part<QComboBox>("ProbeKindCombo")->model());
        return items && items->item(1)->isEnabled();
    }
};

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
}

TEST_F(ProbeWindow, ALessonOffersTheMapOnlyWhenItAllowsOrAfterTheReveal)
{
    const std::string path = folder.File("lab.vlesson");
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        Lesson l;
        l.Title = "Mystery";
        l.HideReceptiveField = true;
        l.AllowReveal = true;
        l.AllowAutomaticMapping = allowed;
        WriteFile(path, ParameterFileText());
        WriteLesson(path, l);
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

} // namespace
} // namespace virelon::test
