#include "app/MainForm.h"
#include "controls/ErrorReport.h"

int main(int argc, char** argv)
{
    virelon::VirelonApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Virelon"));
    virelon::TVirelonMainForm form;
    form.show();
    return QApplication::exec();
}
