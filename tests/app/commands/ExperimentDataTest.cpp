// The experiment's results leaving the program through "Save experiment data" and "Copy
// experiment data to clipboard": one line per radius the last sweep computed, matching the grid
// and an independent computation; nothing before a sweep; a failed write keeps the old file.

#include "CommandsSupport.h"
#include "support/FileTestSupport.h"

#include <QAction>
#include <QClipboard>
#include <QRadioButton>
#include <QTimer>

#include <filesystem>

namespace virelon::test {
namespace {

// The data commands offer the plain text first and the CSV with header beside it.
const QString TxtFilter = QStringLiteral("TXT file (*.txt)|*.txt|CSV with header (*.csv)|*.csv|"
                                         "CSV with header, decimal comma (*.csv)|*.csv|");

class ExperimentData : public AppFixture {
protected:
    // Started with a field of a few pixels, so a sweep runs few radii.
    TVirelonMainForm& StartedSmall()
    {
        MakeFieldSmall(Started());
        radii = static_cast<int>(form->model().RadiusOfReceptiveField);
        EXPECT_GE(radii, 6);
        return *form;
    }

    void Trigger(const char* actionName)
    {
        QAction* action = form->findChild<QAction*>(QString::fromUtf8(actionName));
        ASSERT_NE(action, nullptr) << actionName;
        action->trigger();
    }

    // Runs the sweep; with stopAfter >= 0 the Stop button is clicked after that radius.
    void RunSweep(int stopAfter = -1)
    {
        TVirelonMainForm& f = *form;
        auto* run = Find<QPushButton>("CircularStimulusOfVariableRadiusExperimentButton");
        auto* stop = Find<QPushButton>("StopCircularStimulusOfVariableRadiusExperimentButton");
        QMetaObject::Connection probe;
        if (stopAfter >= 0)
            probe = QObject::connect(Find<QProgressBar>("ExperimentProgressBar"), &QProgressBar::valueChanged, &f, [&] {
                if (!f.model().PSTHNormalMode && f.model().ExperimentStep == stopAfter)
                    QTimer::singleShot(0, stop, [stop] { QTest::mouseClick(stop, Qt::LeftButton); });
            });
        run->click();
        QObject::disconnect(probe);
    }

    // The expected lines: the grid's row for every listed radius, the independent mean for
    // radius 0, which the grid does not list.
    std::string ExpectedLines(int first, int end, const std::vector<double>& independent, const char* separator)
    {
        StringGrid* grid = Find<StringGrid>("CircularStimulusOfVariableRadiusExperimentStringGrid");
        std::string text;
        for (int r = first; r < end; ++r) {
            const std::string value = r == 0 ? FloatToText(independent[0]) : grid->Cells(1, r).toStdString();
            EXPECT_EQ(value, FloatToText(independent[r])) << "radius " << r;
            text += std::to_string(r) + separator + value + "\r\n";
        }
        return text;
    }

    int radii = 0;
};

TEST_F(ExperimentData, BeforeAnySweepBothCommandsSaySoAndChangeNothing)
{
    Started();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    const QString clipboardBefore = QGuiApplication::clipboard()->text();
    dialogs.SaveAnswers.push_back(Q(folder.File("experiment.txt")));
    Trigger("MenuSaveExperimentData");
    Trigger("MenuCopyExperimentData");
    ASSERT_EQ(dialogs.Messages.size(), 2);
    EXPECT_EQ(dialogs.Messages[0], dialogs.Messages[1]);
    EXPECT_TRUE(dialogs.Messages[0].contains(QStringLiteral("no experiment data"))) << dialogs.Messages[0].toStdString();
    EXPECT_TRUE(dialogs.SaveFilters.isEmpty()); // no dialog was shown
    EXPECT_TRUE(test::FolderNames(folder.Path()).empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), clipboardBefore);
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
}

TEST_F(ExperimentData, FileAndClipboardHoldTheComputedRadiiAsTheGridListsThem)
{
    struct Case {
        const char* what;
        bool grating;
        int stopAfter; // -1: a full sweep
    };
    const Case cases[] = {{"full disc sweep", false, -1}, {"grating from radius 1", true, -1}, {"stopped sweep", false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TVirelonMainForm& f = StartedSmall();
        if (c.grating) {
            Find<QRadioButton>("GratingStimulusRadioButton")->click();
            ASSERT_EQ(f.model().StimulusType, 2);
        }
        const int first = c.grating ? 1 : 0;
        const int end = c.stopAfter >= 0 ? c.stopAfter + 1 : radii;
        const std::vector<double> independent = IndependentMeans(f.model(), end, f.model().PSTHbegin, f.model().PSTHend, first);
        RunSweep(c.stopAfter);

        dialogs.SaveAnswers.push_back(Q(folder.File("experiment.csv")));
        Trigger("MenuSaveExperimentData");
        EXPECT_EQ(dialogs.SaveFilters.last(), TxtFilter);
        EXPECT_EQ(ReadFile(folder.File("experiment.txt")), ExpectedLines(first, end, independent, ", "));

        Trigger("MenuCopyExperimentData");
        const QString clipboard = QGuiApplication::clipboard()->text();
        EXPECT_EQ(clipboard.toStdString(), ExpectedLines(first, end, independent, "\t"));
        EXPECT_FALSE(clipboard.contains(QChar(0)));
        EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
        EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
        form.reset();
    }
}

TEST_F(ExperimentData, AFailedWriteIsReportedAndKeepsThePreviousFile)
{
    StartedSmall();
    RunSweep(2);
    const std::string path = folder.File("experiment.txt");
    WriteFile(path, "0, 1\r\n");
    dialogs.SaveAnswers.push_back(Q(path));
    {
        FileSizeLimit limit(20); // the text is longer: the write fails part-way, as on a full disk
        Trigger("MenuSaveExperimentData");
    }
    EXPECT_EQ(dialogs.Errors, QStringList{QStringLiteral("File too large")});
    EXPECT_EQ(ReadFile(path), "0, 1\r\n");
    EXPECT_EQ(test::FolderNames(folder.Path()), std::vector<std::string>{"experiment.txt"});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace virelon::test
