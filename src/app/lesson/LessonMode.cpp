// Lesson mode: a lesson file opened as the student sees it. The lesson's parameters are loaded as
// "Load neuron parameters" loads them; the window then hides and locks what the lesson says, shows
// the title and instructions in a line under the menu bar, and lets the student map the field on
// the receptive-field tab. Closing the lesson applies the parameters the window had before.

#include "app/lesson/LessonMapping.h"
#include "app/lesson/LessonSession.h"
#include "app/MainForm.h"
#include "app/language/Translators.h"
#include "app/tabs/ExperimentTab.h"
#include "app/tabs/PsthTab.h"
#include "app/tabs/ReceptiveFieldTab.h"
#include "app/tabs/StimulusTab.h"
#include "controls/ErrorReport.h"
#include "lesson/LessonScore.h"
#include "lesson/WhatIsHidden.h"
#include "model/ParameterLabels.h"

#include "model/NumberText.h"
#include "persistence/FileNames.h"
#include "persistence/Settings.h"

#include <QCoreApplication>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace virelon {

namespace {
const QString LessonFileFilter = LessonFilterEntry + QStringLiteral(QT_TRANSLATE_NOOP("FileFilters", "All files (*)|*|"));
const QString MapFileFilter = QStringLiteral(QT_TRANSLATE_NOOP("FileFilters", "TXT file (*.txt)|*.txt|"));

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The reset buttons set every value of their group: locked while any of it is.
bool AnyLocked(const LessonSession& s, std::initializer_list<Param> group)
{
    return std::any_of(group.begin(), group.end(), [&](Param p) { return s.LocksParameter(p); });
}
QString SeedRange() { return QCoreApplication::translate("Seeds", SeedRangeText); }

// What the seed prompt says of a text that is no seed; empty for a seed.
QString SeedProblem(const QString& seed)
{
    try {
        SeedFromText(seed.toStdString());
        return {};
    } catch (const std::exception&) {
        return QCoreApplication::translate("LessonMode", "\"%1\" is not a seed: type %2.")
            .arg(seed.trimmed(), SeedRange());
    }
}

// The map's file name the save dialog proposes: "map", the student's name and seed, each with
// only letters, digits, "-" and "_", so that any file system takes it.
QString MapFileName(const LessonMap& map)
{
    QString name = QStringLiteral("map");
    if (!map.Name.empty())
        name += '-' + Q(map.Name).trimmed().replace(QRegularExpression(QStringLiteral("[^\\w-]+"), QRegularExpression::UseUnicodePropertiesOption), QStringLiteral("_"));
    if (map.Seed)
        name += QStringLiteral("-%1").arg(*map.Seed);
    return name + QStringLiteral(".txt");
}

} // namespace

void TVirelonMainForm::SetLessonCommandsEnabled()
{
    const bool open = lesson_ != nullptr;
    SetKeepButtonsEnabled();
    auto enable = [this](const char* name, bool on) {
        if (auto* action = findChild<QAction*>(QString::fromUtf8(name)))
            action->setEnabled(on);
    };
    enable("menuCloseLesson", open);
    enable("menuSaveMap", open);
    enable("menuRevealField", open && lesson_->Rules.AllowReveal && !lesson_->Revealed);
    // Loading would replace the lesson's neuron, saving would write what it hides.
    enable("menuLoadNeuronParameters", !open);
    enable("menuSaveNeuronParameters", !open);
    // A lesson written from a hidden neuron would hold its values in plain text.
    enable("menuSaveAsLesson", !open || !lesson_->Rules.HideReceptiveField || lesson_->Revealed);
    if (probeWindow_)
        probeWindow_->FollowLesson();
}

void TVirelonMainForm::menuOpenLessonClick()
{
    ParameterOpenDialog.Filter = LessonFileFilter;
    if (dialogs_->ExecuteOpen(ParameterOpenDialog))
        OpenLesson(ParameterOpenDialog.FileName);
}

