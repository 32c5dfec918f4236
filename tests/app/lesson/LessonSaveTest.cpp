// "Save as lesson...": the dialog filled in as a teacher fills it, the file it writes opening again
// as the same lesson with the window's parameters, cancels writing nothing and a failed write
// reported.

#include "support/AppFixture.h"
#include "support/ErrorText.h"
#include "support/ParameterFiles.h"
#include "support/WindowSteps.h"

#include "app/lesson/LessonDialog.h"
#include "app/lesson/LessonSession.h"
#include "model/Errors.h"
#include "persistence/Lesson.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cerrno>
#include <cstring>

namespace virelon::test {
namespace {

template <class T> T* Part(QWidget& dialog, const QString& name)
{
    T* w = dialog.findChild<T*>(name);
    if (!w)
        throw std::runtime_error("the lesson dialog has no " + name.toStdString());
    return w;
}

void Retype(QAbstractSpinBox* spin, const QString& text)
{
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, text);
}

// A headless teacher: the real dialog, filled in by keys and clicks, then confirmed.
std::optional<Lesson> FillInAsATeacher(QWidget* parent, const Lesson& proposed, const Model& current)
{
    LessonDialog d(parent, proposed, current);
    d.show();
    QTest::keyClicks(Part<QLineEdit>(d, "LessonTitleEdit"), "  The mystery neuron ");
    auto* instructions = Part<QPlainTextEdit>(d, "LessonInstructionsEdit");
    QTest::keyClicks(instructions, "Probe with a small disc.");
    QTest::keyClick(instructions, Qt::Key_Return);
    QTest::keyClick(instructions, Qt::Key_Return);
    QTest::keyClicks(instructions, "Mark ON with a left click, C:\\n is no break.");
    QTest::mouseClick(Part<QCheckBox>(d, "LessonAllowRevealCheckBox"), Qt::LeftButton); // on by default: off
    auto* locked = Part<QListWidget>(d, "LessonLockedList");
    for (const char* name : {"StimulusType", "RadiusOfStimulus"}) {
        locked->setFocus();
        locked->setCurrentItem(locked->findItems(QString::fromUtf8(name), Qt::MatchExactly).value(0));
        QTest::keyClick(locked->viewport(), Qt::Key_Space);
    }
    auto* random = Part<QGroupBox>(d, "LessonRandomGroup");
    random->setFocus();
    QTest::keyClick(random, Qt::Key_Space);
    auto* ok = Part<QDialogButtonBox>(d, "LessonButtons")->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled()) << "a neuron of each student's own needs a range";
    QTest::mouseClick(Part<QCheckBox>(d, "LessonRangeDistanceToSoma"), Qt::LeftButton);
    Retype(Part<QDoubleSpinBox>(d, "LessonRangeLowDistanceToSoma"), "5");
    Retype(Part<QDoubleSpinBox>(d, "LessonRangeHighDistanceToSoma"), "30");
    QTest::mouseClick(Part<QCheckBox>(d, "LessonRangeExponentialDecay"), Qt::LeftButton);
    Retype(Part<QDoubleSpinBox>(d, "LessonRangeLowExponentialDecay"), "0.025");
    QTest::mouseClick(ok, Qt::LeftButton);
    if (d.result() != QDialog::Accepted)
        return std::nullopt;
    return d.Result();
}

// What the teacher above set, as the lesson file must hold it.
Lesson Filled(const Model& current)
{
    Lesson l;
    l.Title = "The mystery neuron";
    l.Instructions = "Probe with a small disc.\n\nMark ON with a left click, C:\\n is no break.";
    l.HideReceptiveField = true;
    l.AllowReveal = false;
    l.Locked = {"RadiusOfStimulus", "StimulusType"}; // in the table's order
    l.RandomSeedAsked = true;
    l.RandomRanges = {{Param::ExponentialDecay, 0.025, current.ExponentialDecay}, {Param::DistanceToSoma, 5, 30}};
    return l;
}

class LessonSave : public AppFixture {
protected:
    std::string Path(const char* name) const { return folder.File(name); }
    void SaveAsLesson()
    {
        QAction* a = form->findChild<QAction*>(QStringLiteral("menuSaveAsLesson"));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
    }
};

