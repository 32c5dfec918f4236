#pragma once
// A real main window with scripted dialogs and its own settings file in a fresh temporary folder.
// Started() runs the start-up step as the timer would, so tests begin where a user begins.

#include "app/MainForm.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>

namespace virelon::test {

class TempFolder {
public:
    TempFolder()
    {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("virelon-app-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Waits run the event loop until their condition holds and return at once when it does; the
// bound only ends a wait that would otherwise never end, and is generous for the sanitizer builds.
inline constexpr int WaitBoundMs = 60000;
inline bool WaitUntil(const std::function<bool()>& done) { return QTest::qWaitFor(done, WaitBoundMs); }
inline bool WaitUntilActive(QWidget* window) { return QTest::qWaitForWindowActive(window, WaitBoundMs); }

inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void WriteAll(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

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