void TVirelonMainForm::OpenLesson(const QString& fileName)
{
    if (sweepRunning_) {
        ShowMessage(tr("Stop the experiment before opening a lesson."));
        return;
    }
    if (!MayLeaveMap())
        return;
    const std::string path = fileName.toStdString();
    auto session = std::make_unique<LessonSession>();
    session->Rules = ReadLesson(path); // throws before anything changed
    session->FileName = path;
    session->Map.Title = session->Rules.Title;
    // The lesson's values; a refused file or a cancelled seed leaves the window's as they were.
    const PersistedValues current = PersistedValues::Of(m);
    LoadParameterFile(m, path);
    try {
        if (DrawsNeuron(session->Rules)) {
            const std::optional<Dialogs::StudentAnswer> answer = dialogs_->AskSeedAndName(
                tr("This lesson gives each student a neuron of their own. Type your seed (%1):").arg(SeedRange()),
                [](const QString& seed) { return SeedProblem(seed); });
            if (!answer) {
                current.RestoreInto(m);
                return;
            }
            session->Map.Seed = SeedFromText(answer->Seed.toStdString());
            session->Map.Name = answer->Name.toStdString();
            DrawRandomNeuron(m, session->Rules, *session->Map.Seed);
        }
    } catch (...) {
        current.RestoreInto(m);
        throw;
    }
    const PersistedValues drawn = PersistedValues::Of(m);
    current.RestoreInto(m);
    if (lesson_) {
        session->Before = lesson_->Before; // the window's own parameters, from before the first lesson
        CloseLesson();
    } else {
        session->Before = current;
    }
    // The lesson starts with no kept runs of its own; the window's come back when it closes.
    session->KeptBefore = std::exchange(kept_, KeptCurves{});
    drawn.RestoreInto(m);
    lesson_ = std::move(session);
    shown_->LessonChanged(lesson_.get());
    shown_->ForgetFieldPicture(); // the next field build draws the true picture
    PresentLesson(true);
    setWindowTitle(tr("Loading... Virelon"));
    ApplyStateToControls();
    PresentLesson(true); // the steps above show every value again
    ShowKeptRunsAfresh();
    const std::string shown = TitleIn(lesson_->Rules, LanguageInUse());
    const QString title = shown.empty() ? QFileInfo(fileName).fileName() : Q(shown);
    setWindowTitle(tr("%1 - Virelon lesson").arg(title));
}

void TVirelonMainForm::menuCloseLessonClick()
{
    if (!lesson_)
        return;
    if (sweepRunning_) {
        ShowMessage(tr("Stop the experiment before closing the lesson."));
        return;
    }
    if (MayLeaveMap())
        CloseLesson();
}

void TVirelonMainForm::CloseLesson()
{
    PresentLesson(false);
    lesson_->Before.RestoreInto(m);
    kept_ = std::move(lesson_->KeptBefore);
    lesson_.reset();
    shown_->LessonChanged(nullptr);
    shown_->ForgetFieldPicture();
    SetLessonCommandsEnabled();
    setWindowTitle(tr("Loading... Virelon"));
    // The chain draws the field picture anew for the window's own neuron (the memo was cleared).
    ApplyStateToControls();
    ShowKeptRunsAfresh();
    setWindowTitle(tr("Virelon"));
}

