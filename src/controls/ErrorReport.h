#pragma once
// The default error report: an error that a handler does not handle itself ends the user action
// and is shown in a box that lets the user go on or end the program; then the next event runs.

#include <QApplication>
#include <QStringList>

#include <exception>
#include <functional>

namespace virelon {

// Shows the text and returns true to go on, false to end the program. Set by the owner of the
// dialogs (the window, or a test).
using ErrorSink = std::function<bool(const QString& text)>;
void SetErrorSink(ErrorSink sink);

// Shows `text` through the error report; ends the event loop when the user chooses to end.
void ReportError(const QString& text);

// The text an error report shows for `e`: a VirelonError made from a pattern in the window's
// language, any other exception's text as it is.
QString ErrorText(const std::exception& e);

// While one lives, reports are collected instead of shown; when it ends, each distinct text is
// shown once, in the order first raised. Applying a settings file runs builds (set off by the
// controls it sets) whose error its last step raises again: one fault, one message.
class ErrorReportsDeferred {
public:
    ErrorReportsDeferred();
    ~ErrorReportsDeferred();
    ErrorReportsDeferred(const ErrorReportsDeferred&) = delete;
    ErrorReportsDeferred& operator=(const ErrorReportsDeferred&) = delete;

private:
    QStringList texts_;
    QStringList* outer_;
};

// Runs a handler body; an exception ends it and is reported. Every slot goes through this, as an
// exception leaving a Qt slot would be undefined behaviour.
void Guarded(const std::function<void()>& body);

// Runs a handler body whose steps may fail for one cause several times (a control's build, then
// the final chain): each distinct text is reported once, the exception that ends the body too.
void GuardedOncePerFault(const std::function<void()>& body);

// Backstop for events that reach no Guarded body (paint, timers, queued calls).
class VirelonApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace virelon
