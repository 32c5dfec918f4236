#pragma once
// Dialogs that answer from a script and record what was asked, so no test blocks on a modal box.

#include "app/Dialogs.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace virelon::test {

class ScriptedDialogs : public Dialogs {
public:
    QStringList Messages;     // every ShowMessage text, in order
    QStringList Errors;       // every error report's text, in order, the close's too
    QStringList CloseErrors;  // the texts of the close's error report
    bool ContinueAfterError = true;
    // Answers for the file dialogs: a file name, or nullopt to cancel. An empty queue cancels.
    std::deque<std::optional<QString>> OpenAnswers;
    std::deque<std::optional<QString>> SaveAnswers;
    // Filter index the user picks in the next save dialog (0: keep the dialog's).
    int NextSaveFilterIndex = 0;
    QStringList SaveFilters;  // the filter each save dialog was shown with
    QStringList OpenFilters;
    QStringList SaveFolders;  // the start folder each save dialog was shown with
    QList<int> SaveFilterIndexes; // the entry each save dialog opened on
    QStringList OpenFolders;
    // Answers to "replace the existing file?", in order; an empty queue answers "Yes".
    std::deque<bool> ReplaceAnswers;
    QStringList ReplaceQuestions; // the file name of every such question
    // Answers to AskText, in order; an empty queue cancels.
    std::deque<std::optional<QString>> TextAnswers;
    QStringList TextPrompts;
    // Answers the lesson dialog (unset: cancels); every lesson it was shown with, in order.
    std::function<std::optional<Lesson>(const Lesson& proposed, const Model& current)> LessonAnswer;
    std::vector<Lesson> LessonProposals;

    void ShowMessage(const QString& text) override { Messages << text; }
    bool ReportError(const QString& text) override
    {
        Errors << text;
        return ContinueAfterError;
    }
    void ReportCloseError(const QString& text) override
    {
        Errors << text;
        CloseErrors << text;
    }
    bool ExecuteOpen(FileDialogState& state) override
    {
        OpenFilters << state.Filter;
        OpenFolders << state.Folder;
        return Answer(OpenAnswers, state);
    }
    bool ExecuteSave(FileDialogState& state) override
    {
        SaveFilters << state.Filter;
        SaveFolders << state.Folder;
        SaveFilterIndexes << state.FilterIndex;
        if (NextSaveFilterIndex != 0) {
            state.FilterIndex = NextSaveFilterIndex;
            NextSaveFilterIndex = 0;
        }
        return Answer(SaveAnswers, state);
    }

    bool ConfirmReplace(const QString& fileName) override
    {
        ReplaceQuestions << fileName;
        if (ReplaceAnswers.empty())
            return true;
        const bool yes = ReplaceAnswers.front();
        ReplaceAnswers.pop_front();
        return yes;
    }

    std::optional<QString> AskText(const QString& prompt) override
    {
        TextPrompts << prompt;
        if (TextAnswers.empty())
            return std::nullopt;
        const bool answered = TextAnswers.front().has_value();
        const QString text = TextAnswers.front().value_or(QString());
        TextAnswers.pop_front();
        if (!answered)
            return std::nullopt;
        return text;
    }

    std::optional<Lesson> AskLessonSettings(const Lesson& proposed, const Model& current) override
    {
        LessonProposals.push_back(proposed);
        return LessonAnswer ? LessonAnswer(proposed, current) : std::nullopt;
    }

private:
    static bool Answer(std::deque<std::optional<QString>>& answers, FileDialogState& state)
    {
        if (answers.empty())
            return false;
        auto answer = answers.front();
        answers.pop_front();
        if (!answer)
            return false;
        state.FileName = *answer;
        return true;
    }
};

} // namespace virelon::test
