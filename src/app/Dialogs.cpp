#include "app/Dialogs.h"

#include <filesystem>

namespace virelon {

QString CloseErrorConsequence() { return QStringLiteral("Virelon closes without saving its settings."); }

QString ReplaceQuestion(const QString& fileName)
{
    return QStringLiteral("\"%1\" already exists.\nDo you want to replace it?").arg(fileName);
}

bool Dialogs::ExecuteSaveAsking(FileDialogState& state, const std::function<QString(const FileDialogState&)>& finalName)
{
    for (;;) {
        if (!ExecuteSave(state))
            return false;
        std::error_code ec;
        const QString name = finalName(state);
        if (!std::filesystem::exists(std::filesystem::symlink_status(name.toStdString(), ec)) || ConfirmReplace(name))
            return true;
    }
}

std::optional<Dialogs::StudentAnswer> Dialogs::AskSeedAndName(const QString&, const SeedProblem&) { return std::nullopt; }

Dialogs::UnsavedChoice Dialogs::AskUnsaved(const QString&) { return UnsavedChoice::Discard; }

std::optional<Lesson> Dialogs::AskLessonSettings(const Lesson&, const Model&) { return std::nullopt; }

} // namespace virelon
