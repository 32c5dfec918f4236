// "Save as lesson...": the teacher's side of lessons. The neuron's parameters, as "Save neuron
// parameters" writes them, and the [Lesson] section set in a small dialog go to the file in one
// write, so a student can open it with "Open lesson..." or by double-clicking it.

#include "app/BusyCursor.h"
#include "app/lesson/LessonSession.h"
#include "app/MainForm.h"

#include "persistence/FileNames.h"
#include "persistence/Lesson.h"

namespace virelon {

void TVirelonMainForm::menuSaveAsLessonClick()
{
    // The open lesson is the starting point for changing it; otherwise the mystery neuron.
    Lesson proposed;
    if (lesson_) {
        proposed = lesson_->Rules;
    } else {
        proposed.HideReceptiveField = true;
        proposed.AllowReveal = true;
    }
    const std::optional<Lesson> rules = dialogs_->AskLessonSettings(proposed, m);
    if (!rules)
        return;
    FileSaveDialog.Filter = LessonFilterEntry;
    auto lessonName = [](const FileDialogState& s) {
        return QString::fromStdString(ChangeFileExt(s.FileName.toStdString(), LessonExtension));
    };
    if (!dialogs_->ExecuteSaveAsking(FileSaveDialog, lessonName))
        return;
    ApplicationBusyCursor busy;
    SaveLessonFile(lessonName(FileSaveDialog).toStdString(), ShownParameterTexts(), *rules);
}

} // namespace virelon
