// A lesson that hides its neuron hides it through every door the window has: the texts it
// shows, writes and copies, and the pictures in either palette, until the reveal; afterwards every
// door shows the values again.

#include "support/AppFixture.h"
#include "support/ParameterFiles.h"
#include "support/WindowSteps.h"

#include "app/lesson/LessonSession.h"
#include "model/NumberText.h"
#include "persistence/CsvText.h"
#include "persistence/KeptCurvesFile.h"
#include "persistence/Lesson.h"
#include "pictures/Palette.h"
#include "pictures/Translated.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTabWidget>

#include <map>
#include <sstream>

namespace virelon::test {
namespace {

// Whether `text` holds the number `number` on its own, not as a part of a longer one.
bool HasNumber(const QString& text, const std::string& number)
{
    const QRegularExpression alone(QStringLiteral("(?<![0-9.])%1(?![0-9])")
                                       .arg(QRegularExpression::escape(QString::fromStdString(number))));
    return text.contains(alone);
}

QString Svg(const std::function<void(QPainter&)>& paint, QSize size)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    QPainter painter(&svg);
    paint(painter);
    painter.end();
    return QString::fromUtf8(buffer.data());
}

// The "#" lines of a CSV with header: the rows below are the student's own data.
QString CsvBlock(const std::string& csv)
{
    QString block;
    std::istringstream in(csv);
    for (std::string line; std::getline(in, line);)
        if (line.rfind('#', 0) == 0)
            block += QString::fromStdString(line) + '\n';
    return block;
}

// Every text a user or a screen reader can meet in the window.
QString WindowTexts(TVirelonMainForm& f)
{
    QStringList texts{f.windowTitle()};
    for (QWidget* w : f.findChildren<QWidget*>()) {
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription() << w->statusTip();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->echoMode() == QLineEdit::Normal)
            texts << edit->text();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
            texts << memo->toPlainText();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
    }
    for (QAction* a : f.findChildren<QAction*>())
        texts << a->text() << a->toolTip() << a->statusTip();
    return texts.join('\n');
}

// The channel a colour has most of: tells the palettes' ON and OFF hues apart at any weight.
char Strongest(QRgb c)
{
    return qGreen(c) >= qRed(c) && qGreen(c) >= qBlue(c) ? 'g' : qBlue(c) >= qRed(c) ? 'b' : 'r';
}

class LessonSecret : public AppFixture {
protected:
    std::string Path(const char* name) const { return folder.File(name); }
    static QString Q(const std::string& s) { return QString::fromStdString(s); }

    // Each door's texts, by door.
    std::map<std::string, QString> Doors(TVirelonMainForm& f)
    {
        std::map<std::string, QString> doors;
        QString pictures;
        // The picture's description follows each tab's picture.
        for (const char* tab : {"ReceptiveFieldTabSheet", "StimulusTabSheet", "PSTHTabSheet",
                                "CircularStimulusOfVariableRadiusExperimentTabSheet"}) {
            ClickTab(f, Page(f, tab));
            pictures += Picture(f)->accessibleDescription() + '\n';
            // The figure of the tab, caption and drawing.
            dialogs.NextSaveFilterIndex = 1; // SVG
            dialogs.SaveAnswers.push_back(Q(Path("figure.svg")));
            Action(f, "MenuSaveFigure")->trigger();
            pictures += Q(ReadFile(Path("figure.svg")));
        }
        doors["descriptions and figures"] = pictures;
        doors["window"] = WindowTexts(f);
        const pictures::LabReport report = f.Shown().Report("Virelon", "today", QPageSize(QPageSize::A4));
        QString pages;
        for (int i = 0; i < report.PageCount(); ++i)
            pages += Svg([&](QPainter& p) { report.PaintPage(p, i); }, report.PageSizePt().toSize());
        doors["report"] = pages;
        dialogs.NextSaveFilterIndex = 2;
        dialogs.SaveAnswers.push_back(Q(Path("psth.csv")));
        Action(f, "MenuSavePSTHdata")->trigger();
        doors["PSTH CSV"] = CsvBlock(ReadFile(Path("psth.csv")));
        dialogs.NextSaveFilterIndex = 2;
        dialogs.SaveAnswers.push_back(Q(Path("experiment.csv")));
        Action(f, "MenuSaveExperimentData")->trigger();
        doors["experiment CSV"] = CsvBlock(ReadFile(Path("experiment.csv")));
        QString kept;
        for (RunKind kind : {RunKind::Psth, RunKind::Experiment})
            for (const std::string& label : f.Shown().KeptLabels(kind, InWindowLanguage))
                kept += Q(label) + '\n';
        doors["kept labels"] = kept;
        Action(f, "MenuCopyPSTHData")->trigger();
        QString clipboard = QGuiApplication::clipboard()->text();
        Action(f, "MenuCopyExperimentData")->trigger();
        clipboard += QGuiApplication::clipboard()->text();
        doors["clipboard"] = clipboard;
        return doors;
    }
};