void TVirelonMainForm::PresentLesson(bool present)
{
    const LessonSession* s = present ? lesson_.get() : nullptr;
    // Every text that lists the neuron's values reads what is hidden from the model.
    m.Hidden = s ? lesson::WhatIsHidden(s->Rules, s->Revealed) : HiddenValues{};
    for (const ParameterRange& p : ParameterRanges) {
        ParameterControl& c = Control(p.Id);
        const bool hidden = IsHidden(m.Hidden, p.Id);
        const bool locked = s && s->LocksParameter(p.Id);
        // No echo: the edit keeps its text (the builds read it) and shows none.
        c.Edit()->setEchoMode(hidden ? QLineEdit::NoEcho : QLineEdit::Normal);
        c.Edit()->setEnabled(!locked && c.Row().Enabled);
        c.Bar()->setEnabled(!locked && c.Row().Enabled);
        if (p.Id != Param::RotationOfStimulus) // the stimulus type shows and hides the rotation
            c.Bar()->setVisible(!hidden);
    }
    stimulusTab_->SetLocks(s && s->Locks("StimulusType"), s && s->Locks("InvertedStimulus"),
                           s && (AnyLocked(*s, {Param::RadiusOfStimulus, Param::StimulusXOffset, Param::StimulusYOffset,
                                                Param::RotationOfStimulus})
                                 || s->Locks("InvertedStimulus") || s->Locks("StimulusType")));
    fieldTab_->SetResetEnabled(!(s && AnyLocked(*s, {Param::ExponentialDecay, Param::DistanceToSoma, Param::Speed,
                                                      Param::Period})));
    psthTab_->SetResetEnabled(!(s && AnyLocked(*s, {Param::SpontaneousActivity, Param::TimeScale})));
    experimentTab_->SetResetEnabled(!(s && AnyLocked(*s, {Param::PSTHbegin, Param::PSTHend})));
    ShowExperimentAnalysis(); // its hint names the last arrival only while the field's values show

    if (s && !LessonBar) {
        LessonBar = new QToolBar(this);
        LessonBar->setObjectName(QStringLiteral("LessonBar"));
        LessonBar->setMovable(false);
        LessonBar->setFloatable(false);
        LessonLine = new QLabel(LessonBar);
        LessonLine->setObjectName(QStringLiteral("LessonLine"));
        LessonLine->setWordWrap(true);
        LessonLine->setTextFormat(Qt::PlainText);
        LessonLine->setContentsMargins(6, 2, 6, 2);
        LessonLine->setToolTip(tr("The open lesson: its title and instructions, and the score once the "
                                              "field has been revealed. \"Close lesson\" in the File menu ends it."));
        LessonBar->addWidget(LessonLine);
        addToolBar(Qt::TopToolBarArea, LessonBar);
    }
    if (LessonBar) {
        if (s) {
            LessonLine->setText(LessonLineText(*s));
            LessonLine->setFixedWidth(width() - 12);
        }
        LessonBar->setVisible(s != nullptr);
        FitWindow();
    }

    if (!mapping_)
        mapping_ = std::make_unique<LessonMapping>(*OutputImage, *shown_, [this] {
            return NeuronPageControl->currentWidget() == fieldTab_->Page();
        });
    if (s)
        mapping_->Start(*lesson_);
    else
        mapping_->Stop();
    SetLessonCommandsEnabled();
}

void TVirelonMainForm::menuSaveMapClick() { SaveMap(); }

bool TVirelonMainForm::SaveMap()
{
    if (!lesson_)
        return false;
    FileSaveDialog.Filter = MapFileFilter;
    // Named after the student, in the folder the last save chose.
    const QString folder = FileSaveDialog.FileName.isEmpty() ? QString() : QFileInfo(FileSaveDialog.FileName).path();
    FileSaveDialog.FileName =
        folder.isEmpty() ? MapFileName(lesson_->Map) : QDir(folder).filePath(MapFileName(lesson_->Map));
    auto mapName = [](const FileDialogState& s) {
        return Q(ChangeFileExt(s.FileName.toStdString(), ".txt"));
    };
    if (!dialogs_->ExecuteSaveAsking(FileSaveDialog, mapName))
        return false;
    SaveLessonMap(mapName(FileSaveDialog).toStdString(), lesson_->Map);
    lesson_->MapUnsaved = false;
    return true;
}

bool TVirelonMainForm::MayLeaveMap()
{
    if (!lesson_ || !lesson_->MapUnsaved || lesson_->Map.Marks.empty())
        return true;
    switch (dialogs_->AskUnsaved(QCoreApplication::translate(
        "LessonMode", "The marks of your map have not been saved. Save them before the lesson closes?"))) {
    case Dialogs::UnsavedChoice::Save: return SaveMap(); // a cancelled or failed save keeps the lesson
    case Dialogs::UnsavedChoice::Discard: return true;
    case Dialogs::UnsavedChoice::Cancel: return false;
    }
    return false;
}

void TVirelonMainForm::menuRevealFieldClick()
{
    if (!lesson_ || !lesson_->Rules.AllowReveal || lesson_->Revealed || shown_->TrueField().isNull())
        return;
    // The score is the model's: the lesson's neuron, built.
    if (m.ReceptiveFieldStale)
        CreateNeuronButtonClick();
    lesson_->Revealed = true;
    lesson_->Map.Score = lesson::ScoreMarks(m, lesson_->Map.Marks);
    lesson_->MapUnsaved = true; // the map now holds the score
    {
        QSignalBlocker block(NeuronPageControl);
        NeuronPageControl->setCurrentWidget(fieldTab_->Page());
    }
    m.ShownImage = 1;
    shown_->MarksChanged();
    PresentLesson(true); // shows the hidden values and the score
    SetLessonCommandsEnabled();
}

} // namespace virelon
