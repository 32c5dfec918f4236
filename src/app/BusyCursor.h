#pragma once
// The hour-glass for long actions, restored also when the action ends with an error.

#include <QApplication>
#include <QWidget>

namespace virelon {

class WindowBusyCursor {
public:
    explicit WindowBusyCursor(QWidget* window) : window_(window) { window_->setCursor(Qt::WaitCursor); }
    ~WindowBusyCursor() { window_->unsetCursor(); }
    WindowBusyCursor(const WindowBusyCursor&) = delete;
    WindowBusyCursor& operator=(const WindowBusyCursor&) = delete;

private:
    QWidget* window_;
};

class ApplicationBusyCursor {
public:
    ApplicationBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~ApplicationBusyCursor() { QApplication::restoreOverrideCursor(); }
    ApplicationBusyCursor(const ApplicationBusyCursor&) = delete;
    ApplicationBusyCursor& operator=(const ApplicationBusyCursor&) = delete;
};

} // namespace virelon
