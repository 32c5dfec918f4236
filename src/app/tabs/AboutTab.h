#pragma once
// The "About" page: the program's name and version, where its descriptions are and where it keeps
// its settings. It owns its page and the read-only text on it.

#include "app/Installation.h"

#include <QSize>

#include <string>

class QPlainTextEdit;
class QTabWidget;
class QWidget;

namespace virelon {

class AboutTab {
public:
    explicit AboutTab(QTabWidget& pages);
    QWidget* Page() const { return page_; }
    void Fill(const Installation& installation, const std::string& settingsFileName);
    // The text fills the page control of `pagesSize`, less its frame, with its lines wrapped there.
    void FitTo(QSize pagesSize);

private:
    QWidget* page_;
    QPlainTextEdit* memo_;
};

} // namespace virelon