struct SecretCase {
    const char* what;
    std::map<std::string, std::string> values; // of the lesson file
    std::vector<std::string> locked;
    std::vector<LessonRange> ranges; // a seeded neuron's
};

TEST_F(LessonSecret, NoDoorShowsAHiddenValueBeforeTheRevealAndEachShowsThemAfter)
{
    const SecretCase cases[] = {
        {"a hidden field",
         {{"ExponentialDecay", "0.0437"}, {"DistanceToSoma", "23.37"}, {"Parameter1", "9.13"}, {"Parameter2", "14.71"}},
         {},
         {}},
        {"a hidden field with locked parameters",
         {{"ExponentialDecay", "0.0437"}, {"DistanceToSoma", "23.37"}, {"Parameter1", "9.13"}, {"Parameter2", "14.71"}},
         {"SpontaneousActivity", "PSTHbegin"},
         {}},
        // Ranges without a bar step in them: the drawn values have many digits.
        {"a seeded neuron",
         {},
         {},
         {{Param::ExponentialDecay, 0.0431, 0.0439},
          {Param::DistanceToSoma, 23.1, 23.9},
          {Param::Speed, 9.1, 9.9},
          {Param::Period, 14.1, 14.9}}},
    };
    for (const SecretCase& c : cases) {
        SCOPED_TRACE(c.what);
        Lesson lesson;
        lesson.Title = "Mystery";
        lesson.HideReceptiveField = true;
        lesson.AllowReveal = true;
        lesson.Locked = c.locked;
        lesson.RandomSeedAsked = !c.ranges.empty();
        lesson.RandomRanges = c.ranges;
        std::map<std::string, std::string> values = c.values;
        values["RadiusOfStimulus"] = "5";
        WriteFile(Path("lab.vlesson"), ParameterFileText(values));
        WriteLesson(Path("lab.vlesson"), lesson);
        dialogs.TextAnswers.push_back(QStringLiteral("7"));

        TVirelonMainForm& f = Started();
        dialogs.OpenAnswers.push_back(Q(Path("lab.vlesson")));
        Action(f, "menuOpenLesson")->trigger();
        ASSERT_NE(f.OpenLessonSession(), nullptr);
        const Model& m = f.model();
        // What must stay hidden: the four values and the derived ones that give them away, each
        // in the window's 15 digits and in the CSV's shortest exact text.
        struct Secret {
            const char* name;
            double value;
            bool Shown(const QString& text) const
            {
                return HasNumber(text, FloatToText(value)) || HasNumber(text, ExactNumberText(value));
            }
        };
        const std::vector<Secret> secrets{
            {"ExponentialDecay", m.ExponentialDecay}, {"DistanceToSoma", m.DistanceToSoma},
            {"Speed", m.Speed},                       {"Period", m.Period},
            {"MaxPathLength", m.MaxPathLength},       {"MaxArrivalDelay", m.MaxArrivalDelay},
        };

        // The student probes: a PSTH kept at two places, a sweep kept, the palette switched.
        ClickTab(f, Page(f, "PSTHTabSheet"));
        QTest::mouseClick(Button(f, "KeepPSTHButton"), Qt::LeftButton);
        ClickTab(f, Page(f, "StimulusTabSheet"));
        SetTextAndCommit(f, Param::StimulusXOffset, "40");
        ClickTab(f, Page(f, "PSTHTabSheet"));
        QTest::mouseClick(Button(f, "KeepPSTHButton"), Qt::LeftButton);
        ClickTab(f, Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
        QTest::mouseClick(Button(f, "CircularStimulusOfVariableRadiusExperimentButton"), Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([&] { return !f.ExperimentRunning(); }));
        QTest::mouseClick(Button(f, "KeepCurveButton"), Qt::LeftButton);
        Action(f, "MenuColourBlindSafe")->trigger();
        // The analysis of the curves: its hint would name the last arrival.
        Named<QAbstractButton>(f, "ShowAnalysisCheckBox")->setChecked(true);
        const auto panel = [&] { return Named<QLabel>(f, "AnalysisPanel")->text(); };
        EXPECT_TRUE(panel().contains(QStringLiteral("the range ends before the last signal has arrived"))) << panel().toStdString();
        EXPECT_FALSE(panel().contains(QStringLiteral("last arrival at")));

        const std::map<std::string, QString> before = Doors(f);
        for (const auto& [door, text] : before)
            for (const Secret& secret : secrets)
                EXPECT_FALSE(secret.Shown(text)) << door << " shows " << secret.name << " " << secret.value;
        // Where the field's centre ends would tell it too; the description names the radius only.
        EXPECT_FALSE(before.at("descriptions and figures").contains(QStringLiteral("centre to radius")));
        EXPECT_TRUE(before.at("descriptions and figures").contains(QStringLiteral("Receptive field: hidden")));
        // Kept runs are named by the probes.
        EXPECT_EQ(f.Shown().KeptLabels(RunKind::Psth, InWindowLanguage),
                  (std::vector<std::string>{"disc r 5 at (0, 30)", "disc r 5 at (40, 30)"}));

        // Neither file command that would write the neuron is offered.
        EXPECT_FALSE(Action(f, "menuSaveNeuronParameters")->isEnabled());
        EXPECT_FALSE(Action(f, "menuSaveAsLesson")->isEnabled());
        Action(f, "menuRevealField")->trigger();
        EXPECT_TRUE(Action(f, "menuSaveAsLesson")->isEnabled());
        const std::map<std::string, QString> after = Doors(f);
        EXPECT_TRUE(panel().contains(QStringLiteral("last arrival at"))) << "the reveal shows the times again";
        for (const char* door : {"report", "PSTH CSV", "experiment CSV", "window", "descriptions and figures"})
            for (std::size_t i = 0; i < 4; ++i) // the parameters
                EXPECT_TRUE(secrets[i].Shown(after.at(door))) << door << " lacks " << secrets[i].name << " after the reveal";
        for (std::size_t i = 4; i < secrets.size(); ++i)
            EXPECT_TRUE(secrets[i].Shown(after.at("report"))) << "the report lacks " << secrets[i].name;
        f.close();
        form.reset();
    }
}

TEST_F(LessonSecret, TheFieldStaysEmptyInEitherPaletteAndTheRevealShowsItInTheOneChosen)
{
    Lesson lesson;
    lesson.HideReceptiveField = true;
    lesson.AllowReveal = true;
    WriteFile(Path("lab.vlesson"), ParameterFileText());
    WriteLesson(Path("lab.vlesson"), lesson);
    for (bool colourBlind : {false, true}) {
        SCOPED_TRACE(colourBlind ? "colour-blind palette" : "standard palette");
        TVirelonMainForm& f = Started();
        if (colourBlind)
            Action(f, "MenuColourBlindSafe")->trigger();
        dialogs.OpenAnswers.push_back(Q(Path("lab.vlesson")));
        Action(f, "menuOpenLesson")->trigger();
        ClickTab(f, Page(f, "ReceptiveFieldTabSheet"));
        // An ON mark at the centre, then the palette switched back and forth.
        QTest::mouseClick(Picture(f), Qt::LeftButton, {}, QPoint(250, 250));
        Action(f, "MenuColourBlindSafe")->trigger();
        Action(f, "MenuColourBlindSafe")->trigger();
        const pictures::Palette& palette = pictures::PaletteOf(f.model());
        const QImage& field = f.Pictures().ReceptiveField;
        EXPECT_EQ(field.pixel(250, 270), pictures::HiddenFieldColour);
        EXPECT_EQ(field.pixel(250 + static_cast<int>(f.model().RadiusOfReceptiveField), 250), palette.rim);
        EXPECT_EQ(Picture(f)->Picture().pixel(250, 270), pictures::HiddenFieldColour);
        EXPECT_EQ(f.Pictures().Stimulus.pixel(250, 300), pictures::HiddenFieldColour); // beside the disc
        Action(f, "MenuCopyNeuronFieldImage")->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), field);

        Action(f, "menuRevealField")->trigger();
        const MapScore& score = *f.OpenLessonSession()->Map.Score;
        EXPECT_EQ(score.Right, 1) << "an ON mark at the ON centre is right";
        EXPECT_GT(score.TrueCentreRadius, 0);
        // The true field in the palette chosen: the centre in its ON colour's hue.
        EXPECT_EQ(Strongest(f.Pictures().ReceptiveField.pixel(250, 270)), Strongest(palette.onField));
        f.close();
        form.reset();
    }
}

