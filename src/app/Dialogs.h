#pragma once
// The one seam through which the program asks the user anything: message boxes, the error
// report and the open and save dialogs. The window talks to a Dialogs; the program uses the Qt
// one, tests a scripted one, so no test blocks on a modal window.

#include "model/Model.h"
#include "persistence/Lesson.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace virelon {

// What a file dialog keeps between uses: the filter (in "Name (*.ext)|*.ext|" form), the
// 1-based index of the chosen filter entry, and the file name; and the folder it starts in while
// no file has been chosen (empty: the working folder).
struct FileDialogState {
    QString Filter;
    int FilterIndex = 1;
    QString FileName;
    QString Folder;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal box with an OK button.
    virtual void ShowMessage(const QString& text) = 0;
    // The default error report: the error's text and the choice to go on (true) or to end the
    // program (false).
    virtual bool ReportError(const QString& text) = 0;
    // The close's error report: the settings could not be saved, and the window closes anyway,
    // so there is nothing to choose.
    virtual void ReportCloseError(const QString& text) = 0;
    // Modal open/save dialogs; true when the user confirmed a file. They update `state`.
    virtual bool ExecuteOpen(FileDialogState& state) = 0;
    virtual bool ExecuteSave(FileDialogState& state) = 0;
    // Asks whether the existing file may be replaced; true for "Yes".
    virtual bool ConfirmReplace(const QString& fileName) = 0;
    // A lesson's seed, which the student must type, and their name, which they may. `problem`
    // says what is wrong with a seed typed (empty: nothing): the prompt stays open and shows it
    // until a seed is right or the student cancels (nullopt). Only lessons ask, so the default
    // answers as a cancel would.
    struct StudentAnswer {
        QString Seed, Name;
    };
    using SeedProblem = std::function<QString(const QString& seed)>;
    virtual std::optional<StudentAnswer> AskSeedAndName(const QString& prompt, const SeedProblem& problem);
    // Work not saved yet, before it would be lost: save it, let it go, or stay. The default lets
    // it go, as the program did before it asked.
    enum class UnsavedChoice { Save, Discard, Cancel };
    virtual UnsavedChoice AskUnsaved(const QString& question);
    // The [Lesson] section "Save as lesson..." writes, set by the teacher starting from `proposed`;
    // `current` holds the values a range starts from where `proposed` has none. nullopt when
    // cancelled, which the default answers.
    virtual std::optional<Lesson> AskLessonSettings(const Lesson& proposed, const Model& current);

    // The save dialog of a command that writes `finalName(state)` (the chosen name with the
    // extension the command forces). When that file exists the user is asked first; "No" shows
    // the dialog again. True when a name was confirmed.
    // `typedExtensionChooses`: for commands whose format the filter alone need not fix, a typed
    // extension that one of the filter's entries writes chooses that entry first (as Qt's and
    // KDE's dialogs do), so the question and the file are about the format typed.
    bool ExecuteSaveAsking(FileDialogState& state, const std::function<QString(const FileDialogState&)>& finalName,
                           bool typedExtensionChooses = false);
};

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}
    void ShowMessage(const QString& text) override;
    bool ReportError(const QString& text) override;
    void ReportCloseError(const QString& text) override;
    bool ExecuteOpen(FileDialogState& state) override;
    bool ExecuteSave(FileDialogState& state) override;
    bool ConfirmReplace(const QString& fileName) override;
    std::optional<StudentAnswer> AskSeedAndName(const QString& prompt, const SeedProblem& problem) override;
    UnsavedChoice AskUnsaved(const QString& question) override;
    std::optional<Lesson> AskLessonSettings(const Lesson& proposed, const Model& current) override;

private:
    QWidget* parent_;
};

// What the close's error report says happens next.
QString CloseErrorConsequence();

// The question ConfirmReplace asks.
QString ReplaceQuestion(const QString& fileName);

// "PNG image (*.png)|*.png|JPG image (*.jpg)|*.jpg|" -> {"PNG image (*.png)", "JPG image (*.jpg)"}
QStringList FilterEntries(const QString& filter);

// The 1-based entry of `filter` whose pattern takes the extension of `fileName` (its text from the
// last "." of the name part, in any case): `current` when that entry does, else the first that
// does; `current` when none does or the name has no extension.
int FilterIndexForTypedName(const QString& filter, int current, const QString& fileName);

} // namespace virelon
