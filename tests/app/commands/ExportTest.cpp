// Pictures and PSTH numbers leaving the program through the "File" and "Edit" menus: the format
// chosen in the save dialog, the forced extension, the stored picture rather than what the image
// area shows, what the dialog keeps between uses, and the clipboard.

#include "CommandsSupport.h"
#include "support/FileTestSupport.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QImageReader>

#include <filesystem>

namespace virelon::test {
namespace {

namespace fs = std::filesystem;

const QString PictureFilter = QStringLiteral("PNG image (*.png)|*.png|JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|");
// The data commands offer the plain text first and the CSV with header beside it.
const QString TxtFilter = QStringLiteral("TXT file (*.txt)|*.txt|CSV with header (*.csv)|*.csv|"
                                         "CSV with header, decimal comma (*.csv)|*.csv|");

// Scripted dialogs that also keep what each save dialog held when it was opened.
class RecordingDialogs : public ScriptedDialogs {
public:
    std::vector<FileDialogState> Opened;
    bool ExecuteSave(FileDialogState& state) override
    {
        Opened.push_back(state);
        return ScriptedDialogs::ExecuteSave(state);
    }
};

// Mean absolute difference per channel; a large value for pictures of different sizes.
double Distance(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1e9;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                   + std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

class Export : public AppFixture {
protected:
    RecordingDialogs recording;

    void Trigger(const char* actionName)
    {
        QAction* action = form->findChild<QAction*>(QString::fromUtf8(actionName));
        ASSERT_NE(action, nullptr) << actionName;
        action->trigger();
    }

    // The PSTH file lines built from the values themselves.
    std::string PsthLines(const char* separator) const
    {
        std::string text;
        for (int i = 0; i < PSTHPointCount; ++i)
            text += std::to_string(i) + separator + FloatToText(form->model().PSTHOutput[i]) + "\r\n";
        return text;
    }

    std::vector<std::string> FolderNames() const { return test::FolderNames(folder.Path()); }
};

TEST_F(Export, EachPictureCommandWritesItsStoredPictureInTheChosenFormatWithItsExtension)
{
    TVirelonMainForm& f = Started(recording, SettingsPath());
    struct Command {
        const char* action;
        const char* base;
        const QImage& stored;
        std::function<void()> overDrawShown; // what the image area shows instead at that moment
    };
    const Command commands[] = {
        {"MenuSaveNeuronReceptiveFieldImage", "field", f.Pictures().ReceptiveField,
         [&] { Pages(f)->setCurrentWidget(Page(f, "StimulusTabSheet")); }},
        // A stimulus radius dragged but not released: the preview is not the stored stimulus.
        {"MenuSaveStimulusImage", "stimulus", f.Pictures().Stimulus,
         [&] { BarOf(f, Param::RadiusOfStimulus)->SetPosition(80); }},
        // The range markers are drawn over the shown copy only.
        {"MenuSavePSTHimage", "psth", f.Pictures().Psth,
         [&] {
             Pages(f)->setCurrentWidget(Page(f, "PSTHTabSheet"));
             BarOf(f, Param::PSTHend)->SetPosition(100);
         }},
    };
    struct Format {
        int filterIndex;
        const char* typedExtension;
        const char* extension;
        const char* readerFormat;
    };
    // The typed extension never chooses the format.
    const Format formats[] = {{1, ".bmp", ".png", "png"}, {2, ".png", ".jpg", "jpeg"}, {3, ".jpg", ".bmp", "bmp"}};

    for (const Command& c : commands) {
        c.overDrawShown();
        const QImage stored = c.stored.copy();
        ASSERT_NE(Picture(f)->Picture(), stored) << c.action;
        const QImage shown = Picture(f)->Picture().copy();
        for (const Format& format : formats) {
            SCOPED_TRACE(std::string(c.action) + " " + format.extension);
            const std::string typed = folder.File(std::string(c.base) + format.typedExtension);
            const std::string written = folder.File(std::string(c.base) + format.extension);
            recording.NextSaveFilterIndex = format.filterIndex;
            recording.SaveAnswers.push_back(Q(typed));
            Trigger(c.action);
            ASSERT_TRUE(fs::exists(written));
            QImageReader reader(Q(written));
            reader.setDecideFormatFromContent(true);
            EXPECT_EQ(reader.format(), format.readerFormat);
            const QImage saved = reader.read();
            if (format.filterIndex == 2) {
                // Lossy: nearer the stored picture than what was shown.
                EXPECT_LT(Distance(saved, stored), 4.0);
                EXPECT_LT(Distance(saved, stored), Distance(saved, shown));
            } else {
                EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), stored.convertToFormat(QImage::Format_RGB32));
            }
            EXPECT_EQ(Picture(f)->Picture(), shown); // exporting touches nothing
        }
        EXPECT_EQ(c.stored, stored);
    }
    EXPECT_EQ(recording.SaveFilters, QStringList(9, PictureFilter));
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"field.bmp", "field.jpg", "field.png", "psth.bmp", "psth.jpg",
                                                       "psth.png", "stimulus.bmp", "stimulus.jpg", "stimulus.png"}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(recording.Errors.isEmpty()) << recording.Errors.join('\n').toStdString();
}

