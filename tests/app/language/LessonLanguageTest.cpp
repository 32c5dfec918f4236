// Lessons in several languages: "Title[de]=" and "Instructions[fr]=" beside the plain keys, the
// interface language choosing them each on its own with the plain key as the fallback, and the
// "Save as lesson" dialog writing them.

#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include "app/language/Translators.h"
#include "app/lesson/LessonDialog.h"
#include "persistence/IniFile.h"
#include "persistence/Lesson.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace virelon::test {
namespace {

// Holds one gap of each kind: German and Portuguese have only a title, French has only
// instructions, Spanish has neither. The doubled backslash puts a backslash and an n into the file
// text, which the reader turns into a line break.
constexpr const char* Bilingual = "[Lesson]\n"
                                  "Title=The mystery neuron\n"
                                  "Title[de]=Das r\u00e4tselhafte Neuron\n"
                                  "Instructions=Probe with a disc.\\nMark what you find.\n"
                                  "Instructions[fr]=Sondez avec un disque.\n"
                                  "Title[pt_BR]=O neur\u00f4nio misterioso\n"
                                  "HideReceptiveField=1\n"
                                  "[ReceptiveField]\nParameter1=11\n";

// Parses the lesson from memory, so only the reading and the choice of texts are under test, with
// no file involved.
TEST(LessonLanguages, EachTextFallsBackToThePlainKeyOnItsOwn)
{
    const Lesson l = LessonOf(IniFile::FromText("lab.vlesson", Bilingual));
    struct Case {
        const char* language;
        const char* title;
        const char* instructions;
    };
    // Title and instructions are looked up separately: "de" finds its own title but no
    // instructions, so it pairs the German title with the English instructions, while "fr" gives
    // the reverse. "es" has no variant and reads both plain keys.
    const Case cases[] = {
        {"en", "The mystery neuron", "Probe with a disc.\nMark what you find."},
        {"de", "Das r\u00e4tselhafte Neuron", "Probe with a disc.\nMark what you find."},
        {"fr", "The mystery neuron", "Sondez avec un disque."},
        {"es", "The mystery neuron", "Probe with a disc.\nMark what you find."},
        {"pt_BR", "O neur\u00f4nio misterioso", "Probe with a disc.\nMark what you find."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TitleIn(l, c.language), c.title) << c.language;
        EXPECT_EQ(InstructionsIn(l, c.language), c.instructions) << c.language;
    }
    // Without any variant, every language reads the plain keys.
    const Lesson plain = LessonOf(IniFile::FromText("lab.vlesson", "[Lesson]\nTitle=Map it\n"));
    // No variant key means no entry at all, rather than entries with empty texts. The missing
    // Instructions key then reads as an empty string in every language, since the fallback has
    // nothing to give either.
    EXPECT_TRUE(plain.Translations.empty());
    EXPECT_EQ(TitleIn(plain, "de"), "Map it");
    EXPECT_EQ(InstructionsIn(plain, "de"), "");
}

// Goes through a real file twice: reads the variants, changes the list, writes it over the same
// path and reads it again, then does so once more with the list emptied.
TEST(LessonLanguages, AreWrittenOnlyWhileTheyHoldATextAndReadBackTheSame)
{
    TempFolder folder;
    const std::string path = folder.File("lab.vlesson");
    WriteFile(path, Bilingual);
    Lesson l = ReadLesson(path);
    // One entry per language that has a variant, so three keys give three entries here. This has
    // to be an ASSERT, because the next lines index into the list.
    ASSERT_EQ(l.Translations.size(), 3u);
    // A text the language lacks stays empty in its entry. The plain text is not copied in, or the
    // next write would turn the fallback into a variant of its own.
    EXPECT_EQ(l.Translations[0], (LessonTranslation{"de", "Das r\u00e4tselhafte Neuron", ""}));
    EXPECT_EQ(l.Translations[1], (LessonTranslation{"fr", "", "Sondez avec un disque."}));
    EXPECT_EQ(l.Translations[2], (LessonTranslation{"pt_BR", "O neur\u00f4nio misterioso", ""}));

    // The French instructions gain a line, the German title goes, Spanish comes.
    l.Translations = {{"fr", "", "Sondez avec un disque.\nNotez ce que vous trouvez."},
                      {"es", "La neurona misteriosa", ""},
                      {"pt_BR", "O neur\u00f4nio misterioso", ""}};
    // The path still holds the earlier text with Title[de], so this also shows that a language
    // dropped from the list loses its key and does not survive from the old file.
    WriteLesson(path, l);
    const std::string text = ReadFile(path);
    EXPECT_EQ(text.find("Title[de]"), std::string::npos) << text;
    // The line break must go back to the two characters backslash and n, as a raw one would end
    // the value after its first line.
    EXPECT_NE(text.find("Instructions[fr]=Sondez avec un disque.\\nNotez ce que vous trouvez.\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Title[es]=La neurona misteriosa\n"), std::string::npos) << text;
    // The lists are compared in order, so the translations set above have to stand in the order in
    // which the reader returns them.
    EXPECT_EQ(ReadLesson(path), l);

    // A lesson without translations writes the keys it always wrote.
    Lesson plain = l;
    plain.Translations.clear();
    WriteLesson(path, plain);
    // The first bracket in the file must be the one that opens the [Lesson] section, and the next
    // check finds any key with a language suffix by its "]=".
    EXPECT_EQ(ReadFile(path).find('['), ReadFile(path).find("[Lesson]")) << ReadFile(path);
    EXPECT_EQ(ReadFile(path).find("]="), std::string::npos) << ReadFile(path);
}

class LessonInTheLanguage : public AppFixture {
protected:
    // Translators belong to the application and outlive the form, so a language left installed
    // would carry over into later tests. The form goes first, while its language is still in
    // place.
    void TearDown() override
    {
        form.reset();
        RemoveTranslators();
    }
};

TEST_F(LessonInTheLanguage, TheCaptionAndTheLessonLineFollowTheWindowsLanguage)
{
    for (const char* language : {"en", "de", "fr"}) {
        SCOPED_TRACE(language);
        // Installed before Create, so that the window is built and the lesson opened in this
        // language.
        ASSERT_TRUE(InstallTranslators(language));
        const std::string path = folder.File("lab.vlesson");
        WriteFile(path, Bilingual);
        Create();
        form->OpenLessonAtStart(QString::fromStdString(path));
        form->show();
        ASSERT_TRUE(WaitForStartupStep(*form));
        ASSERT_NE(form->OpenLessonSession(), nullptr) << dialogs.Errors.join('\n').toStdString();
        // The expected texts come from the same lookup that the first test pins down, so this one
        // checks only that the window uses it. For "de" the line must hold the German title beside
        // the English instructions.
        const Lesson l = LessonOf(IniFile::FromText(path, Bilingual));
        const QString title = QString::fromStdString(TitleIn(l, language));
        EXPECT_TRUE(form->windowTitle().startsWith(title)) << form->windowTitle().toStdString();
        const QString line = Find<QLabel>("LessonLine")->text();
        EXPECT_TRUE(line.contains(title)) << line.toStdString();
        EXPECT_TRUE(line.contains(QString::fromStdString(InstructionsIn(l, language)))) << line.toStdString();
        // Ends this window before the next turn installs another language and creates its own.
        form.reset();
    }
}

// The seed prompt and what it says of a text that is no seed name the seed's range in the
// window's language, the range itself being one text of the lesson layer.
TEST_F(LessonInTheLanguage, TheSeedPromptSaysWhatASeedIsInTheWindowsLanguage)
{
    struct Case {
        const char* language;
        const char* prompt;
        const char* problem;
    };
    const Case cases[] = {
        {"en", "This lesson gives each student a neuron of their own. Type your seed (a whole number from 0 to 4294967295):",
         "\"-1\" is not a seed: type a whole number from 0 to 4294967295."},
        {"de", "Diese Lektion gibt allen Studierenden ein eigenes Neuron. Geben Sie Ihren Startwert ein (eine ganze Zahl "
               "von 0 bis 4294967295):",
         "„-1“ ist kein Startwert: geben Sie eine ganze Zahl von 0 bis 4294967295 ein."},
        {"fr", "Cette leçon donne à chaque étudiant son propre neurone. Saisissez votre graine (un nombre "
               "entier de 0 à 4294967295) :",
         "« -1 » n'est pas une graine : saisissez un nombre entier de 0 à 4294967295."},
        {"es", "Esta lección da a cada estudiante su propia neurona. Escriba su semilla (un número entero de 0 a "
               "4294967295):",
         "«-1» no es una semilla: escriba un número entero de 0 a 4294967295."},
        {"pt_BR", "Esta lição dá a cada estudante um neurônio próprio. Digite sua semente (um "
                  "número inteiro de 0 a 4294967295):",
         "\"-1\" não é uma semente: digite um número inteiro de 0 a 4294967295."},
    };
    const std::string path = folder.File("seeded.vlesson");
    // RandomSeedAsked makes opening the lesson ask for a seed, which is what brings up the prompt.
    WriteFile(path, "[Lesson]\nRandomSeedAsked=1\nRandomDistanceToSoma=5,30\n[ReceptiveField]\nParameter1=11\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(InstallTranslators(c.language));
        // The scripted dialogs are shared by all turns of the loop, so without clearing them the
        // joined texts below would still hold those of the languages before.
        dialogs.TextPrompts.clear();
        dialogs.SeedProblems.clear();
        // The first answer is refused, which produces the problem text, and the second is a valid
        // seed that lets the lesson open.
        dialogs.TextAnswers = {QStringLiteral("-1"), QStringLiteral("42")};
        Create();
        form->OpenLessonAtStart(QString::fromStdString(path));
        form->show();
        ASSERT_TRUE(WaitForStartupStep(*form));
        ASSERT_NE(form->OpenLessonSession(), nullptr) << dialogs.Errors.join('\n').toStdString();
        // Comparing the joined list also checks the count: a second prompt recorded after the
        // refused "-1" would add a "|" and its text.
        EXPECT_EQ(dialogs.TextPrompts.join('|').toStdString(), c.prompt);
        EXPECT_EQ(dialogs.SeedProblems.join('|').toStdString(), c.problem);
        form.reset();
    }
}

// Edits the fields directly and reads Result without running the dialog. Each language has its own
// pair of fields, named with its code at the end.
TEST_F(LessonInTheLanguage, TheSaveAsLessonDialogEntersATitleAndInstructionsPerLanguage)
{
    Lesson proposed;
    proposed.Title = "Map it";
    proposed.Translations = {{"fr", "Cartographiez-le", ""}};
    Create();
    LessonDialog d(form.get(), proposed, form->model());
    EXPECT_EQ(d.findChild<QLineEdit*>("LessonTitleEdit_fr")->text(), "Cartographiez-le");
    d.findChild<QLineEdit*>("LessonTitleEdit_de")->setText("  Kartieren Sie es ");
    d.findChild<QPlainTextEdit*>("LessonInstructionsEdit_pt_BR")->setPlainText("Marque o campo.\nDepois revele.");
    // French had only this title, so emptying it leaves the language without any text, and its
    // entry must vanish from the result.
    d.findChild<QLineEdit*>("LessonTitleEdit_fr")->clear();
    const Lesson l = d.Result();
    EXPECT_EQ(l.Title, "Map it");
    // The German title has lost its outer spaces, the line break in the Portuguese instructions is
    // kept, and languages without a text have no entry.
    const std::vector<LessonTranslation> expected{{"de", "Kartieren Sie es", ""},
                                                  {"pt_BR", "", "Marque o campo.\nDepois revele."}};
    EXPECT_EQ(l.Translations, expected);
}

} // namespace
} // namespace virelon::test
