#include "app/MainForm.h"
#include "app/Termination.h"
#include "controls/ErrorReport.h"

#include <QIcon>

int main(int argc, char** argv)
{
    virelon::VirelonApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Virelon"));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.virelon.Virelon"));
    // The installed icon, for window managers that show the window's own (none from a build).
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("io.github.virelon.Virelon")));
    virelon::TVirelonMainForm form;
    virelon::CloseOnTerminationSignal(&form);
    form.show();
    return QApplication::exec();
}