TEST_F(Export, TheSaveDialogKeepsItsNameAndFilterEntryBetweenCommands)
{
    TVirelonMainForm& f = Started(recording, SettingsPath());
    const QString name = Q(folder.File("picture.jpg"));
    recording.NextSaveFilterIndex = 2;
    recording.SaveAnswers.push_back(name);
    Trigger("MenuSavePSTHimage");

    // A cancelled text command in between: the next picture command opens where the last left,
    // with the name and the filter entry the first dialog was closed with.
    recording.SaveAnswers.push_back(std::nullopt);
    Trigger("MenuSavePSTHdata");
    recording.SaveAnswers.push_back(name);
    Trigger("MenuSaveStimulusImage");
    ASSERT_EQ(recording.Opened.size(), 3u);
    EXPECT_EQ(recording.Opened[1].Filter, TxtFilter);
    EXPECT_EQ(recording.Opened[1].FileName, name);
    EXPECT_EQ(recording.Opened[2].Filter, PictureFilter);
    EXPECT_EQ(recording.Opened[2].FilterIndex, 2);
    EXPECT_EQ(recording.Opened[2].FileName, name);
    // The kept entry still chooses JPEG: the stimulus replaced the PSTH picture in the same file.
    QImageReader reader(name);
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_LT(Distance(reader.read(), f.Pictures().Stimulus), 4.0);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"picture.jpg"});
}

TEST_F(Export, SavePsthDataWritesEveryPointAsALineAndCancelWritesNothing)
{
    TVirelonMainForm& f = Started(recording, SettingsPath());
    recording.SaveAnswers.push_back(std::nullopt);
    Trigger("MenuSavePSTHdata");
    EXPECT_EQ(recording.SaveFilters, QStringList{TxtFilter});
    EXPECT_TRUE(FolderNames().empty());

    recording.SaveAnswers.push_back(Q(folder.File("psth.csv")));
    Trigger("MenuSavePSTHdata");
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"psth.txt"});
    const std::string text = ReadFile(folder.File("psth.txt"));
    EXPECT_EQ(text, PsthLines(", "));
    // After the start-up run the first point and the points after the PSTH hold the spontaneous
    // activity alone.
    EXPECT_EQ(text.substr(0, 7), "0, 30\r\n");
    EXPECT_EQ(text.substr(text.size() - 10), "1023, 30\r\n");
    std::size_t lineEnds = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++lineEnds;
    EXPECT_EQ(lineEnds, std::size_t(PSTHPointCount));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), PSTHPointCount);
    EXPECT_NE(f.model().PSTHOutput[100], 30); // the response itself is in between
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(recording.Errors.isEmpty()) << recording.Errors.join('\n').toStdString();
}

TEST_F(Export, ATargetThatCannotBeWrittenIsReportedAndTheWindowGoesOn)
{
    TVirelonMainForm& f = Started(recording, SettingsPath());
    fs::create_symlink("/dev/full", folder.File("full.png"));
    fs::create_symlink("/dev/full", folder.File("full.txt"));
    const std::string missingPicture = folder.File("missing/field.png");
    struct Case {
        const char* action;
        std::string typed;
        std::string error;
    };
    const Case cases[] = {
        {"MenuSaveNeuronReceptiveFieldImage", missingPicture,
         "Unable to create file \"" + missingPicture + "\": No such file or directory"},
        {"MenuSaveNeuronReceptiveFieldImage", folder.File("full.png"), "Disk Full"},
        {"MenuSavePSTHdata", folder.File("missing/psth.txt"), "File not found"},
        {"MenuSavePSTHdata", folder.File("full.txt"), "Disk Full"},
    };
    const QImage field = f.Pictures().ReceptiveField.copy();
    const std::vector<double> psth = f.model().PSTHOutput;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        recording.Errors.clear();
        recording.NextSaveFilterIndex = 1;
        recording.SaveAnswers.push_back(Q(c.typed));
        Trigger(c.action);
        EXPECT_EQ(recording.Errors, QStringList{Q(c.error)});
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(f.Pictures().ReceptiveField, field);
    EXPECT_EQ(f.model().PSTHOutput, psth);
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"full.png", "full.txt"}));
}

TEST_F(Export, CopyCommandsPutTheStoredPicturesAndThePsthTextOnTheClipboard)
{
    TVirelonMainForm& f = Started(recording, SettingsPath());
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("probe"));
    if (clipboard->text() != QStringLiteral("probe"))
        GTEST_SKIP() << "this platform's clipboard does not keep what is set";

    BarOf(f, Param::PSTHend)->SetPosition(100); // markers over the shown PSTH only
    const std::pair<const char*, const QImage*> pictures[] = {{"MenuCopyNeuronFieldImage", &f.Pictures().ReceptiveField},
                                                              {"MenuCopyStimulusImage", &f.Pictures().Stimulus},
                                                              {"MenuCopyPSTHImage", &f.Pictures().Psth}};
    for (auto [action, stored] : pictures) {
        SCOPED_TRACE(action);
        Trigger(action);
        EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), stored->convertToFormat(QImage::Format_RGB32));
    }

    Trigger("MenuCopyPSTHData");
    const std::string lines = PsthLines("\t ");
    const QString text = clipboard->text();
    // Three NULs end the text. Read back through X11, Qt drops one of them; in process it keeps all.
    const QString whole = Q(lines + std::string(3, '\0'));
    if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
        EXPECT_TRUE(text == whole) << text.size() << " characters instead of " << whole.size();
    else
        EXPECT_TRUE(text == whole || text == whole.chopped(1)) << text.size() << " characters";
    EXPECT_EQ(text.left(8), "0\t 30\r\n1");
    EXPECT_TRUE(recording.Errors.isEmpty()) << recording.Errors.join('\n').toStdString();
}

} // namespace
} // namespace virelon::test
