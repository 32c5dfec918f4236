#pragma once
// The life of the sound system's engine in this process. Qt 6.4 makes its PulseAudio engine the
// first time anything asks for a sound device, and only Qt can end it: it ends with the static
// objects of Qt Multimedia, after the application object and after main, and libpulse's own
// teardown then now and then aborts ("Assertion 'm->io_events_please_scan == 0' failed" in
// cleanup_io_events). So the program asks for the engine only once sound is switched on, and a
// process that asked for it ends, after its own objects and the application object have ended
// and its output is written, without that teardown.

namespace virelon::sound {

// Called before anything asks Qt Multimedia for a device or a sink.
void NoteEngineAsked();
// How often this process asked, for tests: 0 while sound was never switched on.
int EngineAsks();

// What main returns: `code` itself while the engine was never asked for; otherwise the process
// ends here with `code`, leaving the engine's teardown out (and with it a sanitizer build's leak
// check at exit). Call it once everything of the program's own has ended.
int ExitCode(int code);

} // namespace virelon::sound
