#pragma once
// A real main window with scripted dialogs and its own settings file in a fresh temporary folder.
// Started() shows it, lets its timer run the start-up step and waits for the window to be active, so
// tests begin where a user begins.

#include "app/MainForm.h"
#include "support/WindowParts.h"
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
// Waits for the start-up step, which the window's own timer runs once the window is shown.
inline bool WaitForStartupStep(TVirelonMainForm& f) { return WaitUntil([&] { return f.model().StartupDone != 0; }); }

class AppFixture : public ::testing::Test {
protected:
    TempFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<TVirelonMainForm> form;

    std::string SettingsPath() const { return folder.File("virelon.ini"); }

    // Creates the window (reading the settings file, if a test wrote one).
    TVirelonMainForm& Create(Dialogs& with, const std::string& settingsPath)
    {
        form = std::make_unique<TVirelonMainForm>(&with, settingsPath);
        return *form;
    }
    TVirelonMainForm& Create() { return Create(dialogs, SettingsPath()); }

    // Creates, shows and runs the start-up step; the window is active, so focus changes reach
    // the edits.
    TVirelonMainForm& Started(Dialogs& with, const std::string& settingsPath)
    {
        Create(with, settingsPath);
        form->show();
        form->activateWindow();
        if (!WaitForStartupStep(*form))
            ADD_FAILURE() << "the start-up step did not run";
        if (!WaitUntilActive(form.get()))
            ADD_FAILURE() << "the window did not become active";
        return *form;
    }
    TVirelonMainForm& Started() { return Started(dialogs, SettingsPath()); }

    template <class T> T* Find(const char* name) const
    {
        T* w = form->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << "no component named " << name;
        return w;
    }
    QString Text(const char* editName) const { return Find<QLineEdit>(editName)->text(); }
};

} // namespace virelon::test
