#include "app/MainForm.h"
#include "app/PresentationSize.h"
#include "app/Termination.h"
#include "app/language/Translators.h"
#include "controls/ErrorReport.h"
#include "persistence/Settings.h"
#include "sound/SoundEngine.h"

#include <QIcon>

namespace {

// The application and its window, both ended when this returns.
int RunWindow(int argc, char** argv, const virelon::Installation& installation)
{
    virelon::VirelonApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Virelon"));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.virelon.Virelon"));
    // The installed icon, for window managers that show the window's own (none from a build).
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.virelon.Virelon")));
    // Every text is translated where the window sets it, so the language is chosen first.
    virelon::InstallTranslators(virelon::InterfaceLanguage(
        installation.SettingsFileName.empty() ? std::string() : virelon::ReadLanguage(installation.SettingsFileName),
        virelon::EnvironmentNow()));
    virelon::TVirelonMainForm form(nullptr, installation);
    virelon::CloseOnTerminationSignal(&form);
    // `virelon lesson.vlesson`, as the desktop entry passes a file the user opened.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() == 2)
        form.OpenLessonAtStart(arguments[1]);
    form.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything else: a signal while the window is being built ends the program as a close.
    virelon::CatchTerminationSignals();
    // The settings file names the presentation size, which Qt takes only before the application.
    const virelon::Installation installation = virelon::InstallationOf(virelon::RunningExecutable());
    virelon::ScaleForPresentation(installation.SettingsFileName);
    const int code = RunWindow(argc, argv, installation);
    // The window and the application have ended; the sound engine, if sound was on, is left out.
    return virelon::sound::ExitCode(code);
}
