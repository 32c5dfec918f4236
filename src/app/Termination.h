#pragma once
// A request to end the process (SIGTERM, as a session's end or a shutdown sends it) closes the
// window the way the user would, so the settings are written before the program ends.

class QWidget;

namespace virelon {

// From now on SIGTERM closes `window`: an open box or file dialog is answered as cancelled first.
void CloseOnTerminationSignal(QWidget* window);

} // namespace virelon
