#include "controls/ErrorReport.h"

#include "model/Errors.h"

#include <QCoreApplication>

#include <exception>
#include <utility>

namespace virelon {

namespace {
ErrorSink errorSink;
bool reporting = false;
QStringList* deferred = nullptr; // the texts an ErrorReportsDeferred collects
} // namespace

void SetErrorSink(ErrorSink sink) { errorSink = std::move(sink); }

void ReportError(const QString& text)
{
    if (deferred != nullptr) {
        if (!deferred->contains(text))
            deferred->append(text);
        return;
    }
    // An error raised while the report is open (a timer, say) must not stack a second box.
    if (reporting || !errorSink)
        return;
    reporting = true;
    bool goOn = true;
    try {
        goOn = errorSink(text);
    } catch (...) {
    }
    // Reached after a throwing sink too, so later reports still show; goOn then stays true.
    reporting = false;
    if (!goOn)
        QCoreApplication::exit(1);
}

ErrorReportsDeferred::ErrorReportsDeferred() : outer_(std::exchange(deferred, &texts_)) {}

ErrorReportsDeferred::~ErrorReportsDeferred()
{
    // Restored first: in a nested scope the texts then join the outer list, which drops duplicates
    // again.
    deferred = outer_;
    for (const QString& text : std::as_const(texts_))
        ReportError(text);
}

QString ErrorText(const std::exception& e)
{
    const auto* error = dynamic_cast<const VirelonError*>(&e);
    if (error == nullptr || error->Pattern() == nullptr)
        return QString::fromUtf8(e.what());
    // The values go in at once, so a "%2" inside a file name stays as it is.
    const std::string pattern = QCoreApplication::translate("Errors", error->Pattern()).toStdString();
    return QString::fromStdString(Filled(pattern, error->Values()));
}

void Guarded(const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        ReportError(ErrorText(e));
    } catch (...) {
        ReportError(QCoreApplication::translate("Errors", "Unknown error"));
    }
}

void GuardedOncePerFault(const std::function<void()>& body)
{
    const ErrorReportsDeferred oncePerFault;
    Guarded(body);
}

bool VirelonApplication::notify(QObject* receiver, QEvent* event)
{
    bool result = false;
    Guarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}

} // namespace virelon