TEST_F(LessonSave, TheFileOpensAgainAsTheLessonSetWithTheWindowsParameters)
{
    WriteFile(SettingsPath(), "[ReceptiveField]\nParameter1=7\nExponentialDecay=0.04\n[Stimulus]\nStimulusType=2\n");
    TVirelonMainForm& f = Started();
    dialogs.LessonAnswer = [&](const Lesson& proposed, const Model& current) {
        return FillInAsATeacher(&f, proposed, current);
    };
    dialogs.SaveAnswers.push_back(QString::fromStdString(Path("lab")));
    SaveAsLesson();
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();

    // Without an open lesson the dialog proposes the mystery neuron.
    ASSERT_EQ(dialogs.LessonProposals.size(), 1u);
    Lesson mystery;
    mystery.HideReceptiveField = mystery.AllowReveal = true;
    EXPECT_EQ(dialogs.LessonProposals[0], mystery);
    EXPECT_EQ(dialogs.SaveFilters, QStringList{"Virelon lesson (*.vlesson)|*.vlesson|"});

    const std::string path = Path("lab.vlesson");
    const Lesson expected = Filled(f.model());
    EXPECT_EQ(ReadLesson(path), expected);
    Model saved;
    LoadParameterFile(saved, path);
    EXPECT_EQ(saved.Speed, 7);
    EXPECT_EQ(saved.ExponentialDecay, 0.04);
    EXPECT_EQ(saved.StimulusType, 2);

    // Opened, it is the same lesson; saved again from it, the dialog starts from it.
    dialogs.OpenAnswers.push_back(QString::fromStdString(path));
    dialogs.TextAnswers.push_back(QStringLiteral("7"));
    Action(f, "menuOpenLesson")->trigger();
    ASSERT_NE(f.OpenLessonSession(), nullptr);
    EXPECT_EQ(f.OpenLessonSession()->Rules, expected);
    // A hidden neuron is not written again: the file would hold its values in plain text.
    EXPECT_FALSE(Action(f, "menuSaveAsLesson")->isEnabled());
    // A lesson that shows its field is the starting point for the next one.
    Lesson shown = expected;
    shown.HideReceptiveField = false;
    Action(f, "menuCloseLesson")->trigger();
    WriteLesson(path, shown);
    dialogs.OpenAnswers.push_back(QString::fromStdString(path));
    dialogs.TextAnswers.push_back(QStringLiteral("7"));
    Action(f, "menuOpenLesson")->trigger();
    dialogs.LessonAnswer = [](const Lesson& proposed, const Model&) { return proposed; };
    dialogs.SaveAnswers.push_back(QString::fromStdString(Path("again.vlesson")));
    SaveAsLesson();
    ASSERT_EQ(dialogs.LessonProposals.size(), 2u);
    EXPECT_EQ(dialogs.LessonProposals[1], shown);
    EXPECT_EQ(ReadLesson(Path("again.vlesson")), shown);
}

TEST_F(LessonSave, CancellingEitherDialogWritesNothing)
{
    TVirelonMainForm& f = Started();
    (void)f;
    SaveAsLesson(); // the lesson dialog cancelled
    EXPECT_TRUE(dialogs.SaveFilters.isEmpty()) << "no file dialog after a cancelled lesson dialog";
    dialogs.LessonAnswer = [](const Lesson& proposed, const Model&) { return proposed; };
    dialogs.SaveAnswers.push_back(std::nullopt);
    SaveAsLesson(); // the file dialog cancelled
    // "No" to replacing a file, then a cancel: the file stays as it was.
    const std::string kept = Path("kept.vlesson");
    WriteFile(kept, "[Lesson]\nTitle=Kept\n");
    dialogs.SaveAnswers.push_back(QString::fromStdString(Path("kept")));
    dialogs.ReplaceAnswers.push_back(false);
    SaveAsLesson();
    EXPECT_EQ(dialogs.SaveFilters.size(), 3);
    EXPECT_EQ(ReadFile(kept), "[Lesson]\nTitle=Kept\n");
    EXPECT_EQ(FolderNames(folder.Path()), (std::vector<std::string>{"kept.vlesson"}));
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

TEST_F(LessonSave, AFailedWriteIsReportedWithTheFileErrorsText)
{
    TVirelonMainForm& f = Started();
    (void)f;
    dialogs.LessonAnswer = [](const Lesson& proposed, const Model&) { return proposed; };
    const std::string path = Path("no such folder/lab.vlesson");
    dialogs.SaveAnswers.push_back(QString::fromStdString(path));
    SaveAsLesson();
    ASSERT_EQ(dialogs.Errors.size(), 1);
    EXPECT_EQ(dialogs.Errors[0].toStdString(), UnableToCreateFileError(path, std::strerror(ENOENT)).what());
}

// "Offer the automatic map before the reveal" is off by default, and the file holds its key only
// when it is on, so a lesson saved without it has the keys lessons always had; on, the lesson
// reads back with it.
TEST_F(LessonSave, TheAutomaticMapBoxIsWrittenOnlyWhenOn)
{
    TVirelonMainForm& f = Started();
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        dialogs.LessonAnswer = [&](const Lesson& proposed, const Model& current) -> std::optional<Lesson> {
            LessonDialog d(&f, proposed, current);
            d.show();
            auto* box = Part<QCheckBox>(d, "LessonAllowMappingCheckBox");
            EXPECT_FALSE(box->isChecked());
            if (on)
                QTest::mouseClick(box, Qt::LeftButton);
            QTest::mouseClick(Part<QDialogButtonBox>(d, "LessonButtons")->button(QDialogButtonBox::Ok), Qt::LeftButton);
            return d.Result();
        };
        const std::string path = Path(on ? "on.vlesson" : "off.vlesson");
        dialogs.SaveAnswers.push_back(QString::fromStdString(path));
        SaveAsLesson();
        const std::string text = ReadFile(path);
        const std::string section = text.substr(text.find("[Lesson]"));
        EXPECT_EQ(section, std::string("[Lesson]\nTitle=\nInstructions=\nHideReceptiveField=1\nLocked=\nAllowReveal=1\n"
                                       "RandomSeedAsked=0\n")
                               + (on ? "AllowAutomaticMapping=1\n" : ""));
        EXPECT_EQ(ReadLesson(path).AllowAutomaticMapping, on);
    }
}

