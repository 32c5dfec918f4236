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
    QStringList SaveNames;    // the file name each save dialog proposed
    QStringList OpenFolders;
    // Answers to "replace the existing file?", in order; an empty queue answers "Yes".
    std::deque<bool> ReplaceAnswers;
    QStringList ReplaceQuestions; // the file name of every such question
    // The seeds typed at a lesson's prompt, in order; an empty queue or nullopt cancels.
    std::deque<std::optional<QString>> TextAnswers;
    QStringList TextPrompts;
    std::deque<QString> NameAnswers; // the names typed with the seeds
    // Answers to the question before unsaved work is lost; an empty queue lets it go.
    std::deque<UnsavedChoice> UnsavedAnswers;
    QStringList UnsavedQuestions;
    QStringList SeedProblems;        // what the prompt said of each seed it did not take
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
        SaveNames << state.FileName;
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

    // The seeds typed, one after the other while the prompt finds a problem with them; the name
    // given with the first seed (NameAnswers' front, or none).
    std::optional<StudentAnswer> AskSeedAndName(const QString& prompt, const SeedProblem& problem) override
    {
        TextPrompts << prompt;
        const QString name = NameAnswers.empty() ? QString() : NameAnswers.front();
        if (!NameAnswers.empty())
            NameAnswers.pop_front();
        while (!TextAnswers.empty()) {
            const std::optional<QString> seed = TextAnswers.front();
            TextAnswers.pop_front();
            if (!seed)
                return std::nullopt;
            const QString said = problem(*seed);
            if (said.isEmpty())
                return StudentAnswer{*seed, name};
            SeedProblems << said;
        }
        return std::nullopt;
    }

    UnsavedChoice AskUnsaved(const QString& question) override
    {
        UnsavedQuestions << question;
        if (UnsavedAnswers.empty())
            return UnsavedChoice::Discard;
        const UnsavedChoice choice = UnsavedAnswers.front();
        UnsavedAnswers.pop_front();
        return choice;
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
