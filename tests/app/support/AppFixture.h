#pragma once
// A real main window with scripted dialogs and its own settings file in a fresh temporary folder.
// Started() runs the start-up step as the timer would, so tests begin where a user begins.

#include "app/MainForm.h"
#include "support/FileTestSupport.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace virelon::test {

// Waits run the event loop until their condition holds and return at once when it does; the
// bound only ends a wait that would otherwise never end, and is generous for the sanitizer builds.
inline constexpr int WaitBoundMs = 60000;
inline bool WaitUntil(const std::function<bool()>& done) { return QTest::qWaitFor(done, WaitBoundMs); }
inline bool WaitUntilActive(QWidget* window) { return QTest::qWaitForWindowActive(window, WaitBoundMs); }

class AppFixture : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<TVirelonMainForm> form;

    std::string SettingsPath() const { return folder.File("virelon.ini"); }

    // Creates the window (reading the settings file, if a test wrote one).
    TVirelonMainForm& Create()
    {
        form = std::make_unique<TVirelonMainForm>(&dialogs, SettingsPath());
        return *form;
    }
    // Creates, shows and runs the start-up step.
    TVirelonMainForm& Started()
    {
        Create();
        form->show();
        form->activateWindow();
        form->Timer1Timer();
        return *form;
    }

    template <class T> T* Find(const char* name) const
    {
        T* w = form->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << "no component named " << name;
        return w;
    }
    QString Text(const char* editName) const { return Find<QLineEdit>(editName)->text(); }
};

} // namespace virelon::test
