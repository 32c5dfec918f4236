// The experiment picture leaves the window as the other stored pictures do, and only after a
// sweep has drawn it; the specified menu items keep their captions and places.

#include "ResultsSupport.h"

#include <QClipboard>
#include <QImageReader>

namespace virelon::test {
namespace {

// Pins the layout and wording of the File and Edit menus, then runs the experiment picture's save
// and copy commands before and after a sweep. A test queues dialog answers and a filter index,
// triggers actions by object name, and compares the recorded messages, questions and filters with
// the files and clipboard that result. The queued answers have to be in place before the trigger
// that uses them.
class ExperimentImage : public ResultsFixture {};

TEST_F(ExperimentImage, TheSpecifiedItemsKeepTheirPlacesAndTheNewOnesFollowThem)
{
    Started();
    // MenuItems skips hidden actions, so this list fixes both the order and which items show after
    // a plain start. A new visible item has to be added here at its place.
    EXPECT_EQ(MenuItems("MenuFile"),
              (std::vector<std::string>{"menuLoadNeuronParameters", "menuSaveNeuronParameters",
                                        "MenuSaveNeuronReceptiveFieldImage", "MenuSaveStimulusImage",
                                        "MenuSavePSTHimage", "MenuSavePSTHdata", "MenuSaveExperimentData",
                                        "MenuSaveExperimentImage", "MenuSaveFigure", "MenuSaveLabReport",
                                        "menuOpenLesson", "menuCloseLesson", "menuSaveMap", "menuRevealField",
                                        "menuSaveAsLesson", "menuExit"}));
    EXPECT_EQ(MenuItems("MenuEdit"),
              (std::vector<std::string>{"MenuCopyNeuronFieldImage", "MenuCopyStimulusImage", "MenuCopyPSTHImage",
                                        "MenuCopyPSTHData", "MenuCopyExperimentData", "MenuCopyExperimentImage"}));
    // The specified captions carry no mnemonic; every new one has one and says what it writes.
    const std::pair<const char*, const char*> specified[] = {
        {"MenuSaveNeuronReceptiveFieldImage", "Save neuron receptive field image"},
        {"MenuSaveStimulusImage", "Save stimulus image"},
        {"MenuSavePSTHimage", "Save PSTH image"},
        {"MenuSavePSTHdata", "Save PSTH data"},
        {"MenuCopyNeuronFieldImage", "Copy neuron receptive field image to clipboard"},
        {"MenuCopyStimulusImage", "Copy stimulus image to clipboard"},
        {"MenuCopyPSTHImage", "Copy PSTH image to clipboard"},
        {"MenuCopyPSTHData", "Copy PSTH data to clipboard"},
        {"menuExit", "Exit"}};
    // The whole caption is compared, so even an added "&" fails here.
    for (auto [name, caption] : specified)
        EXPECT_EQ(Find<QAction>(name)->text(), QString::fromUtf8(caption));
    for (const char* name : {"MenuSaveExperimentImage", "MenuSaveFigure", "MenuSaveLabReport", "MenuCopyExperimentImage",
                             "menuOpenLesson", "menuCloseLesson", "menuSaveMap", "menuRevealField", "menuSaveAsLesson"}) {
        SCOPED_TRACE(name);
        const QAction* a = Find<QAction>(name);
        EXPECT_EQ(a->text().count(QLatin1Char('&')), 1);
        EXPECT_GT(a->toolTip().size(), 30);
        EXPECT_EQ(a->statusTip(), a->toolTip());
    }
    // text() returns a copy, so removing "&" leaves the action alone and lets the mnemonic sit on
    // any letter.
    EXPECT_EQ(Find<QAction>("MenuSaveExperimentImage")->text().remove('&'), QStringLiteral("Save experiment image"));
    EXPECT_EQ(Find<QAction>("MenuCopyExperimentImage")->text().remove('&'),
              QStringLiteral("Copy experiment image to clipboard"));
}

TEST_F(ExperimentImage, BeforeAnySweepBothCommandsSaySoAsTheDataCommandsDo)
{
    Started();
    // A marker: a copy command that touched the clipboard would replace it.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    // This answer should stay unused. Without it a wrongly opened dialog could look like a
    // cancelled one.
    dialogs.SaveAnswers.push_back(Q(Path("experiment.png")));
    Trigger("MenuSaveExperimentData");
    Trigger("MenuSaveExperimentImage");
    Trigger("MenuCopyExperimentImage");
    // Fatal, because the indexes below need three messages.
    ASSERT_EQ(dialogs.Messages.size(), 3);
    // The messages are compared with each other, not with a literal, so the wording may change as
    // long as all three commands share it.
    EXPECT_EQ(dialogs.Messages[1], dialogs.Messages[0]);
    EXPECT_EQ(dialogs.Messages[2], dialogs.Messages[0]);
    EXPECT_TRUE(dialogs.SaveFilters.isEmpty());
    EXPECT_TRUE(FolderNames().empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(ExperimentImage, AfterASweepTheStoredPictureIsSavedAndCopiedAsTheOtherPicturesAre)
{
    TVirelonMainForm& f = StartedSmall();
    Sweep();
    ASSERT_GT(f.model().ExperimentRadiiComputed, 0);
    // QImage equality also compares the pixel format. The clipboard and the BMP reader may hand
    // back another one, so all sides are converted to RGB32 first.
    const QImage stored = f.Pictures().Experiment.convertToFormat(QImage::Format_RGB32);
    // Another tab shown: the command still takes the stored experiment picture.
    Pages(f)->setCurrentIndex(0);

    Trigger("MenuCopyExperimentImage");
    // GTEST_SKIP leaves the test at once, so the save checks below run only where the clipboard
    // keeps an image.
    if (QGuiApplication::clipboard()->image().isNull())
        GTEST_SKIP() << "this platform's clipboard does not keep an image";
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), stored);

    // The picture commands' dialog, filter, extension rule and formats.
    dialogs.NextSaveFilterIndex = 3;
    dialogs.SaveAnswers.push_back(Q(Path("curve")));
    Trigger("MenuSaveExperimentImage");
    // Entries count from 1, so index 3 is BMP and the bare name "curve" becomes curve.bmp.
    EXPECT_EQ(dialogs.SaveFilters.last(),
              QStringLiteral("PNG image (*.png)|*.png|JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|"));
    QImageReader bmp(Q(Path("curve.bmp")));
    // Makes the reader go by the bytes and not by the extension, so a file of another format under
    // this name would be noticed.
    bmp.setDecideFormatFromContent(true);
    EXPECT_EQ(bmp.format(), "bmp");
    // BMP keeps the pixels exactly, which allows a full comparison; for the JPEG below only the
    // format is checked.
    EXPECT_EQ(bmp.read().convertToFormat(QImage::Format_RGB32), stored);
    // Unlike the three specified picture saves, a typed extension chooses the format here.
    dialogs.NextSaveFilterIndex = 3;
    dialogs.SaveAnswers.push_back(Q(Path("typed.jpg")));
    Trigger("MenuSaveExperimentImage");
    QImageReader jpeg(Q(Path("typed.jpg")));
    jpeg.setDecideFormatFromContent(true);
    EXPECT_EQ(jpeg.format(), "jpeg");
    EXPECT_FALSE(std::filesystem::exists(Path("typed.bmp")));

    // The replace question names the final file; "No" shows the dialog again.
    dialogs.NextSaveFilterIndex = 1;
    WriteFile(Path("curve.png"), "old");
    dialogs.ReplaceAnswers = {false};
    // Two answers for one command: "curve" leads to curve.png and the refused question, then the
    // empty answer cancels the dialog shown again and ends the command.
    dialogs.SaveAnswers.push_back(Q(Path("curve")));
    dialogs.SaveAnswers.push_back(std::nullopt);
    Trigger("MenuSaveExperimentImage");
    EXPECT_EQ(dialogs.ReplaceQuestions, QStringList{Q(Path("curve.png"))});
    EXPECT_EQ(ReadFile(Path("curve.png")), "old");
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
}

} // namespace
} // namespace virelon::test
