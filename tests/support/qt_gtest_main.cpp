#include <QApplication>
#include <gtest/gtest.h>

#ifdef VIRELON_WITH_SOUND
#include "sound/SoundEngine.h"
#endif

// Widget and picture tests need a QApplication; they run headless on the offscreen platform. For
// the window tests its screen is made as large as a desktop's: the window is made for such a
// screen, and tests of a smaller one give the window that screen's room themselves.
int main(int argc, char** argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
#ifdef VIRELON_OFFSCREEN_SCREEN
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VIRELON_OFFSCREEN_SCREEN);
#else
    if (platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    int result = 0;
    {
        QApplication app(argc, argv);
        testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
#ifdef VIRELON_WITH_SOUND
    // A test that switched sound on ends as the program does, without the sound engine's teardown.
    return virelon::sound::ExitCode(result);
#else
    return result;
#endif
}
