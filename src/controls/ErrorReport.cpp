#include "controls/ErrorReport.h"

#include <exception>

namespace virelon {

namespace {
ErrorSink errorSink;
bool reporting = false;
} // namespace

void SetErrorSink(ErrorSink sink) { errorSink = std::move(sink); }

void ReportError(const QString& text)
{
    // An error raised while the report is open (a timer, say) must not stack a second box.
    if (reporting || !errorSink)
        return;
    reporting = true;
    bool goOn = true;
    try {
        goOn = errorSink(text);
    } catch (...) {
    }
    reporting = false;
    if (!goOn)
        QCoreApplication::exit(1);
}

void Guarded(const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()));
    } catch (...) {
        ReportError(QStringLiteral("Unknown error"));
    }
}

bool VirelonApplication::notify(QObject* receiver, QEvent* event)
{
    bool result = false;
    Guarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}

} // namespace virelon
