#include "app/MainForm.h"
#include "app/PresentationSize.h"
#include "app/Termination.h"
#include "app/language/Translators.h"
#include "controls/ErrorReport.h"
#include "persistence/Settings.h"
#include "sound/SoundEngine.h"

#include <QIcon>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// What the window's run ended with.
struct Ended {
    int code = 0;
    bool restart = false;      // the window closed to start the program afresh at a new size
    std::string lessonArgument; // the lesson file the program was started with, if any
};

// The application and its window, both ended when this returns.
Ended RunWindow(int argc, char** argv, const virelon::Installation& installation)
{
    Ended ended;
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
    if (const QStringList arguments = QApplication::arguments(); arguments.size() == 2) {
        ended.lessonArgument = arguments[1].toStdString();
        form.OpenLessonAtStart(arguments[1]);
    }
    form.show();
    ended.code = QApplication::exec();
    ended.restart = form.RestartRequested();
    return ended;
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything else: a signal while the window is being built ends the program as a close.
    virelon::CatchTerminationSignals();
    // The arguments as given, before the application object takes its own out of them.
    const std::vector<char*> given(argv, argv + argc);
    // The settings file names the presentation size, which Qt takes only before the application.
    const virelon::Installation installation = virelon::InstallationOf(virelon::RunningExecutable());
    virelon::ScaleForPresentation(installation.SettingsFileName, argv[0]);
    const Ended ended = RunWindow(argc, argv, installation);
    if (ended.restart) {
        // Afresh, without the lesson it may have opened at start: that lesson was closed before.
        std::vector<char*> again;
        for (char* a : given)
            if (again.empty() || a != ended.lessonArgument)
                again.push_back(a);
        again.push_back(nullptr);
        const std::string reason = virelon::RestartProgram(again.data());
        std::fprintf(stderr, "virelon: could not start again at the new presentation size: %s\n", reason.c_str());
    }
    // The window and the application have ended; the sound engine, if sound was on, is left out.
    return virelon::sound::ExitCode(ended.code);
}
