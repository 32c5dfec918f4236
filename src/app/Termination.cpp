#include "app/Termination.h"

#include "app/MainForm.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace virelon {

namespace {

// The signal handler may only write to a file descriptor; the event loop reads the other end.
int signalPipe[2] = {-1, -1};

void OnTerminationSignal(int)
{
    const int saved = errno;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], "t", 1);
    errno = saved;
}

void CloseWindow(const QPointer<TVirelonMainForm>& window)
{
    if (window.isNull())
        return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // The window closes once the box or dialog has returned to the handler that showed it.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QTimer::singleShot(50, window, [window] { CloseWindow(window); });
        return;
    }
    window->EndOnSignal();
}

} // namespace

void CatchTerminationSignals()
{
    // A flood of signals fills the pipe rather than blocking the handler; one byte is enough.
    if (signalPipe[0] < 0
        && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) {
        signalPipe[0] = signalPipe[1] = -1;
        return;
    }
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // A signal the launcher set to be ignored (nohup, a background job of a script) stays ignored.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current = {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
}

void CloseOnTerminationSignal(TVirelonMainForm* window)
{
    CatchTerminationSignals();
    if (signalPipe[0] < 0)
        return;
    // A signal that came before the window did waits in the pipe and closes it at once.
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, window);
    QPointer<TVirelonMainForm> target(window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [target] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
        CloseWindow(target);
    });
}

} // namespace virelon
