// Which language the window speaks: the desktop's, read from the locale variables as gettext reads
// them, or the one chosen in View > "Language", which is stored only once chosen and taken at the
// next start.

#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include "app/experiments/ProbeExperimentsWindow.h"
#include "app/language/Translators.h"
#include "app/lesson/LessonDialog.h"
#include "model/Languages.h"
#include "persistence/Settings.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QTest>
#include <QMenu>

namespace virelon::test {
namespace {

struct EnvironmentCase {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
};

TEST(DesktopLanguage, FollowsTheLocaleVariablesInGettextsOrder)
{
    const EnvironmentCase cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, nullptr, "fr_CA.UTF-8@euro", "fr"},
        {nullptr, nullptr, nullptr, "es_MX", "es"},
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt_BR"},
        {nullptr, nullptr, nullptr, "pt_PT.UTF-8", "pt_BR"},
        {nullptr, nullptr, nullptr, "it_IT.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
        // LC_ALL before LC_MESSAGES before LANG; an empty one counts as unset.
        {nullptr, "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", "fr"},
        {nullptr, "", "es_ES.UTF-8", "de_DE.UTF-8", "es"},
        {nullptr, nullptr, "", "de_DE.UTF-8", "de"},
        // LANGUAGE's list comes first, its first offered entry wins...
        {"de", nullptr, nullptr, "en_US.UTF-8", "de"},
        {"it:sv:pt_BR:fr", nullptr, nullptr, "en_US.UTF-8", "pt_BR"},
        {"en:de", nullptr, nullptr, "fr_FR.UTF-8", "en"},
        {"it", nullptr, nullptr, "es_ES.UTF-8", "es"},
        {"", nullptr, nullptr, "es_ES.UTF-8", "es"},
        {"de", nullptr, nullptr, "C.UTF-8", "de"},
        // ... except in the C locale, where gettext ignores it: scripts set LC_ALL=C for English.
        {"de", "C", nullptr, "fr_FR.UTF-8", "en"},
        {"de", nullptr, "POSIX", nullptr, "en"},
        {"de", nullptr, nullptr, nullptr, "en"},
        {"de", nullptr, nullptr, "C", "en"},
        // Nonsense reads as no language.
        {":::", nullptr, nullptr, "_.@", "en"},
    };
    for (const EnvironmentCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "LANGUAGE=" << (c.language ? c.language : "(unset)") << " LC_ALL="
                                        << (c.lcAll ? c.lcAll : "(unset)") << " LC_MESSAGES="
                                        << (c.lcMessages ? c.lcMessages : "(unset)") << " LANG="
                                        << (c.lang ? c.lang : "(unset)"));
        EXPECT_EQ(DesktopLanguage({c.language, c.lcAll, c.lcMessages, c.lang}), c.expected);
    }
}

TEST(InterfaceLanguage, TheChoiceInTheMenuOverridesTheDesktopWhenItIsOffered)
{
    const LanguageEnvironment german{nullptr, nullptr, nullptr, "de_DE.UTF-8"};
    EXPECT_EQ(InterfaceLanguage("", german), "de");
    EXPECT_EQ(InterfaceLanguage("fr", german), "fr");
    EXPECT_EQ(InterfaceLanguage("en", german), "en");
    EXPECT_EQ(InterfaceLanguage("pt_BR", german), "pt_BR");
    // A hand-edited value that is not offered, or not quite: the desktop's.
    for (const char* chosen : {"xx", "DE", "de_DE", "pt", " fr", "de\n"})
        EXPECT_EQ(InterfaceLanguage(chosen, german), "de") << chosen;
}