// The dialog shows a lesson as it is, fractional and hand-edited ranges too, and gives it back
// unchanged when confirmed.
TEST(LessonDialogShows, AnOpenLessonAndGivesItBackUnchanged)
{
    Lesson l;
    l.Title = "Ranges";
    l.Instructions = "One.\nTwo.";
    l.Locked = {"Speed", "InvertedStimulus"};
    l.AllowAutomaticMapping = true;
    l.RandomSeedAsked = true;
    // Bounds finer than the boxes' decimals come back to the bit while their boxes are left alone.
    l.RandomRanges = {{Param::ExponentialDecay, 0.0512345, 0.0712345},
                      {Param::DistanceToSoma, 5.12345678901234, 29.9876543210987},
                      {Param::StimulusXOffset, -40, 40},
                      {Param::SpontaneousActivity, 2.5, 99.75},
                      {Param::TimeScale, 0.3, 0.3}};
    LessonDialog d(nullptr, l, Model{});
    EXPECT_EQ(d.Result(), l);
    EXPECT_FALSE(Part<QDoubleSpinBox>(d, "LessonRangeLowSpeed")->isEnabled());
    EXPECT_EQ(Part<QDoubleSpinBox>(d, "LessonRangeLowSpeed")->value(), Model{}.Speed);
    // A range's top never lies below its bottom.
    auto* low = Part<QDoubleSpinBox>(d, "LessonRangeLowStimulusXOffset");
    low->setValue(60);
    EXPECT_EQ(Part<QDoubleSpinBox>(d, "LessonRangeHighStimulusXOffset")->value(), 60);
    // A bound the user changes is what the box shows.
    Part<QDoubleSpinBox>(d, "LessonRangeHighExponentialDecay")->setValue(0.08);
    EXPECT_EQ(d.Result().RandomRanges[0], (LessonRange{Param::ExponentialDecay, 0.0512345, 0.08}));
    // Without a neuron of each student's own, no ranges are written.
    Part<QGroupBox>(d, "LessonRandomGroup")->setChecked(false);
    EXPECT_FALSE(d.Result().RandomSeedAsked);
    EXPECT_TRUE(d.Result().RandomRanges.empty());
}

} // namespace
} // namespace virelon::test

namespace virelon::test {
namespace {

// The dialog says how many neurons its ranges allow as the teacher sets them, and warns while a
// class of 30 would likely share some.
TEST(LessonDialogShows, HowManyNeuronsTheRangesAllow)
{
    Lesson l;
    l.RandomSeedAsked = true;
    l.RandomRanges = {{Param::DistanceToSoma, 5, 30}, {Param::Speed, 4, 12}};
    LessonDialog d(nullptr, l, Model{});
    auto* count = Part<QLabel>(d, "LessonNeuronCount");
    const QString few = count->text();
    EXPECT_TRUE(few.contains(QLocale().toString(234))) << few.toStdString();
    EXPECT_TRUE(few.contains(QStringLiteral("class of 30"))) << few.toStdString();

    // Drawing the decay too (0.01 to 0.09: 81 steps) gives enough, and the warning goes.
    Part<QCheckBox>(d, "LessonRangeExponentialDecay")->setChecked(true);
    Part<QDoubleSpinBox>(d, "LessonRangeLowExponentialDecay")->setValue(0.01);
    Part<QDoubleSpinBox>(d, "LessonRangeHighExponentialDecay")->setValue(0.09);
    const QString enough = count->text();
    EXPECT_TRUE(enough.contains(QLocale().toString(26 * 9 * 81))) << enough.toStdString();
    EXPECT_FALSE(enough.contains(QStringLiteral("class of 30"))) << enough.toStdString();

    // One neuron for all says so; without a neuron of each student's own there is nothing to count.
    for (const char* name : {"LessonRangeExponentialDecay", "LessonRangeDistanceToSoma"})
        Part<QCheckBox>(d, name)->setChecked(false);
    Part<QDoubleSpinBox>(d, "LessonRangeHighSpeed")->setValue(4);
    EXPECT_TRUE(count->text().contains(QStringLiteral("every student gets the same"))) << count->text().toStdString();
    Part<QGroupBox>(d, "LessonRandomGroup")->setChecked(false);
    EXPECT_TRUE(count->isHidden());
}

} // namespace
} // namespace virelon::test
