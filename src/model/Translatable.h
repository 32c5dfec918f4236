#pragma once
// Marks a text of the Qt-free layers that the window shows in the user's language. Qt's lupdate
// finds the text by this name and puts it into the catalogues; the window translates it where it
// shows it, with the same context. Here it is the text itself, so the companion and the files
// keep the English.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
