#include "Version.h"
#include "app/MainForm.h"

#include <QPlainTextEdit>
#include <QTabWidget>

namespace virelon {

void TVirelonMainForm::BuildAboutTab()
{
    AboutTabSheet = new QWidget;
    AboutTabSheet->setObjectName(QStringLiteral("AboutTabSheet"));
    NeuronPageControl->addTab(AboutTabSheet, QStringLiteral("About"));
    AboutMemo = new QPlainTextEdit(AboutTabSheet);
    AboutMemo->setObjectName(QStringLiteral("AboutMemo"));
    AboutMemo->setReadOnly(true);
    AboutMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    AboutMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TVirelonMainForm::FillAboutMemo()
{
    const QStringList lines = {
        QStringLiteral("Virelon v. ") + QStringLiteral(VIRELON_VERSION),
        QString(),
        QStringLiteral("A teaching tool for students, teachers and scientists of neuroscience, biophysics, biomedical "
                       "engineering and artificial intelligence."),
        QString(),
        QStringLiteral("Virelon simulates the following features of real biological neuron:"),
        QStringLiteral("1) antagonistic Receptive Fields (RF)"),
        QStringLiteral("2) Peristimulus Time Histogram (PSTH output signal)."),
        QString(),
        QString(),
        QString(),
        QStringLiteral("Full description is available at the address:"),
        QString::fromStdString(installation_.ReadmePath),
        QString(),
        QStringLiteral("Last updated: 2021-06-27"),
        QString(),
        QStringLiteral("A description of the neuron model behind the receptive field and the PSTH is available at the "
                       "address:"),
        QString::fromStdString(installation_.ModelDescriptionPath),
        QString(),
        QStringLiteral("INI file location:"),
        QString::fromStdString(m.SettingsFileName),
    };
    AboutMemo->clear();
    AboutMemo->setPlainText(lines.join('\n'));
}

} // namespace virelon
