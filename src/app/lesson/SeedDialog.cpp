/*
 * Asks for a seed and an optional name, and closes with OK only when the caller's check finds no
 * problem with the seed. The check returns a message, empty for a good seed, which appears inside
 * the dialog. Answer reads the fields directly.
 */
#include "app/lesson/SeedDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace virelon {

SeedDialog::SeedDialog(QWidget* parent, const QString& prompt, Dialogs::SeedProblem problem)
    : QDialog(parent), problem_(std::move(problem))
{
    setObjectName(QStringLiteral("SeedDialog"));
    setWindowTitle(QStringLiteral("Virelon"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(prompt, this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* form = new QFormLayout;
    seed_ = new QLineEdit(this);
    seed_->setObjectName(QStringLiteral("SeedEdit"));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("StudentNameEdit"));
    form->addRow(tr("&Seed:"), seed_);
    form->addRow(tr("Your &name (optional):"), name_);
    layout->addLayout(form);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("SeedProblem"));
    message_->setWordWrap(true);
    // The message can quote what was typed, so it is shown as plain text and never read as markup.
    message_->setTextFormat(Qt::PlainText);
    message_->hide();
    layout->addWidget(message_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so OK reaches the check below; Cancel closes without it.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Only the name is trimmed; the seed is returned just as it was checked.
Dialogs::StudentAnswer SeedDialog::Answer() const { return {seed_->text(), name_->text().trimmed()}; }

void SeedDialog::accept()
{
    const QString problem = problem_(seed_->text());
    if (problem.isEmpty()) {
        QDialog::accept();
        return;
    }
    message_->setText(problem);
    message_->show();
    // The dialog stays open with the seed selected, so typing replaces it.
    seed_->setFocus();
    seed_->selectAll();
}

} // namespace virelon