// A lesson keeps runs of its own, for as long as it is open: the window's kept runs and their file
// are as they were once it closes.
TEST_F(LessonSecret, ALessonsKeptRunsLastWhileItIsOpen)
{
    Lesson lesson;
    lesson.HideReceptiveField = true;
    WriteFile(Path("lab.vlesson"), ParameterFileText({{"Parameter1", "9.13"}}));
    WriteLesson(Path("lab.vlesson"), lesson);
    TVirelonMainForm& f = Started();
    ClickTab(f, Page(f, "PSTHTabSheet"));
    QTest::mouseClick(Button(f, "KeepPSTHButton"), Qt::LeftButton);
    const std::string keptFile = KeptCurvesFileName(SettingsPath());
    const std::string keptBefore = ReadFile(keptFile);
    ASSERT_FALSE(keptBefore.empty());

    dialogs.OpenAnswers.push_back(Q(Path("lab.vlesson")));
    Action(f, "menuOpenLesson")->trigger();
    ClickTab(f, Page(f, "PSTHTabSheet"));
    EXPECT_TRUE(f.Kept().Psth.Empty()) << "the lesson starts with none";
    ASSERT_TRUE(Button(f, "KeepPSTHButton")->isEnabled());
    QTest::mouseClick(Button(f, "KeepPSTHButton"), Qt::LeftButton);
    ClickTab(f, Page(f, "StimulusTabSheet"));
    SetTextAndCommit(f, Param::StimulusXOffset, "-20");
    ClickTab(f, Page(f, "PSTHTabSheet"));
    QTest::mouseClick(Button(f, "KeepPSTHButton"), Qt::LeftButton);
    EXPECT_EQ(f.Shown().KeptLabels(RunKind::Psth, InWindowLanguage),
              (std::vector<std::string>{"disc r 36 at (0, 30)", "disc r 36 at (-20, 30)"}));
    EXPECT_EQ(ReadFile(keptFile), keptBefore) << "the lesson's runs are not written";

    Action(f, "menuCloseLesson")->trigger();
    EXPECT_EQ(f.Kept().Psth.Size(), 1u);
    EXPECT_EQ(f.Kept().Psth.Runs()[0].Parameters[Param::Speed], 11);
    f.close();
    EXPECT_EQ(ReadFile(keptFile), keptBefore);
}

