/*
 * Holds the toolkit-independent part of the dialogs: fixed texts, the choice of a filter entry
 * from a typed extension, the save loop that asks before replacing, and the default answers of the
 * optional questions. The loop relies on the virtual ExecuteSave and ConfirmReplace, so it runs
 * the same over any implementation.
 */
#include "app/Dialogs.h"

#include <QStringList>

#include <algorithm>
#include <filesystem>

namespace virelon {

QString CloseErrorConsequence() { return QStringLiteral("Virelon closes without saving its settings."); }

QString ReplaceQuestion(const QString& fileName)
{
    return QStringLiteral("\"%1\" already exists.\nDo you want to replace it?").arg(fileName);
}

int FilterIndexForTypedName(const QString& filter, int current, const QString& fileName)
{
    // With no separator both searches give -1, and the whole text is taken as the name.
    const QString name = fileName.mid(std::max(fileName.lastIndexOf('/'), fileName.lastIndexOf('\\')) + 1);
    const qsizetype dot = name.lastIndexOf('.');
    if (dot <= 0)
        return current; // no extension, or a name like ".pic"
    const QString pattern = QStringLiteral("*") + name.mid(dot);
    const QStringList parts = filter.split('|');
    auto takes = [&](int index) {
        // Captions and patterns alternate in the split filter, so entry 1 has its pattern at part
        // 1 and entry 2 at part 3. In "PNG|*.png|JPG|*.jpg|" the name "a.JPG" thus moves entry 1
        // to entry 2.
        const qsizetype at = 2 * (index - 1) + 1;
        return index >= 1 && at < parts.size()
               && parts[at].split(';').contains(pattern, Qt::CaseInsensitive);
    };
    if (takes(current))
        return current;
    for (int index = 1; 2 * (index - 1) + 1 < parts.size(); ++index)
        if (takes(index))
            return index;
    return current;
}

bool Dialogs::ExecuteSaveAsking(FileDialogState& state, const std::function<QString(const FileDialogState&)>& finalName,
                                bool typedExtensionChooses)
{
    for (;;) {
        if (!ExecuteSave(state))
            return false;
        // This must come before finalName, which receives the state and may take the extension
        // from the chosen entry.
        if (typedExtensionChooses)
            state.FilterIndex = FilterIndexForTypedName(state.Filter, state.FilterIndex, state.FileName);
        std::error_code ec;
        const QString name = finalName(state);
        // symlink_status does not follow links, so a link whose target is gone still counts as an
        // existing file and is asked about.
        if (!std::filesystem::exists(std::filesystem::symlink_status(name.toStdString(), ec)) || ConfirmReplace(name))
            return true;
    }
}

std::optional<Dialogs::StudentAnswer> Dialogs::AskSeedAndName(const QString&, const SeedProblem&) { return std::nullopt; }

Dialogs::UnsavedChoice Dialogs::AskUnsaved(const QString&) { return UnsavedChoice::Discard; }

std::optional<Lesson> Dialogs::AskLessonSettings(const Lesson&, const Model&) { return std::nullopt; }

} // namespace virelon
