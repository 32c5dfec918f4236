#pragma once
// A request to end the process closes the window the way the user would, so the settings are
// written before the program ends: SIGTERM (a session's end, a shutdown), SIGINT (Ctrl+C in the
// launching terminal) and SIGHUP (that terminal closed) alike. No one may be there to answer a
// box then, so a close asked for this way reports its failure on standard error.

namespace virelon {

class TVirelonMainForm;

// Catches the three signals from now on, except one its launcher set to be ignored; one that
// arrives before a window takes them waits for it. Called first in main, so that a signal while the window is being built does not kill the
// program. Doing it again changes nothing.
void CatchTerminationSignals();

// From now on the signals close `window`: an open box or file dialog is answered as cancelled
// first. Catches the signals too, if that has not been done.
void CloseOnTerminationSignal(TVirelonMainForm* window);

} // namespace virelon