// The report's texts as its pages draw them.
QString ReportTexts(const TVirelonMainForm& f)
{
    const pictures::LabReport report = f.Shown().Report("Virelon", "today", QPageSize(QPageSize::A4));
    QString pages;
    for (int i = 0; i < report.PageCount(); ++i)
        pages += Svg([&](QPainter& p) { report.PaintPage(p, i); }, report.PageSizePt().toSize());
    return pages;
}

TEST_F(LessonSecret, TheReportHoldsTheMapAndAfterTheRevealItsScore)
{
    Lesson lesson;
    lesson.Title = "Mystery";
    lesson.HideReceptiveField = true;
    lesson.AllowReveal = true;
    WriteFile(Path("lab.vlesson"), ParameterFileText());
    WriteLesson(Path("lab.vlesson"), lesson);
    TVirelonMainForm& f = Started();
    EXPECT_FALSE(ReportTexts(f).contains(QStringLiteral(">Map<"))) << "no lesson, no map";
    dialogs.OpenAnswers.push_back(Q(Path("lab.vlesson")));
    Action(f, "menuOpenLesson")->trigger();
    ClickTab(f, Page(f, "ReceptiveFieldTabSheet"));
    QTest::mouseClick(Picture(f), Qt::LeftButton, {}, QPoint(250, 250));
    const QString before = ReportTexts(f);
    EXPECT_TRUE(before.contains(QStringLiteral(">Map<")));
    EXPECT_TRUE(before.contains(QStringLiteral("Marks: 1")));
    EXPECT_TRUE(before.contains(QStringLiteral("Not revealed yet")));
    Action(f, "menuRevealField")->trigger();
    const QString after = ReportTexts(f);
    EXPECT_TRUE(after.contains(QStringLiteral("Revealed: 1 of 1 marks right"))) << after.toStdString().substr(0, 300);
}

// The report draws every picture from the model's current numbers, also the PSTH of a tab never
// visited since the neuron changed.
TEST_F(LessonSecret, TheReportDrawsThePsthOfTheCurrentNeuron)
{
    TVirelonMainForm& f = Started();
    ClickTab(f, Page(f, "ReceptiveFieldTabSheet"));
    SetTextAndCommit(f, Param::Speed, "9");
    ASSERT_FALSE(f.Shown().PsthDrawn()) << "the field build blanks the PSTH";
    dialogs.SaveAnswers.push_back(Q(Path("report.pdf")));
    Action(f, "MenuSaveLabReport")->trigger();
    EXPECT_TRUE(f.Shown().PsthShowsCurrent());
    QImage blank(f.Pictures().Psth.size(), f.Pictures().Psth.format());
    blank.fill(Qt::white);
    EXPECT_NE(f.Pictures().Psth, blank) << "the PSTH is drawn, not blank";
    EXPECT_EQ(f.model().Speed, 9);
}

} // namespace
} // namespace virelon::test
