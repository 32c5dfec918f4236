// The file dialog the program really builds (not the tests' scripted seam) shows its filters in
// the window's language while their patterns stay as written, for filters translated whole and
// one put together from several entries.

#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include "app/Dialogs.h"
#include "app/language/Translators.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>

namespace virelon::test {
namespace {

struct Shown {
    QStringList filters; // as the dialog's type box lists them
    QString selected;
    QString title;
};

class RealFileDialog : public AppFixture {
protected:
    void TearDown() override
    {
        form.reset();
        RemoveTranslators();
    }

    // Triggers `action` and reads the dialog it opens, then cancels it.
    Shown Opened(const char* action)
    {
        Shown shown;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                for (int i = 0; i < types->count(); ++i)
                    shown.filters << types->itemText(i);
            shown.selected = dialog->selectedNameFilter();
            shown.title = dialog->windowTitle();
            dialog->reject();
        });
        // Should the dialog not be found, the test fails instead of waiting forever.
        QTimer::singleShot(5000, [] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        Action(*form, action)->trigger();
        EXPECT_TRUE(seen) << action << " opened no file dialog";
        return shown;
    }

    QtDialogs real{nullptr};
};

TEST_F(RealFileDialog, ShowsTheFiltersInGermanWithTheirPatternsAsWritten)
{
    ASSERT_TRUE(InstallTranslators("de"));
    Started(real, SettingsPath());
    struct Case {
        const char* action;
        QStringList filters;
    };
    const Case cases[] = {
        {"menuLoadNeuronParameters", {"TXT-Datei (*.txt)"}},
        // The lesson's entry and "All files", translated one by one.
        {"menuOpenLesson", {"Virelon-Lektion (*.vlesson)", "Alle Dateien (*)"}},
        {"MenuSaveFigure",
         {"SVG-Abbildung (*.svg)", "PDF-Abbildung (*.pdf)", "PNG-Abbildung, 300 dpi (*.png)",
          "PNG-Abbildung, 150 dpi (*.png)", "PNG-Abbildung, 600 dpi (*.png)"}},
        {"MenuSaveExperimentData",
         {"TXT-Datei (*.txt)", "CSV mit Kopfzeile (*.csv)", "CSV mit Kopfzeile, Dezimalkomma (*.csv)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        if (std::string(c.action) == "MenuSaveExperimentData") {
            ClickTab(*form, Page(*form, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
            Button(*form, "CircularStimulusOfVariableRadiusExperimentButton")->click();
            ASSERT_TRUE(WaitUntil([&] { return !form->ExperimentRunning(); }));
        }
        const Shown shown = Opened(c.action);
        EXPECT_EQ(shown.filters.join(" | ").toStdString(), c.filters.join(" | ").toStdString());
        EXPECT_EQ(shown.selected.toStdString(), c.filters.front().toStdString());
        // The dialog's own texts come from Qt's catalogue.
        EXPECT_TRUE(shown.title == "Speichern unter" || shown.title == QString::fromUtf8("Öffnen")) << shown.title.toStdString();
    }
}

// In English the filters are the program's own, byte for byte.
TEST_F(RealFileDialog, ShowsTheFiltersAsWrittenInEnglish)
{
    Started(real, SettingsPath());
    const Shown shown = Opened("menuOpenLesson");
    EXPECT_EQ(shown.filters.join(" | ").toStdString(), "Virelon lesson (*.vlesson) | All files (*)");
    EXPECT_EQ(shown.title.toStdString(), "Open");
}

} // namespace
} // namespace virelon::test
