/*
 * Builds the "About" page in the tab widget and puts its text into a read-only memo. The
 * constructor only makes the widgets; the text comes with Fill and the size with FitTo, so the
 * page stays blank until both have been called.
 */
#include "app/tabs/AboutTab.h"

#include "Version.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace virelon {

// The page starts without a parent; addTab hands it to the tab widget, which deletes it together
// with the memo. The class therefore needs no destructor, and its two pointers must not be used
// after `pages` is gone.
AboutTab::AboutTab(QTabWidget& pages) : page_(new QWidget)
{
    page_->setObjectName(QStringLiteral("AboutTabSheet"));
    pages.addTab(page_, QCoreApplication::translate("AboutTab", "About"));
    memo_ = new QPlainTextEdit(page_);
    memo_->setObjectName(QStringLiteral("AboutMemo"));
    memo_->setReadOnly(true);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo_->setAccessibleName(QCoreApplication::translate("AboutTab", "About Virelon"));
}

void AboutTab::Fill(const Installation& installation, const std::string& settingsFileName)
{
    // Each element is one paragraph, and an empty QString gives a blank line. The version is put
    // in after translation, so a translated text must keep its %1.
    const QStringList lines = {
        QCoreApplication::translate("AboutTab", "Virelon v. %1").arg(QStringLiteral(VIRELON_VERSION)),
        QString(),
        QCoreApplication::translate("AboutTab", "A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical "
                       "engineering and artificial intelligence."),
        QString(),
        QCoreApplication::translate("AboutTab", "Virelon simulates the following features of real biological neuron:"),
        QCoreApplication::translate("AboutTab", "1) antagonistic Receptive Fields (RF)"),
        QCoreApplication::translate("AboutTab", "2) Peristimulus Time Histogram (PSTH output signal)."),
        QString(),
        QString(),
        QString(),
        QCoreApplication::translate("AboutTab", "Full description is available at the address:"),
        QString::fromStdString(installation.ReadmePath),
        QString(),
        QCoreApplication::translate("AboutTab", "Last updated: 2021-06-27"),
        QString(),
        QCoreApplication::translate("AboutTab", "A description of the neuron model behind the receptive field and the PSTH is available at the "
                       "address:"),
        QString::fromStdString(installation.ModelDescriptionPath),
        QString(),
        QCoreApplication::translate("AboutTab", "INI file location:"),
        QString::fromStdString(settingsFileName),
    };
    memo_->clear();
    // Set as plain text, so a path containing & or < appears literally.
    memo_->setPlainText(lines.join('\n'));
}

void AboutTab::FitTo(QSize pagesSize)
{
    // For a page control of 520 x 400 the memo becomes 500 x 380.
    memo_->setGeometry(0, 0, pagesSize.width() - 20, pagesSize.height() - 20);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

} // namespace virelon
