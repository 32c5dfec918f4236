#pragma once
// The small dialog of "Save as lesson...": the title and instructions the student reads, whether
// the field is hidden and may be revealed, whether the automatic map is offered before the
// reveal, which parameters are locked, and the ranges of a
// different neuron for each student. The window asks for it through Dialogs::AskLessonSettings.

#include "model/Model.h"
#include "persistence/Lesson.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace virelon {

class LessonDialog : public QDialog {
public:
    // Shows `proposed`; a parameter without a range starts at its value in `current`.
    LessonDialog(QWidget* parent, const Lesson& proposed, const Model& current);

    // The lesson as the dialog now sets it: title and instructions without blanks at their ends,
    // the locked names and the ranges in the table's order, and no ranges unless each student
    // gets a neuron of their own.
    Lesson Result() const;

private:
    struct RangeRow {
        Param Id{};
        QCheckBox* Drawn = nullptr;
        QDoubleSpinBox* Low = nullptr;
        QDoubleSpinBox* High = nullptr;
        // The bounds as given and as the boxes first showed them: a box the user leaves alone
        // gives back the exact bound, not its rounding to the box's decimals, so a lesson written
        // back draws the same neuron for every seed.
        double GivenLow = 0, GivenHigh = 0, ShownLow = 0, ShownHigh = 0;
    };
    QWidget* BuildShownPart(const Lesson& proposed);
    QWidget* BuildRandomPart(const Lesson& proposed, const Model& current);
    // A seeded neuron needs at least one range: OK waits for one.
    void UpdateOk();
    // How many neurons the checked ranges allow, and a warning when a class would share them.
    void UpdateNeuronCount();

    QLineEdit* title_ = nullptr;
    QPlainTextEdit* instructions_ = nullptr;
    struct TranslationEdits {
        std::string Language;
        QLineEdit* Title = nullptr;
        QPlainTextEdit* Instructions = nullptr;
    };
    std::vector<TranslationEdits> translations_; // in the order of TranslatedLanguages
    QCheckBox* hideField_ = nullptr;
    QCheckBox* allowReveal_ = nullptr;
    QCheckBox* allowMapping_ = nullptr;
    QListWidget* locked_ = nullptr;
    QGroupBox* random_ = nullptr;
    std::vector<RangeRow> ranges_;
    QDialogButtonBox* buttons_ = nullptr;
    QLabel* neuronCount_ = nullptr;
};

} // namespace virelon
