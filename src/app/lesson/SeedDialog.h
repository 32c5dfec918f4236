#pragma once
// The prompt of a lesson that gives each student a neuron of their own: the seed, which must be
// a whole number in range, and the student's name, which may be left empty. A seed that is not
// one keeps the prompt open with a short message in it.

#include "app/Dialogs.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace virelon {

class SeedDialog : public QDialog {
    Q_OBJECT
public:
    SeedDialog(QWidget* parent, const QString& prompt, Dialogs::SeedProblem problem);
    Dialogs::StudentAnswer Answer() const;
    void accept() override;

private:
    Dialogs::SeedProblem problem_;
    QLineEdit* seed_;
    QLineEdit* name_;
    QLabel* message_;
};

} // namespace virelon