// Qt's own texts (the boxes' buttons, the file dialogs) come from Debian's catalogues of Qt.
TEST(Translators, TranslateQtsOwnDialogsAndLeaveEnglishAlone)
{
    ASSERT_TRUE(InstallTranslators("de"));
    EXPECT_EQ(LanguageInUse(), "de");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    ASSERT_TRUE(InstallTranslators("en"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    ASSERT_TRUE(InstallTranslators("pt_BR"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
    RemoveTranslators();
    EXPECT_EQ(LanguageInUse(), "en");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

// Started in one of the four languages, the window speaks it from its menus to its tooltips.
TEST(WindowInALanguage, ShowsItsMenusTabsAndTooltipsInTheCatalogue)
{
    struct Case {
        const char* language;
        const char* file;
        const char* tab;
        const char* tipStart;
    };
    const Case cases[] = {
        {"de", "&Datei", "Rezeptives Feld", "Der Radius des rezeptiven Felds in Pixel"},
        {"fr", "&Fichier", "Champ r\u00e9cepteur", "Le rayon du champ r\u00e9cepteur en pixels"},
        {"es", "&Archivo", "Campo receptivo", "El radio del campo receptivo en p\u00edxeles"},
        {"pt_BR", "&Arquivo", "Campo receptivo", "O raio do campo receptivo em pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(InstallTranslators(c.language));
        TempFolder folder;
        ScriptedDialogs dialogs;
        TVirelonMainForm form(&dialogs, folder.File("virelon.ini"));
        EXPECT_EQ(form.findChild<QMenu*>("MenuFile")->title(), QString::fromUtf8(c.file));
        EXPECT_EQ(Pages(form)->tabText(0), QString::fromUtf8(c.tab));
        const QString tip = form.findChild<QWidget*>("RadiusOfReceptiveFieldEdit_Label")->toolTip();
        EXPECT_TRUE(tip.startsWith(QStringLiteral("<p>") + QString::fromUtf8(c.tipStart))) << tip.toStdString();
    }
    RemoveTranslators();
}

// The number text is the same in every locale: the window's spin boxes, those of its dialogs and
// of its other windows write "3.0" and take "2.5" where the desktop writes "3,0".
TEST(WindowInALanguage, NumbersKeepTheirPointWhateverTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(InstallTranslators("de"));
    {
        TempFolder folder;
        ScriptedDialogs dialogs;
        TVirelonMainForm form(&dialogs, folder.File("virelon.ini"));
        form.ProbeWindow().ShowWindow();
        auto* size = form.findChild<QDoubleSpinBox*>("ProbeSizeEdit");
        ASSERT_NE(size, nullptr);
        EXPECT_EQ(size->text().toStdString(), "3.0");
        size->selectAll();
        QTest::keyClicks(size, "2.5");
        EXPECT_EQ(size->value(), 2.5);
        LessonDialog dialog(&form, Lesson{}, form.model());
        const QList<QDoubleSpinBox*> spins = dialog.findChildren<QDoubleSpinBox*>();
        ASSERT_FALSE(spins.isEmpty());
        for (QDoubleSpinBox* spin : spins)
            EXPECT_FALSE(spin->text().contains(',')) << spin->objectName().toStdString() << ": " << spin->text().toStdString();
    }
    QLocale::setDefault(QLocale::c());
    RemoveTranslators();
}

class LanguageMenu : public AppFixture {
protected:
    QAction* Item(const char* code) { return Find<QAction>((std::string("MenuLanguage_") + code).c_str()); }
    QString Checked()
    {
        Find<QMenu>("MenuLanguage")->aboutToShow();
        QString checked;
        for (QAction* a : Find<QMenu>("MenuLanguage")->actions())
            if (a->isChecked())
                checked += a->objectName();
        return checked;
    }
};

TEST_F(LanguageMenu, ComesLastInTheViewMenuAndNamesEachLanguageInItself)
{
    Create();
    QMenu* view = Find<QMenu>("MenuView");
    ASSERT_FALSE(view->actions().isEmpty());
    EXPECT_EQ(view->actions().back()->menu(), Find<QMenu>("MenuLanguage"));
    EXPECT_EQ(view->actions().back()->text(), "Language");
    QStringList texts;
    for (QAction* a : Find<QMenu>("MenuLanguage")->actions())
        if (!a->isSeparator())
            texts << a->text();
    EXPECT_EQ(texts, (QStringList{"The desktop's language", "English", "Deutsch", "Français", "Español",
                                  "Português (Brasil)"}));
    EXPECT_EQ(Checked(), "MenuLanguage_desktop");
}

// The choice is written at close under [View] and only once made; it says that it waits for the
// next start, unless the window already speaks the language chosen.
TEST_F(LanguageMenu, TheChoiceIsStoredOnlyOnceMadeAndTakenAtTheNextStart)
{
    Started();
    ClickTab(*form, Page(*form, "StimulusTabSheet"));
    form->close();
    form.reset();
    const std::string without = ReadFile(SettingsPath());
    ASSERT_EQ(without.find("[View]"), std::string::npos) << without;

    Started();
    Item("en")->trigger(); // the language the window speaks here
    EXPECT_TRUE(dialogs.Messages.isEmpty());
    Item("de")->trigger();
    ASSERT_EQ(dialogs.Messages.size(), 1);
    EXPECT_TRUE(dialogs.Messages[0].startsWith("The language changes when Virelon is started again.")) << dialogs.Messages[0].toStdString();
    // Said in the language chosen too, from its catalogue.
    EXPECT_TRUE(dialogs.Messages[0].endsWith("\n\nDie Sprache wechselt, wenn Virelon neu gestartet wird."))
        << dialogs.Messages[0].toStdString();
    EXPECT_EQ(Checked(), "MenuLanguage_de");
    form->close();
    form.reset();
    EXPECT_EQ(ReadFile(SettingsPath()), without + "\n[View]\nLanguage=de\n");
    EXPECT_EQ(ReadLanguage(SettingsPath()), "de");

    // Back to the desktop's: the key stays, empty, and reads as no choice.
    Started();
    EXPECT_EQ(Checked(), "MenuLanguage_de");
    Item("desktop")->trigger();
    form->close();
    form.reset();
    EXPECT_EQ(ReadFile(SettingsPath()), without + "\n[View]\nLanguage=\n");
    EXPECT_EQ(InterfaceLanguage(ReadLanguage(SettingsPath()), {nullptr, nullptr, nullptr, "es_ES.UTF-8"}), "es");
}

TEST_F(LanguageMenu, AHandEditedLanguageIsKeptAndReadsAsTheDesktops)
{
    WriteFile(SettingsPath(), "[View]\nLanguage=  klingon \n");
    Create();
    EXPECT_EQ(Checked(), "MenuLanguage_desktop");
    form->close();
    form.reset();
    EXPECT_EQ(ReadFile(SettingsPath()).find("Language=  klingon \n") != std::string::npos, true);
}

} // namespace
} // namespace virelon::test
