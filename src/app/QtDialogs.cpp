/*
 * Puts the program's questions to the user in modal Qt dialogs over parent_ and turns the answers
 * into plain values: a bool, an enum, an optional, or a changed FileDialogState. Opening and
 * saving share one path: the filter text is translated, cut into entries, shown, and the choice is
 * written back into the caller's state. Calls return once the user has answered, and a dismissed
 * dialog yields the answer that changes least, such as false, nullopt or Cancel.
 */
#include "app/Dialogs.h"
#include "app/lesson/LessonDialog.h"
#include "app/lesson/SeedDialog.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace virelon {

// Keeps the names and drops the patterns between them: "Text (*.txt)|*.txt|All (*)|*|" splits into
// five parts, the last one empty, and gives "Text (*.txt)" and "All (*)". Qt reads the pattern
// from the parentheses in the name, so a name must carry its own. A name with no pattern part
// after it is left out.
QStringList FilterEntries(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i];
    return entries;
}

namespace {

// A filter in the window's language: as the whole text it was written as, else entry by entry
// (a filter put together from several). The patterns stay as they are.
QString TranslatedFilter(const QString& filter)
{
    const QByteArray whole = filter.toUtf8();
    // translate() hands back its source text when it finds no translation, so a difference means
    // the whole filter was found.
    if (const QString text = QCoreApplication::translate("FileFilters", whole.constData()); text != filter)
        return text;
    const QStringList parts = filter.split('|');
    QString translated;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // The lookup key ends with '|', so a translation of a single entry is found only if its
        // source text was written with that last bar.
        const QByteArray entry = (parts[i] + '|' + parts[i + 1] + '|').toUtf8();
        translated += QCoreApplication::translate("FileFilters", entry.constData());
    }
    return translated;
}

} // namespace

void QtDialogs::ShowMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(text).replace("\r\n", "\n"), QMessageBox::Ok, parent_);
    box.exec();
}

bool QtDialogs::ReportError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("QtDialogs", "Error"), text, QMessageBox::NoButton, parent_);
    box.setInformativeText(QCoreApplication::translate("QtDialogs", "Continue to go on working, or end the program."));
    QPushButton* goOn = box.addButton(QCoreApplication::translate("QtDialogs", "Continue"), QMessageBox::AcceptRole);
    box.addButton(QCoreApplication::translate("QtDialogs", "End program"), QMessageBox::DestructiveRole);
    box.setDefaultButton(goOn);
    box.setEscapeButton(goOn); // Escape is the safe choice
    box.exec();
    // No clicked button counts as going on, so the program ends only when that was chosen
    // expressly.
    return box.clickedButton() == goOn || box.clickedButton() == nullptr;
}

void QtDialogs::ReportCloseError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("QtDialogs", "Error"), text, QMessageBox::Ok, parent_);
    box.setInformativeText(CloseErrorConsequence());
    box.exec();
}

namespace {

// `state` is both input and result. On cancel it returns false before the first write, so the
// caller keeps its old file name and filter.
bool Execute(QWidget* parent, FileDialogState& state, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The commands force their own extensions, so they ask about the name they will write
    // (Dialogs::ExecuteSaveAsking), not about the typed one.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList entries = FilterEntries(TranslatedFilter(state.Filter));
    dialog.setNameFilters(entries);
    // FilterIndex counts from 1: 2 selects entries[1]. With two entries, 0 or 3 selects nothing
    // and the dialog keeps its own initial filter.
    if (state.FilterIndex >= 1 && state.FilterIndex <= entries.size())
        dialog.selectNameFilter(entries[state.FilterIndex - 1]);
    if (!state.Folder.isEmpty())
        dialog.setDirectory(state.Folder);
    // A chosen file's own folder wins over the start folder.
    if (!state.FileName.isEmpty())
        dialog.selectFile(state.FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    state.FileName = dialog.selectedFiles().first();
    // The translated entries are searched, since those are what the dialog shows. Of two entries
    // with the same text the first is reported.
    const int index = entries.indexOf(dialog.selectedNameFilter());
    if (index >= 0)
        state.FilterIndex = index + 1;
    return true;
}

} // namespace

bool QtDialogs::ExecuteOpen(FileDialogState& state) { return Execute(parent_, state, QFileDialog::AcceptOpen); }

bool QtDialogs::ExecuteSave(FileDialogState& state) { return Execute(parent_, state, QFileDialog::AcceptSave); }

bool QtDialogs::ConfirmReplace(const QString& fileName)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("QtDialogs", "Confirm replace"), ReplaceQuestion(fileName),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    // Enter pressed without thought keeps the existing file.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::optional<Dialogs::StudentAnswer> QtDialogs::AskSeedAndName(const QString& prompt, const SeedProblem& problem)
{
    SeedDialog dialog(parent_, prompt, problem);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Answer();
}

Dialogs::UnsavedChoice QtDialogs::AskUnsaved(const QString& question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Virelon"), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save: return UnsavedChoice::Save;
    case QMessageBox::Discard: return UnsavedChoice::Discard;
    // Escape or closing the box lands here too, so unsaved work is discarded only by the Discard
    // button.
    default: return UnsavedChoice::Cancel;
    }
}

std::optional<Lesson> QtDialogs::AskLessonSettings(const Lesson& proposed, const Model& current)
{
    LessonDialog dialog(parent_, proposed, current);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Result();
}

} // namespace virelon
